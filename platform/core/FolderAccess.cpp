#include "platform/core/FolderAccess.h"

#include "platform/core/Folders.h"

#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <mutex>

namespace {

// Protected (nothing inherited from above), full control for SYSTEM and the Administrators,
// passed on to every folder and file inside.
constexpr wchar_t kProductFolderAccess[] = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

qx::core::FolderSecuritySetter& InstalledSetter()
{
    static qx::core::FolderSecuritySetter setter;
    return setter;
}

qx::core::FolderAttributesReader& InstalledAttributesReader()
{
    static qx::core::FolderAttributesReader reader;
    return reader;
}

DWORD SetFolderSecurity(const std::wstring& path, HANDLE folder, SECURITY_INFORMATION what, PSID owner, PACL dacl)
{
    if (InstalledSetter())
        return InstalledSetter()(path.c_str(), folder, what, owner, dacl);
    return ::SetSecurityInfo(folder, SE_FILE_OBJECT, what, owner, nullptr, dacl, nullptr);
}

qx::core::FolderSecurityReader& InstalledReader()
{
    static qx::core::FolderSecurityReader reader;
    return reader;
}

// The owner and the access list the system keeps for the folder, in a descriptor to LocalFree.
DWORD ReadFolderSecurity(const std::wstring& path, HANDLE folder, PSECURITY_DESCRIPTOR* descriptor)
{
    if (InstalledReader())
        return InstalledReader()(path.c_str(), folder, descriptor);
    return ::GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                             nullptr, nullptr, nullptr, descriptor);
}

// The folder's attributes as its handle reads them, and as its path does: Wine opens the target
// of a host's link even when asked for the link itself, and shows the link only by its path.
DWORD FolderAttributes(const std::wstring& path, HANDLE folder)
{
    if (InstalledAttributesReader())
        return InstalledAttributesReader()(path.c_str(), folder);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(folder, &information))
        return INVALID_FILE_ATTRIBUTES;
    const DWORD byPath = ::GetFileAttributesW(path.c_str());
    return information.dwFileAttributes | (byPath == INVALID_FILE_ATTRIBUTES ? 0 : byPath);
}

// The take-ownership privilege, on for the lifetime of the object when the process holds it: a
// folder whose maker shut the administrators out can still be taken over. Its former state
// comes back at the end.
class TakeOwnershipPrivilege {
public:
    TakeOwnershipPrivilege()
    {
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token_))
            return;
        TOKEN_PRIVILEGES wanted{1, {{{0, 0}, SE_PRIVILEGE_ENABLED}}};
        DWORD size = sizeof previous_;
        if (::LookupPrivilegeValueW(nullptr, SE_TAKE_OWNERSHIP_NAME, &wanted.Privileges[0].Luid) &&
            ::AdjustTokenPrivileges(token_, FALSE, &wanted, sizeof previous_, &previous_, &size) &&
            ::GetLastError() == ERROR_SUCCESS)
            adjusted_ = true;
    }
    ~TakeOwnershipPrivilege()
    {
        if (adjusted_)
            ::AdjustTokenPrivileges(token_, FALSE, &previous_, 0, nullptr, nullptr);
        if (token_)
            ::CloseHandle(token_);
    }
    TakeOwnershipPrivilege(const TakeOwnershipPrivilege&) = delete;
    TakeOwnershipPrivilege& operator=(const TakeOwnershipPrivilege&) = delete;

private:
    HANDLE token_ = nullptr;
    TOKEN_PRIVILEGES previous_{};
    bool adjusted_ = false;
};

} // namespace

namespace qx::core {

std::wstring ProductDataRoot()
{
    // The shell is asked until it gives the folder, then no more: it stays where it is while the
    // console runs, and the start-up, every save and every product folder made ask for it (under
    // Wine each question reads the registry).
    static std::mutex guard;
    static std::wstring known;
    const std::lock_guard<std::mutex> lock(guard);
    if (known.empty()) {
        wchar_t base[MAX_PATH] = {};
        if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base)) || !base[0])
            return {};
        known = base;
        if (!IsSeparator(known.back()))
            known += L'\\';
        known += L"Tavelor";
    }
    return known;
}

bool IsUnderProductData(const std::wstring& path)
{
    const std::wstring root = ProductDataRoot();
    if (root.empty() || path.size() < root.size())
        return false;
    if (::CompareStringOrdinal(path.c_str(), static_cast<int>(root.size()), root.c_str(),
                               static_cast<int>(root.size()), TRUE) != CSTR_EQUAL)
        return false;
    return path.size() == root.size() || IsSeparator(path[root.size()]);
}

ProductFolderSecurity::ProductFolderSecurity()
{
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(kProductFolderAccess, SDDL_REVISION_1, &descriptor_,
                                                                nullptr))
        descriptor_ = nullptr;
}

ProductFolderSecurity::~ProductFolderSecurity()
{
    if (descriptor_)
        ::LocalFree(descriptor_);
}

BOOL CreateOneFolder(const std::wstring& path)
{
    if (!IsUnderProductData(path))
        return ::CreateDirectoryW(path.c_str(), nullptr);
    // Never the inherited rights instead: without its access list the folder is not made.
    const ProductFolderSecurity security;
    if (!security.Descriptor())
        return FALSE;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security.Descriptor(), FALSE};
    return ::CreateDirectoryW(path.c_str(), &attributes);
}

