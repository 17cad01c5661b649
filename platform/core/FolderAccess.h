// The access list of the product's folders under the common application data folder (the
// protection file, its "-prev" copy, the working folder with the image). Inherited rights there
// let every user create files; the product's folders admit the system and the administrators
// only, and hand that list down to what is made inside them.
#pragma once
#include <windows.h>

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

} // namespace qx::core
