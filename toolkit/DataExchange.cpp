#include "toolkit/DataExchange.h"

#include "toolkit/Dialog.h"
#include "toolkit/Functions.h"
#include "toolkit/private/WindowHost.h"

#include <QComboBox>
#include <QLineEdit>

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

bool IsDecimalDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) {
    CWnd* control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        if (QWidget* control = AfxWidgetOf(m_pDlgWnd->GetDlgItem(m_idLastControl))) {
            control->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit && m_bEditLastControl)
                edit->selectAll();
        }
    }
    throw CUserException{};
}

bool AfxParseInt(std::string_view text, int& value) {
    // The whole text is judged, to its last character: a NUL that a paste
    // brought into the box is a character like any other, not the end.
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && IsBlank(*at))
        ++at;
    bool negative = false;
    if (at != end && (*at == '+' || *at == '-'))
        negative = *at++ == '-';
    if (at == end || !IsDecimalDigit(*at))
        return false;
    constexpr std::int64_t limit = std::int64_t{INT_MAX} + 1;
    std::int64_t magnitude = 0;
    for (; at != end && IsDecimalDigit(*at); ++at) {
        if (magnitude < limit)
            magnitude = magnitude * 10 + (*at - '0');
    }
    while (at != end && IsBlank(*at))
        ++at;
    if (at != end)
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = signedValue > INT_MAX   ? INT_MAX
            : signedValue < INT_MIN ? INT_MIN
                                    : static_cast<int>(signedValue);
    return true;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        control->SetWindowText(text);
        return;
    }
    int parsed = 0;
    if (!AfxParseInt(control->GetWindowText().Str(), parsed)) {
        AfxMessageBox(AFX_IDP_PARSE_INT);
        pDX->Fail();
    }
    value = parsed;
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    auto* list = qobject_cast<QComboBox*>(AfxWidgetOf(pDX->PrepareCtrl(nIDC)));
    if (list == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = FromQString(list->currentText());
        return;
    }
    const QString wanted = ToQString(value);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) {
            list->setCurrentIndex(i);
            return;
        }
    }
    // No item matches: a drop-down list has no text to set.
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    char lower[16];
    char upper[16];
    std::snprintf(lower, sizeof lower, "%ld", static_cast<long>(minVal));
    std::snprintf(upper, sizeof upper, "%ld", static_cast<long>(maxVal));
    AfxMessageBox(AfxFormatString2(AFX_IDP_PARSE_INT_RANGE, lower, upper).GetString(),
                  MB_ICONEXCLAMATION);
    pDX->Fail();
}
