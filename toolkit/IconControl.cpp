#include "toolkit/private/IconControl.h"

#include <QPainter>

namespace {

// An icon control takes the size of a standard icon, whatever its box in
// the template says.
constexpr int g_nIconSize = 32;

} // namespace

CIconControl::CIconControl(const QIcon& icon, QWidget* parent) : QWidget(parent), m_icon(icon) {
    setFixedSize(g_nIconSize, g_nIconSize);
}

void CIconControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_icon.paint(&painter, rect());
}
