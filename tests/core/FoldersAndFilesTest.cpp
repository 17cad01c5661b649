#include "platform/core/Browse.h"
#include "platform/core/CSFile.h"
#include "platform/core/FolderAccess.h"
#include "platform/core/Folders.h"
#include "platform/core/Reserved.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/SystemInfo.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qx::coretest::TempFolder;
using qx::prompt::ScriptedResponder;

TEST(ReservedBuffer, ZeroFilledCopiedAndEmptiedOnReset) {
    Reserved buffer;
    EXPECT_TRUE(buffer.empty());
    ASSERT_TRUE(buffer.Alloc(16));
    EXPECT_EQ(buffer.size(), 16u);
    for (size_t i = 0; i < buffer.size(); ++i)
        ASSERT_EQ(buffer.data()[i], 0);
    buffer.data()[3] = 7;
    Reserved copy = buffer;
    copy.data()[3] = 9;
    EXPECT_EQ(buffer.data()[3], 7) << "copies are independent";
    ASSERT_TRUE(buffer.Assign("abc", 3));
    EXPECT_EQ(buffer.size(), 3u);
    EXPECT_EQ(memcmp(buffer.data(), "abc", 3), 0);
    buffer.Reset();
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.data(), nullptr);
    ASSERT_TRUE(buffer.Alloc(0));
    EXPECT_TRUE(buffer.empty());
}

TEST(ProductFolders, WorkingAndDefaultFoldersAreTheProducts) {
    wchar_t working0[MAX_PATH], working1[MAX_PATH], config[MAX_PATH];
    ASSERT_TRUE(WorkingFolder(0, working0));
    ASSERT_TRUE(WorkingFolder(1, working1));
    EXPECT_STREQ(working0, working1);
    EXPECT_NE(std::wstring(working0).find(L"Tavelor\\Quorvex"), std::wstring::npos);
    EXPECT_FALSE(WorkingFolder(2, working1));
    EXPECT_STREQ(working1, L"");
    ASSERT_TRUE(GetDefaultFolderForQXA(nullptr, config));
    EXPECT_STRNE(config, working0);
    wchar_t tiny[4];
    EXPECT_FALSE(GetDefaultFolderForQXA(nullptr, tiny, 4));
}

TEST(ProductFolders, CreateFolderMakesEveryLevelAndRefusesAFile) {
    TempFolder folder;
    const std::wstring nested = folder.File(L"a\\b\\c");
    EXPECT_TRUE(CreateFolder(nested.c_str()));
    EXPECT_TRUE(CreateFolder(nested.c_str())) << "already there";
    const std::wstring file = folder.WriteFile(L"plain.txt", "x");
    EXPECT_FALSE(CreateFolder(file.c_str()));
    EXPECT_FALSE(CreateFolder(L""));
}

// An access list as text: "S-1-5-18:FA:OICI " per entry (who, full control or part of it, what
// it is handed down to), and whether the list is protected from inheritance.
std::wstring DescribeAcl(PACL dacl) {
    std::wstring list;
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        if (!::GetAce(dacl, i, reinterpret_cast<void**>(&ace)) || ace->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) {
            list += L"? ";
            continue;
        }
        wchar_t* who = nullptr;
        ::ConvertSidToStringSidW(&ace->SidStart, &who);
        list += std::wstring(who ? who : L"?") + ((ace->Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS ? L":FA" : L":part");
        const BYTE inherit = ace->Header.AceFlags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
        list += inherit == (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) ? L":OICI " : L": ";
        ::LocalFree(who);
    }
    return list;
}

std::wstring DescribeAccessList(PSECURITY_DESCRIPTOR descriptor, bool* isProtected) {
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    if (!descriptor || !::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present)
        return L"none";
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    *isProtected = (control & SE_DACL_PROTECTED) != 0;
    return DescribeAcl(dacl);
}

constexpr wchar_t kSystemAndAdministrators[] = L"S-1-5-18:FA:OICI S-1-5-32-544:FA:OICI ";

