#include "tests/support/TestDriver.h"

#include "toolkit/WinApp.h"
#include "toolkit/private/DialogWidget.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/FrameWidget.h"
#include "toolkit/private/IconControl.h"
#include "toolkit/private/WindowDecoration.h"

#include <QBackingStore>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qwindowsysteminterface.h>

#include <cmath>

namespace AfxTest {

namespace {

CFrameWidget* Frame(CWnd& wnd) {
    return dynamic_cast<CFrameWidget*>(AfxWidgetOf(&wnd));
}

CDialogWidget* Dialog(CDialog& dialog) {
    return dynamic_cast<CDialogWidget*>(AfxWidgetOf(&dialog));
}

QWidget* Control(CDialog& dialog, int nID) {
    CDialogWidget* widget = Dialog(dialog);
    return widget ? widget->Control(nID) : nullptr;
}

ClientImage ToClientImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ClientImage result;
    result.width = image.width();
    result.height = image.height();
    result.pixels.reserve(static_cast<size_t>(result.width * result.height));
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            result.pixels.push_back(
                qAlpha(pixel) == 0 ? 0xFF000000u : RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    }
    return result;
}

// The window's icon as Qt hands it out for the size and device pixel ratio;
// null when the window has no widget.
QImage IconPicture(CWnd& frame, int size, double devicePixelRatio) {
    QWidget* widget = AfxWidgetOf(&frame);
    return widget ? widget->windowIcon().pixmap(QSize(size, size), devicePixelRatio).toImage()
                  : QImage();
}

QAction* FindMenuAction(CFrameWidget* frame, UINT nID) {
    for (QAction* popup : frame->menuBar()->actions()) {
        if (!popup->menu())
            continue;
        for (QAction* action : popup->menu()->actions()) {
            if (!action->isSeparator() && action->data().toUInt() == nID) {
                frame->UpdateMenuItems(popup->menu());
                return action;
            }
        }
    }
    return nullptr;
}

// The window's device pixel where the client area starts: the one nearest
// its corner, as Qt places a widget on the window's device pixels.
QPoint ClientDeviceCorner(const QWidget& client) {
    const QPointF corner =
        QPointF(client.mapTo(client.window(), QPoint(0, 0))) * client.devicePixelRatioF();
    return QPoint(static_cast<int>(std::lround(corner.x())),
                  static_cast<int>(std::lround(corner.y())));
}

} // namespace

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickClient(CWnd& wnd, CPoint point) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    if (client == nullptr || client->window()->windowHandle() == nullptr)
        return;
    QWidget* window = client->window();
    const QPoint at = client->mapTo(window, QPoint(point.x, point.y));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void ClickClientDevicePixel(CWnd& wnd, CPoint devicePixel) {
    ClickClientDevicePoint(wnd, devicePixel.x, devicePixel.y);
}

void ClickClientDevicePoint(CWnd& wnd, double x, double y) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    if (client == nullptr || client->window()->windowHandle() == nullptr)
        return;
    QWindow* window = client->window()->windowHandle();
    // The window system speaks in the window's device pixels, where the
    // client area starts at the one nearest its corner.
    const QPointF at = QPointF(ClientDeviceCorner(*client)) + QPointF(x, y);
    const QPointF inWindow = at / client->devicePixelRatioF();
    const QPointF global = QHighDpi::toNativeGlobalPosition(window->mapToGlobal(inWindow), window);
    using Delivery = QWindowSystemInterface::SynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, at, global, Qt::LeftButton,
                                                       Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(window, at, global, Qt::NoButton,
                                                       Qt::LeftButton, QEvent::MouseButtonRelease);
}

std::pair<double, double> ClientDevicePointInWindow(CWnd& wnd, double x, double y) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    if (client == nullptr)
        return {0.0, 0.0};
    const QPointF at =
        (QPointF(ClientDeviceCorner(*client)) + QPointF(x, y)) / client->devicePixelRatioF();
    return {at.x(), at.y()};
}

void SendLeftButtonDown(CWnd& wnd, CPoint point) {
    AFX_MESSAGE message;
    message.message = WM_LBUTTONDOWN;
    message.nFlags = MK_LBUTTON;
    message.point = point;
    wnd.WindowProc(message);
}

std::vector<MenuPopupInfo> ReadMenuBar(CWnd& frame) {
    std::vector<MenuPopupInfo> popups;
    CFrameWidget* widget = Frame(frame);
    if (widget == nullptr)
        return popups;
    for (QAction* popupAction : widget->menuBar()->actions()) {
        QMenu* menu = popupAction->menu();
        if (menu == nullptr)
            continue;
        widget->UpdateMenuItems(menu);
        MenuPopupInfo popup;
        popup.text = FromQString(menu->title());
        for (QAction* action : menu->actions()) {
            MenuItemInfo item;
            item.separator = action->isSeparator();
            if (!item.separator) {
                item.text = FromQString(action->text());
                item.id = action->data().toUInt();
                item.enabled = action->isEnabled();
            }
            popup.items.push_back(item);
        }
        popups.push_back(popup);
    }
    return popups;
}

