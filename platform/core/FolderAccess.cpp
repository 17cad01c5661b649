#include "platform/core/FolderAccess.h"

#include <sddl.h>
#include <shlobj.h>

namespace {

// Protected (nothing inherited from above), full control for SYSTEM and the Administrators,
// passed on to every folder and file inside.
constexpr wchar_t kProductFolderAccess[] = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

} // namespace

namespace qx::core {

std::wstring ProductDataRoot()
{
    wchar_t base[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base)) || !base[0])
        return {};
    std::wstring root = base;
    if (!IsSeparator(root.back()))
        root += L'\\';
    return root + L"Tavelor";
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

} // namespace qx::core
