#include "platform/core/TreeFile.h"

#include "platform/core/XmlTree.h"

#include <msxml2.h>
#include <oleauto.h>

#include <cwchar>
#include <string>

namespace {

// MSXML 6's document class (msxml2.h stops at earlier versions).
const CLSID kClsidDomDocument60 = {0x88d96a05, 0xf192, 0x11d4,
                                   {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};

// IXMLDOMDocument2, whose identifier the import libraries do not carry.
const IID kIidDomDocument2 = {0x2933bf95, 0x7b36, 0x11d2,
                              {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

constexpr wchar_t kRootName[] = L"Tree";
constexpr int kMaxDepth = kMaxTreeFileDepth;
constexpr wchar_t kFormatAttrib[] = L"Format";
// The file's own markers live in a namespace of their own, so they never meet an attribute of
// the tree: the body of an element that also has children, and an empty child list.
constexpr wchar_t kMarkerNamespace[] = L"urn:tavelor:quorvex:tree";
constexpr wchar_t kMarkerPrefix[] = L"qxt";
constexpr wchar_t kBodyMarker[] = L"qxt:body";
constexpr wchar_t kEmptyMarker[] = L"qxt:empty";

// A body kept in the marker attribute has its line breaks and tabs written as escapes: parsers
// turn those characters in attribute values into spaces unless the writer escaped them itself.
std::wstring EscapeMarked(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\r': out += L"\\r"; break;
        case L'\n': out += L"\\n"; break;
        case L'\t': out += L"\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::wstring UnescapeMarked(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const wchar_t next = text[++i];
        out += next == L'r' ? L'\r' : next == L'n' ? L'\n' : next == L't' ? L'\t' : next;
    }
    return out;
}

template <typename T>
class Com {
public:
    Com() = default;
    ~Com() {
        if (p_)
            p_->Release();
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    T** put() {
        if (p_) {
            p_->Release();
            p_ = nullptr;
        }
        return &p_;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* text) : b_(::SysAllocString(text ? text : L"")) {}
    explicit Bstr(const std::wstring& text)
        : b_(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~Bstr() { ::SysFreeString(b_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return b_; }
    BSTR* put() {
        ::SysFreeString(b_);
        b_ = nullptr;
        return &b_;
    }
    std::wstring str() const { return b_ ? std::wstring(b_, ::SysStringLen(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

class Variant {
public:
    Variant() { ::VariantInit(&v_); }
    explicit Variant(const wchar_t* text) {
        ::VariantInit(&v_);
        v_.vt = VT_BSTR;
        v_.bstrVal = ::SysAllocString(text ? text : L"");
    }
    explicit Variant(const std::wstring& text) {
        ::VariantInit(&v_);
        v_.vt = VT_BSTR;
        v_.bstrVal = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    explicit Variant(int n) {
        ::VariantInit(&v_);
        v_.vt = VT_I4;
        v_.lVal = n;
    }
    ~Variant() { ::VariantClear(&v_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    VARIANT& get() { return v_; }
    VARIANT* put() {
        ::VariantClear(&v_);
        return &v_;
    }
    std::wstring str() const {
        return v_.vt == VT_BSTR && v_.bstrVal ? std::wstring(v_.bstrVal, ::SysStringLen(v_.bstrVal))
                                              : std::wstring();
    }

private:
    VARIANT v_;
};

bool MakeDocument(Com<IXMLDOMDocument2>& doc) {
    if (FAILED(::CoCreateInstance(kClsidDomDocument60, nullptr, CLSCTX_INPROC_SERVER,
                                  kIidDomDocument2, reinterpret_cast<void**>(doc.put()))))
        return false;
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    doc->put_resolveExternals(VARIANT_FALSE);
    doc->put_preserveWhiteSpace(VARIANT_TRUE);
    // A tree file never has a document type; refusing one keeps entity tricks out (where the
    // parser knows the property; the reader checks for a document type as well).
    Bstr prohibitDtd(L"ProhibitDTD");
    VARIANT yes;
    ::VariantInit(&yes);
    yes.vt = VT_BOOL;
    yes.boolVal = VARIANT_TRUE;
    doc->setProperty(prohibitDtd.get(), yes);
    return true;
}

// COM stays initialised for the thread as long as the caller had it; a thread without COM gets
// it for the call.
class ComScope {
public:
    ComScope() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(hr_))
            ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT hr_;
};

// ---- writing ----

// Element and attribute names are XML names without a namespace prefix: a letter or '_' first,
// then letters, digits, '.', '-' and '_'. Letters beyond ASCII are taken as letters.
bool IsNameChar(wchar_t c, bool first) {
    if ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_')
        return true;
    if (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFE && c != 0xFFFF)
        return true;
    return !first && ((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == 0xB7);
}

bool IsWritableName(const wchar_t* name) {
    if (!name || !*name || wcsncmp(name, L"xmlns", 5) == 0)
        return false;
    for (const wchar_t* p = name; *p; ++p)
        if (!IsNameChar(*p, p == name))
            return false;
    return true;
}

// Texts made only of characters XML can carry: no control characters but tab and line breaks,
// no unpaired surrogates. Anything else would give a file that cannot be read back.
bool IsWritableText(const wchar_t* text) {
    for (const wchar_t* p = text; *p; ++p) {
        const wchar_t c = *p;
        if (c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (p[1] < 0xDC00 || p[1] > 0xDFFF)
                return false;
            ++p;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

class Writer {
public:
    explicit Writer(IXMLDOMDocument2* doc) : doc_(doc) {}

    bool Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
        Com<IXMLDOMNode> added;
        return SUCCEEDED(parent->appendChild(child, added.put()));
    }

    bool AppendText(IXMLDOMNode* parent, const std::wstring& text) {
        Com<IXMLDOMText> node;
        Bstr data(text);
        return SUCCEEDED(doc_->createTextNode(data.get(), node.put())) && node &&
               Append(parent, node.get());
    }

    bool AppendIndent(IXMLDOMNode* parent, int depth) {
        return AppendText(parent, L"\n" + std::wstring(static_cast<size_t>(depth) * 2, L' '));
    }

    bool SetMarker(IXMLDOMElement* element, const wchar_t* qualifiedName, const std::wstring& value) {
        Variant type(static_cast<int>(NODE_ATTRIBUTE));
        Bstr name(qualifiedName);
        Bstr ns(kMarkerNamespace);
        Com<IXMLDOMNode> node;
        if (FAILED(doc_->createNode(type.get(), name.get(), ns.get(), node.put())) || !node)
            return false;
        Variant text(value);
        if (FAILED(node->put_nodeValue(text.get())))
            return false;
        Com<IXMLDOMAttribute> attribute;
        if (FAILED(node->QueryInterface(IID_IXMLDOMAttribute,
                                        reinterpret_cast<void**>(attribute.put()))))
            return false;
        Com<IXMLDOMAttribute> replaced;
        return SUCCEEDED(element->setAttributeNode(attribute.get(), replaced.put()));
    }

    // The items of list are elements of level depth (the top list is level 1).
    bool WriteList(IXMLDOMNode* parent, const XmlTree* list, int depth) {
        POSITION pos = list->GetHeadPos();
        if (!pos)
            return true;
        if (depth > kMaxDepth)
            return false;
        while (pos) {
            if (!AppendIndent(parent, depth) || !WriteItem(parent, list->GetNextItem(pos), depth))
                return false;
        }
        return AppendIndent(parent, depth - 1);
    }

    bool WriteItem(IXMLDOMNode* parent, const XmlTreeItem* item, int depth) {
        if (!IsWritableName(item->GetName()))
            return false;
        Com<IXMLDOMElement> element;
        Bstr name(item->GetName());
        if (FAILED(doc_->createElement(name.get(), element.put())) || !element)
            return false;
        for (int i = 0; i < item->GetAttribCount(); ++i) {
            if (!IsWritableName(item->GetAttribName(i)) || !IsWritableText(item->GetAttribValue(i)))
                return false;
            Bstr attribName(item->GetAttribName(i));
            Variant value(item->GetAttribValue(i));
            if (FAILED(element->setAttribute(attribName.get(), value.get())))
                return false;
        }
        if (!IsWritableText(item->GetBody()))
            return false;
        const XmlTree* child = item->GetChild();
        const std::wstring body = item->GetBody();
        // Element text loses carriage returns to line-end normalisation; attribute values
        // keep them, so such a body goes into the marker as well.
        const bool bodyInMarker = child || body.find(L'\r') != std::wstring::npos;
        if (!body.empty() && bodyInMarker && !SetMarker(element.get(), kBodyMarker, EscapeMarked(body)))
            return false;
        if (child) {
            if (!child->GetHeadPos() && !SetMarker(element.get(), kEmptyMarker, L"1"))
                return false;
            if (!WriteList(element.get(), child, depth + 1))
                return false;
        } else if (!body.empty() && !bodyInMarker && !AppendText(element.get(), body)) {
            return false;
        }
        return Append(parent, element.get());
    }

private:
    IXMLDOMDocument2* doc_;
};

// ---- reading ----

bool IsWhitespace(const std::wstring& text) {
    return text.find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

class Reader {
public:
    // The elements under parent are of level depth + 1; called only for a parent with elements.
    bool ReadList(IXMLDOMNode* parent, XmlTree* list, int depth = 0) {
        if (depth >= kMaxDepth)
            return false;
        Com<IXMLDOMNodeList> nodes;
        if (FAILED(parent->get_childNodes(nodes.put())) || !nodes)
            return false;
        long count = 0;
        nodes->get_length(&count);
        for (long i = 0; i < count; ++i) {
            Com<IXMLDOMNode> node;
            if (FAILED(nodes->get_item(i, node.put())) || !node)
                return false;
            DOMNodeType type;
            node->get_nodeType(&type);
            if (type == NODE_ELEMENT) {
                if (!ReadElement(node.get(), list, depth))
                    return false;
            } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
                Variant value;
                node->get_nodeValue(value.put());
                if (!IsWhitespace(value.str()))
                    return false;  // text between elements: not a tree file
            }
            // Comments and processing instructions carry nothing of the tree.
        }
        return true;
    }

    bool ReadElement(IXMLDOMNode* node, XmlTree* list, int depth) {
        Bstr ns;
        node->get_namespaceURI(ns.put());
        if (!ns.str().empty())
            return false;
        Bstr name;
        if (FAILED(node->get_nodeName(name.put())))
            return false;
        XmlTreeItem* item = list->AddItem(name.str().c_str(), nullptr);
        if (!item)
            return false;

        std::wstring markedBody;
        bool hasBodyMarker = false, emptyList = false;
        Com<IXMLDOMNamedNodeMap> attributes;
        if (SUCCEEDED(node->get_attributes(attributes.put())) && attributes) {
            long count = 0;
            attributes->get_length(&count);
            for (long i = 0; i < count; ++i) {
                Com<IXMLDOMNode> attribute;
                if (FAILED(attributes->get_item(i, attribute.put())) || !attribute)
                    return false;
                Bstr attribName, attribNs;
                attribute->get_nodeName(attribName.put());
                attribute->get_namespaceURI(attribNs.put());
                Variant value;
                attribute->get_nodeValue(value.put());
                const std::wstring n = attribName.str();
                if (attribNs.str() == kMarkerNamespace) {
                    Bstr baseName;
                    attribute->get_baseName(baseName.put());
                    if (baseName.str() == L"body") {
                        markedBody = UnescapeMarked(value.str());
                        hasBodyMarker = true;
                    } else if (baseName.str() == L"empty") {
                        emptyList = true;
                    }
                    continue;
                }
                if (n.compare(0, 5, L"xmlns") == 0)
                    continue;  // a namespace declaration
                if (!attribNs.str().empty())
                    return false;
                item->SetAttrib(n.c_str(), value.str().c_str());
            }
        }

        Com<IXMLDOMNodeList> nodes;
        if (FAILED(node->get_childNodes(nodes.put())) || !nodes)
            return false;
        long count = 0;
        nodes->get_length(&count);
        bool hasElements = false;
        std::wstring text;
        for (long i = 0; i < count; ++i) {
            Com<IXMLDOMNode> childNode;
            if (FAILED(nodes->get_item(i, childNode.put())) || !childNode)
                return false;
            DOMNodeType type;
            childNode->get_nodeType(&type);
            if (type == NODE_ELEMENT) {
                hasElements = true;
            } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
                Variant value;
                childNode->get_nodeValue(value.put());
                text += value.str();
            } else if (type == NODE_ENTITY_REFERENCE) {
                return false;
            }
        }
        if (hasBodyMarker)
            item->SetBody(markedBody.c_str());
        else if (!hasElements)
            item->SetBody(text.c_str());
        if (hasElements || emptyList) {
            XmlTree* child = list->AddSubTree(item);
            return child && (!hasElements || ReadList(node, child, depth + 1));
        }
        return true;
    }
};

} // namespace

BOOL ReadTreeFromFile(XmlTree* tree, const wchar_t* path) {
    if (!tree || !path)
        return FALSE;
    tree->Clear();
    ComScope com;
    Com<IXMLDOMDocument2> doc;
    if (!MakeDocument(doc))
        return FALSE;
    Variant source(path);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(doc->load(source.get(), &loaded)) || loaded != VARIANT_TRUE)
        return FALSE;
    // A tree file never has a document type: one means entity definitions, refused outright.
    Com<IXMLDOMDocumentType> doctype;
    if (SUCCEEDED(doc->get_doctype(doctype.put())) && doctype)
        return FALSE;
    Com<IXMLDOMElement> root;
    if (FAILED(doc->get_documentElement(root.put())) || !root)
        return FALSE;
    Bstr rootName;
    root->get_nodeName(rootName.put());
    Bstr formatName(kFormatAttrib);
    Variant format;
    root->getAttribute(formatName.get(), format.put());
    bool ok = rootName.str() == kRootName && format.str() == L"2" && Reader().ReadList(root.get(), tree);
    if (!ok)
        tree->Clear();  // never a partial tree
    return ok ? TRUE : FALSE;
}

BOOL WriteTreeToFile(XmlTree* tree, const wchar_t* path, int format) {
    if (!tree || !path || format != 2)
        return FALSE;
    ComScope com;
    Com<IXMLDOMDocument2> doc;
    if (!MakeDocument(doc))
        return FALSE;
    Writer writer(doc.get());
    Com<IXMLDOMProcessingInstruction> declaration;
    Bstr target(L"xml"), data(L"version=\"1.0\" encoding=\"UTF-8\"");
    if (FAILED(doc->createProcessingInstruction(target.get(), data.get(), declaration.put())) ||
        !writer.Append(doc.get(), declaration.get()))
        return FALSE;
    Com<IXMLDOMElement> root;
    Bstr rootName(kRootName);
    if (FAILED(doc->createElement(rootName.get(), root.put())) || !root)
        return FALSE;
    Bstr formatName(kFormatAttrib);
    Variant formatValue(L"2");
    Bstr nsName(std::wstring(L"xmlns:") + kMarkerPrefix);
    Variant nsValue(kMarkerNamespace);
    if (FAILED(root->setAttribute(formatName.get(), formatValue.get())) ||
        FAILED(root->setAttribute(nsName.get(), nsValue.get())) ||
        !writer.WriteList(root.get(), tree, 1) || !writer.Append(doc.get(), root.get()))
        return FALSE;
    Variant destination(path);
    return SUCCEEDED(doc->save(destination.get())) ? TRUE : FALSE;
}