void ChooseMenuItem(CWnd& frame, UINT nID) {
    if (CFrameWidget* widget = Frame(frame)) {
        if (QAction* action = FindMenuAction(widget, nID))
            action->trigger();
    }
}

bool IsShown(const CWnd& wnd) {
    const QWidget* widget = AfxWidgetOf(&wnd);
    return widget && widget->isVisible();
}

void CloseWindow(CWnd& wnd) {
    if (QWidget* widget = AfxWidgetOf(&wnd))
        widget->close();
}

ClientImage GrabClientArea(CWnd& wnd) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    QBackingStore* store = client ? client->backingStore() : nullptr;
    if (store == nullptr || store->handle() == nullptr)
        return ClientImage{};
    // The window's one picture, in its device pixels: the client area's part.
    QImage picture = store->handle()->toImage();
    if (picture.isNull()) {
        if (const auto* image = dynamic_cast<const QImage*>(store->handle()->paintDevice()))
            picture = *image;
    }
    const double ratio = client->devicePixelRatioF();
    const QSize size(static_cast<int>(std::lround(client->width() * ratio)),
                     static_cast<int>(std::lround(client->height() * ratio)));
    picture.setDevicePixelRatio(1.0);
    return ToClientImage(picture.copy(QRect(ClientDeviceCorner(*client), size)));
}

ClientImage GrabWindow(CWnd& wnd) {
    QWidget* widget = AfxWidgetOf(&wnd);
    return widget ? ToClientImage(widget->grab().toImage()) : ClientImage{};
}

bool HasCompositorScreenshots() {
    return qEnvironmentVariable("VORNU_SCREENSHOT") != QLatin1String("none");
}

double GetDevicePixelRatio(CWnd& wnd) {
    const QWidget* widget = AfxWidgetOf(&wnd);
    return widget ? widget->devicePixelRatioF() : 1.0;
}

ClientImage GrabCompositorScreen() {
    if (!HasCompositorScreenshots())
        return ClientImage{};
    QStringList command =
        qEnvironmentVariable("VORNU_SCREENSHOT", QStringLiteral("weston-screenshooter"))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTemporaryDir folder;
    QProcess screenshooter;
    screenshooter.setWorkingDirectory(folder.path());
    screenshooter.start(command.takeFirst(), command);
    // The screenshot is taken while the program's own events are handled.
    while (!screenshooter.waitForFinished(10)) {
        if (screenshooter.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? ClientImage{}
                           : ToClientImage(QImage(QDir(folder.path()).filePath(shots.front())));
}

void RepaintClientArea(CWnd& wnd) {
    if (CClientArea* client = AfxClientAreaOf(&wnd)) {
        client->Invalidate();
        client->repaint();
    }
}

bool IsResizable(CWnd& frame) {
    QWidget* widget = AfxWidgetOf(&frame);
    return widget && !CFixedSizeWindow::IsFixed(widget);
}

bool HasMinimizeOrMaximizeBox(CWnd& frame) {
    constexpr Qt::WindowFlags boxes = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    QWidget* widget = AfxWidgetOf(&frame);
    if (widget == nullptr)
        return false;
    for (QObject* child : widget->children()) {
        if (auto* decoration = dynamic_cast<CWindowDecoration*>(child))
            return (decoration->CaptionFlags() & boxes) != 0;
    }
    // Where the client draws decorations, Qt's own caption has both boxes
    // whatever the hints say.
    if (CWindowDecoration::IsDrawnByToolkit() && !(widget->windowFlags() & Qt::FramelessWindowHint))
        return true;
    return (widget->windowFlags() & boxes) != 0;
}

ClientImage WindowIcon(CWnd& frame, int size, double devicePixelRatio) {
    return ToClientImage(IconPicture(frame, size, devicePixelRatio));
}

ClientImage WindowIconOn(CWnd& frame, int size, double devicePixelRatio, COLORREF ground) {
    QImage picture = IconPicture(frame, size, devicePixelRatio);
    if (picture.isNull())
        return ClientImage{};
    picture.setDevicePixelRatio(1.0);
    QImage result(picture.size(), QImage::Format_RGB32);
    result.fill(QColor(GetRValue(ground), GetGValue(ground), GetBValue(ground)));
    QPainter(&result).drawImage(0, 0, picture);
    return ToClientImage(result);
}

ClientImage DrawingImage(const char* file, int pixels) {
    QSvgRenderer renderer{QString::fromUtf8(file)};
    if (!renderer.isValid())
        return ClientImage{};
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return ToClientImage(picture);
}

ClientImage DialogIcon(CDialog& dialog) {
    CDialogWidget* widget = Dialog(dialog);
    if (widget == nullptr)
        return ClientImage{};
    for (QObject* child : widget->children()) {
        if (auto* icon = dynamic_cast<CIconControl*>(child))
            return ToClientImage(icon->grab().toImage());
    }
    return ClientImage{};
}
CString GetControlText(CDialog& dialog, int nID) {
    QWidget* control = Control(dialog, nID);
    return control ? FromQString(WidgetText(control)) : CString();
}

void SetControlText(CDialog& dialog, int nID, const CString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(dialog, nID)))
        edit->setText(ToQString(text));
}

