// A dialog whose template is not among the resources: nothing opens, and the reason is written
// where a developer sees it.

#include "tests/support/TestDriver.h"
#include "toolkit/Dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT g_nNoSuchTemplate = 4242;

TEST(DialogTemplateTest, MissingTemplateOpensNothingAnswersMinusOneAndSaysSoOnStandardError) {
    bool opened = false;
    AfxTest::SetDialogDriver([&opened](CDialog&) { opened = true; });
    CDialog dialog(g_nNoSuchTemplate);

    ::testing::internal::CaptureStderr();
    const int result = dialog.DoModal();
    const std::string written = ::testing::internal::GetCapturedStderr();
    AfxTest::SetDialogDriver(nullptr);

    EXPECT_EQ(result, -1);
    EXPECT_FALSE(opened);
    EXPECT_NE(written.find("template 4242"), std::string::npos) << written;
}

} // namespace
