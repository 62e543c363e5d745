#pragma once

#include "toolkit/Types.h"

// Drawing objects. Each holds its attributes for as long as it lives; a
// device context copies them when one is selected, so an object may be
// released while it is still current.
class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject {
public:
    // Every pen draws solid lines: PS_SOLID is the one style.
    CPen(int /*nPenStyle*/, int nWidth, COLORREF crColor) : m_nWidth(nWidth), m_crColor(crColor) {}

    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }

private:
    int m_nWidth;
    COLORREF m_crColor;
};

class CBrush : public CGdiObject {
public:
    explicit CBrush(COLORREF crColor) : m_crColor(crColor) {}

    COLORREF GetColor() const { return m_crColor; }

private:
    COLORREF m_crColor;
};
