#pragma once

#include "tests/support/TestDriver.h"
#include "tests/toolkit/TestResources.h"
#include "toolkit/DataExchange.h"
#include "toolkit/Dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ToolkitTest {

// A dialog on the tests' form whose exchanges each test chooses.
class CExchangeDialog : public CDialog {
public:
    CExchangeDialog() : CDialog(IDD_TEST_FORM) {}

    std::function<void(CDataExchange*)> exchanges;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (exchanges)
            exchanges(pDX);
    }
};

// Runs a CExchangeDialog; every message box is recorded and answered with OK.
class DataExchangeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxTest::SetMessageBoxAnswer([this](const AfxTest::MessageBoxInfo& info) {
            boxes.push_back(info.text.Str());
            return IDOK;
        });
    }

    void TearDown() override {
        AfxTest::SetMessageBoxAnswer(nullptr);
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
    }

    // Opens the dialog and lets driver work it; the toolkit cancels the
    // dialog if the driver leaves it open. Answers what DoModal returned.
    int Run(const std::function<void(CDialog&)>& driver) {
        bool opened = false;
        AfxTest::SetDialogDriver([&](CDialog& open) {
            opened = true;
            driver(open);
        });
        const int result = dialog.DoModal();
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        EXPECT_TRUE(opened);
        return result;
    }

    CExchangeDialog dialog;
    std::vector<std::string> boxes;
};

} // namespace ToolkitTest