TEST(ProductFolders, FoldersUnderTheProductDataAdmitOnlySystemAndAdministrators) {
    // The list the product's folders are made with.
    const qx::core::ProductFolderSecurity security;
    bool isProtected = false;
    EXPECT_EQ(DescribeAccessList(security.Descriptor(), &isProtected), kSystemAndAdministrators);
    EXPECT_TRUE(isProtected) << "nothing inherited from above";

    // A fresh branch below the product's data root, read back where the system keeps it.
    wchar_t working[MAX_PATH] = {};
    ASSERT_TRUE(WorkingFolder(0, working));
    const std::wstring branch = std::wstring(working) + L"-access-" + std::to_wstring(::GetTickCount64());
    const std::wstring nested = branch + L"\\Protection";
    ASSERT_TRUE(qx::core::IsUnderProductData(nested));
    ASSERT_TRUE(CreateFolder(nested.c_str()));
    // Wine keeps no access list of a file or folder: it reads back one made from the owner's
    // rights, so there only the creation can be checked.
    const bool keepsAccessLists = !RunsUnderWine();
    for (const std::wstring& made : {branch, nested}) {
        PSECURITY_DESCRIPTOR readBack = nullptr;
        ASSERT_EQ(::GetNamedSecurityInfoW(made.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                          nullptr, nullptr, &readBack),
                  static_cast<DWORD>(ERROR_SUCCESS));
        bool readProtected = false;
        const std::wstring list = DescribeAccessList(readBack, &readProtected);
        ::LocalFree(readBack);
        if (keepsAccessLists) {
            EXPECT_EQ(list, kSystemAndAdministrators) << std::wstring(made);
            EXPECT_TRUE(readProtected) << std::wstring(made);
        }
    }
    EXPECT_FALSE(qx::core::IsUnderProductData(L"C:\\Elsewhere\\Tavelor"));
    EXPECT_FALSE(qx::core::IsUnderProductData(qx::core::ProductDataRoot() + L"Other"));
    EXPECT_TRUE(qx::core::IsUnderProductData(qx::core::ProductDataRoot()));
    ::RemoveDirectoryW(nested.c_str());
    ::RemoveDirectoryW(branch.c_str());
}

// What the product asks of the system for a folder's security, one text per call, with what
// the system is made to answer: a folder's attributes, its rights before anything was set and
// after, and the error of one call.
class RecordedFolderSecurity {
public:
    explicit RecordedFolderSecurity(DWORD failWith = ERROR_SUCCESS, size_t failAt = 0) {
        qx::core::SetFolderSecuritySetter([this, failWith, failAt](const wchar_t* path, HANDLE folder,
                                                                  SECURITY_INFORMATION what, PSID owner, PACL dacl) {
            EXPECT_NE(folder, INVALID_HANDLE_VALUE);
            std::wstring call = path;
            if (what & OWNER_SECURITY_INFORMATION) {
                wchar_t* who = nullptr;
                ::ConvertSidToStringSidW(owner, &who);
                call += L" owner " + std::wstring(who ? who : L"?");
                ::LocalFree(who);
            }
            if (what & DACL_SECURITY_INFORMATION)
                call += L" list " + DescribeAcl(dacl);
            if (what & PROTECTED_DACL_SECURITY_INFORMATION)
                call += L"protected";
            calls.push_back(call);
            set.push_back(path);
            return calls.size() == failAt ? failWith : static_cast<DWORD>(ERROR_SUCCESS);
        });
        qx::core::SetFolderAttributesReader([this](const wchar_t* path, HANDLE) {
            return path == link ? FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT
                                : static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY);
        });
        qx::core::SetFolderSecurityReader([this](const wchar_t* path, HANDLE, PSECURITY_DESCRIPTOR* descriptor) {
            const bool wasSet = std::find(set.begin(), set.end(), path) != set.end();
            const std::wstring& sddl = !wasSet ? before : path == wideAfter ? kWineAfterSet : kProductRights;
            return ::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, descriptor,
                                                                         nullptr)
                       ? static_cast<DWORD>(ERROR_SUCCESS)
                       : ::GetLastError();
        });
    }
    ~RecordedFolderSecurity() {
        qx::core::SetFolderSecuritySetter({});
        qx::core::SetFolderAttributesReader({});
        qx::core::SetFolderSecurityReader({});
    }
    RecordedFolderSecurity(const RecordedFolderSecurity&) = delete;
    RecordedFolderSecurity& operator=(const RecordedFolderSecurity&) = delete;

    // The product's rights, and what Wine reads back after any list was set on a folder.
    static constexpr wchar_t kProductRights[] = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
    static constexpr wchar_t kWineAfterSet[] =
        L"O:BAD:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;WD)";

    std::vector<std::wstring> calls;
    std::vector<std::wstring> set;
    // Every folder's rights before: made by a user, with full control for everyone.
    std::wstring before = L"O:S-1-5-21-1-2-3-1001D:(A;OICI;FA;;;WD)";
    std::wstring link;        // the folder that is a junction or a link
    std::wstring wideAfter;   // the folder the system keeps wider than set
};

struct ProductFolderPaths {
    std::wstring root, data, working;
};

ProductFolderPaths ExistingProductFolders() {
    wchar_t working[MAX_PATH] = {};
    EXPECT_TRUE(WorkingFolder(0, working));
    EXPECT_TRUE(CreateFolder(working));
    wchar_t data[MAX_PATH] = {};
    EXPECT_TRUE(GetDefaultFolderForQXA(nullptr, data));
    return {qx::core::ProductDataRoot(), data, working};
}

