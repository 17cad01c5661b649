#include "platform/core/XmlTree.h"

#include "platform/core/DecimalText.h"

#include <algorithm>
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

using qx::core::FormatDecimal;
using qx::core::kDecimalTextSize;

XmlTreeItem::XmlTreeItem(const wchar_t* name, const wchar_t* body)
    : name_(name ? name : L""), body_(body ? body : L"") {}

XmlTreeItem::~XmlTreeItem() {
    if (attribs_ != inline_)
        delete[] attribs_;
}

size_t XmlTreeItem::FindValue(const wchar_t* name) const {
    if (!name)
        return npos;
    const wchar_t* const base = attribs_;
    size_t at = 0;
    for (int i = 0; i < attribCount_; ++i) {
        const size_t value = at + wcslen(base + at) + 1;
        if (wcscmp(base + at, name) == 0)
            return value;
        at = value + wcslen(base + value) + 1;
    }
    return npos;
}

size_t XmlTreeItem::EntryAt(int index) const {
    const wchar_t* const base = attribs_;
    size_t at = 0;
    for (int i = 0; i < index * 2; ++i)
        at += wcslen(base + at) + 1;
    return at;
}

void XmlTreeItem::Reserve(size_t length) {
    if (length <= attribsCapacity_)
        return;
    const size_t capacity = std::max(length, attribsCapacity_ * 2);
    wchar_t* block = new wchar_t[capacity];
    wmemcpy(block, attribs_, attribsLength_);
    if (attribs_ != inline_)
        delete[] attribs_;
    attribs_ = block;
    attribsCapacity_ = capacity;
}

void XmlTreeItem::Splice(size_t offset, size_t count, const wchar_t* text, size_t length) {
    const size_t newLength = attribsLength_ - count + length;
    Reserve(newLength);
    if (length != count)
        wmemmove(attribs_ + offset + length, attribs_ + offset + count, attribsLength_ - offset - count);
    wmemcpy(attribs_ + offset, text, length);
    attribsLength_ = newLength;
}

void XmlTreeItem::SetAttrib(const wchar_t* name, const wchar_t* value) {
    if (!name)
        return;
    const wchar_t* v = value ? value : L"";
    // A name or value read from this element lives in the block that is about to change.
    const wchar_t* const end = attribs_ + attribsLength_;
    if ((name >= attribs_ && name < end) || (v >= attribs_ && v < end)) {
        const std::wstring nameCopy(name), valueCopy(v);
        SetAttrib(nameCopy.c_str(), valueCopy.c_str());
        return;
    }
    const size_t valueLength = wcslen(v);
    const size_t found = FindValue(name);
    if (found != npos) {
        Splice(found, wcslen(attribs_ + found), v, valueLength);
        return;
    }
    const size_t nameLength = wcslen(name);
    Reserve(attribsLength_ + nameLength + valueLength + 2);
    Splice(attribsLength_, 0, name, nameLength + 1);  // with their zeros
    Splice(attribsLength_, 0, v, valueLength + 1);
    ++attribCount_;
}

int XmlTreeItem::GetAttrib(const wchar_t* name, wchar_t* buffer, int size) const {
    const size_t found = FindValue(name);
    const wchar_t* value = found != npos ? attribs_ + found : nullptr;
    const int length = value ? static_cast<int>(wcslen(value)) : 0;
    if (buffer && size > 0) {
        const int n = length < size - 1 ? length : size - 1;
        if (n > 0)
            wmemcpy(buffer, value, static_cast<size_t>(n));
        buffer[n] = L'\0';
    }
    return length;
}

bool XmlTreeItem::HasAttrib(const wchar_t* name) const {
    return FindValue(name) != npos;
}

void XmlTreeItem::SetAttribInt(const wchar_t* name, int value) {
    wchar_t buffer[kDecimalTextSize];
    const long long wide = value;
    SetAttrib(name, FormatDecimal(static_cast<unsigned long long>(wide < 0 ? -wide : wide), wide < 0, buffer));
}

int XmlTreeItem::GetAttribInt(const wchar_t* name) const {
    const size_t found = FindValue(name);
    if (found == npos || !attribs_[found])
        return 0;
    wchar_t* end = nullptr;
    long long n = wcstoll(attribs_ + found, &end, 10);
    if (*end || n < INT_MIN || n > INT_MAX)
        return 0;
    return static_cast<int>(n);
}

void XmlTreeItem::SetAttribUInt(const wchar_t* name, UINT value) {
    wchar_t buffer[kDecimalTextSize];
    SetAttrib(name, FormatDecimal(value, false, buffer));
}

UINT XmlTreeItem::GetAttribUInt(const wchar_t* name) const {
    const size_t found = FindValue(name);
    if (found == npos || !attribs_[found] || attribs_[found] == L'-')
        return 0;
    wchar_t* end = nullptr;
    unsigned long long n = wcstoull(attribs_ + found, &end, 10);
    if (*end || n > UINT_MAX)
        return 0;
    return static_cast<UINT>(n);
}

const wchar_t* XmlTreeItem::GetAttribName(int index) const {
    if (index < 0 || index >= attribCount_)
        return nullptr;
    return attribs_ + EntryAt(index);
}

const wchar_t* XmlTreeItem::GetAttribValue(int index) const {
    if (index < 0 || index >= attribCount_)
        return nullptr;
    const wchar_t* name = attribs_ + EntryAt(index);
    return name + wcslen(name) + 1;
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

namespace qx::core {

wchar_t* FormatDecimal(unsigned long long value, bool negative, wchar_t (&buffer)[kDecimalTextSize]) {
    wchar_t* p = buffer + kDecimalTextSize;
    *--p = L'\0';
    do {
        *--p = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value);
    if (negative)
        *--p = L'-';
    return p;
}

} // namespace qx::core
