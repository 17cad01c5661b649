// "Apply changes" in the running console: the image "QX" it writes into the core library's
// working folder is one the driver's own check accepts, and with the protection on the driver
// takes it in at once.
#include "tests/e2e/ConsoleSession.h"
#include "tests/e2e/ConsoleTree.h"

#include "platform/core/DriverState.h"
#include "platform/core/ProtectionImage.h"
#include "res/resource.h"

#include <string>
#include <vector>

namespace qx::e2e {
namespace {

constexpr wchar_t kApplyPassword[] = L"e2e apply";
constexpr DWORD kWriteTimeoutMs = 15000;

std::wstring ImagePath()
{
    return ImageFolder() + L"\\QX";
}

// The image once the console has written it whole: the same bytes on two reads in a row.
std::optional<std::string> WaitForImage(DWORD timeoutMs = kWriteTimeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    std::optional<std::string> last;
    do {
        std::optional<std::string> now = ReadFileBytes(ImagePath());
        if (now && !now->empty() && last && *now == *last)
            return now;
        last = std::move(now);
        ::Sleep(200);
    } while (::GetTickCount64() < deadline);
    return std::nullopt;
}

const BYTE* Bytes(const std::string& image)
{
    return reinterpret_cast<const BYTE*>(image.data());
}

template <class Condition>
bool WaitUntil(Condition condition, DWORD timeoutMs = kWriteTimeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(100);
    }
    return true;
}

// A change for the command to apply ("Apply changes" is enabled only while the configuration
// is modified): the drive Z: made read-only, or back.
void ToggleDriveReadOnly(HWND main)
{
    ASSERT_TRUE(auto_::SendCommand(main, ID_VIEW_FOLDERS));
    const HWND tree = FindTree(main);
    ASSERT_NE(tree, nullptr);
    const auto root = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    const HTREEITEM drive = ChildNamed(tree, root, L"Z:");
    ASSERT_NE(drive, nullptr);
    Select(tree, drive);
    ASSERT_TRUE(auto_::SendCommand(main, kToggleReadOnly));
}

using ApplyImage = ConsoleTest;

TEST_F(ApplyImage, ApplyChangesWritesAnImageTheDriverAcceptsAndAppliesIt)
{
    const HWND main = console_.StartFirstTime(kApplyPassword);
    ASSERT_NE(main, nullptr) << "the first start did not complete";
    // The first start compiles the new configuration once; what counts here is the image of
    // the command itself, so that one goes first.
    ASSERT_TRUE(WaitForImage().has_value()) << "the first start wrote no image";
    ASSERT_TRUE(::DeleteFileW(ImagePath().c_str()));

    // With the protection off, the command writes the image and applies nothing.
    ASSERT_TRUE(auto_::SendCommand(main, ID_PROTECT_OFF));
    ASSERT_TRUE(WaitUntil([] { return !IsEnabledProtection(nullptr); }));
    const DWORD appliedBefore = qx::core::GetAppliedImage().count;
    ToggleDriveReadOnly(main);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(auto_::PostCommand(main, ID_APPLY_CHANGES));
    std::optional<std::string> image = WaitForImage();
    ASSERT_TRUE(image.has_value()) << "Apply changes wrote no image\n" << auto_::ToUtf8(console_.Windows());
    qx::core::ImageSummary summary;
    EXPECT_TRUE(qx::core::CheckProtectionImage(Bytes(*image), image->size(), &summary))
        << "the driver's check refuses the image of " << image->size() << " bytes";
    EXPECT_EQ(summary.size, image->size());
    EXPECT_EQ(summary.folderCount, 0u) << "an empty configuration protects no folder";
    EXPECT_EQ(summary.userCount, 1u) << "only the default entry";
    EXPECT_EQ(qx::core::GetAppliedImage().count, appliedBefore) << "applied while the protection is off";

    // With the protection on, the driver takes the new image in.
    ASSERT_TRUE(auto_::SendCommand(main, ID_PROTECT_ON));
    ASSERT_TRUE(WaitUntil([] { return IsEnabledProtection(nullptr) != 0; })) << "the protection did not go on";
    const DWORD appliedOn = qx::core::GetAppliedImage().count;
    ASSERT_TRUE(::DeleteFileW(ImagePath().c_str()));
    ToggleDriveReadOnly(main);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(auto_::PostCommand(main, ID_APPLY_CHANGES));
    image = WaitForImage();
    ASSERT_TRUE(image.has_value()) << "Apply changes wrote no image with the protection on";
    EXPECT_TRUE(qx::core::CheckProtectionImage(Bytes(*image), image->size(), nullptr));
    ASSERT_TRUE(WaitUntil([&] { return qx::core::GetAppliedImage().count > appliedOn; }))
        << "the running protection did not take the new image in";
    const qx::core::AppliedImage applied = qx::core::GetAppliedImage();
    EXPECT_EQ(applied.size, image->size());
    EXPECT_EQ(applied.users, 1u);

    EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
}

}  // namespace
}  // namespace qx::e2e
