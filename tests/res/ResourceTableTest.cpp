/*
 * Checks the data in the program's resource table without opening a window. Each test takes the
 * table from GameResourceTable(), picks an entry by its id, and asserts that the entry exists
 * before it looks at the fields. The helpers at the top do the look-ups and reduce icons and texts
 * to simple facts, such as the set of palette characters or whether a text is UTF-8. The tests
 * share no changing state, so their order does not matter. Several checks cross from one part of
 * the table to another: dialog to icon, list entry to combo box, version numbers to version
 * strings.
 */
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "toolkit/Codes.h"
#include "toolkit/Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bits of a control's style that hold its kind.
constexpr DWORD g_nButtonTypeMask = 0xF;
constexpr DWORD g_nStaticTypeMask = 0x1F;

// Linear look-ups over the program's own table; the toolkit's finders are not
// linked into this test.
template <typename Resource>
const Resource* FindById(std::span<const Resource> resources, UINT id) {
    // Compares each entry's id member through a projection, so this serves menus, icons, dialogs
    // and versions alike. The first match wins. The result points into the table's own storage and
    // is null when no entry has the id.
    auto found = std::ranges::find(resources, id, &Resource::id);
    return found == resources.end() ? nullptr : &*found;
}

// Selects by width alone; the icon test checks the height and the number of rows separately.
const IconImageResource* FindImage(const IconResource& icon, int size) {
    auto found = std::ranges::find(icon.images, size, &IconImageResource::width);
    return found == icon.images.end() ? nullptr : &*found;
}

// The palette indices an image uses, as their characters; '.' is not one.
std::set<char> ColoursUsed(const IconImageResource& image) {
    std::set<char> colours;
    for (const char* row : image.rows) {
        for (char pixel : std::string_view(row)) {
            if (pixel != '.') {
                colours.insert(pixel);
            }
        }
    }
    return colours;
}

