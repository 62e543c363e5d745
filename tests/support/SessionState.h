#pragma once

// What the test driver keeps for as long as its session lives. Driver
// sources only.

#include "tests/support/TestDriver.h"
#include "toolkit/private/QtSession.h"

#include <QJsonObject>
#include <QProxyStyle>

#include <optional>

namespace AfxTest {

// The application's style with the decoration heights a test asked for;
// everything else is the platform's own style.
class CDecorationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    std::optional<int> captionHeight;
    std::optional<int> menuBarHeight;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// Answers message boxes and drives dialogs as they open: Qt shows every
// modal window before its loop runs, and the answer is posted from there
// into that loop.
class CModalAnswerer : public QObject {
public:
    std::function<int(const MessageBoxInfo&)> messageBoxAnswer;
    std::function<void(CDialog&)> dialogDriver;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class CSessionState {
public:
    CSessionState(int& argc, char** argv);

    CQtSession qt;
    CModalAnswerer answerer;
    CDecorationStyle* style; // owned by the application
    QJsonObject startingPlatform;
};

// The state of the one session; the driver's functions fail without it.
CSessionState& State();

// The offscreen platform's configuration: its screens and window frames.
QJsonObject PlatformConfiguration();
void SetPlatformConfiguration(const QJsonObject& configuration);

} // namespace AfxTest
