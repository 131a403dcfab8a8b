#include "win32/t_form1.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/errors.h"
#include "form/menu_access_letters.h"
#include "win32/banner_bitmap.h"
#include "win32/panel_face.h"
#include "win32/resource_names.h"
#include "win32/wide_text.h"
#include "win32/window_owner.h"

namespace stelvaro {
namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kImageClass[] = L"TImage";
constexpr COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);

HFONT NewWindowFont(int height, bool bold) {
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     kWindowFontFace);
}

// One line, tabs expanded, an ampersand marking an access letter: how a
// label measures and draws its caption.
constexpr UINT kLabelTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_EXPANDTABS;

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

bool IsWindowed(ComponentKind kind) { return kind != ComponentKind::Label && kind != ComponentKind::Image; }

// The component a control or menu identifier stands for.
const ComponentDefinition* ComponentById(int id) {
  const int index = id - kControlIdBase;
  if (index < 0 || index >= static_cast<int>(kComponentCount)) return nullptr;
  return &FormComponents()[static_cast<std::size_t>(index)];
}

const MenuItemDefinition* MenuItemById(int id) {
  const int index = id - kMenuIdBase;
  if (index < 0 || index >= static_cast<int>(kMenuEntryCount)) return nullptr;
  return &FormMenu()[static_cast<std::size_t>(index)];
}

bool HasEntries(MenuEntry entry) {
  return std::ranges::any_of(FormMenu(), [&](const MenuItemDefinition& item) { return item.parent == entry; });
}