bool HasTransparentPixel(const IconImageResource& image) {
    return std::ranges::any_of(image.rows, [](const char* row) {
        return std::string_view(row).find('.') != std::string_view::npos;
    });
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that
// cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length. For example 0xC3 is 1100 0011, and 0xC3 &
    // 0xE0 is 0xC0, so it starts two bytes. A continuation byte such as 0xA9 (1010 1001) matches
    // no pattern and gets 0.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// Steps from lead byte to lead byte. The bytes C3 A9 pass: C3 gives length 2, A9 & 0xC0 is 0x80,
// and i moves on by 2. An empty text is valid, since the loop never runs.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A length of 0 has to stop here, or i would never advance. The second test catches a
        // sequence cut off by the end of the text and keeps text[i + k] within bounds.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Every text of the table a person may read; a menu separator has none.
std::vector<const char*> AllTexts(const ResourceTable& table) {
    // The pointers are borrowed from the table, not copied. Popup texts, dialog captions and list
    // entries are taken without a null check, so the table must give them a text: IsValidUtf8
    // receives each as a string_view, which cannot be built from null.
    std::vector<const char*> texts;
    for (const MenuResource& menu : table.menus) {
        for (const MenuPopupResource& popup : menu.popups) {
            texts.push_back(popup.text);
            for (const MenuItemResource& item : popup.items) {
                if (item.text != nullptr) {
                    texts.push_back(item.text);
                }
            }
        }
    }
    for (const DialogResource& dialog : table.dialogs) {
        texts.push_back(dialog.caption);
        for (const DialogControlResource& control : dialog.controls) {
            if (control.text != nullptr) {
                texts.push_back(control.text);
            }
        }
    }
    for (const DialogInitResource& init : table.dialogInits) {
        for (const DialogInitEntry& entry : init.entries) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

TEST(ResourceTable, HoldsEveryResourceTheProgramLoads) {
    const ResourceTable& table = GameResourceTable();
    EXPECT_NE(FindById(table.menus, IDR_BOARDFRAME), nullptr);
    EXPECT_NE(FindById(table.icons, IDR_BOARDFRAME), nullptr);
    EXPECT_NE(FindById(table.dialogs, IDD_ABOUT), nullptr);
    EXPECT_NE(FindById(table.dialogs, IDD_SETTINGS), nullptr);
    EXPECT_NE(FindById(table.versions, VS_VERSION_INFO), nullptr);
    // These entries are keyed by dialogId rather than id, so FindById does not fit and the search
    // names the member itself.
    auto init = std::ranges::find(table.dialogInits, IDD_SETTINGS, &DialogInitResource::dialogId);
    EXPECT_NE(init, table.dialogInits.end());
}

TEST(ResourceTable, TextsAreUtf8) {
    for (const char* text : AllTexts(GameResourceTable())) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
}

TEST(Menu, CommandsAreDistinctAndSeparatorsCarryNone) {
    const MenuResource* menu = FindById(GameResourceTable().menus, IDR_BOARDFRAME);
    ASSERT_NE(menu, nullptr);
    // One set for the whole menu, so a command repeated in a different popup is caught too.
    std::set<UINT> commands;
    for (const MenuPopupResource& popup : menu->popups) {
        for (const MenuItemResource& item : popup.items) {
            // A null text is what marks a separator. It must have id 0, and a real item must not,
            // so the id and the text always tell the same story.
            if (item.text == nullptr) {
                EXPECT_EQ(item.id, 0u) << "separator in " << popup.text;
            } else {
                EXPECT_NE(item.id, 0u) << item.text;
                // insert reports false in second when the id is already there, which is how a
                // duplicate shows.
                EXPECT_TRUE(commands.insert(item.id).second) << item.text;
            }
        }
    }
}

TEST(Icon, ImagesHaveTheirSizeAndOnlyPaletteCharacters) {
    const IconResource* icon = FindById(GameResourceTable().icons, IDR_BOARDFRAME);
    ASSERT_NE(icon, nullptr);
    // Exactly two images, and the loop below finds one of width 32 and one of width 16, so there
    // can be no further size.
    ASSERT_EQ(icon->images.size(), 2u);
    for (int size : {32, 16}) {
        const IconImageResource* image = FindImage(*icon, size);
        ASSERT_NE(image, nullptr) << size;
        EXPECT_EQ(image->height, size);
        ASSERT_EQ(image->rows.size(), static_cast<std::size_t>(size));
        for (const char* row : image->rows) {
            std::string_view pixels(row);
            // Rows are C strings, so their length is counted here. A row that is one character
            // short or long would shift or lose pixels without changing the number of rows.
            EXPECT_EQ(pixels.size(), static_cast<std::size_t>(size)) << row;
            // Sixteen palette indices as upper-case hex digits, plus '.' for transparent; a
            // lower-case 'a' fails.
            EXPECT_EQ(pixels.find_first_not_of(".0123456789ABCDEF"), std::string_view::npos) << row;
        }
    }
}

TEST(Icon, LargeImageIsABlueGridWithRedAndGreenPiecesOnATransparentGround) {
    const IconResource* icon = FindById(GameResourceTable().icons, IDR_BOARDFRAME);
    ASSERT_NE(icon, nullptr);
    const IconImageResource* image = FindImage(*icon, 32);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(HasTransparentPixel(*image));
    // The sets must be equal, so a colour that has disappeared fails just as an extra one does.
    EXPECT_EQ(ColoursUsed(*image), (std::set<char>{'9', 'A', 'C'}));
}

TEST(Icon, SmallImageIsOpaqueBlackGridOnWhiteWithRedAndGreenPieces) {
    const IconResource* icon = FindById(GameResourceTable().icons, IDR_BOARDFRAME);
    ASSERT_NE(icon, nullptr);
    const IconImageResource* image = FindImage(*icon, 16);
    ASSERT_NE(image, nullptr);
    // Opaque means that no row contains a '.'.
    EXPECT_FALSE(HasTransparentPixel(*image));
    EXPECT_EQ(ColoursUsed(*image), (std::set<char>{'0', '9', 'A', 'F'}));
}

// The parameter is a dialog's id. Each TEST_P below runs once for every id given to
// INSTANTIATE_TEST_SUITE_P, so a further dialog gets all these checks by adding its id there.
class DialogTemplate : public testing::TestWithParam<UINT> {
protected:
    // Null when the table lacks the dialog; each test asserts on that first.
    const DialogResource* Dialog() const {
        return FindById(GameResourceTable().dialogs, GetParam());
    }
};

TEST_P(DialogTemplate, ControlsLieInsideTheDialog) {
    const DialogResource* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    for (const DialogControlResource& control : dialog->controls) {
        EXPECT_GE(control.x, 0) << control.text;
        EXPECT_GE(control.y, 0) << control.text;
        // Touching the edge is allowed: a control at x 10 with cx 50 just fits a dialog with cx
        // 60.
        EXPECT_LE(control.x + control.cx, dialog->cx) << control.text;
        EXPECT_LE(control.y + control.cy, dialog->cy) << control.text;
    }
}

TEST_P(DialogTemplate, ControlIdsAreUnique) {
    const DialogResource* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    std::set<int> ids;
    for (const DialogControlResource& control : dialog->controls) {
        // IDC_STATIC is the shared id of controls nobody looks up, so it may repeat. Any other id
        // has to lead to a single control.
        if (control.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(control.id).second) << control.id;
        }
    }
}

TEST_P(DialogTemplate, OkIsTheDefaultButton) {
    const DialogResource* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    auto ok = std::ranges::find(dialog->controls, IDOK, &DialogControlResource::id);
    ASSERT_NE(ok, dialog->controls.end());
    EXPECT_EQ(ok->controlClass, DialogControlClass::Button);
    // The kind is a number within the masked bits, not a flag, so the whole field is compared.
    // BS_DEFPUSHBUTTON is 1, and BS_AUTORADIOBUTTON, 9, also has bit 1 set; testing that bit alone
    // would confuse them.
    EXPECT_EQ(ok->style & g_nButtonTypeMask, BS_DEFPUSHBUTTON);
}

INSTANTIATE_TEST_SUITE_P(AboutAndSettings, DialogTemplate,
                         testing::Values(IDD_ABOUT, IDD_SETTINGS));

TEST(AboutBox, IconStaticShowsAnIconOfTheTable) {
    const ResourceTable& table = GameResourceTable();
    const DialogResource* dialog = FindById(table.dialogs, IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    // Finds the first static control whose kind is SS_ICON. Its image member must then be the id
    // of an icon in the same table.
    auto icon = std::ranges::find_if(dialog->controls, [](const DialogControlResource& control) {
        return control.controlClass == DialogControlClass::Static &&
               (control.style & g_nStaticTypeMask) == SS_ICON;
    });
    ASSERT_NE(icon, dialog->controls.end());
    EXPECT_NE(FindById(table.icons, icon->image), nullptr);
}

TEST(SettingsListItems, FillTheTwoSideListsWithXAndO) {
    const ResourceTable& table = GameResourceTable();
    const DialogResource* dialog = FindById(table.dialogs, IDD_SETTINGS);
    ASSERT_NE(dialog, nullptr);
    auto init = std::ranges::find(table.dialogInits, IDD_SETTINGS, &DialogInitResource::dialogId);
    ASSERT_NE(init, table.dialogInits.end());
    // Entries for IDC_START_SIDE go to the first set and all others to the second, so a text meant
    // for another control shows up as an extra item. The sets compare texts whatever their order
    // in the table.
    std::set<std::string> startItems, computerItems;
    for (const DialogInitEntry& entry : init->entries) {
        // Each entry must name a control that exists in this dialog and is a combo box, because
        // CB_ADDSTRING is a combo box message.
        auto control =
            std::ranges::find(dialog->controls, entry.controlId, &DialogControlResource::id);
        ASSERT_NE(control, dialog->controls.end()) << entry.controlId;
        EXPECT_EQ(control->controlClass, DialogControlClass::ComboBox);
        EXPECT_EQ(entry.message, CB_ADDSTRING);
        (entry.controlId == IDC_START_SIDE ? startItems : computerItems).insert(entry.text);
    }
    // The frame reads exactly "X" as side X, anything else as O.
    EXPECT_EQ(startItems, (std::set<std::string>{"O", "X"}));
    EXPECT_EQ(computerItems, (std::set<std::string>{"O", "X"}));
}

TEST(Version, StringsMatchTheNumericVersions) {
    const VersionResource* version = FindById(GameResourceTable().versions, VS_VERSION_INFO);
    ASSERT_NE(version, nullptr);
    // Takes an array of exactly four parts and joins them with a comma and a space: {1, 2, 0, 3}
    // becomes "1, 2, 0, 3". The version strings must use this same spelling.
    auto format = [](const unsigned short(&parts)[4]) {
        return std::to_string(parts[0]) + ", " + std::to_string(parts[1]) + ", " +
               std::to_string(parts[2]) + ", " + std::to_string(parts[3]);
    };
    // A key that is not there yields "(missing)", which no formatted version can equal, so the
    // comparison fails with a readable message.
    auto value = [&](std::string_view key) -> std::string {
        auto found = std::ranges::find(version->strings, key, [](const VersionString& string) {
            return std::string_view(string.key);
        });
        return found == version->strings.end() ? "(missing)" : found->value;
    };
    EXPECT_EQ(value("FileVersion"), format(version->fileVersion));
    EXPECT_EQ(value("ProductVersion"), format(version->productVersion));
    // The string block is named by the translation: language then code page, in hex.
    char block[9];
    // Four hex digits for each number make eight characters, and the ninth is the terminator.
    // Language 0x0409 with code page 1200 (0x04B0) gives "040904B0".
    std::snprintf(block, sizeof block, "%04X%04X", version->translationLanguage,
                  version->translationCodePage);
    EXPECT_STREQ(version->stringBlock, block);
}

} // namespace
