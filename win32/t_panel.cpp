/*
 * Registers the panels' window class, creates a panel's window and answers its messages. The class
 * must be registered before the first panel is made; creation hands over `this`, through which
 * OwnedWindowProc brings messages to OnMessage. Painting, label drawing and text colours all start
 * from Face(), which reads the scheme anew, so a changed scheme shows at the next repaint.
 */
#include "win32/t_panel.h"

#include <utility>

#include "calc/errors.h"
#include "win32/paint_scope.h"
#include "win32/panel_face.h"
#include "win32/scheme_colours.h"
#include "win32/t_label.h"

namespace stelvaro {

void TPanel::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW panel{};
  panel.cbSize = sizeof panel;
  panel.lpfnWndProc = OwnedWindowProc<TPanel>;
  panel.hInstance = instance;
  panel.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  panel.lpszClassName = kPanelClass;
  // Registering again in the same process is no error: the class already there serves.
  if (RegisterClassExW(&panel) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("cannot register the panels' window class");
}

TPanel::TPanel(HINSTANCE instance, ChildWindow child, Colour colour, HandlerRunner runHandler)
    : colour_(colour), runHandler_(std::move(runHandler)) {
  child.windowClass = kPanelClass;
  child.style |= WS_CLIPCHILDREN;
  // Tab and the arrows go on into its children.
  child.extendedStyle |= WS_EX_CONTROLPARENT;
  window_ = CreateChildWindow(instance, child, this);
}

TPanel::~TPanel() {
  // A parent destroys its children with itself; WM_NCDESTROY has then called Forget(), and the
  // null here keeps the window from being destroyed twice.
  if (window_ != nullptr) DestroyWindow(window_);
}

Rgb TPanel::Face() const { return PanelColour(colour_, CurrentScheme()); }

HBRUSH TPanel::FaceBrush() {
  const COLORREF face = ColorRefOf(Face());
  if (!brush_ || face != brushColour_) {
    brush_ = GdiHandle<HBRUSH>(CreateSolidBrush(face));
    brushColour_ = face;
  }
  return brush_.Get();
}

void TPanel::Paint(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  PaintPanelFace(dc, client, FaceBrush());
}

LRESULT TPanel::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // all of it painted below
    case WM_PAINT: {
      PaintScope paint(window);
      Paint(paint.Dc());
      return 0;
    }
    // The caller brings its own DC in wParam, so this must not go through PaintScope.
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_CTLCOLORSTATIC: {
      // Labels and options on its face, in a text colour readable there.
      HDC dc = reinterpret_cast<HDC>(wParam);
      const Rgb face = Face();
      SetTextColor(dc, ColorRefOf(ReadableTextColour(CurrentScheme().windowText, face)));
      SetBkColor(dc, ColorRefOf(face));
      // The system fills the control's background with this brush but does not delete it, so the
      // panel keeps it in brush_.
      return reinterpret_cast<LRESULT>(FaceBrush());
    }
    case WM_DRAWITEM: DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Face()); return TRUE;
    // Its options' clicks are the window's to handle.
    case WM_COMMAND: return SendMessageW(GetParent(window), message, wParam, lParam);
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace stelvaro
