#include "platform/core/XmlElementSink.h"

#include "platform/core/DecimalText.h"

void XmlElementSink::AttributeUInt(const wchar_t* name, UINT value) {
    wchar_t buffer[qx::core::kDecimalTextSize];
    Attribute(name, qx::core::FormatDecimal(value, false, buffer));
}

void XmlElementSink::PutList(const XmlTree* list) {
    for (POSITION pos = list->GetHeadPos(); pos;) {
        const XmlTreeItem* item = list->GetNextItem(pos);
        Element(item->GetName());
        item->ForEachAttrib([this](const wchar_t* name, size_t, const wchar_t* value, size_t) {
            Attribute(name, value);
            return true;
        });
        if (item->GetBody()[0] != L'\0')
            Body(item->GetBody());
        if (const XmlTree* child = item->GetChild()) {
            BeginList();
            PutList(child);
            EndList();
        }
    }
}

void XmlTreeSink::Element(const wchar_t* name) {
    XmlTree* list = open_.empty() ? list_ : open_.back()->GetChild();
    current_ = list->AddItem(name);
}

void XmlTreeSink::Attribute(const wchar_t* name, const wchar_t* value) {
    current_->SetAttrib(name, value);
}

void XmlTreeSink::Body(const wchar_t* text) {
    current_->SetBody(text);
}

void XmlTreeSink::BeginList() {
    XmlTree* list = open_.empty() ? list_ : open_.back()->GetChild();
    list->AddSubTree(current_);
    open_.push_back(current_);
    current_ = nullptr;
}

void XmlTreeSink::EndList() {
    current_ = open_.back();
    open_.pop_back();
}
