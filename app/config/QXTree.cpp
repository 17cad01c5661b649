#include "app/config/QXTree.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include "app/config/ConfigNames.h"
#include "app/config/QXTreeItem.h"
#include "platform/util/Hex.h"

namespace {

// Byte data is written in chunks of this many bytes, each as hexadecimal digits.
constexpr int kHexChunkBytes = 16;
constexpr int kHexChunkDigits = kHexChunkBytes * 2;

// Copies the attribute when it fits the buffer with its terminating zero; else empties it.
void CopyAttribIfItFits(const XmlTreeItem* element, const wchar_t* name, wchar_t* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    if (element->GetAttrib(name, nullptr, 0) < size)
        element->GetAttrib(name, buffer, size);
    else
        buffer[0] = L'\0';
}

}  // namespace

QXTree::QXTree() = default;

QXTree::~QXTree() = default;

XmlTreeItem* QXTree::CreateItem(const wchar_t* name, const wchar_t* body)
{
    return new QXTreeItem(name, body);
}

XmlTree* QXTree::AddSection(XmlTree* list, const wchar_t* name)
{
    XmlTreeItem* section = list->AddItem(name);
    return list->AddSubTree(section);
}

void QXTree::AddStreamedSection(XmlTree* list, const wchar_t* name, XmlStreamedList::Producer produce)
{
    list->AddItem(name)->SetChild(new XmlStreamedList(std::move(produce)));
}

XmlTree* QXTree::FindSection(XmlTree* list, const wchar_t* name)
{
    if (list == nullptr)
        return nullptr;
    XmlTreeItem* section = list->FindItem(name);
    return section != nullptr ? section->GetChild() : nullptr;
}

XmlTree* AddConfigRoot(XmlTree* tree)
{
    return QXTree::AddSection(tree, kConfigRoot);
}

XmlTree* GetConfigRoot(XmlTree* tree)
{
    return QXTree::FindSection(tree, kConfigRoot);
}

XmlTree* AddPasswordSection(XmlTree* root)
{
    return QXTree::AddSection(root, kSectionPassword);
}

XmlTree* FindPasswordSection(XmlTree* root)
{
    return QXTree::FindSection(root, kSectionPassword);
}

XmlTree* AddUserListSection(XmlTree* root)
{
    return QXTree::AddSection(root, kSectionUserList);
}

XmlTree* FindUserListSection(XmlTree* root)
{
    return QXTree::FindSection(root, kSectionUserList);
}

XmlTree* AddOptionsSection(XmlTree* root)
{
    return QXTree::AddSection(root, kSectionOptions);
}

XmlTree* FindOptionsSection(XmlTree* root)
{
    return QXTree::FindSection(root, kSectionOptions);
}

XmlTreeItem* QXTree::AddInfo(XmlTree* list, const wchar_t* version, int build)
{
    XmlTreeItem* info = list->AddItem(kSectionInfo);
    info->SetAttrib(kAttrVersion, version);
    info->SetAttribInt(kAttrBuild, build);
    return info;
}

BOOL QXTree::ReadInfo(XmlTree* list, wchar_t* version, int versionSize, int* build)
{
    const XmlTreeItem* info = list != nullptr ? list->FindItem(kSectionInfo) : nullptr;
    if (info == nullptr)
        return FALSE;
    CopyAttribIfItFits(info, kAttrVersion, version, versionSize);
    if (build != nullptr)
        *build = info->GetAttribInt(kAttrBuild);
    return TRUE;
}

void QXTree::AddHexData(XmlTree* list, const wchar_t* name, const BYTE* bytes, int length)
{
    wchar_t digits[kHexChunkDigits + 1];
    for (int offset = 0; offset < length; offset += kHexChunkBytes)
    {
        const int chunk = std::min(kHexChunkBytes, length - offset);
        BinToHex(digits, static_cast<int>(std::size(digits)), bytes + offset, chunk);
        list->AddItem(name, digits);
    }
}

BOOL QXTree::ReadHexData(XmlTree* list, const wchar_t* /*name*/, BYTE* buffer, int length)
{
    std::memset(buffer, 0, static_cast<size_t>(length));
    if (list == nullptr)
        return FALSE;

    int filled = 0;
    POSITION pos = list->GetHeadPos();
    while (pos != nullptr && filled < length)
    {
        const XmlTreeItem* chunk = list->GetNextItem(pos);
        const wchar_t* body = chunk->GetBody();
        if (std::wcslen(body) > static_cast<size_t>(kHexChunkDigits))
            return FALSE;
        BYTE bytes[kHexChunkBytes];
        const int count = HexToBin(bytes, kHexChunkBytes, body);
        if (count > length - filled)
            return FALSE;
        std::memcpy(buffer + filled, bytes, static_cast<size_t>(count));
        filled += count;
    }
    // Exactly the bytes asked for, and no element left over.
    return filled == length && pos == nullptr;
}

void AddKeyBlockData(XmlTree* list, const BYTE* block)
{
    QXTree::AddHexData(list, kElemData, block, kKeyBlockSize);
}

BOOL ReadKeyBlockData(XmlTree* list, BYTE* block)
{
    return QXTree::ReadHexData(list, kElemData, block, kKeyBlockSize);
}

XmlTreeItem* QXTree::AddUser(XmlTree* list, int id, const wchar_t* name)
{
    XmlTreeItem* user = list->AddItem(kElemUser);
    user->SetAttribInt(kAttrId, id);
    user->SetAttrib(kAttrName, name);
    return user;
}

BOOL QXTree::ReadNextUser(XmlTree* list, POSITION& pos, int* id, wchar_t* name, int nameSize)
{
    if (list == nullptr || pos == nullptr)
        return FALSE;
    const XmlTreeItem* user = list->GetNextItem(pos);
    if (id != nullptr)
        *id = user->GetAttribInt(kAttrId);
    if (name != nullptr && nameSize > 0)
        user->GetAttrib(kAttrName, name, nameSize);
    return TRUE;
}

XmlTreeItem* QXTree::AddData(XmlTree* list, const wchar_t* body)
{
    return list->AddItem(kElemData, body);
}

BOOL QXTree::IsData(const XmlTreeItem* element)
{
    return std::wcscmp(element->GetName(), kElemData) == 0;
}

const wchar_t* QXTree::GetItemBody(const XmlTreeItem* element)
{
    return element->GetBody();
}
