#include "win32/t_form1.h"

#include <commctrl.h>
#include <shellapi.h>

#include <utility>

#include "calc/errors.h"
#include "form/content_extent.h"
#include "form/frame_placement.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"
#include "win32/option_mark.h"
#include "win32/resource_names.h"
#include "win32/scheme_colours.h"
#include "win32/t_image.h"
#include "win32/t_label.h"
#include "win32/t_panel.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace stelvaro {
namespace {

// How each kind of component is made: its class (panels and the picture
// have classes of their own) and styles.
// The designed frame on the free area (without the taskbar) of the primary
// monitor, on which the designed corner always lies: the screen's origin is
// that monitor's top-left corner.
Rect DesignedFrameOnScreen() {
  const Rect designed{kFormLeft, kFormTop, kFormLeft + kFormWidth, kFormTop + kFormHeight};
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return designed;
  return FitFrameOnScreen(designed, {work.left, work.top, work.right, work.bottom});
}

void SetKind(ChildWindow& child, ComponentKind kind) {
  child.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (kind) {
    case ComponentKind::Label:
      child.windowClass = L"Static";
      child.style |= SS_OWNERDRAW;
      break;
    case ComponentKind::Image:
    case ComponentKind::Panel: break;
    case ComponentKind::Button:
      child.windowClass = L"Button";
      child.style |= BS_PUSHBUTTON;
      break;
    case ComponentKind::Edit:
      child.windowClass = L"Edit";
      child.style |= ES_AUTOHSCROLL;
      child.extendedStyle = WS_EX_CLIENTEDGE;  // the sunken 3-D edge
      break;
    case ComponentKind::RadioButton:
      // Checked by us, not by the button, so that the groups follow the
      // window's rules.
      child.windowClass = L"Button";
      child.style |= BS_RADIOBUTTON;
      break;
  }
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = OwnedWindowProc<TForm1>;
  form.hInstance = instance;
  form.hIcon = LoadIconW(instance, kMainIconName);
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form.lpszClassName = kFormClass;
  if (RegisterClassExW(&form) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("cannot register the main window's class");
  TPanel::RegisterWindowClass(instance);
  TImage::RegisterWindowClass(instance);
}

TForm1::TForm1(HINSTANCE instance, HWND owner, HandlerRunner runHandler, char separator,
               std::span<const std::uint8_t> bannerJpeg)
    : instance_(instance), runHandler_(std::move(runHandler)), handlers_(*this, separator) {
  // The outer frame at its designed place and size, whatever the frame's
  // metrics, or moved onto the screen's free area; the client area is what
  // remains.
  const Rect frame = DesignedFrameOnScreen();
  window_ = CreateWindowExW(0, kFormClass, Widen(kFormCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            frame.left, frame.top, frame.Width(), frame.Height(), owner, nullptr, instance_, this);
  if (window_ == nullptr) throw Exception("cannot create the main window");
  try {
    CreateComponents(bannerJpeg);
    StackComponents();
    menuBar_.AttachTo(window_);
    scrolling_.emplace(window_, fonts_.TextHeight());
    MeasureContent();
    dialogKeys_.emplace(
        window_, controls_, options_, [this](Component button) { Run(Definition(button).click); },
        [this](Component option) { ClickOption(option); });
  } catch (...) {
    // No window may outlive the object that answers its messages.
    DestroyWindow(window_);
    throw;
  }
}

TForm1::~TForm1() {
  if (window_ != nullptr) DestroyWindow(window_);  // its controls and its menu with it
}

HWND TForm1::ParentOf(const ComponentDefinition& definition) const {
  return definition.parent ? ControlOf(*definition.parent) : window_;
}

// Each component of the definition, in creation order, under its parent, at
// its place for the screen's text size.
void TForm1::CreateComponents(std::span<const std::uint8_t> bannerJpeg) {
  for (const ComponentDefinition& definition : FormComponents()) {
    ChildWindow child;
    SetKind(child, definition.kind);
    // Kept in step with the tab order's rule for programs outside, which read
    // the style; an option becomes a tab stop once checked.
    if (IsTabStop(definition.id, options_, kWin32Keys)) child.style |= WS_TABSTOP;
    child.parent = ParentOf(definition);
    child.id = ControlIdOf(definition.id);
    child.text = Widen(definition.kind == ComponentKind::Image ? definition.accessibleName : definition.caption);
    const Rect place = PlaceOf(definition, fonts_.TextHeight(), fonts_.CellHeight());
    child.place = {place.left, place.top, place.right, place.bottom};
    if (child.parent == window_) OffsetRect(&child.place, kFormBorderWidth, kFormBorderWidth);
    HWND control = nullptr;
    switch (definition.kind) {
      case ComponentKind::Panel:
        control =
            panels_.emplace_back(std::make_unique<TPanel>(instance_, child, definition.colour, runHandler_))->Handle();
        break;
      case ComponentKind::Image:
        image_ = std::make_unique<TImage>(instance_, child, bannerJpeg, runHandler_,
                                          [this, click = definition.click] { Run(click); });
        control = image_->Handle();
        break;
      default: control = CreateChildWindow(instance_, child, nullptr); break;
    }
    controls_.Set(definition.id, control);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(definition.bold ? fonts_.Bold() : fonts_.Regular()),
                 FALSE);
    // Edit fields take any length, as typed or pasted; Windows would stop
    // them at 30,000 characters.
    if (definition.kind == ComponentKind::Edit) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (definition.kind == ComponentKind::Label) SizeLabel(control);
    if (definition.kind == ComponentKind::RadioButton) KeepOptionMarkReadable(control);
    if (definition.keyPress != nullptr) {
      if (definition.kind != ComponentKind::Button)
        throw Exception("only a button filters keys, not " + std::string(definition.name));
      SetWindowSubclass(control, GoButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
  }
}

// Once the controls stand: the content, inside the band, and the band
// around it.
void TForm1::MeasureContent() {
  const Size content = ContentExtent([this](Component component) {
    const RECT place = scrolling_->UnscrolledPlaceOf(ControlOf(component));
    return Rect{place.left - kFormBorderWidth, place.top - kFormBorderWidth, place.right - kFormBorderWidth,
                place.bottom - kFormBorderWidth};
  });
  scrolling_->SetContentExtent({content.width + 2 * kFormBorderWidth, content.height + 2 * kFormBorderWidth});
}

void TForm1::StackComponents() {
  for (const Component component : StackingOrder())
    SetWindowPos(ControlOf(component), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::string TForm1::Text(Component edit) const { return Narrow(WindowText(ControlOf(edit))); }

void TForm1::SetText(Component edit, std::string_view text) { SetWindowTextW(ControlOf(edit), Widen(text).c_str()); }

void TForm1::SetCaption(Component label, std::string_view caption) {
  if (Definition(label).kind != ComponentKind::Label)
    throw Exception(std::string(ComponentName(label)) + " is not a label");
  SetWindowTextW(ControlOf(label), Widen(caption).c_str());
  SizeLabel(ControlOf(label));
}

// Closing the main window ends the program: the loop takes the quit request
// after what is queued before it; the window stays on screen meanwhile.
void TForm1::Close() { PostQuitMessage(0); }

// A link that cannot be opened fails silently, as the shell leaves it.
void TForm1::OpenLink(std::string_view address) {
  ShellExecuteW(GetDesktopWindow(), L"open", Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Run(ClickHandler handler) {
  if (handler != nullptr) (handlers_.*handler)();
}

void TForm1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (lParam == 0) {
    if (const std::optional<MenuEntry> entry = MenuEntryById(id); entry && HIWORD(wParam) == 0)
      Run(Definition(*entry).click);
    return;
  }
  const std::optional<Component> component = ComponentById(id);
  if (!component || HIWORD(wParam) != BN_CLICKED) return;
  if (Definition(*component).kind == ComponentKind::Button) Run(Definition(*component).click);
  if (Definition(*component).kind == ComponentKind::RadioButton) ClickOption(*component);
}

// The group shows what its rule says, then the handler runs if it says so.
void TForm1::ClickOption(Component option) {
  const OptionGroups::Click click = options_.Clicked(option);
  for (const OptionState& state : click.shown) {
    HWND button = ControlOf(state.option);
    SendMessageW(button, BM_SETCHECK, state.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP);
    SetWindowLongPtrW(button, GWL_STYLE, state.tabStop ? (style | WS_TABSTOP) : style);
  }
  if (click.runHandler) Run(Definition(option).click);
}

// Characters typed on the Go button reach its key filter, which may swallow
// them by setting them to nothing.
LRESULT CALLBACK TForm1::GoButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  auto* form = reinterpret_cast<TForm1*>(data);
  if (message != WM_CHAR || !form->dialogKeys_) return DefSubclassProc(window, message, wParam, lParam);
  const std::optional<char> typed = form->dialogKeys_->FilterCharacter(window, wParam);
  if (!typed) return DefSubclassProc(window, message, wParam, lParam);
  const KeyPressHandler filter = Definition(*form->controls_.ComponentOf(window)).keyPress;
  char key = *typed;
  bool passed = false;
  form->runHandler_([&] {
    (form->handlers_.*filter)(key);
    passed = true;
  });
  if (!passed || key == '\0') return 0;
  return DefSubclassProc(window, message, static_cast<WPARAM>(static_cast<unsigned char>(key)), lParam);
}

LRESULT TForm1::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window_ == nullptr) window_ = window;  // already while it is being created
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_CTLCOLORSTATIC: {
      // What lies on the window takes its colour, with a caption readable there.
      HDC dc = reinterpret_cast<HDC>(wParam);
      const SchemeColours scheme = CurrentScheme();
      SetTextColor(dc, ColorRefOf(ReadableTextColour(scheme.windowText, scheme.btnFace)));
      SetBkColor(dc, ColorRefOf(scheme.btnFace));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM: DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), CurrentScheme().btnFace); return TRUE;
    case WM_INITMENUPOPUP: menuBar_.OnDropDownOpening(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The control that has the focus gets it back on the next activation.
        if (controls_.ComponentOf(GetFocus())) lastFocus_ = GetFocus();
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
    case WM_SIZE:
      if (scrolling_) scrolling_->Update();
      return 0;
    case WM_HSCROLL:
      if (scrolling_) scrolling_->OnScroll(SB_HORZ, wParam);
      return 0;
    case WM_VSCROLL:
      if (scrolling_) scrolling_->OnScroll(SB_VERT, wParam);
      return 0;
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
  } else if (HWND first = dialogKeys_ ? dialogKeys_->FirstTabStop() : nullptr; first != nullptr) {
    SetFocus(first);
  }
}

}  // namespace stelvaro