TEST(ProductFolders, FoldersThatExistTakeTheProductsOwnerAndAccessList) {
    const ProductFolderPaths folders = ExistingProductFolders();
    const std::wstring admins = L" owner S-1-5-32-544";
    const std::wstring list = std::wstring(L" list ") + kSystemAndAdministrators + L"protected";
    {
        // Each folder from the top: the owner, then the list.
        RecordedFolderSecurity recorded;
        const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
        EXPECT_EQ(recorded.calls,
                  (std::vector<std::wstring>{folders.root + admins, folders.root + list, folders.data + admins,
                                             folders.data + list, folders.working + admins, folders.working + list}));
        EXPECT_TRUE(outcome.stoppedAt.empty());
        EXPECT_TRUE(outcome.wider.empty());
    }
    {
        // The folder that could not be taken over is named; the ones below it are left alone.
        RecordedFolderSecurity recorded(ERROR_ACCESS_DENIED, 3);
        const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
        EXPECT_EQ(outcome.stoppedAt, folders.data);
        EXPECT_EQ(outcome.stop.outcome, qx::core::FolderProtection::Failed);
        EXPECT_EQ(outcome.stop.error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_EQ(recorded.calls.size(), 3u);
    }
    {
        // Rights that are the product's already are not set again.
        RecordedFolderSecurity recorded;
        recorded.before = RecordedFolderSecurity::kProductRights;
        const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
        EXPECT_EQ(recorded.calls, std::vector<std::wstring>{});
        EXPECT_TRUE(outcome.stoppedAt.empty());
        EXPECT_TRUE(outcome.wider.empty());
    }
}

TEST(ProductFolders, AFolderThatIsALinkStopsTheWalkAndIsLeftAsItIs) {
    const ProductFolderPaths folders = ExistingProductFolders();
    // The data root or the protection file's folder made a junction to another place.
    for (const std::wstring* link : {&folders.root, &folders.data}) {
        SCOPED_TRACE(*link);
        RecordedFolderSecurity recorded;
        recorded.link = *link;
        const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
        EXPECT_EQ(outcome.stoppedAt, *link);
        EXPECT_EQ(outcome.stop.outcome, qx::core::FolderProtection::Link);
        const std::vector<std::wstring> expected =
            link == &folders.root ? std::vector<std::wstring>{}
                                  : std::vector<std::wstring>{folders.root, folders.root};
        EXPECT_EQ(recorded.set, expected) << "nothing at or below the link is touched";
    }
}

TEST(ProductFolders, RightsTheSystemKeepsWiderThanSetAreReported) {
    const ProductFolderPaths folders = ExistingProductFolders();
    RecordedFolderSecurity recorded;
    recorded.wideAfter = folders.data;
    const qx::core::ProductFoldersOutcome outcome = qx::core::ProtectProductFolders();
    EXPECT_EQ(outcome.wider, std::vector<std::wstring>{folders.data});
    EXPECT_TRUE(outcome.stoppedAt.empty()) << "the folders after it are still protected";
    EXPECT_EQ(recorded.set.size(), 6u);
}

TEST(ProductFolders, OnlySystemAndAdministratorsWithTheAdministratorsAsOwnerPass) {
    wchar_t* self = nullptr;
    {
        HANDLE token = nullptr;
        ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
        BYTE buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE] = {};
        DWORD size = 0;
        ASSERT_TRUE(::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size));
        ::CloseHandle(token);
        ASSERT_TRUE(::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &self));
    }
    const std::wstring me = self;
    ::LocalFree(self);
    const struct {
        const char* name;
        std::wstring sddl;
        bool passes;
    } cases[] = {
        {"the product's rights", L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", true},
        {"made by the console's account (Wine's reading)", L"O:" + me + L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;" + me + L")",
         true},
        {"a denial for everyone", L"O:BAD:P(D;;FA;;;WD)(A;OICI;FA;;;BA)", true},
        {"everyone may read (Wine after a list was set)", L"O:BAD:(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;;0x1200a9;;;WD)",
         false},
        {"the users may read", L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FR;;;BU)", false},
        {"another user owns it", L"O:S-1-5-21-1-2-3-1001D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", false},
        {"an empty list admits no one", L"O:BAD:P", true},
        {"no list admits everyone", L"O:BA", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorW(c.sddl.c_str(), SDDL_REVISION_1, &descriptor,
                                                                           nullptr));
        EXPECT_EQ(qx::core::AdmitsOnlySystemAndAdministrators(descriptor), c.passes);
        ::LocalFree(descriptor);
    }
}

