#include "platform/core/TreeFile.h"

#include "platform/core/Msxml6.h"
#include "platform/core/TreeFileFormat.h"
#include "platform/core/XmlPrefixScope.h"
#include "platform/core/XmlTree.h"

#include <msxml2.h>
#include <oleauto.h>

#include <cwchar>
#include <string>

using namespace qx::core::treefile;

namespace {

using qx::core::msxml6::kClsidDomDocument60;
using qx::core::msxml6::kIidDomDocument2;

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
    void swap(Com& other) {
        T* held = p_;
        p_ = other.p_;
        other.p_ = held;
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
    // The text up to its first zero; a parsed document's texts hold none.
    const wchar_t* c_str() const { return b_ ? b_ : L""; }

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
    const wchar_t* c_str() const { return v_.vt == VT_BSTR && v_.bstrVal ? v_.bstrVal : L""; }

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
    // parser knows the property; the reader refuses a document type of its own accord as well).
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

// ---- reading ----
//
// The file is parsed whole into a document, which is then walked. The streaming reader that
// Wine ships faults inside its own parse on some namespace declarations (a long value with
// many colons), before any handler is called: a file from outside must never meet it.

bool IsWhitespace(const wchar_t* text) {
    return text[wcsspn(text, L" \t\r\n")] == L'\0';
}

// A document type brings entity definitions and attribute defaults: a file with one says one
// thing and would be read as another. Refused whatever the parser made of it, whether it kept
// the declaration as the document's type or only as a node among the document's children.
bool HasDocumentType(IXMLDOMDocument2* doc) {
    Com<IXMLDOMDocumentType> doctype;
    if (FAILED(doc->get_doctype(doctype.put())) || doctype)
        return true;
    Com<IXMLDOMNode> node;
    doc->get_firstChild(node.put());
    while (node) {
        DOMNodeType type;
        if (FAILED(node->get_nodeType(&type)) || type == NODE_DOCUMENT_TYPE || type == NODE_ENTITY ||
            type == NODE_NOTATION)
            return true;
        Com<IXMLDOMNode> next;
        if (FAILED(node->get_nextSibling(next.put())))
            return true;
        node.swap(next);
    }
    return false;
}

// A prefix declared as bound to nothing, which no tree file holds (and XML does not allow):
// where a file uses a prefix it never declared, some parsers make up such a declaration for it
// and read the element as if it had no prefix.
bool DeclaresAnEmptyPrefix(IXMLDOMNode* attribute, const wchar_t* name) {
    if (wcsncmp(name, L"xmlns:", 6) != 0)
        return false;
    Variant value;
    return FAILED(attribute->get_nodeValue(value.put())) || !*value.c_str();
}

bool HasAnEmptyPrefix(IXMLDOMNode* node) {
    Com<IXMLDOMNamedNodeMap> attributes;
    if (FAILED(node->get_attributes(attributes.put())) || !attributes)
        return false;
    long count = 0;
    attributes->get_length(&count);
    for (long i = 0; i < count; ++i) {
        Com<IXMLDOMNode> attribute;
        if (FAILED(attributes->get_item(i, attribute.put())) || !attribute)
            return true;
        Bstr name;
        attribute->get_nodeName(name.put());
        if (DeclaresAnEmptyPrefix(attribute.get(), name.c_str()))
            return true;
    }
    return false;
}

// Children are walked by their next-sibling links: an index into a node list costs a walk
// from the start of the list in some parsers, which made wide lists quadratic.
class Reader {
public:
    // The top level: elements, whitespace between them, comments and processing instructions.
    bool ReadTopLevel(IXMLDOMNode* parent, XmlTree* list) {
        Com<IXMLDOMNode> node;
        parent->get_firstChild(node.put());
        while (node) {
            DOMNodeType type;
            node->get_nodeType(&type);
            if (type == NODE_ELEMENT) {
                if (!ReadElement(node.get(), list, 0))
                    return false;
            } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
                Variant value;
                node->get_nodeValue(value.put());
                if (!IsWhitespace(value.c_str()))
                    return false;  // text between elements: not a tree file
            }
            if (!Next(node))
                return false;
        }
        return true;
    }

private:
    static bool Next(Com<IXMLDOMNode>& node) {
        Com<IXMLDOMNode> next;
        if (FAILED(node->get_nextSibling(next.put())))
            return false;
        node.swap(next);
        return true;
    }

    bool ReadAttributes(IXMLDOMNode* node, XmlTreeItem* item, std::wstring& markedBody, bool& hasBodyMarker,
                        bool& emptyList) {
        Com<IXMLDOMNamedNodeMap> attributes;
        if (FAILED(node->get_attributes(attributes.put())) || !attributes)
            return true;
        long count = 0;
        attributes->get_length(&count);
        for (long i = 0; i < count; ++i) {
            Com<IXMLDOMNode> attribute;
            if (FAILED(attributes->get_item(i, attribute.put())) || !attribute)
                return false;
            Bstr attribName;
            attribute->get_nodeName(attribName.put());
            const wchar_t* n = attribName.c_str();
            if (wcsncmp(n, L"xmlns", 5) == 0) {
                if (DeclaresAnEmptyPrefix(attribute.get(), n))
                    return false;
                continue;  // a namespace declaration
            }
            Variant value;
            attribute->get_nodeValue(value.put());
            // An attribute without a prefix is in no namespace: only a prefixed one is asked.
            if (!wcschr(n, L':')) {
                item->SetAttrib(n, value.c_str());
                continue;
            }
            Bstr attribNs;
            attribute->get_namespaceURI(attribNs.put());
            if (wcscmp(attribNs.c_str(), kMarkerNamespace) != 0)
                return false;
            Bstr baseName;
            attribute->get_baseName(baseName.put());
            if (wcscmp(baseName.c_str(), L"body") == 0) {
                markedBody = UnescapeMarked(value.str());
                hasBodyMarker = true;
            } else if (wcscmp(baseName.c_str(), L"empty") == 0) {
                emptyList = true;
            }
        }
        return true;
    }

    // One element and, in the same walk over its children, its text and its child elements.
    bool ReadElement(IXMLDOMNode* node, XmlTree* list, int depth) {
        Bstr ns;
        node->get_namespaceURI(ns.put());
        if (*ns.c_str())
            return false;
        Bstr name;
        if (FAILED(node->get_nodeName(name.put())))
            return false;
        // A prefix that no declaration binds leaves the element in no namespace for some
        // parsers: its name is still not a tree file's.
        if (wcschr(name.c_str(), L':'))
            return false;
        XmlTreeItem* item = list->AddItem(name.c_str(), nullptr);
        if (!item)
            return false;

        std::wstring markedBody;
        bool hasBodyMarker = false, emptyList = false;
        if (!ReadAttributes(node, item, markedBody, hasBodyMarker, emptyList))
            return false;

        XmlTree* child = nullptr;
        bool textBetweenElements = false;
        std::wstring text;
        Com<IXMLDOMNode> childNode;
        node->get_firstChild(childNode.put());
        while (childNode) {
            DOMNodeType type;
            childNode->get_nodeType(&type);
            if (type == NODE_ELEMENT) {
                if (!child) {
                    // Top-level elements are at depth 0: kMaxDepth levels in all.
                    if (depth + 1 >= kMaxDepth)
                        return false;
                    child = list->AddSubTree(item);
                    if (!child)
                        return false;
                }
                if (!ReadElement(childNode.get(), child, depth + 1))
                    return false;
            } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
                Variant value;
                childNode->get_nodeValue(value.put());
                const wchar_t* piece = value.c_str();
                textBetweenElements = textBetweenElements || !IsWhitespace(piece);
                if (!child)
                    text += piece;  // the body, unless child elements follow
            } else if (type == NODE_ENTITY_REFERENCE) {
                return false;
            }
            if (!Next(childNode))
                return false;
        }
        if (child && textBetweenElements)
            return false;  // text between elements: not a tree file
        if (hasBodyMarker)
            item->SetBody(markedBody.c_str());
        else if (!child)
            item->SetBody(text.c_str());
        if (!child && emptyList)
            return list->AddSubTree(item) != nullptr;
        return true;
    }
};

