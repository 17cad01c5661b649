// The access list of the product's folders under the common application data folder (the
// protection file, its "-prev" copy, the working folder with the image). Inherited rights there
// let every user create files; the product's folders admit the system and the administrators
// only, and hand that list down to what is made inside them.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace qx::core {

// The product's own part of the common application data folder ("...\Tavelor"); empty when
// the system names no such folder.
std::wstring ProductDataRoot();

// Whether path is the product's data root or lies below it.
bool IsUnderProductData(const std::wstring& path);

// The security descriptor of the product's folders, made from its access list; null when the
// system cannot make it.
class ProductFolderSecurity {
public:
    ProductFolderSecurity();
    ~ProductFolderSecurity();
    ProductFolderSecurity(const ProductFolderSecurity&) = delete;
    ProductFolderSecurity& operator=(const ProductFolderSecurity&) = delete;

    PSECURITY_DESCRIPTOR Descriptor() const { return descriptor_; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
};

// Creates one folder, with the product's access list when it lies under the product's data
// root and with the inherited rights elsewhere. The result of CreateDirectoryW.
BOOL CreateOneFolder(const std::wstring& path);

// Gives a folder that exists the rights the product makes its folders with: the Administrators
// group as owner, then the product's access list, protected from what lies above. A folder
// that someone else made first keeps that maker's rights otherwise. ERROR_SUCCESS, or the
// system's error of the step that failed.
DWORD ProtectExistingFolder(const std::wstring& path);

// The product's folders that exist (the data root, the folder of the protection file, the
// working folder, in that order) get the product's rights. ERROR_SUCCESS, or the error of the
// first folder that could not be given them, whose path goes to failedPath; the folders after
// it are left as they are.
DWORD ProtectProductFolders(std::wstring* failedPath);

// The one call that changes a folder's security: the system's SetNamedSecurityInfoW (owner and
// access list, either of them null when not changed). A test installs its own to see what is
// passed; an empty function puts the system's call back.
using FolderSecuritySetter =
    std::function<DWORD(const wchar_t* path, SECURITY_INFORMATION what, PSID owner, PACL dacl)>;
void SetFolderSecuritySetter(FolderSecuritySetter setter);

} // namespace qx::core
