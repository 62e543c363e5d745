#pragma once

// The Qt window of a CDialog and its controls.

#include "toolkit/Resource.h"
#include "toolkit/private/WindowHost.h"

#include <QDialog>

#include <map>

class CDialogWidget : public QDialog, public CWindowLink {
public:
    CDialogWidget(const DialogResource& resource, QWidget* owner);

    // The control with id nID; null when there is none.
    QWidget* Control(int nID) const;
    // The id of a control; 0 when the widget is none of them.
    int ControlId(const QWidget* widget) const;
    // The id of the template the dialog was built from.
    UINT TemplateId() const { return m_nTemplateId; }
    // The first control that takes the keyboard focus by Tab.
    QWidget* FirstTabStop() const { return m_firstTabStop; }
    void AddListItem(int nID, const QString& text);

    // Escape and the close box send IDCANCEL.
    void reject() noexcept override;

private:
    QWidget* CreateControl(const DialogControlResource& control);
    QRect ToPixels(int x, int y, int cx, int cy) const;

    UINT m_nTemplateId;
    std::map<int, QWidget*> m_controls;
    QWidget* m_firstTabStop = nullptr;
    int m_nBaseUnitX = 0; // average character width of the dialog font
    int m_nBaseUnitY = 0; // character height of the dialog font
};
