#include "toolkit/private/FrameWidget.h"

#include "toolkit/Codes.h"
#include "toolkit/private/ResourceLookup.h"

#include <QCloseEvent>
#include <QMenuBar>

void CFrameWidget::BuildMenuBar(UINT nIDResource, int height) {
    const MenuResource* menu = AfxFindMenu(nIDResource);
    if (menu == nullptr)
        return;
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    bar->setFixedHeight(height);
    for (const MenuPopupResource& popupResource : menu->popups) {
        QMenu* popup = bar->addMenu(QString::fromUtf8(popupResource.text));
        for (const MenuItemResource& item : popupResource.items) {
            if (item.text == nullptr) {
                popup->addSeparator();
                continue;
            }
            QAction* action = popup->addAction(QString::fromUtf8(item.text));
            action->setData(item.id);
            // What a handler throws ends the program here rather than unwinding
            // through Qt, which does not allow it.
            connect(action, &QAction::triggered, this,
                    [this, id = item.id]() noexcept { SendCommand(id); });
        }
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { UpdateMenuItems(popup); });
    }
}

void CFrameWidget::UpdateMenuItems(QMenu* popup) {
    const CWnd* owner = Owner();
    for (QAction* action : popup->actions()) {
        if (!action->isSeparator())
            action->setEnabled(owner && owner->HandlesCommand(action->data().toUInt()));
    }
}

void CFrameWidget::closeEvent(QCloseEvent* event) noexcept {
    // The close box asks the frame; its WM_CLOSE handling destroys the window.
    event->ignore();
    if (CWnd* owner = Owner())
        owner->SendMessage(WM_CLOSE);
}
