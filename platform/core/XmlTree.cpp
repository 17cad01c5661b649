#include "platform/core/XmlTree.h"

#include <climits>
#include <cwchar>

CSTree::~CSTree() {
    delete child_;
}

void CSTree::SetChild(XmlTree* child) {
    if (child_ != child)
        delete child_;
    child_ = child;
}

XmlTreeItem::XmlTreeItem(const wchar_t* name, const wchar_t* body)
    : name_(name ? name : L""), body_(body ? body : L"") {}

XmlTreeItem::~XmlTreeItem() = default;

const std::wstring* XmlTreeItem::Find(const wchar_t* name) const {
    if (!name)
        return nullptr;
    for (const auto& attrib : attribs_)
        if (attrib.first == name)
            return &attrib.second;
    return nullptr;
}

void XmlTreeItem::SetAttrib(const wchar_t* name, const wchar_t* value) {
    if (!name)
        return;
    const wchar_t* v = value ? value : L"";
    for (auto& attrib : attribs_) {
        if (attrib.first == name) {
            attrib.second = v;
            return;
        }
    }
    attribs_.emplace_back(name, v);
}

int XmlTreeItem::GetAttrib(const wchar_t* name, wchar_t* buffer, int size) const {
    const std::wstring* value = Find(name);
    const int length = value ? static_cast<int>(value->size()) : 0;
    if (buffer && size > 0) {
        const int n = length < size - 1 ? length : size - 1;
        if (n > 0)
            wmemcpy(buffer, value->data(), static_cast<size_t>(n));
        buffer[n] = L'\0';
    }
    return length;
}

bool XmlTreeItem::HasAttrib(const wchar_t* name) const {
    return Find(name) != nullptr;
}

void XmlTreeItem::SetAttribInt(const wchar_t* name, int value) {
    SetAttrib(name, std::to_wstring(value).c_str());
}

int XmlTreeItem::GetAttribInt(const wchar_t* name) const {
    const std::wstring* value = Find(name);
    if (!value || value->empty())
        return 0;
    wchar_t* end = nullptr;
    long long n = wcstoll(value->c_str(), &end, 10);
    if (*end || n < INT_MIN || n > INT_MAX)
        return 0;
    return static_cast<int>(n);
}

void XmlTreeItem::SetAttribUInt(const wchar_t* name, UINT value) {
    SetAttrib(name, std::to_wstring(value).c_str());
}

UINT XmlTreeItem::GetAttribUInt(const wchar_t* name) const {
    const std::wstring* value = Find(name);
    if (!value || value->empty() || (*value)[0] == L'-')
        return 0;
    wchar_t* end = nullptr;
    unsigned long long n = wcstoull(value->c_str(), &end, 10);
    if (*end || n > UINT_MAX)
        return 0;
    return static_cast<UINT>(n);
}

const wchar_t* XmlTreeItem::GetAttribName(int index) const {
    if (index < 0 || index >= GetAttribCount())
        return nullptr;
    return attribs_[static_cast<size_t>(index)].first.c_str();
}

const wchar_t* XmlTreeItem::GetAttribValue(int index) const {
    if (index < 0 || index >= GetAttribCount())
        return nullptr;
    return attribs_[static_cast<size_t>(index)].second.c_str();
}

XmlTree::XmlTree() = default;

XmlTree::~XmlTree() {
    // A derived list is already gone here, so this is this class's own Clear, named as such.
    XmlTree::Clear();
}

XmlTreeItem* XmlTree::AddItem(const wchar_t* name, const wchar_t* body) {
    XmlTree* factory = factory_ ? factory_ : this;
    XmlTreeItem* item = factory->CreateItem(name, body);
    if (item)
        AddTail(item);
    return item;
}

XmlTree* XmlTree::AddSubTree(XmlTreeItem* item) {
    if (!item)
        return nullptr;
    if (!item->GetChild()) {
        auto* child = new XmlTree;
        child->factory_ = factory_ ? factory_ : this;
        item->SetChild(child);
    }
    return item->GetChild();
}

XmlTreeItem* XmlTree::FindItem(const wchar_t* name, POSITION* pos) const {
    if (!name)
        return nullptr;
    POSITION p = GetHeadPos();
    if (pos && *pos) {
        p = *pos;
        GetNext(p);
    }
    while (p) {
        POSITION here = p;
        auto* item = static_cast<XmlTreeItem*>(GetNext(p));
        if (wcscmp(item->GetName(), name) == 0) {
            if (pos)
                *pos = here;
            return item;
        }
    }
    return nullptr;
}

void XmlTree::Clear() {
    POSITION pos = GetHeadPos();
    while (pos)
        delete static_cast<XmlTreeItem*>(GetNext(pos));
    RemoveAll();
}

int XmlTree::CountAll() const {
    int count = 0;
    POSITION pos = GetHeadPos();
    while (pos) {
        const XmlTreeItem* item = GetNextItem(pos);
        ++count;
        if (item->GetChild())
            count += item->GetChild()->CountAll();
    }
    return count;
}

XmlTreeItem* XmlTree::CreateItem(const wchar_t* name, const wchar_t* body) {
    return new XmlTreeItem(name, body);
}

XmlTreeItem* XmlTree::GetNextItem(POSITION& pos) const {
    return static_cast<XmlTreeItem*>(GetNext(pos));
}

XmlTreeItem* XmlTree::GetItemAt(POSITION pos) const {
    return static_cast<XmlTreeItem*>(GetAt(pos));
}
