#include "qt/drop_down_placement.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace stelvaro {
namespace {

class LeftwardPlacement final : public QObject {
 public:
  LeftwardPlacement(QMenu* dropDown, QMenuBar* bar) : QObject(dropDown), dropDown_(dropDown), bar_(bar) {
    dropDown->installEventFilter(this);
  }

  // The show event comes after the toolkit has placed the drop-down and
  // before the window system maps it, so the move is never seen.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dropDown_ && event->type() == QEvent::Show && bar_ && bar_->isRightToLeft()) Place();
    return false;
  }

 private:
  void Place() {
    const QRect entry = bar_->actionGeometry(dropDown_->menuAction());
    if (!entry.isValid()) return;  // opened some other way, not from the bar
    const int entryRight = bar_->mapToGlobal(entry.topRight()).x();
    int left = entryRight - dropDown_->width() + 1;
    if (const QScreen* screen = dropDown_->screen()) {
      const QRect area = screen->availableGeometry();
      left = std::clamp(left, area.left(), std::max(area.left(), area.right() - dropDown_->width() + 1));
    }
    dropDown_->move(left, dropDown_->y());
  }

  QMenu* dropDown_;
  QPointer<QMenuBar> bar_;
};

}  // namespace

void OpenLeftwardsOnRightToLeftBar(QMenu* dropDown, QMenuBar* bar) { new LeftwardPlacement(dropDown, bar); }

}  // namespace stelvaro
