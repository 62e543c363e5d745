#pragma once

#include "toolkit/Dialog.h"
#include "toolkit/Geometry.h"
#include "toolkit/String.h"
#include "toolkit/Wnd.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What a test needs to drive the program as a person would without a person
// at the screen: answering message boxes and dialogs, setting the screen the
// geometry is read from, pressing the mouse, choosing menu items and reading
// back what the window shows. It works from outside the program, on the Qt
// widgets the toolkit shows, as Qt's own tests do: the program knows nothing
// of it.
namespace AfxTest {

class CSessionState;

// The window system and the application object for a test program, on the
// platform QT_QPA_PLATFORM names (offscreen for the GUI tests); it derives
// the application name from the test's own executable. Every other function
// here needs one to exist.
class CGuiSession {
public:
    CGuiSession(int& argc, char** argv);
    CGuiSession(const CGuiSession&) = delete;
    CGuiSession& operator=(const CGuiSession&) = delete;
    ~CGuiSession();

private:
    std::unique_ptr<CSessionState> m_state;
};

struct MessageBoxInfo {
    CString text;
    CString caption;
    UINT icon = 0;    // MB_ICON* shown
    UINT buttons = 0; // MB_OK, MB_OKCANCEL, ...
    bool ownerIsMainWindow = false;
};

// Called while a message box is open, from inside its modal loop; answers
// the button to press. Without an answer a box stays open.
void SetMessageBoxAnswer(std::function<int(const MessageBoxInfo&)> answer);
// Called once a dialog has opened, inside its modal loop; it must close the
// dialog, or the driver cancels it when the function returns.
void SetDialogDriver(std::function<void(CDialog&)> driver);

// The offscreen platform's one screen: its size in the pixels the program
// measures in, and how many device pixels each of them has. A window
// created afterwards is on that screen; set it before the window exists.
void SetScreen(int width, int height, double devicePixelRatio = 1.0);
// The heights the style gives a window's caption and a menu bar, which the
// toolkit measures decorations by.
void SetWindowDecorations(int captionHeight, int menuBarHeight);
// The screen and the style's decorations as the session started with them.
void ResetScreen();

void ProcessEvents();
// Handles events for as long as that, the way a running program does.
void ProcessEventsFor(int milliseconds);

// A left-button press and release at a client point, through the window
// system, so that modality and hit-testing apply.
void ClickClient(CWnd& wnd, CPoint point);
// The same at a device pixel of the client area, on a screen with more than
// one device pixel to a client pixel: the press lands at that pixel's
// corner, as a pointer on it reports it.
void ClickClientDevicePixel(CWnd& wnd, CPoint devicePixel);
// The same at a point of the client area in its device pixels, fractions
// included, as a pointer between two device pixel edges reports it.
void ClickClientDevicePoint(CWnd& wnd, double x, double y);
// Where that point of the client area lies in its top-level window, in the
// window's own (logical) pixels, as the window system reports a pointer
// there.
std::pair<double, double> ClientDevicePointInWindow(CWnd& wnd, double x, double y);
// A WM_LBUTTONDOWN straight to the window's handler, for points the window
// system would never deliver.
void SendLeftButtonDown(CWnd& wnd, CPoint point);

struct MenuItemInfo {
    CString text; // empty for a separator
    UINT id = 0;
    bool separator = false;
    bool enabled = false;
};
struct MenuPopupInfo {
    CString text;
    std::vector<MenuItemInfo> items;
};
// The menu bar as a person sees it when opening each popup.
std::vector<MenuPopupInfo> ReadMenuBar(CWnd& frame);
// Chooses the menu item with command id nID, as a click on it would.
void ChooseMenuItem(CWnd& frame, UINT nID);
// Closes the window as its close box would.
void CloseWindow(CWnd& wnd);

struct ClientImage {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};
// What the screen shows of the client area: the window's picture in its
// device pixels, from the one nearest the area's corner.
ClientImage GrabClientArea(CWnd& wnd);
// The whole top-level window as it draws itself, decorations it draws
// included, in device pixels.
ClientImage GrabWindow(CWnd& wnd);
// Marks the whole client area for repainting and has it repainted now.
void RepaintClientArea(CWnd& wnd);

// Whether the window is shown: it has been shown and not hidden or closed
// since, whatever the window system has drawn of it yet.
bool IsShown(const CWnd& wnd);
// Waits until the window system shows the window and lets it draw; false
// if it has not within the time.
bool WaitUntilShown(CWnd& wnd, int timeoutMilliseconds = 5000);

enum class WindowState { Normal, Maximized, FullScreen };
// Asks the window system to give a top-level window a state, as a
// compositor's key or a decoration's button would once the window has
// drawn what it had to, and waits until the window has been put in it and
// is shown and able to draw again. Answers
// every state the window system put the window in meanwhile, as the window
// was told them.
std::vector<WindowState> RequestWindowState(CWnd& wnd, WindowState state,
                                            int timeoutMilliseconds = 5000);
// Asks for the state at once, whatever the window is doing, as a person
// pressing a compositor's keys in quick succession does, and waits until
// the window is in it and shown; false if it is not within the time.
bool RequestWindowStateAtOnce(CWnd& wnd, WindowState state, int timeoutMilliseconds = 5000);
// Only asks for the state, and waits for nothing.
void AskWindowState(CWnd& wnd, WindowState state);
// Whether Qt takes the window as shown, able to draw. Under Wayland it takes
// a window whose last frame the compositor has not taken within 100 ms for
// hidden until the compositor does.
bool IsExposed(CWnd& wnd);
WindowState GetWindowState(CWnd& wnd);
// The size the window has now on the window system, decorations included.
CSize GetShownSize(CWnd& wnd);
// The dialog is the window that takes the input, and is tied to the main
// window so that the window system keeps it above that.
bool IsModalAboveMainWindow(CDialog& dialog);
// What the compositor shows on its whole screen, through its screenshot
// client: the command VORNU_SCREENSHOT names, which writes a PNG file into
// its working folder (weston-screenshooter unless it names another, such as
// "grim shot.png"); an empty image when there is none or it is "none".
ClientImage GrabCompositorScreen();
bool HasCompositorScreenshots();
// Device pixels to a client pixel on the screen the window is on.
double GetDevicePixelRatio(CWnd& wnd);

bool IsResizable(CWnd& frame);
// Whether a caption shows either box: the window manager's, asked for by
// the window's hints, or the one the toolkit draws.
bool HasMinimizeOrMaximizeBox(CWnd& frame);
// The window's icon at the given size, in 0x00BBGGRR, with as many device
// pixels to each pixel as given; transparent pixels read as 0xFF000000.
ClientImage WindowIcon(CWnd& frame, int size, double devicePixelRatio = 1.0);
// The same picture drawn over an opaque ground of the given colour.
ClientImage WindowIconOn(CWnd& frame, int size, double devicePixelRatio, COLORREF ground);
// An SVG file rendered at pixels × pixels, read as WindowIcon reads; empty
// when the file cannot be read as SVG.
ClientImage DrawingImage(const char* file, int pixels);
// The picture of a dialog's icon control as the screen shows it, in device
// pixels; empty when the dialog has none.
ClientImage DialogIcon(CDialog& dialog);

// Dialog controls, by id.
CString GetControlText(CDialog& dialog, int nID);
void SetControlText(CDialog& dialog, int nID, const CString& text); // as pasting would
void TypeText(CDialog& dialog, int nID, const CString& text);       // key by key
std::vector<CString> GetListItems(CDialog& dialog, int nID);        // top to bottom
void SelectListItem(CDialog& dialog, int nID, const CString& text);
// The list takes the focus and gets an arrow key, Down or (up) Up.
void PressListArrow(CDialog& dialog, int nID, bool up);
void ClickButton(CDialog& dialog, int nID);
void PressEnter(CDialog& dialog);
void PressEscape(CDialog& dialog);
int GetFocusId(CDialog& dialog); // 0 when no control has the focus
std::pair<int, int> GetEditSelection(CDialog& dialog, int nID);
CRect GetControlRect(CDialog& dialog, int nID); // in dialog client pixels
CString GetDialogCaption(CDialog& dialog);
UINT GetTemplateId(CDialog& dialog); // the open dialog's template; 0 when it is not open
// The texts of the dialog's static text controls, in template order.
std::vector<CString> GetStaticTexts(CDialog& dialog);
bool IsDialogCentredOverMainWindow(CDialog& dialog);
// Puts the text on the clipboard, selects the whole box with Ctrl+A and
// pastes over it with Ctrl+V.
void PasteText(CDialog& dialog, int nID, const CString& text);
// What an input method sends the box for one step of composing: the text it
// commits and the text it goes on composing, either of them empty.
void SendInputMethodText(CDialog& dialog, int nID, const CString& commit,
                         const CString& preedit = CString());
// Gives a control the keyboard focus, as a click on it would.
void FocusControl(CDialog& dialog, int nID);
// The control as the screen shows it, in device pixels.
ClientImage GrabControl(CDialog& dialog, int nID);

} // namespace AfxTest
