#pragma once
// Where a bar entry's drop-down opens on a right-to-left bar. The toolkit
// mirrors only drop-downs that are right to left themselves; ours keep their
// entries left to right, so it hangs them from the entry's right edge
// outwards. This places them leftwards instead: the drop-down's right edge
// under the entry's right edge, kept on the screen.

class QMenu;
class QMenuBar;

namespace stelvaro {

// From now on, each time `dropDown` opens from `bar` while the bar is right
// to left, it is moved into place before it shows.
void OpenLeftwardsOnRightToLeftBar(QMenu* dropDown, QMenuBar* bar);

}  // namespace stelvaro
