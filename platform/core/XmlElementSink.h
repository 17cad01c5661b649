// Elements made one after the other, in the order a tree holds them. One producer of a list
// fills a tree with them (XmlTreeSink), or has them go straight into the tree file being written
// (XmlStreamedList): a list too large to be built and freed again only to be written is then
// never held.
#pragma once

#include "platform/core/XmlTree.h"

#include <windows.h>

#include <functional>
#include <vector>

class XmlElementSink {
public:
    virtual ~XmlElementSink() = default;

    // A new element in the current list, after the elements before it; it is the current
    // element until the next one, or until its list begins.
    virtual void Element(const wchar_t* name) = 0;
    // An attribute of the current element; each name once, in the order they are to stay.
    virtual void Attribute(const wchar_t* name, const wchar_t* value) = 0;
    void AttributeUInt(const wchar_t* name, UINT value);
    // The body of the current element, given before its list.
    virtual void Body(const wchar_t* text) = 0;
    // The current element's child list begins (an empty one is kept as such): the elements up
    // to the matching EndList go into it.
    virtual void BeginList() = 0;
    // The list ends; the element it belongs to is the current one again.
    virtual void EndList() = 0;

    // The elements of a tree's list, with everything below them.
    void PutList(const XmlTree* list);
};

// Adds the elements to a tree's list, each made by the tree's item factory.
class XmlTreeSink final : public XmlElementSink {
public:
    explicit XmlTreeSink(XmlTree* list) : list_(list) {}

    void Element(const wchar_t* name) override;
    void Attribute(const wchar_t* name, const wchar_t* value) override;
    void Body(const wchar_t* text) override;
    void BeginList() override;
    void EndList() override;

    // The element made last at the current level; null before the first.
    XmlTreeItem* Current() const { return current_; }

private:
    XmlTree* list_;
    XmlTreeItem* current_ = nullptr;
    // The elements whose lists are open, outermost first.
    std::vector<XmlTreeItem*> open_;
};

// A list whose elements the producer makes while WriteTreeToFile writes it, straight into the
// file; nothing of it is held. Anywhere but in the writer it is an empty list. The producer
// returns false when it cannot make the list, and the write fails.
class XmlStreamedList final : public XmlTree {
public:
    using Producer = std::function<bool(XmlElementSink&)>;

    explicit XmlStreamedList(Producer produce) : produce_(std::move(produce)) {}

    const XmlStreamedList* Streamed() const override { return this; }
    bool Produce(XmlElementSink& sink) const { return produce_(sink); }

private:
    Producer produce_;
};
