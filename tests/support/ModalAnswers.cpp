#include "tests/support/SessionState.h"

#include "toolkit/Codes.h"
#include "toolkit/Dialog.h"
#include "toolkit/WinApp.h"
#include "toolkit/private/DialogWidget.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace AfxTest {

namespace {

UINT IconCode(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return MB_ICONHAND;
    case QMessageBox::Question:
        return MB_ICONQUESTION;
    case QMessageBox::Warning:
        return MB_ICONEXCLAMATION;
    case QMessageBox::Information:
        return MB_ICONASTERISK;
    default:
        return 0;
    }
}

QWidget* MainWindowWidget() {
    CWinApp* app = AfxGetApp();
    return app ? AfxWidgetOf(app->m_pMainWnd) : nullptr;
}

MessageBoxInfo Describe(const QMessageBox& box) {
    MessageBoxInfo info;
    info.text = FromQString(box.text());
    info.caption = FromQString(box.windowTitle());
    info.icon = IconCode(box.icon());
    info.buttons = box.standardButtons().testFlag(QMessageBox::Cancel) ? MB_OKCANCEL : MB_OK;
    info.ownerIsMainWindow =
        box.parentWidget() != nullptr && box.parentWidget() == MainWindowWidget();
    return info;
}

void Answer(QMessageBox& box, const std::function<int(const MessageBoxInfo&)>& answer) {
    const MessageBoxInfo info = Describe(box);
    const bool cancel = answer(info) == IDCANCEL && info.buttons == MB_OKCANCEL;
    box.button(cancel ? QMessageBox::Cancel : QMessageBox::Ok)->click();
}

void Drive(CDialogWidget& widget, const std::function<void(CDialog&)>& driver) {
    auto* dialog = dynamic_cast<CDialog*>(widget.Owner());
    if (dialog == nullptr)
        return;
    driver(*dialog);
    if (widget.isVisible())
        dialog->EndDialog(IDCANCEL);
}

} // namespace

bool CModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show)
        return false;
    // The answer runs once the window's modal loop has started; a window
    // closed by then is left alone.
    if (auto* box = qobject_cast<QMessageBox*>(watched); box && messageBoxAnswer) {
        QTimer::singleShot(0, box, [box, answer = messageBoxAnswer] {
            if (box->isVisible())
                Answer(*box, answer);
        });
    } else if (auto* dialog = dynamic_cast<CDialogWidget*>(watched); dialog && dialogDriver) {
        QTimer::singleShot(0, dialog, [dialog, driver = dialogDriver] {
            if (dialog->isVisible())
                Drive(*dialog, driver);
        });
    }
    return false;
}

void SetMessageBoxAnswer(std::function<int(const MessageBoxInfo&)> answer) {
    State().answerer.messageBoxAnswer = std::move(answer);
}

void SetDialogDriver(std::function<void(CDialog&)> driver) {
    State().answerer.dialogDriver = std::move(driver);
}

} // namespace AfxTest
