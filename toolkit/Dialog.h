#pragma once

#include "toolkit/Codes.h"
#include "toolkit/Wnd.h"

#include <map>

class CDataExchange;

// A modal dialog built from a dialog template. DoModal creates the controls,
// centres the dialog over its owner, runs OnInitDialog and a modal loop
// until EndDialog, and answers EndDialog's result.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual int DoModal();
    void EndDialog(int nResult);

    // Moves data between the members and the controls: into the controls
    // when bSaveAndValidate is FALSE, out of them, with validation, when
    // TRUE. FALSE when an exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // A control of the open dialog; null when there is none with that id.
    CWnd* GetDlgItem(int nID);

protected:
    DECLARE_MESSAGE_MAP()

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::map<int, std::unique_ptr<CWnd>> m_controls;
};