void TypeText(CDialog& dialog, int nID, const CString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(dialog, nID));
    if (edit == nullptr)
        return;
    edit->setFocus();
    // One key per character, as a keyboard sends it: a character beyond 16
    // bits arrives as one key whose text holds both of its surrogates.
    for (const char32_t character : ToQString(text).toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        const Qt::Key key =
            character < 0x80 ? QTest::asciiToKey(static_cast<char>(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, typed, Qt::NoModifier);
    }
}

void PasteText(CDialog& dialog, int nID, const CString& text) {
    auto* edit = qobject_cast<QLineEdit*>(Control(dialog, nID));
    if (edit == nullptr)
        return;
    edit->setFocus();
    QGuiApplication::clipboard()->setText(ToQString(text));
    // A keyboard sends Ctrl and a letter with the letter's control
    // character as the key's text.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

void SendInputMethodText(CDialog& dialog, int nID, const CString& commit, const CString& preedit) {
    auto* edit = qobject_cast<QLineEdit*>(Control(dialog, nID));
    if (edit == nullptr)
        return;
    edit->setFocus();
    QInputMethodEvent event(ToQString(preedit), {});
    event.setCommitString(ToQString(commit));
    QCoreApplication::sendEvent(edit, &event);
}

void FocusControl(CDialog& dialog, int nID) {
    if (QWidget* control = Control(dialog, nID))
        control->setFocus(Qt::MouseFocusReason);
}

ClientImage GrabControl(CDialog& dialog, int nID) {
    QWidget* control = Control(dialog, nID);
    return control ? ToClientImage(control->grab().toImage()) : ClientImage{};
}

std::vector<CString> GetListItems(CDialog& dialog, int nID) {
    std::vector<CString> items;
    if (auto* list = qobject_cast<QComboBox*>(Control(dialog, nID))) {
        for (int i = 0; i < list->count(); ++i)
            items.push_back(FromQString(list->itemText(i)));
    }
    return items;
}

void SelectListItem(CDialog& dialog, int nID, const CString& text) {
    if (auto* list = qobject_cast<QComboBox*>(Control(dialog, nID)))
        list->setCurrentIndex(list->findText(ToQString(text)));
}

void PressListArrow(CDialog& dialog, int nID, bool up) {
    if (auto* list = qobject_cast<QComboBox*>(Control(dialog, nID))) {
        list->setFocus();
        QTest::keyClick(list, up ? Qt::Key_Up : Qt::Key_Down);
    }
}

void ClickButton(CDialog& dialog, int nID) {
    if (auto* button = qobject_cast<QPushButton*>(Control(dialog, nID)))
        button->click();
}

void PressEnter(CDialog& dialog) {
    if (CDialogWidget* widget = Dialog(dialog)) {
        QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
        QTest::keyClick(target, Qt::Key_Return);
    }
}

void PressEscape(CDialog& dialog) {
    if (CDialogWidget* widget = Dialog(dialog)) {
        QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
        QTest::keyClick(target, Qt::Key_Escape);
    }
}

int GetFocusId(CDialog& dialog) {
    CDialogWidget* widget = Dialog(dialog);
    return widget ? widget->ControlId(widget->focusWidget()) : 0;
}

std::pair<int, int> GetEditSelection(CDialog& dialog, int nID) {
    auto* edit = qobject_cast<QLineEdit*>(Control(dialog, nID));
    if (edit == nullptr)
        return {0, 0};
    if (!edit->hasSelectedText())
        return {edit->cursorPosition(), edit->cursorPosition()};
    return {edit->selectionStart(), edit->selectionEnd()};
}

CRect GetControlRect(CDialog& dialog, int nID) {
    QWidget* control = Control(dialog, nID);
    if (control == nullptr)
        return CRect();
    const QRect rect = control->geometry();
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

CString GetDialogCaption(CDialog& dialog) {
    CDialogWidget* widget = Dialog(dialog);
    return widget ? FromQString(widget->windowTitle()) : CString();
}

UINT GetTemplateId(CDialog& dialog) {
    CDialogWidget* widget = Dialog(dialog);
    return widget ? widget->TemplateId() : 0;
}

std::vector<CString> GetStaticTexts(CDialog& dialog) {
    std::vector<CString> texts;
    if (CDialogWidget* widget = Dialog(dialog)) {
        for (const QLabel* label : widget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->pixmap().isNull())
                texts.push_back(FromQString(label->text()));
        }
    }
    return texts;
}

bool IsDialogCentredOverMainWindow(CDialog& dialog) {
    CWinApp* app = AfxGetApp();
    CDialogWidget* widget = Dialog(dialog);
    QWidget* main = app && app->m_pMainWnd ? AfxWidgetOf(app->m_pMainWnd) : nullptr;
    if (widget == nullptr || main == nullptr)
        return false;
    const QPoint offset = widget->frameGeometry().center() - main->frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

} // namespace AfxTest
