#include "toolkit/Dialog.h"

#include "toolkit/DataExchange.h"
#include "toolkit/WinApp.h"
#include "toolkit/private/DialogWidget.h"
#include "toolkit/private/ResourceLookup.h"

#include <cstdio>

namespace {

// A control of a dialog, seen as a window; the dialog owns its widget.
class CControlWnd : public CWnd {
public:
    explicit CControlWnd(QWidget* widget) {
        AttachHost(std::make_unique<CWindowHost>(widget, nullptr, false));
    }
};

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    m_controls.clear();
    DestroyWindow();
}

int CDialog::DoModal() {
    const DialogResource* resource = AfxFindDialog(m_nIDTemplate);
    if (resource == nullptr) {
        std::fprintf(stderr, "CDialog::DoModal: no dialog template %u among the resources\n",
                     m_nIDTemplate);
        return -1;
    }
    CWinApp* app = AfxGetApp();
    QWidget* owner = AfxWidgetOf(m_pParentWnd ? m_pParentWnd : (app ? app->m_pMainWnd : nullptr));

    // Qt centres a dialog over its owner when it first shows, allowing for
    // the window manager's decorations.
    auto* widget = new CDialogWidget(*resource, owner);
    AttachHost(std::make_unique<CWindowHost>(widget, widget, true));
    widget->Link(this);

    if (OnInitDialog() && widget->FirstTabStop())
        widget->FirstTabStop()->setFocus();

    AfxFlushClientDrawing();
    const int result = widget->exec();
    m_controls.clear();
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (auto* widget = static_cast<CDialogWidget*>(AfxWidgetOf(this)))
        widget->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

CWnd* CDialog::GetDlgItem(int nID) {
    if (auto found = m_controls.find(nID); found != m_controls.end())
        return found->second.get();
    auto* widget = static_cast<CDialogWidget*>(AfxWidgetOf(this));
    QWidget* control = widget ? widget->Control(nID) : nullptr;
    if (control == nullptr)
        return nullptr;
    return m_controls.emplace(nID, std::make_unique<CControlWnd>(control)).first->second.get();
}

BOOL CDialog::OnInitDialog() {
    // The dialog-initialisation resource fills the lists first.
    auto* widget = static_cast<CDialogWidget*>(AfxWidgetOf(this));
    if (const DialogInitResource* init = AfxFindDialogInit(m_nIDTemplate); init && widget) {
        for (const DialogInitEntry& entry : init->entries) {
            if (entry.message == CB_ADDSTRING)
                widget->AddListItem(entry.controlId, QString::fromUtf8(entry.text));
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}
