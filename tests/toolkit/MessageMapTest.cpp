// Static message maps: a map chained to its base map, dispatch to the most derived entry, and
// the road of a menu command from the frame to the application and on to CWinApp.

#include "tests/support/TestDriver.h"
#include "tests/toolkit/TestResources.h"
#include "toolkit/Dialog.h"
#include "toolkit/FrameWnd.h"
#include "toolkit/WinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- Maps of plain command targets ---------------------------------------------------------

constexpr UINT g_nBaseOnly = 101;
constexpr UINT g_nShared = 102;
constexpr UINT g_nDerivedOnly = 103;
constexpr UINT g_nNobodys = 104;

class CBaseTarget : public CCmdTarget {
public:
    std::vector<std::string> m_handled;

protected:
    void OnBaseOnly() { m_handled.push_back("base only"); }
    void OnShared() { m_handled.push_back("base shared"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(g_nBaseOnly, OnBaseOnly)
ON_COMMAND(g_nShared, OnShared)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
protected:
    void OnShared() { m_handled.push_back("derived shared"); }
    void OnDerivedOnly() { m_handled.push_back("derived only"); }

    DECLARE_MESSAGE_MAP()
};

// The shared command comes last here, so that finding it first is not a matter of position.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(g_nDerivedOnly, OnDerivedOnly)
ON_COMMAND(g_nShared, OnShared)
END_MESSAGE_MAP()

struct CommandCase {
    bool derived; // sent to a CDerivedTarget, else to a CBaseTarget
    UINT nID;
    const char* handler; // null: nobody takes it
};

TEST(MessageMapTest, CommandRunsTheMostDerivedEntryAlongTheMapChain) {
    const CommandCase cases[] = {
        {false, g_nBaseOnly, "base only"},
        {false, g_nShared, "base shared"},
        {false, g_nDerivedOnly, nullptr},
        {false, g_nNobodys, nullptr},
        {true, g_nBaseOnly, "base only"},
        {true, g_nShared, "derived shared"},
        {true, g_nDerivedOnly, "derived only"},
        {true, g_nNobodys, nullptr},
        {true, 0, nullptr}, // the id of the maps' end marker
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.derived ? "derived" : "base") << " target, command " << c.nID);
        CBaseTarget base;
        CDerivedTarget derived;
        CBaseTarget& target = c.derived ? derived : base;

        EXPECT_EQ(target.HandlesCommand(c.nID), c.handler ? TRUE : FALSE);
        EXPECT_EQ(target.OnCmdMsg(c.nID), c.handler ? TRUE : FALSE);
        const std::vector<std::string> expected =
            c.handler ? std::vector<std::string>{c.handler} : std::vector<std::string>{};
        EXPECT_EQ(target.m_handled, expected) << "exactly one handler runs";
    }
}

// --- Frames: window messages and command routing -------------------------------------------

struct Click {
    std::string handler;
    UINT nFlags;
    CPoint point;
};

// A frame that takes clicks and the new-game command, and leaves every other command alone.
class CPlainFrame : public CFrameWnd {
public:
    ~CPlainFrame() override { ++s_nDeleted; }

    static int s_nDeleted;
    std::vector<Click> m_clicks;
    std::vector<std::string> m_commands;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) { m_clicks.push_back({"plain", nFlags, point}); }
    void OnGameNew() { m_commands.push_back("plain new game"); }

    DECLARE_MESSAGE_MAP()
};

int CPlainFrame::s_nDeleted = 0;

BEGIN_MESSAGE_MAP(CPlainFrame, CFrameWnd)
ON_WM_LBUTTONDOWN()
ON_COMMAND(ID_TEST_NEW, OnGameNew)
END_MESSAGE_MAP()

