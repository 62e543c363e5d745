#include "tests/support/SessionState.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QStyleOption>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>

namespace AfxTest {

namespace {

// The offscreen platform's own functions for reading and changing its
// configuration, which it hands out by name.
using GetConfiguration = QJsonObject (*)(QPlatformNativeInterface*);
using PutConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);

template <typename Function> Function PlatformFunction(const char* name) {
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    void* function = platform ? platform->nativeResourceForIntegration(name) : nullptr;
    if (function == nullptr) {
        std::fprintf(stderr, "AfxTest: the screen can be set only on the offscreen platform\n");
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

} // namespace

QJsonObject PlatformConfiguration() {
    return PlatformFunction<GetConfiguration>("configuration")(
        QGuiApplication::platformNativeInterface());
}

void SetPlatformConfiguration(const QJsonObject& configuration) {
    PlatformFunction<PutConfiguration>("setConfiguration")(
        configuration, QGuiApplication::platformNativeInterface());
    // The platform reports the change as a window-system event; QScreen
    // shows it once that has been delivered.
    QWindowSystemInterface::flushWindowSystemEvents();
}

int CDecorationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (metric == PM_TitleBarHeight && captionHeight)
        return *captionHeight;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize CDecorationStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& size, const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBar && menuBarHeight)
        result.setHeight(*menuBarHeight);
    return result;
}

// The platform's screen is measured in device pixels, and Qt's scale factor
// for it gives the program its pixels and the ratio between the two, as on
// a desktop whose screen is scaled. (Qt 6.8 gives the offscreen platform's
// windows a ratio of 1 whatever its screen's own "dpr" says.)
void SetScreen(int width, int height, double devicePixelRatio) {
    QJsonObject configuration = State().startingPlatform;
    QJsonArray screens = configuration["screens"].toArray();
    QJsonObject screen = screens.isEmpty() ? QJsonObject() : screens[0].toObject();
    screen["width"] = qRound(width * devicePixelRatio);
    screen["height"] = qRound(height * devicePixelRatio);
    configuration["screens"] = QJsonArray{screen};
    SetPlatformConfiguration(configuration);
    QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), devicePixelRatio);
}

void SetWindowDecorations(int captionHeight, int menuBarHeight) {
    State().style->captionHeight = captionHeight;
    State().style->menuBarHeight = menuBarHeight;
}

void ResetScreen() {
    SetPlatformConfiguration(State().startingPlatform);
    QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), 1.0);
    State().style->captionHeight.reset();
    State().style->menuBarHeight.reset();
}

} // namespace AfxTest
