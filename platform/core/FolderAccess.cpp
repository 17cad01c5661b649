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

DWORD SetFolderSecurity(const std::wstring& path, SECURITY_INFORMATION what, PSID owner, PACL dacl)
{
    if (InstalledSetter())
        return InstalledSetter()(path.c_str(), what, owner, dacl);
    return ::SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, what, owner, nullptr, dacl,
                                   nullptr);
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

DWORD ProtectExistingFolder(const std::wstring& path)
{
    const ProductFolderSecurity security;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    if (!security.Descriptor() || !::GetSecurityDescriptorDacl(security.Descriptor(), &present, &dacl, &defaulted) ||
        !present || !dacl)
        return ERROR_INVALID_SECURITY_DESCR;
    BYTE administrators[SECURITY_MAX_SID_SIZE] = {};
    DWORD sidSize = sizeof administrators;
    if (!::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &sidSize))
        return ::GetLastError();
    // The owner first: as its owner the administrators may then always set the access list.
    {
        const TakeOwnershipPrivilege privilege;
        if (const DWORD error = SetFolderSecurity(path, OWNER_SECURITY_INFORMATION, administrators, nullptr))
            return error;
    }
    return SetFolderSecurity(path, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, dacl);
}

DWORD ProtectProductFolders(std::wstring* failedPath)
{
    std::wstring folders[3] = {ProductDataRoot()};
    wchar_t path[MAX_PATH] = {};
    if (GetDefaultFolderForQXA(nullptr, path, MAX_PATH))
        folders[1] = path;
    if (WorkingFolder(0, path))
        folders[2] = path;
    for (const std::wstring& folder : folders) {
        if (folder.empty() || !IsUnderProductData(folder))
            continue;
        const DWORD attributes = ::GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (const DWORD error = ProtectExistingFolder(folder)) {
            if (failedPath)
                *failedPath = folder;
            return error;
        }
    }
    return ERROR_SUCCESS;
}

void SetFolderSecuritySetter(FolderSecuritySetter setter)
{
    InstalledSetter() = std::move(setter);
}

} // namespace qx::core
