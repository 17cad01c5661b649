// The protection wizard in the running console: "Protect with Wizard..." locks one folder with a
// password and restricts another without one; both are in the protection file the close writes.
#include "tests/e2e/ConsoleSession.h"

#include <string>

namespace qx::e2e {
namespace {

constexpr UINT kProtectWithWizard = 32907;
constexpr UINT kGenerateTempPassword = 32993;
constexpr int kBackButton = 0x3023;
constexpr int kNextButton = 0x3024;
constexpr int kFinishButton = 0x3025;
constexpr DWORD kStepTimeoutMs = 10000;

// Waits until the sheet has made the page that holds the control (pages are made when first
// shown) and that page is the one shown.
bool WaitForPage(HWND sheet, int controlId)
{
    for (DWORD waited = 0; waited < kStepTimeoutMs; waited += 50) {
        HWND control = auto_::FindChild(sheet, controlId);
        if (control && ::IsWindowVisible(::GetParent(control)))
            return true;
        ::Sleep(50);
    }
    return false;
}

using ProtectionWizard = ConsoleTest;

TEST_F(ProtectionWizard, LocksAndRestrictsFoldersInTheRunningConsole)
{
    const std::wstring locked = L"C:\\QuorvexWizardLocked";
    const std::wstring restricted = L"C:\\QuorvexWizardRestricted";
    ::CreateDirectoryW(locked.c_str(), nullptr);
    ::CreateDirectoryW(restricted.c_str(), nullptr);

    const HWND main = console_.StartFirstTime(L"wizard");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(auto_::SendCommand(main, kViewFolders));
    const auto_::WindowQuery dialogs{.className = L"#32770", .processId = console_.Process().Id()};

    // Lock: path, method (a new folder starts at the lock), password, properties.
    ASSERT_TRUE(auto_::PostCommand(main, kProtectWithWizard));
    HWND sheet = auto_::WaitForWindow(dialogs, kStepTimeoutMs);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(WaitForPage(sheet, 3246)) << console_.Windows();
    // Modal over the frame: while it is up the user can open no other sheet beside it.
    EXPECT_FALSE(::IsWindowEnabled(main));
    ASSERT_TRUE(auto_::SetEditText(sheet, 3246, locked));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 1291)) << console_.Windows();
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 1000)) << console_.Windows();
    ASSERT_TRUE(auto_::SetEditText(sheet, 1000, L"wizard password"));
    ASSERT_TRUE(auto_::SetEditText(sheet, 1002, L"wizard password"));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 1331)) << console_.Windows();
    ASSERT_TRUE(auto_::ClickButton(sheet, kFinishButton));
    ASSERT_TRUE(auto_::WaitForNoWindow(dialogs, kStepTimeoutMs)) << console_.Windows();

    // Restrict: path, method "restrict", hidden, no access; the access page's Next ends it.
    ASSERT_TRUE(auto_::PostCommand(main, kProtectWithWizard));
    sheet = auto_::WaitForWindow(dialogs, kStepTimeoutMs);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(WaitForPage(sheet, 3246)) << console_.Windows();
    ASSERT_TRUE(auto_::SetEditText(sheet, 3246, restricted));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 1292)) << console_.Windows();
    ASSERT_TRUE(auto_::ClickButton(sheet, 1292));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 3269)) << console_.Windows();
    ASSERT_TRUE(auto_::ClickButton(sheet, 3249));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 3270)) << console_.Windows();
    ASSERT_TRUE(auto_::ClickButton(sheet, 3253));
    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(auto_::WaitForNoWindow(dialogs, kStepTimeoutMs)) << console_.Windows();

    // The close saves without asking; the file names both folders, the locked one with its
    // password entry, the other without one.
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
    const std::string file = ReadFileBytes(ConfigurationFolder() + L"\\Quorvex.QX").value_or("");
    const size_t lockedAt = file.find("QuorvexWizardLocked");
    const size_t restrictedAt = file.find("QuorvexWizardRestricted");
    ASSERT_NE(lockedAt, std::string::npos) << file;
    ASSERT_NE(restrictedAt, std::string::npos) << file;
    // Items are written in tree order: the locked folder, with its entry, before the other.
    ASSERT_LT(lockedAt, restrictedAt) << file;
    EXPECT_LT(file.find("<Password", lockedAt), restrictedAt) << file;
    EXPECT_EQ(file.find("<Password", restrictedAt), std::string::npos) << file;

    ::RemoveDirectoryW(locked.c_str());
    ::RemoveDirectoryW(restricted.c_str());
}

bool Shown(HWND sheet, int id)
{
    HWND button = ::GetDlgItem(sheet, id);
    return button && ::IsWindowVisible(button);
}

// The temporary-password wizard: its second page offers "< Back" beside Finish, and going back
// to the first page offers Next again.
TEST_F(ProtectionWizard, TemporaryPasswordPagesShowBackAndNextWhereTheyLead)
{
    const HWND main = console_.StartFirstTime(L"temporary");
    ASSERT_NE(main, nullptr);
    const auto_::WindowQuery dialogs{.className = L"#32770", .processId = console_.Process().Id()};

    // A first start has temporary passwords off: the question to enable them comes first.
    ASSERT_TRUE(auto_::PostCommand(main, kGenerateTempPassword));
    HWND question = auto_::WaitForWindow(dialogs, kStepTimeoutMs);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(auto_::ClickButton(question, L"Yes")) << console_.Windows();
    for (DWORD waited = 0; ::IsWindow(question) && waited < kStepTimeoutMs; waited += 50)
        ::Sleep(50);
    ASSERT_FALSE(::IsWindow(question)) << console_.Windows();
    HWND sheet = auto_::WaitForWindow(dialogs, kStepTimeoutMs);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(WaitForPage(sheet, 3273)) << console_.Windows();
    EXPECT_TRUE(Shown(sheet, kNextButton));
    EXPECT_FALSE(::IsWindowEnabled(main)) << "modal over the frame, as the protection wizard is";

    ASSERT_TRUE(auto_::ClickButton(sheet, kNextButton));
    ASSERT_TRUE(WaitForPage(sheet, 3271)) << console_.Windows();
    EXPECT_TRUE(Shown(sheet, kBackButton)) << "the second page shows \"< Back\"";
    EXPECT_TRUE(Shown(sheet, kFinishButton));
    EXPECT_FALSE(Shown(sheet, kNextButton));

    ASSERT_TRUE(auto_::ClickButton(sheet, kBackButton));
    ASSERT_TRUE(WaitForPage(sheet, 3273)) << console_.Windows();
    EXPECT_TRUE(Shown(sheet, kNextButton)) << "back on the first page, Next leads on again";
    EXPECT_FALSE(Shown(sheet, kFinishButton));

    ASSERT_TRUE(auto_::ClickButton(sheet, L"Cancel"));
    ASSERT_TRUE(auto_::WaitForNoWindow(dialogs, kStepTimeoutMs)) << console_.Windows();
    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
