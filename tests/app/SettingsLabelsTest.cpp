#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/support/AccessibilityDriver.h"
#include "tests/support/GameFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class SettingsLabelsTest : public GameFixture {};

struct LabelledControl {
    int id;
    const char* label; // the static text before it, as the dialog shows it
    const char* role;
};

// Each edit box and list is labelled by the static text before it, which a
// screen reader speaks as its name, and takes it as its own name too.
TEST_F(SettingsLabelsTest, ControlsAreLabelledByTheTextsBeforeThem) {
    const LabelledControl controls[] = {{IDC_BOARD_SIZE, "Pálya mérete:", "text"},
                                        {IDC_START_SIDE, "Kezdõ játékos:", "combo box"},
                                        {IDC_COMPUTER_SIDE, "Számítógép: ", "combo box"}};
    bool opened = false;
    AfxTest::SetDialogDriver([&](CDialog& dialog) {
        opened = true;
        for (const LabelledControl& control : controls) {
            SCOPED_TRACE(control.label);
            const AfxTest::AccessibleObject object =
                AfxTest::ReadAccessibleControl(dialog, control.id);
            EXPECT_EQ(object.role, control.role);
            EXPECT_EQ(object.name, control.label);
            EXPECT_EQ(AfxTest::AccessibleLabelsOf(dialog, control.id),
                      std::vector<CString>{control.label});
        }
        const AfxTest::AccessibleObject box =
            AfxTest::ReadAccessibleControl(dialog, IDC_BOARD_SIZE);
        // Its text is one run: read by runs, as Orca reads a line, it is
        // the whole number (Qt's own box ends its first run where it starts).
        const std::string size = std::to_string(g_nDefaultBoardSize);
        EXPECT_EQ(box.text, size.c_str());
        EXPECT_EQ(box.firstRunEnd, static_cast<int>(size.size()));
        // The buttons have their own texts and no label.
        EXPECT_TRUE(AfxTest::AccessibleLabelsOf(dialog, IDOK).empty());
        AfxTest::ClickButton(dialog, IDCANCEL);
    });
    AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
    AfxTest::SetDialogDriver(nullptr);
    EXPECT_TRUE(opened);
}

struct ShownList {
    int id;
    const char* item; // the item the list shows when the dialog opens
};

// A list is a combo box as the platform's own are: its value is the item it
// shows, which its text (Qt 6.4) or its selection (later Qt) also holds,
// and its one child is the list of its items, in their sorted order.
TEST_F(SettingsLabelsTest, ListsHoldTheirItemsAsChildren) {
    const ShownList lists[] = {{IDC_START_SIDE, "X"}, {IDC_COMPUTER_SIDE, "O"}};
    bool opened = false;
    AfxTest::SetDialogDriver([&](CDialog& dialog) {
        opened = true;
        for (const ShownList& list : lists) {
            SCOPED_TRACE(list.item);
            const AfxTest::AccessibleObject object =
                AfxTest::ReadAccessibleControl(dialog, list.id);
            EXPECT_EQ(object.value, list.item);
            if (AfxTest::ListChangesAreAnnounced())
                EXPECT_EQ(object.text, list.item);
            else
                EXPECT_EQ(object.selected, std::vector<CString>{list.item});
            const std::vector<AfxTest::AccessibleChild> children =
                AfxTest::AccessibleChildrenOf(dialog, list.id);
            ASSERT_EQ(children.size(), 1u);
            EXPECT_EQ(children[0].object.role, "list");
            std::vector<std::pair<CString, CString>> items;
            for (const AfxTest::AccessibleObject& item : children[0].children)
                items.emplace_back(item.role, item.name);
            EXPECT_EQ(items, (std::vector<std::pair<CString, CString>>{{"list item", "O"},
                                                                       {"list item", "X"}}));
        }
        AfxTest::ClickButton(dialog, IDCANCEL);
    });
    AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
    AfxTest::SetDialogDriver(nullptr);
    EXPECT_TRUE(opened);
}

// A list tells a screen reader the item it shows as its value, and the item
// an arrow key on the focused list changes it to is read out.
TEST_F(SettingsLabelsTest, ListsTellTheItemTheyShowAndTheOneChangedTo) {
    bool opened = false;
    AfxTest::SetDialogDriver([&](CDialog& dialog) {
        opened = true;
        AfxTest::CAccessibleEventLog log;
        EXPECT_EQ(AfxTest::ReadAccessibleControl(dialog, IDC_START_SIDE).value, "X");
        const std::vector<CString> items = AfxTest::GetListItems(dialog, IDC_START_SIDE);
        ASSERT_EQ(items.size(), 2u);
        const bool up = items[1] == "X"; // toward the other item
        log.Clear();
        AfxTest::PressListArrow(dialog, IDC_START_SIDE, up);
        EXPECT_EQ(AfxTest::ReadAccessibleControl(dialog, IDC_START_SIDE).value, "O");
        const std::vector<AfxTest::AccessibleEvent> read =
            log.Events(AfxTest::AccessibleEvent::Announcement);
        if (AfxTest::ListChangesAreAnnounced()) {
            ASSERT_EQ(read.size(), 1u);
            EXPECT_EQ(read[0].text, "O");
        } else {
            EXPECT_TRUE(read.empty());
        }
        // The key at the end of the list changes nothing and says nothing.
        log.Clear();
        AfxTest::PressListArrow(dialog, IDC_START_SIDE, up);
        EXPECT_TRUE(log.Events(AfxTest::AccessibleEvent::Announcement).empty());
        AfxTest::ClickButton(dialog, IDCANCEL);
    });
    AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
    AfxTest::SetDialogDriver(nullptr);
    EXPECT_TRUE(opened);
}

} // namespace
