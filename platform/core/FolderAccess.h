// The access list of the product's folders under the common application data folder (the
// protection file, its "-prev" copy, the working folder with the image). Inherited rights there
// let every user create files; the product's folders admit the system and the administrators
// only, and hand that list down to what is made inside them.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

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

// What giving a folder the product's rights came to. Link: the folder is a junction or a
// symbolic link (a reparse point), left as it is. Wider: the owner and the list were set, but the
// system reads back an owner other than the Administrators or entries for others than SYSTEM and
// the Administrators. Failed: error is the system's error of the step that failed.
struct FolderProtection {
    enum Outcome { Protected, Link, Wider, Failed } outcome = Protected;
    DWORD error = ERROR_SUCCESS;
};

// Gives a folder that exists the rights the product makes its folders with: the Administrators
// group as owner, then the product's access list, protected from what lies above, both set on
// the folder opened as itself and then read back; a folder whose rights read back as the
// product's already is left as it is. A folder that someone else made first keeps that maker's
// rights otherwise.
FolderProtection ProtectExistingFolder(const std::wstring& path);

// Whether a descriptor has the Administrators as owner and admits no one but SYSTEM and the
// Administrators; the account the console runs as counts as one of the Administrators.
bool AdmitsOnlySystemAndAdministrators(PSECURITY_DESCRIPTOR descriptor);

// The product's folders that exist (the data root, the folder of the protection file, the
// working folder, in that order) get the product's rights. The first folder that is a link or
// could not be given them stops the walk (the folders after it lie inside it and are left as
// they are): stoppedAt names it, stop says why. Folders that read back wider are listed in wider,
// and the walk goes on.
struct ProductFoldersOutcome {
    std::wstring stoppedAt;
    FolderProtection stop;
    std::vector<std::wstring> wider;
};
ProductFoldersOutcome ProtectProductFolders();

// The system calls on a product folder's handle, each of which a test may replace with its own
// to see what is passed or to feed what the system answers; an empty function puts the
// system's call back. The setter stands for SetSecurityInfo (owner and access list, either of
// them null when not changed), the attributes reader for the folder's attributes (a reparse
// point shows there), the security reader for GetSecurityInfo of owner and list (a descriptor
// the caller frees with LocalFree).
using FolderSecuritySetter =
    std::function<DWORD(const wchar_t* path, HANDLE folder, SECURITY_INFORMATION what, PSID owner, PACL dacl)>;
void SetFolderSecuritySetter(FolderSecuritySetter setter);
using FolderAttributesReader = std::function<DWORD(const wchar_t* path, HANDLE folder)>;
void SetFolderAttributesReader(FolderAttributesReader reader);
using FolderSecurityReader =
    std::function<DWORD(const wchar_t* path, HANDLE folder, PSECURITY_DESCRIPTOR* descriptor)>;
void SetFolderSecurityReader(FolderSecurityReader reader);

} // namespace qx::core