std::span<const std::uint8_t> BannerBytes(HINSTANCE instance) {
  HRSRC found = FindResourceW(instance, kBannerName, RT_RCDATA);
  HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) throw Exception("the banner picture is missing from the program's resources");
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(instance, found)};
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = WindowProc<&TForm1::OnFormMessage>;
  form.hInstance = instance;
  form.hIcon = LoadIconW(instance, kMainIconName);
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kFormClass;
  WNDCLASSEXW panel{};
  panel.cbSize = sizeof panel;
  panel.lpfnWndProc = WindowProc<&TForm1::OnPanelMessage>;
  panel.hInstance = instance;
  panel.hCursor = form.hCursor;
  panel.lpszClassName = kPanelClass;
  WNDCLASSEXW image{};
  image.cbSize = sizeof image;
  image.style = CS_DBLCLKS;  // a double click's second press must not count as a click
  image.lpfnWndProc = WindowProc<&TForm1::OnImageMessage>;
  image.hInstance = instance;
  image.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
  image.lpszClassName = kImageClass;
  for (const WNDCLASSEXW* windowClass : {&form, &panel, &image}) {
    if (RegisterClassExW(windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      throw Exception("cannot register the window class " + Narrow(windowClass->lpszClassName));
  }
}

TForm1::TForm1(HINSTANCE instance, HWND owner, HandlerRunner runHandler)
    : instance_(instance), runHandler_(std::move(runHandler)) {
  MeasureScreen();
  infoBrush_ = GdiHandle<HBRUSH>(CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
  silverBrush_ = GdiHandle<HBRUSH>(CreateSolidBrush(kSilver));
  // The outer frame at its designed place and size, whatever the frame's
  // metrics; the client area is what remains.
  window_ = CreateWindowExW(0, kFormClass, Widen(kFormCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            kFormLeft, kFormTop, kFormWidth, kFormHeight, owner, nullptr, instance_, this);
  if (window_ == nullptr) throw Exception("cannot create the main window");
  CreateComponents();
  StackComponents();
  CreateMenuBar();
  UpdateScrollBars();
}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);  // its controls and its menu with it
}

// The screen's text size decides the font; the measured height of "0" in it
// decides every place and size, against the design's 13 pixels.
void TForm1::MeasureScreen() {
  HDC screen = GetDC(nullptr);
  pixelsPerInch_ = GetDeviceCaps(screen, LOGPIXELSY);
  displayBitsPerPixel_ = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
  font_ = GdiHandle<HFONT>(NewWindowFont(MulDiv(kDesignFontPixelHeight, pixelsPerInch_, kDesignPixelsPerInch), false));
  HGDIOBJ previous = SelectObject(screen, font_.Get());
  SIZE zero{};
  GetTextExtentPoint32W(screen, L"0", 1, &zero);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  textHeight_ = zero.cy > 0 ? zero.cy : kDesignTextHeight;
  editHeight_ = metrics.tmHeight + 8;
  // Fonts of their own follow only the scaling by the measured text height.
  boldFont_ = GdiHandle<HFONT>(NewWindowFont(MulDiv(kDesignFontPixelHeight, textHeight_, kDesignTextHeight), true));
}

RECT TForm1::DesignedPlace(const ComponentDefinition& definition) const {
  RECT place{definition.left, definition.top, definition.left + definition.width, definition.top + definition.height};
  if (textHeight_ != kDesignTextHeight) {
    // Edges scale, and the sizes follow from them.
    for (LONG* edge : {&place.left, &place.top, &place.right, &place.bottom})
      *edge = MulDiv(*edge, textHeight_, kDesignTextHeight);
    if (definition.kind == ComponentKind::Edit) place.bottom = place.top + editHeight_;
  }
  return place;
}

HWND TForm1::ParentOf(const ComponentDefinition& definition) const {
  return definition.parent ? ControlOf(*definition.parent) : window_;
}

// Each component of the definition, in creation order, under its parent.
// Labels and the picture have no window in the design; here they are STATIC
// (drawn by us) and TImage windows kept below every windowed control of their
// parent, which paints the same and lets screen readers (and programs) read
// the lines.
void TForm1::CreateComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    const HWND parent = ParentOf(definition);
    RECT place = DesignedPlace(definition);
    if (parent == window_) OffsetRect(&place, kFormBorderWidth, kFormBorderWidth);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD extendedStyle = 0;
    const wchar_t* windowClass = nullptr;
    switch (definition.kind) {
      case ComponentKind::Label:
        // Drawn by us, with the very call that measured it, so that the text
        // always fits the size it was given.
        windowClass = L"Static";
        style |= SS_OWNERDRAW;
        break;
      case ComponentKind::Image: windowClass = kImageClass; break;
      case ComponentKind::Button:
        windowClass = L"Button";
        style |= BS_PUSHBUTTON | WS_TABSTOP;
        break;
      case ComponentKind::Edit:
        windowClass = L"Edit";
        style |= ES_AUTOHSCROLL | WS_TABSTOP;
        extendedStyle = WS_EX_CLIENTEDGE;  // the sunken 3-D edge
        break;
      case ComponentKind::Panel:
        windowClass = kPanelClass;
        style |= WS_CLIPCHILDREN;
        extendedStyle = WS_EX_CONTROLPARENT;
        break;
      case ComponentKind::RadioButton:
        // Checked by us, not by the button, so that the groups follow the
        // window's rules; a tab stop only once checked.
        windowClass = L"Button";
        style |= BS_RADIOBUTTON;
        break;
    }
    const std::size_t index = IndexOf(definition.id);
    const std::wstring text =
        Widen(definition.kind == ComponentKind::Image ? definition.accessibleName : definition.caption);
    HWND control =
        CreateWindowExW(extendedStyle, windowClass, text.c_str(), style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlIdBase + index)), instance_, this);
    if (control == nullptr) throw Exception("cannot create " + std::string(definition.name));
    controls_[index] = control;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(definition.bold ? boldFont_.Get() : font_.Get()), FALSE);
    if (definition.kind == ComponentKind::Label) SizeLabel(definition.id);
    if (definition.keyPress != nullptr) {
      if (definition.kind != ComponentKind::Button)
        throw Exception("only a button filters keys, not " + std::string(definition.name));
      SetWindowSubclass(control, GoButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  // The content's extent: the largest right and bottom edges on the window.
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.parent) continue;
    RECT place{};
    GetWindowRect(ControlOf(definition.id), &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    contentExtent_.cx = std::max<LONG>(contentExtent_.cx, place.right + kFormBorderWidth);
    contentExtent_.cy = std::max<LONG>(contentExtent_.cy, place.bottom + kFormBorderWidth);
  }
}

