// The product's folders after two starts of the console on a computer where it never ran: the
// second start finds the rights the first made them with, and leaves them as narrow.
#include "platform/core/FolderAccess.h"
#include "tests/e2e/ConsoleSession.h"

#include <aclapi.h>
#include <sddl.h>

#include <string>

namespace qx::e2e {
namespace {

constexpr wchar_t kRightsTestPassword[] = L"e2e master";
constexpr UINT kApplyChangesCommand = 134;

void RemoveFolderTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(path);
            } else {
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
}

bool WaitForWrittenFile(const std::wstring& path, DWORD timeoutMs = 15000)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES && ::GetTickCount64() < deadline)
        ::Sleep(100);
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The folder's owner and access list as the system keeps them, and whether they admit no one
// but the system and the administrators.
bool FolderKeepsOnlySystemAndAdministrators(const std::wstring& folder, std::wstring* described)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        *described = L"(not readable)";
        return false;
    }
    wchar_t* text = nullptr;
    ::ConvertSecurityDescriptorToStringSecurityDescriptorW(
        descriptor, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &text, nullptr);
    *described = text ? text : L"?";
    ::LocalFree(text);
    const bool only = qx::core::AdmitsOnlySystemAndAdministrators(descriptor);
    ::LocalFree(descriptor);
    return only;
}

class ProductFolderRights : public ConsoleTest {};

TEST_F(ProductFolderRights, ASecondStartLeavesTheFoldersAsNarrowAsTheFirstMadeThem)
{
    const std::wstring root = qx::core::ProductDataRoot();
    RemoveFolderTree(root);
    ASSERT_EQ(::GetFileAttributesW(root.c_str()), INVALID_FILE_ATTRIBUTES) << "the product's folders are left over";

    ASSERT_NE(console_.StartFirstTime(kRightsTestPassword), nullptr) << console_.Windows();
    // Apply changes makes the working folder with the image.
    ASSERT_TRUE(auto_::PostCommand(console_.MainWindow(), kApplyChangesCommand));
    EXPECT_TRUE(WaitForWrittenFile(ImageFolder() + L"\\QX")) << "no image was written";
    ASSERT_EQ(console_.CloseAnswering(L"Yes"), 0u);

    ASSERT_TRUE(console_.Start());
    ASSERT_TRUE(console_.AnswerPassword(kRightsTestPassword));
    // A message on the folders' rights would stand before the main window.
    ASSERT_TRUE(console_.WaitForStartupEnd()) << console_.Windows();
    for (const std::wstring& folder : {root, ConfigurationFolder(), ImageFolder()}) {
        std::wstring described;
        EXPECT_TRUE(FolderKeepsOnlySystemAndAdministrators(folder, &described)) << folder << ": " << described;
    }
    EXPECT_EQ(console_.CloseAnswering(L"Yes"), 0u);
}

}  // namespace
}  // namespace qx::e2e