// The file's bytes in one array of exactly their size, which the parser reads in place.
SAFEARRAY* ReadFileBytes(const wchar_t* path) {
    HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    SAFEARRAY* bytes = nullptr;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x7FFFFFFF)
        bytes = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size.QuadPart));
    if (bytes) {
        void* data = nullptr;
        DWORD read = 0;
        const bool ok = SUCCEEDED(::SafeArrayAccessData(bytes, &data)) &&
                        ::ReadFile(file, data, static_cast<DWORD>(size.QuadPart), &read, nullptr) &&
                        read == static_cast<DWORD>(size.QuadPart);
        if (data)
            ::SafeArrayUnaccessData(bytes);
        if (!ok) {
            ::SafeArrayDestroy(bytes);
            bytes = nullptr;
        }
    }
    ::CloseHandle(file);
    return bytes;
}

// Some parsers read a prefix that nothing declares as no prefix at all (`<A p:x="1"/>` as
// `<A x="1"/>`), so the file's own text is looked at once the parse has taken it.
bool PrefixesBound(SAFEARRAY* bytes) {
    void* data = nullptr;
    if (FAILED(::SafeArrayAccessData(bytes, &data)))
        return false;
    const bool bound = qx::core::xmlprefix::AllPrefixesBound(data, bytes->rgsabound[0].cElements);
    ::SafeArrayUnaccessData(bytes);
    return bound;
}

} // namespace

BOOL ReadTreeFromFile(XmlTree* tree, const wchar_t* path) {
    if (!tree || !path)
        return FALSE;
    tree->Clear();
    Variant source;
    SAFEARRAY* bytes = ReadFileBytes(path);
    if (!bytes)
        return FALSE;
    source.put()->vt = VT_ARRAY | VT_UI1;
    source.get().parray = bytes;  // freed with the variant
    ComScope com;
    Com<IXMLDOMDocument2> doc;
    if (!MakeDocument(doc))
        return FALSE;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (FAILED(doc->load(source.get(), &loaded)) || loaded != VARIANT_TRUE)
        return FALSE;
    if (HasDocumentType(doc.get()) || !PrefixesBound(bytes))
        return FALSE;
    Com<IXMLDOMElement> root;
    if (FAILED(doc->get_documentElement(root.put())) || !root)
        return FALSE;
    Bstr rootName;
    root->get_nodeName(rootName.put());
    Bstr formatName(kFormatAttrib);
    Variant format;
    root->getAttribute(formatName.get(), format.put());
    bool ok = rootName.str() == kRootName && format.str() == L"2" && !HasAnEmptyPrefix(root.get()) &&
              Reader().ReadTopLevel(root.get(), tree);
    if (!ok)
        tree->Clear();  // never a partial tree
    return ok ? TRUE : FALSE;
}