TEST(AlternativeNames, LongNamesHaveOneShortOnesNone) {
    TempFolder folder;
    folder.WriteFile(L"A long file name.text", "x");
    folder.WriteFile(L"SHORT.TXT", "x");
    wchar_t alt[14];
    ASSERT_TRUE(GetAltFileName(alt, 14, folder.Path().c_str(), L"A long file name.text"));
    EXPECT_GT(wcslen(alt), 0u);
    EXPECT_LE(wcslen(alt), 12u);
    EXPECT_NE(wcschr(alt, L'~'), nullptr) << alt;
    ASSERT_TRUE(GetAltFileName(alt, 14, folder.File(L"SHORT.TXT").c_str()));
    EXPECT_STREQ(alt, L"");
    EXPECT_FALSE(GetAltFileName(alt, 14, folder.File(L"missing").c_str()));
    wchar_t tiny[3];
    EXPECT_FALSE(GetAltFileName(tiny, 3, folder.Path().c_str(), L"A long file name.text"));
}

TEST(Renames, FoldersAndFilesGetNewNamesButReplaceNothing) {
    TempFolder folder;
    ASSERT_TRUE(CreateFolder(folder.File(L"Old").c_str()));
    folder.WriteFile(L"taken.txt", "x");
    folder.WriteFile(L"file.txt", "x");
    EXPECT_TRUE(RenameFolder(folder.File(L"Old").c_str(), folder.File(L"New").c_str(), 1));
    EXPECT_TRUE(RenameFolder(folder.File(L"New").c_str(), folder.File(L"NEW").c_str(), 1)) << "case only";
    EXPECT_FALSE(RenameFolder(folder.File(L"file.txt").c_str(), folder.File(L"x").c_str(), 1)) << "not a folder";
    EXPECT_FALSE(RenameFile(folder.File(L"file.txt").c_str(), folder.File(L"taken.txt").c_str(), 1));
    EXPECT_TRUE(RenameFile(folder.File(L"file.txt").c_str(), folder.File(L"renamed.txt").c_str(), 1));
    EXPECT_EQ(folder.ReadFile(L"renamed.txt"), "x");
    EXPECT_FALSE(RenameFile(folder.File(L"missing").c_str(), folder.File(L"y").c_str(), 1));
}

TEST(CoreFileOpen, WritesAFileForWriting) {
    TempFolder folder;
    const std::wstring path = folder.File(L"QX");
    {
        CSFile file(path.c_str(), 1);
        ASSERT_TRUE(file.IsReady());
        ASSERT_TRUE(file.WriteBin("image", 5, nullptr));
        ASSERT_TRUE(file.SetEndOfFile());
        ASSERT_TRUE(file.Flush());
    }
    EXPECT_EQ(folder.ReadFile(L"QX"), "image");
    CSFile missing(folder.File(L"no\\such\\QX").c_str(), 1);
    EXPECT_FALSE(missing.IsReady());
}

TEST(Pickers, AnsweredPathsAreTakenCancelAndOverlongOnesAreNot) {
    wchar_t path[MAX_PATH] = L"C:\\start.QX";
    {
        ScriptedResponder script;
        script.Then(IDOK, L"C:\\chosen.QX").Then(IDCANCEL).Then(IDOK, std::wstring(300, L'x'));
        EXPECT_TRUE(BrowseForFile(nullptr, 1, path));
        EXPECT_STREQ(path, L"C:\\chosen.QX");
        EXPECT_FALSE(BrowseForFile(nullptr, 0, path));
        EXPECT_FALSE(BrowseForFile(nullptr, 0, path));
        EXPECT_STREQ(path, L"C:\\chosen.QX");
        EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::SaveFile);
        EXPECT_EQ(script.Asked()[1].kind, qx::prompt::Kind::OpenFile);
    }
    {
        ScriptedResponder script;
        script.Then(IDOK, L"D:\\Data");
        EXPECT_TRUE(BrowseForFolder(nullptr, path, L"Folder", 1));
        EXPECT_STREQ(path, L"D:\\Data");
        EXPECT_EQ(script.Asked()[0].kind, qx::prompt::Kind::Folder);
    }
    ScriptedResponder script;
    script.Then(IDOK, std::wstring(L"C:\\Data\0a.txt\0b.txt", 19));
    wchar_t* list = BrowseForFilesMulti(nullptr, L"C:\\Data");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list, L"C:\\Data");
    EXPECT_STREQ(list + 8, L"a.txt");
    EXPECT_STREQ(list + 14, L"b.txt");
    EXPECT_EQ(list[20], L'\0') << "an empty string ends the list";
    FreeBrowseForFilesMultiBuffer(list);
}

} // namespace
