#include "app/config/QXTree.h"

#include <cwchar>
#include "app/config/ConfigNames.h"

namespace {

// A folder password's hash: 32 bytes as 64 hexadecimal digits.
constexpr int kHashDigits = 64;

}  // namespace

XmlTreeItem* QXTree::AddFolderItem(XmlTree* list, const wchar_t* name, const wchar_t* altName,
                                   DWORD flags, const wchar_t* attr)
{
    XmlTreeSink sink(list);
    PutFolderItem(sink, name, altName, flags, attr);
    return sink.Current();
}

void QXTree::PutFolderItem(XmlElementSink& sink, const wchar_t* name, const wchar_t* altName, DWORD flags,
                           const wchar_t* attr)
{
    sink.Element(kElemItem);
    sink.Attribute(kAttrName, name);
    if (altName != nullptr && altName[0] != L'\0')
        sink.Attribute(kAttrAltName, altName);
    sink.AttributeUInt(kAttrFlags, flags);
    sink.Attribute(kAttrAttr, attr);
}

int QXTree::ReadFolderItem(const XmlTreeItem* element, wchar_t* name, wchar_t* altName, int nameSize,
                           DWORD* flags, wchar_t* attr, int attrSize)
{
    if (name != nullptr && nameSize > 0)
    {
        element->GetAttrib(kAttrName, name, nameSize);
        if (altName != nullptr)
            element->GetAttrib(kAttrAltName, altName, nameSize);
        if (flags != nullptr)
            *flags = element->GetAttribUInt(kAttrFlags);
    }
    if (attr != nullptr && attrSize > 0)
        element->GetAttrib(kAttrAttr, attr, attrSize);
    return element->GetAttrib(kAttrAttr, nullptr, 0);
}

BOOL QXTree::IsItem(const XmlTreeItem* element)
{
    return std::wcscmp(element->GetName(), kElemItem) == 0;
}

BOOL QXTree::IsPassword(const XmlTreeItem* element)
{
    return std::wcscmp(element->GetName(), kElemPassword) == 0;
}

XmlTreeItem* QXTree::AddLegacyPasswordItem(XmlTree* list, DWORD value)
{
    XmlTreeItem* password = list->AddItem(kElemPassword);
    password->SetAttribUInt(kAttrLegacy, value);
    return password;
}

XmlTreeItem* QXTree::AddPasswordItem(XmlTree* list, DWORD flags, const wchar_t* hash)
{
    XmlTreeItem* password = list->AddItem(kElemPassword);
    password->SetAttribUInt(kAttrFlags, flags);
    if (hash != nullptr && hash[0] != L'\0')
        password->SetAttrib(kAttrHash, hash);
    return password;
}

void QXTree::AddPasswordData(XmlTree* list, XmlTreeItem* password, const BYTE* bytes, int length)
{
    AddHexData(list->AddSubTree(password), kElemData, bytes, length);
}

BOOL QXTree::ReadLegacyPasswordItem(const XmlTreeItem* element, DWORD* value)
{
    const DWORD legacy = element->GetAttribUInt(kAttrLegacy);
    if (value != nullptr)
        *value = legacy;
    return legacy != 0;
}

BOOL QXTree::ReadPasswordItem(const XmlTreeItem* element, DWORD* flags, wchar_t* hash)
{
    if (hash != nullptr)
        hash[0] = L'\0';
    const DWORD value = element->GetAttribUInt(kAttrFlags);
    if (flags != nullptr)
        *flags = value;
    if (value == 0)
        return FALSE;
    const int hashLength = element->GetAttrib(kAttrHash, nullptr, 0);
    if (hashLength != 0 && hashLength != kHashDigits)
        return FALSE;
    if (hashLength != 0 && hash != nullptr)
        element->GetAttrib(kAttrHash, hash, kHashDigits + 1);
    return TRUE;
}

BOOL QXTree::ReadPasswordData(XmlTree* /*list*/, const XmlTreeItem* password, BYTE* buffer, int length)
{
    XmlTree* chunks = password->GetChild();
    if (chunks == nullptr)
        return FALSE;
    return ReadHexData(chunks, kElemData, buffer, length);
}