// Each parent's windowless kinds at the bottom, later above earlier, and its
// windowed controls above them in creation order, a later one above an
// earlier one.
void TForm1::StackComponents() {
  for (const bool windowed : {false, true}) {
    for (const ComponentDefinition& definition : FormComponents()) {
      if (IsWindowed(definition.kind) != windowed) continue;
      SetWindowPos(ControlOf(definition.id), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

void TForm1::CreateMenuBar() {
  menuBar_ = CreateMenu();
  // Marked right to left: where the system's right-to-left support is on, the
  // bar entries stand at its right end and their drop-downs open leftwards;
  // the entries inside keep their order.
  const bool rightToLeft = GetSystemMetrics(SM_MIDEASTENABLED) != 0;
  std::vector<std::string_view> barCaptions;
  for (const MenuItemDefinition& item : FormMenu())
    if (!item.parent) barCaptions.push_back(item.caption);
  const auto barLetters = AccessLetterPositions(barCaptions);
  std::size_t barIndex = 0;
  for (const MenuItemDefinition& item : FormMenu()) {
    const std::size_t index = IndexOf(item.id);
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
    entry.fType = MFT_STRING;
    // Stored checked or not; a bar draws no marks.
    entry.fState = item.checked ? MFS_CHECKED : MFS_UNCHECKED;
    entry.wID = static_cast<UINT>(kMenuIdBase + index);
    HMENU level = menuBar_;
    std::wstring caption;
    if (!item.parent) {
      if (rightToLeft) entry.fType |= MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
      // The bar's own letters, when it is built.
      caption = Widen(MarkAccessLetter(item.caption, barLetters[barIndex++]));
      if (HasEntries(item.id)) {
        dropDowns_[index] = CreatePopupMenu();
        entry.fMask |= MIIM_SUBMENU;
        entry.hSubMenu = dropDowns_[index];
      }
    } else {
      // A drop-down's letters are chosen when it first opens.
      caption = Widen(MarkAccessLetter(item.caption, std::nullopt));
      level = dropDowns_[IndexOf(*item.parent)];
    }
    entry.dwTypeData = caption.data();
    if (!InsertMenuItemW(level, static_cast<UINT>(GetMenuItemCount(level)), TRUE, &entry))
      throw Exception("cannot build the menu entry " + std::string(item.name));
  }
  if (!SetMenu(window_, menuBar_)) throw Exception("cannot give the window its menu");
}

void TForm1::AssignDropDownLetters(HMENU dropDown) {
  const auto opened = std::ranges::find(dropDowns_, dropDown);
  if (opened == dropDowns_.end()) return;
  const std::size_t parent = static_cast<std::size_t>(opened - dropDowns_.begin());
  if (std::exchange(lettersAssigned_[parent], true)) return;
  std::vector<const MenuItemDefinition*> entries;
  std::vector<std::string_view> captions;
  for (const MenuItemDefinition& item : FormMenu()) {
    if (item.parent && IndexOf(*item.parent) == parent) {
      entries.push_back(&item);
      captions.push_back(item.caption);
    }
  }
  const auto letters = AccessLetterPositions(captions);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::wstring caption = Widen(MarkAccessLetter(captions[i], letters[i]));
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_STRING;
    entry.dwTypeData = caption.data();
    SetMenuItemInfoW(dropDown, static_cast<UINT>(kMenuIdBase + IndexOf(entries[i]->id)), FALSE, &entry);
  }
}

// A label fills its whole rectangle with its parent's colour, then draws its
// caption from the top-left corner.
void TForm1::DrawLabel(const DRAWITEMSTRUCT& item) {
  const ComponentDefinition* definition = DefinitionOf(item.hwndItem);
  if (definition == nullptr || definition->kind != ComponentKind::Label) return;
  FillRect(item.hDC, &item.rcItem, BrushOf(GetParent(item.hwndItem)));
  const std::wstring caption = WindowText(item.hwndItem);
  HGDIOBJ previous = SelectObject(item.hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
  RECT area = item.rcItem;
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &area, kLabelTextFormat);
  SelectObject(item.hDC, previous);
}

// A label takes the size of its caption in its font, measured as one line
// with tabs expanded (an empty one as a blank), and grows to the right.
void TForm1::SizeLabel(Component label) {
  HWND control = ControlOf(label);
  const std::wstring caption = WindowText(control);
  HDC dc = GetDC(control);
  HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT measured{};
  const std::wstring_view measuredText = caption.empty() ? std::wstring_view(L" ") : std::wstring_view(caption);
  DrawTextW(dc, measuredText.data(), static_cast<int>(measuredText.size()), &measured, DT_CALCRECT | kLabelTextFormat);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  SetWindowPos(control, nullptr, 0, 0, measured.right - measured.left, measured.bottom - measured.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string TForm1::Text(Component edit) const { return Narrow(WindowText(ControlOf(edit))); }

void TForm1::SetText(Component edit, std::string_view text) { SetWindowTextW(ControlOf(edit), Widen(text).c_str()); }

void TForm1::SetCaption(Component label, std::string_view caption) {
  if (Definition(label).kind != ComponentKind::Label)
    throw Exception(std::string(ComponentName(label)) + " is not a label");
  SetWindowTextW(ControlOf(label), Widen(caption).c_str());
  SizeLabel(label);
}

// Closing the main window ends the program: the loop takes the quit request
// after what is queued before it; the window stays on screen meanwhile.
void TForm1::Close() { PostQuitMessage(0); }

// A link that cannot be opened fails silently, as the shell leaves it.
void TForm1::OpenLink(std::string_view address) {
  ShellExecuteW(GetDesktopWindow(), L"open", Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

const ComponentDefinition* TForm1::DefinitionOf(HWND control) const {
  const auto found = std::ranges::find(controls_, control);
  if (control == nullptr || found == controls_.end()) return nullptr;
  return &FormComponents()[static_cast<std::size_t>(found - controls_.begin())];
}

// Depth first: the window's controls by tab order, each followed at once by
// its own children by theirs.
std::vector<HWND> TForm1::TabOrder() const {
  auto childrenOf = [](std::optional<Component> parent) {
    std::vector<const ComponentDefinition*> children;
    for (const ComponentDefinition& definition : FormComponents())
      if (definition.parent == parent && definition.tabOrder >= 0) children.push_back(&definition);
    std::ranges::sort(children, {}, &ComponentDefinition::tabOrder);
    return children;
  };
  std::vector<HWND> order;
  for (const ComponentDefinition* control : childrenOf(kOnWindow)) {
    order.push_back(ControlOf(control->id));
    for (const ComponentDefinition* child : childrenOf(control->id)) order.push_back(ControlOf(child->id));
  }
  return order;
}

void TForm1::FocusControl(HWND control, bool fromKeyboard) {
  SetFocus(control);
  // An edit field entered from the keyboard selects all its text.
  const ComponentDefinition* definition = DefinitionOf(control);
  if (fromKeyboard && definition != nullptr && definition->kind == ComponentKind::Edit)
    SendMessageW(control, EM_SETSEL, 0, -1);
}

bool TForm1::HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  HWND focused = GetFocus();
  const std::vector<HWND> order = TabOrder();
  const auto at = std::ranges::find(order, focused);
  const auto usable = [](HWND candidate) { return IsWindowVisible(candidate) && IsWindowEnabled(candidate); };
  switch (message.wParam) {
    case VK_TAB: {
      if (control) return false;
      // The next tab stop in tab order, wrapping; backwards with Shift.
      const std::size_t count = order.size();
      std::size_t start = at == order.end() ? (shift ? 0 : count - 1) : static_cast<std::size_t>(at - order.begin());
      for (std::size_t step = 1; step <= count; ++step) {
        HWND candidate = order[(start + (shift ? count - step : step)) % count];
        if (usable(candidate) && (GetWindowLongPtrW(candidate, GWL_STYLE) & WS_TABSTOP) != 0) {
          FocusControl(candidate, true);
          break;
        }
      }
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (at == order.end()) return false;
      // Edit fields use the arrows themselves.
      if ((SendMessageW(focused, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)) &
           DLGC_WANTARROWS) != 0)
        return false;
      // The next or previous control of the same parent, tab stop or not.
      const bool forward = message.wParam == VK_RIGHT || message.wParam == VK_DOWN;
      std::vector<HWND> siblings;
      for (HWND candidate : order)
        if (GetParent(candidate) == GetParent(focused)) siblings.push_back(candidate);
      const std::size_t count = siblings.size();
      const std::size_t start = static_cast<std::size_t>(std::ranges::find(siblings, focused) - siblings.begin());
      for (std::size_t step = 1; step < count; ++step) {
        HWND candidate = siblings[(start + (forward ? step : count - step)) % count];
        if (!usable(candidate)) continue;
        FocusControl(candidate, true);
        // As the native option button has it: the focus arriving by an arrow
        // checks it.
        const ComponentDefinition* definition = DefinitionOf(candidate);
        if (definition != nullptr && definition->kind == ComponentKind::RadioButton) ClickOption(definition->id);
        break;
      }
      return true;
    }
    case VK_RETURN: {
      // Enter alone clicks the focused push button; with Shift it goes on as
      // a character.
      const ComponentDefinition* definition = DefinitionOf(focused);
      if (shift || control || definition == nullptr || definition->kind != ComponentKind::Button) return false;
      Run(definition->click);
      return true;
    }
    default: return false;
  }
}

void TForm1::Run(ClickHandler handler) {
  if (handler != nullptr) (handlers_.*handler)();
}

void TForm1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (lParam == 0) {
    if (const MenuItemDefinition* item = MenuItemById(id); item != nullptr && HIWORD(wParam) == 0) Run(item->click);
    return;
  }
  const ComponentDefinition* definition = ComponentById(id);
  if (definition == nullptr || HIWORD(wParam) != BN_CLICKED) return;
  if (definition->kind == ComponentKind::Button) Run(definition->click);
  if (definition->kind == ComponentKind::RadioButton) ClickOption(definition->id);
}

// An option becoming checked becomes the group's tab stop, unchecks the others
// of its panel, then runs its handler; a checked one clicked changes nothing.
void TForm1::ClickOption(Component option) {
  HWND button = ControlOf(option);
  if (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) return;
  const ComponentDefinition& clicked = Definition(option);
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.kind != ComponentKind::RadioButton || definition.parent != clicked.parent) continue;
    HWND other = ControlOf(definition.id);
    const bool chosen = definition.id == option;
    SendMessageW(other, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR style = GetWindowLongPtrW(other, GWL_STYLE);
    SetWindowLongPtrW(other, GWL_STYLE, chosen ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP)));
  }
  Run(clicked.click);
}

HBRUSH TForm1::BrushOf(HWND parent) const {
  const ComponentDefinition* definition = DefinitionOf(parent);
  if (definition == nullptr || definition->colour == Colour::Inherited || definition->colour == Colour::BtnFace)
    return GetSysColorBrush(COLOR_BTNFACE);
  return definition->colour == Colour::Silver ? silverBrush_.Get() : infoBrush_.Get();
}

// The scrollable area is the client area inside the border band; a bar shows
// in each direction in which it is smaller than the content.
void TForm1::UpdateScrollBars() {
  if (std::exchange(updatingScrollBars_, true)) return;
  // Twice: a bar that comes or goes changes the other direction's room.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(window_, &client);
    for (const auto& [bar, extent, room] : {std::tuple{SB_HORZ, contentExtent_.cx + kFormBorderWidth, client.right},
                                            std::tuple{SB_VERT, contentExtent_.cy + kFormBorderWidth, client.bottom}}) {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_RANGE | SIF_PAGE;
      info.nMin = 0;
      info.nMax = extent - 1;
      info.nPage = static_cast<UINT>(std::max<LONG>(room, 0));
      SetScrollInfo(window_, bar, &info, TRUE);
    }
  }
  SCROLLINFO horizontal{}, vertical{};
  horizontal.cbSize = vertical.cbSize = sizeof(SCROLLINFO);
  horizontal.fMask = vertical.fMask = SIF_POS;
  GetScrollInfo(window_, SB_HORZ, &horizontal);
  GetScrollInfo(window_, SB_VERT, &vertical);
  ScrollTo(horizontal.nPos, vertical.nPos);
  updatingScrollBars_ = false;
}