namespace {

bool IsTheConsolesAccount(PSID sid)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    BYTE buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE] = {};
    DWORD size = 0;
    const bool same = ::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
                      ::EqualSid(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, sid);
    ::CloseHandle(token);
    return same;
}

} // namespace

bool AdmitsOnlySystemAndAdministrators(PSECURITY_DESCRIPTOR descriptor)
{
    // The administrator's own account, which the console runs as, counts as one of them: it
    // makes the folders, and Wine gives it every file (it changes no owner).
    auto isAdministrator = [](PSID sid) {
        return ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || IsTheConsolesAccount(sid);
    };
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    BOOL present = FALSE;
    PACL dacl = nullptr;
    if (!descriptor || !::GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) || !owner ||
        !isAdministrator(owner) || !::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) ||
        !present || !dacl)
        return false;   // no list at all admits everyone
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACE_HEADER* header = nullptr;
        if (!::GetAce(dacl, i, reinterpret_cast<void**>(&header)))
            return false;
        if (header->AceType == ACCESS_DENIED_ACE_TYPE)
            continue;   // a denial admits no one
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            return false;
        PSID sid = &reinterpret_cast<ACCESS_ALLOWED_ACE*>(header)->SidStart;
        if (!::IsWellKnownSid(sid, WinLocalSystemSid) && !isAdministrator(sid))
            return false;
    }
    return true;
}

namespace {

bool KeepsOnlySystemAndAdministrators(const std::wstring& path, HANDLE folder)
{
    PSECURITY_DESCRIPTOR readBack = nullptr;
    const bool only = ReadFolderSecurity(path, folder, &readBack) == ERROR_SUCCESS &&
                      AdmitsOnlySystemAndAdministrators(readBack);
    if (readBack)
        ::LocalFree(readBack);
    return only;
}

} // namespace

FolderProtection ProtectExistingFolder(const std::wstring& path)
{
    const ProductFolderSecurity security;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    if (!security.Descriptor() || !::GetSecurityDescriptorDacl(security.Descriptor(), &present, &dacl, &defaulted) ||
        !present || !dacl)
        return {FolderProtection::Failed, ERROR_INVALID_SECURITY_DESCR};
    BYTE administrators[SECURITY_MAX_SID_SIZE] = {};
    DWORD sidSize = sizeof administrators;
    if (!::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &sidSize))
        return {FolderProtection::Failed, ::GetLastError()};

    // The owner and the list are set on the folder itself, never on what a junction or a link
    // in its place leads to: such a folder is left as it is.
    const TakeOwnershipPrivilege privilege;
    HANDLE folder = ::CreateFileW(path.c_str(), READ_CONTROL | WRITE_DAC | WRITE_OWNER,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return {FolderProtection::Failed, ::GetLastError()};
    FolderProtection outcome{FolderProtection::Protected, ERROR_SUCCESS};
    const DWORD attributes = FolderAttributes(path, folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        outcome = {FolderProtection::Failed, ::GetLastError()};
    else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        outcome = {FolderProtection::Link, ERROR_SUCCESS};
    // Rights that are the product's already are not set again: under Wine every access list set
    // on a folder opens it to every account of the host.
    else if (KeepsOnlySystemAndAdministrators(path, folder))
        outcome = {FolderProtection::Protected, ERROR_SUCCESS};
    // The owner first: as its owner the administrators may then always set the access list.
    else if (const DWORD error = SetFolderSecurity(path, folder, OWNER_SECURITY_INFORMATION, administrators, nullptr))
        outcome = {FolderProtection::Failed, error};
    else if (const DWORD error = SetFolderSecurity(path, folder,
                                                   DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                   nullptr, dacl))
        outcome = {FolderProtection::Failed, error};
    // What the system keeps may be less than what it said it set.
    else if (!KeepsOnlySystemAndAdministrators(path, folder))
        outcome = {FolderProtection::Wider, ERROR_SUCCESS};
    ::CloseHandle(folder);
    return outcome;
}

ProductFoldersOutcome ProtectProductFolders()
{
    std::wstring folders[3] = {ProductDataRoot()};
    wchar_t path[MAX_PATH] = {};
    if (GetDefaultFolderForQXA(nullptr, path, MAX_PATH))
        folders[1] = path;
    if (WorkingFolder(0, path))
        folders[2] = path;
    ProductFoldersOutcome outcome;
    for (const std::wstring& folder : folders) {
        if (folder.empty() || !IsUnderProductData(folder))
            continue;
        const DWORD attributes = ::GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        const FolderProtection result = ProtectExistingFolder(folder);
        if (result.outcome == FolderProtection::Wider) {
            outcome.wider.push_back(folder);
            continue;
        }
        if (result.outcome != FolderProtection::Protected) {
            // The folders below are reached through this one: they are left as they are.
            outcome.stoppedAt = folder;
            outcome.stop = result;
            break;
        }
    }
    return outcome;
}

void SetFolderSecuritySetter(FolderSecuritySetter setter)
{
    InstalledSetter() = std::move(setter);
}

void SetFolderAttributesReader(FolderAttributesReader reader)
{
    InstalledAttributesReader() = std::move(reader);
}

void SetFolderSecurityReader(FolderSecurityReader reader)
{
    InstalledReader() = std::move(reader);
}

} // namespace qx::core
