// The configuration tree: ordered lists of named elements, each with attributes, an optional
// body text and at most one child list. A tree owns its elements and an element owns its child
// list. Every element is made by the item factory of the tree at the top (CreateItem), so a
// derived tree gets its own element class in every list, read from a file or added by hand.
#pragma once

#include "platform/util/SList.h"

#include <windows.h>

#include <cwchar>
#include <string>

class XmlTree;
class XmlTreeItem;
class XmlStreamedList;

// A tree node: at most one child list, owned by the node.
class CSTree {
public:
    CSTree() = default;
    virtual ~CSTree();
    CSTree(const CSTree&) = delete;
    CSTree& operator=(const CSTree&) = delete;

    XmlTree* GetChild() const { return child_; }
    // Gives the node a child list, freeing the one it had.
    void SetChild(XmlTree* child);

private:
    XmlTree* child_ = nullptr;
};

class XmlTreeItem : public CSTree {
public:
    XmlTreeItem(const wchar_t* name, const wchar_t* body);
    ~XmlTreeItem() override;

    const wchar_t* GetName() const { return name_.c_str(); }
    const wchar_t* GetBody() const { return body_.c_str(); }
    void SetBody(const wchar_t* body) { body_ = body ? body : L""; }

    // Sets an attribute; an attribute already there keeps its place and takes the new value.
    void SetAttrib(const wchar_t* name, const wchar_t* value);
    // The length of the value in characters (0 when absent). With a buffer of size characters,
    // copies at most size - 1 of them and a terminating zero; never writes past the buffer.
    int GetAttrib(const wchar_t* name, wchar_t* buffer, int size) const;
    bool HasAttrib(const wchar_t* name) const;

    void SetAttribInt(const wchar_t* name, int value);
    int GetAttribInt(const wchar_t* name) const;      // absent or not a number: 0
    void SetAttribUInt(const wchar_t* name, UINT value);
    UINT GetAttribUInt(const wchar_t* name) const;    // absent or not a number: 0

    // The attributes in the order they were first set. A name or value read here stays valid
    // until the next attribute is set.
    int GetAttribCount() const { return attribCount_; }
    const wchar_t* GetAttribName(int index) const;
    const wchar_t* GetAttribValue(int index) const;

    // Calls visit(name, nameLength, value, valueLength) for each attribute in order, as long as
    // it returns true; false when a call returned false. For a walk over every attribute: the
    // access by index starts from the first attribute each time.
    template <class Visit>
    bool ForEachAttrib(Visit&& visit) const {
        const wchar_t* p = attribs_;
        for (int i = 0; i < attribCount_; ++i) {
            const wchar_t* name = p;
            const size_t nameLength = wcslen(name);
            const wchar_t* value = name + nameLength + 1;
            const size_t valueLength = wcslen(value);
            if (!visit(name, nameLength, value, valueLength))
                return false;
            p = value + valueLength + 1;
        }
        return true;
    }

private:
    // The offset in attribs_ of the named attribute's value; npos when absent.
    size_t FindValue(const wchar_t* name) const;
    // The offset in attribs_ of the attribute with that index.
    size_t EntryAt(int index) const;
    // Room for that many characters, what is there kept.
    void Reserve(size_t length);
    // Replaces count characters at offset with length characters of text (not from attribs_).
    void Splice(size_t offset, size_t count, const wchar_t* text, size_t length);

    static constexpr size_t npos = static_cast<size_t>(-1);
    // What a folder item's four attributes usually take.
    static constexpr size_t kInlineAttribChars = 48;

    std::wstring name_;
    std::wstring body_;
    // Every attribute's name and value, each closed by a zero, one after the other in one text,
    // kept in the element itself while it fits: building and freeing a large tree then costs
    // one allocation per element, not two per attribute and a list.
    wchar_t* attribs_ = inline_;
    size_t attribsLength_ = 0;  // characters, the zeros included
    size_t attribsCapacity_ = kInlineAttribChars;
    int attribCount_ = 0;
    wchar_t inline_[kInlineAttribChars];
};

class XmlTree : public CSList {
public:
    XmlTree();
    ~XmlTree() override;

    // Appends a new element made by the item factory.
    virtual XmlTreeItem* AddItem(const wchar_t* name, const wchar_t* body = nullptr);
    // The element's child list, created (empty) when it has none.
    virtual XmlTree* AddSubTree(XmlTreeItem* item);
    // The first element of that name (exact, case-sensitive), searching after *pos when pos is
    // given and not null; *pos then receives the found element's position.
    virtual XmlTreeItem* FindItem(const wchar_t* name, POSITION* pos = nullptr) const;
    // Deletes every element.
    virtual void Clear();
    // Number of elements in this list and all lists below it.
    virtual int CountAll() const;
    // The item factory: a new element with that name and body.
    virtual XmlTreeItem* CreateItem(const wchar_t* name, const wchar_t* body);
    // The list as one whose elements are made while the file is written (XmlElementSink.h);
    // null for a list that holds its elements.
    virtual const XmlStreamedList* Streamed() const { return nullptr; }

    // Typed walking: the element at pos, pos moving on.
    XmlTreeItem* GetNextItem(POSITION& pos) const;
    XmlTreeItem* GetItemAt(POSITION pos) const;

private:
    // The tree whose factory makes this list's elements: the top tree of a child list.
    XmlTree* factory_ = nullptr;
};