// Scrolling moves all the window's controls together.
void TForm1::ScrollTo(int x, int y) {
  if (x == scrollX_ && y == scrollY_) return;
  ScrollWindowEx(window_, scrollX_ - x, scrollY_ - y, nullptr, nullptr, nullptr, nullptr,
                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  scrollX_ = x;
  scrollY_ = y;
}

void TForm1::OnScroll(int bar, WPARAM wParam) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  const int line = textHeight_;
  switch (LOWORD(wParam)) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  GetScrollInfo(window_, bar, &info);  // clamped to the range
  if (bar == SB_HORZ) {
    ScrollTo(info.nPos, scrollY_);
  } else {
    ScrollTo(scrollX_, info.nPos);
  }
}

void TForm1::PaintPanel(HWND panel, HDC dc) {
  RECT client{};
  GetClientRect(panel, &client);
  PaintPanelFace(dc, client, BrushOf(panel));
}

// The banner at its own size from the top-left corner, decoded at its first
// paint; the rest of the control shows the window's background.
void TForm1::PaintImage(HDC dc) {
  RECT client{};
  GetClientRect(ControlOf(Component::Image1), &client);
  if (!banner_) banner_ = std::make_unique<BannerBitmap>(BannerBytes(instance_), displayBitsPerPixel_);
  const SIZE size = banner_->Size();
  banner_->Paint(dc);
  const RECT right{size.cx, 0, client.right, client.bottom};
  const RECT below{0, size.cy, std::min<LONG>(size.cx, client.right), client.bottom};
  for (const RECT& strip : {right, below})
    if (strip.right > strip.left && strip.bottom > strip.top) FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
}