// Takes clicks itself, and the About command before the application can.
class CAboutFrame : public CPlainFrame {
protected:
    void OnLButtonDown(UINT nFlags, CPoint point) { m_clicks.push_back({"about", nFlags, point}); }
    void OnAbout() { m_commands.push_back("frame about"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAboutFrame, CPlainFrame)
ON_WM_LBUTTONDOWN()
ON_COMMAND(ID_APP_ABOUT, OnAbout)
END_MESSAGE_MAP()

// Shows a frame of the given class as the application's main window. Dialogs that open are
// recorded by their template and closed with OK.
class CommandRoutingTest : public ::testing::Test {
protected:
    template <typename FrameClass> FrameClass* ShowMainFrame() {
        auto* frame = new FrameClass; // deletes itself when its window is destroyed
        EXPECT_TRUE(frame->LoadFrame(IDR_TEST_FRAME));
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        AfxGetApp()->m_pMainWnd = frame;
        m_pFrame = frame;
        AfxTest::ProcessEvents();
        return frame;
    }

    void SetUp() override {
        ASSERT_NE(AfxGetApp(), nullptr);
        ASSERT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
        AfxTest::SetDialogDriver([this](CDialog& dialog) {
            m_dialogs.push_back(AfxTest::GetTemplateId(dialog));
            AfxTest::ClickButton(dialog, IDOK);
        });
    }

    void TearDown() override {
        AfxTest::SetDialogDriver(nullptr);
        if (AfxGetApp()->m_pMainWnd)
            AfxGetApp()->m_pMainWnd->DestroyWindow();
        AfxGetApp()->m_pMainWnd = nullptr;
        AfxTest::ProcessEvents();
    }

    // Only while the frame is still there.
    CPlainFrame& Frame() { return *m_pFrame; }

    CPlainFrame* m_pFrame = nullptr;
    std::vector<UINT> m_dialogs;
};

TEST_F(CommandRoutingTest, ClickReachesTheMostDerivedHandlerWithItsClientPoint) {
    CPlainFrame* frame = ShowMainFrame<CAboutFrame>();
    AfxTest::ClickClient(*frame, CPoint(30, 40));
    AfxTest::ClickClient(*frame, CPoint(0, 0));
    ASSERT_EQ(frame->m_clicks.size(), 2u);
    EXPECT_EQ(frame->m_clicks[0].handler, "about");
    EXPECT_EQ(frame->m_clicks[0].point, CPoint(30, 40));
    EXPECT_EQ(frame->m_clicks[0].nFlags, 0x0001u) << "the left button is down";
    EXPECT_EQ(frame->m_clicks[1].point, CPoint(0, 0));
}

TEST_F(CommandRoutingTest, FrameTakesACommandBeforeTheApplication) {
    ShowMainFrame<CAboutFrame>();
    AfxTest::ChooseMenuItem(Frame(), ID_APP_ABOUT);
    AfxTest::ChooseMenuItem(Frame(), ID_TEST_NEW); // from the frame's base map
    EXPECT_EQ(Frame().m_commands, (std::vector<std::string>{"frame about", "plain new game"}));
    EXPECT_TRUE(m_dialogs.empty()) << "the application's About box opened as well";
}

TEST_F(CommandRoutingTest, CommandTheFrameLeavesGoesToTheApplication) {
    ShowMainFrame<CPlainFrame>();
    AfxTest::ChooseMenuItem(Frame(), ID_APP_ABOUT);
    EXPECT_EQ(m_dialogs, std::vector<UINT>{IDD_TEST_ABOUT});
    EXPECT_TRUE(Frame().m_commands.empty());
}

// The exit command is CWinApp's own: it closes the main window, whose frame deletes itself.
TEST_F(CommandRoutingTest, ExitCommandClosesTheMainWindow) {
    ShowMainFrame<CPlainFrame>();
    const int deletedBefore = CPlainFrame::s_nDeleted;
    AfxTest::ChooseMenuItem(Frame(), ID_APP_EXIT);
    AfxTest::ProcessEvents();
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr);
    EXPECT_EQ(CPlainFrame::s_nDeleted, deletedBefore + 1);
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(CommandRoutingTest, CommandNobodyHandlesDoesNothingAndItsMenuItemIsDisabled) {
    ShowMainFrame<CPlainFrame>();
    EXPECT_FALSE(Frame().HandlesCommand(ID_TEST_UNHANDLED));
    EXPECT_TRUE(Frame().HandlesCommand(ID_TEST_NEW));  // the frame's
    EXPECT_TRUE(Frame().HandlesCommand(ID_APP_ABOUT)); // the application's
    EXPECT_TRUE(Frame().HandlesCommand(ID_APP_EXIT));  // CWinApp's

    bool found = false;
    for (const AfxTest::MenuPopupInfo& popup : AfxTest::ReadMenuBar(Frame())) {
        for (const AfxTest::MenuItemInfo& item : popup.items) {
            if (item.separator)
                continue;
            SCOPED_TRACE(item.text.Str());
            EXPECT_EQ(item.enabled, item.id != ID_TEST_UNHANDLED);
            found = found || item.id == ID_TEST_UNHANDLED;
        }
    }
    EXPECT_TRUE(found) << "the menu has no item nobody takes";

    AFX_MESSAGE command;
    command.message = WM_COMMAND;
    command.nID = ID_TEST_UNHANDLED;
    Frame().WindowProc(command);
    AfxTest::ChooseMenuItem(Frame(), ID_TEST_UNHANDLED);
    EXPECT_TRUE(Frame().m_commands.empty());
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, &Frame());
    EXPECT_TRUE(AfxTest::IsShown(Frame()));
}

} // namespace