// Every message to one of the window's own windows goes through the error
// reporter: a handler's error ends the handler and shows the box.
template <LRESULT (TForm1::*Answer)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = OwnerOf<TForm1>(window, message, lParam);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return AnswerGuarded(
      form->runHandler_, [&] { return (form->*Answer)(window, message, wParam, lParam); }, window, message, wParam,
      lParam);
}

// Characters typed on the Go button reach its key filter, which may swallow
// them by setting them to nothing.
LRESULT CALLBACK TForm1::GoButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  auto* form = reinterpret_cast<TForm1*>(data);
  if (message != WM_CHAR) return DefSubclassProc(window, message, wParam, lParam);
  const ComponentDefinition* definition = form->DefinitionOf(window);
  // Beyond ASCII none of the characters the filter lets through.
  char key = wParam < 0x80 ? static_cast<char>(wParam) : '\x7f';
  bool passed = false;
  form->runHandler_([&] {
    (form->handlers_.*(definition->keyPress))(key);
    passed = true;
  });
  if (!passed || key == '\0') return 0;
  return DefSubclassProc(window, message, wParam < 0x80 ? static_cast<WPARAM>(key) : wParam, lParam);
}

LRESULT TForm1::OnFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window_ == nullptr) window_ = window;  // already while it is being created
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_CTLCOLORSTATIC: {
      // Labels on the window take its colour.
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_INITMENUPOPUP: AssignDropDownLetters(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The control that has the focus gets it back on the next activation.
        if (DefinitionOf(GetFocus()) != nullptr) lastFocus_ = GetFocus();
      } else if (HIWORD(wParam) == 0) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_CLOSE: Close(); return 0;
    case WM_SYSCOMMAND:
      // Minimising the window minimises the application to its taskbar entry.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(window, GW_OWNER) != nullptr) {
        ShowWindow(GetWindow(window, GW_OWNER), SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_SIZE: UpdateScrollBars(); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, wParam); return 0;
    case WM_VSCROLL: OnScroll(SB_VERT, wParam); return 0;
    case WM_QUERYENDSESSION: return TRUE;  // no question before ending
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// At the first activation the first tab stop, later the control that had the
// focus last.
void TForm1::RestoreFocus() {
  if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  for (HWND candidate : TabOrder()) {
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate) &&
        (GetWindowLongPtrW(candidate, GWL_STYLE) & WS_TABSTOP) != 0) {
      SetFocus(candidate);
      return;
    }
  }
}

LRESULT TForm1::OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // all of it painted below
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(panel, &paint);
      PaintPanel(panel, dc);
      EndPaint(panel, &paint);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      // Labels and option buttons take their panel's colour.
      HDC dc = reinterpret_cast<HDC>(wParam);
      HBRUSH brush = BrushOf(panel);
      LOGBRUSH colour{};
      GetObjectW(brush, sizeof colour, &colour);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, colour.lbColor);
      return reinterpret_cast<LRESULT>(brush);
    }
    case WM_DRAWITEM: DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    default: break;
  }
  return DefWindowProcW(panel, message, wParam, lParam);
}

// A click is a press and a release of the left button over the picture's
// whole rectangle; a double click counts once.
LRESULT TForm1::OnImageMessage(HWND image, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(image, &paint);
      PaintImage(dc);
      EndPaint(image, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      bannerPressed_ = message == WM_LBUTTONDOWN;
      SetCapture(image);
      return 0;
    case WM_LBUTTONUP: {
      RECT client{};
      GetClientRect(image, &client);
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const bool click = bannerPressed_ && PtInRect(&client, at);
      bannerPressed_ = false;
      if (GetCapture() == image) ReleaseCapture();
      if (click) Run(Definition(Component::Image1).click);
      return 0;
    }
    case WM_CAPTURECHANGED: bannerPressed_ = false; return 0;
    default: break;
  }
  return DefWindowProcW(image, message, wParam, lParam);
}

}  // namespace stelvaro
