#include "platform/core/TreeFile.h"

#include "platform/core/Msxml6.h"
#include "platform/core/TreeFileFormat.h"
#include "platform/core/XmlTree.h"

#include <msxml2.h>
#include <oleauto.h>
#include <shlwapi.h>

#include <cwchar>
#include <string>
#include <vector>

using namespace qx::core::treefile;

namespace {

using qx::core::msxml6::kClsidSaxXmlReader60;
using qx::core::msxml6::kIidSaxContentHandler;
using qx::core::msxml6::kIidSaxLexicalHandler;
using qx::core::msxml6::kIidSaxXmlReader;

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

bool IsWhitespace(const wchar_t* text, int length) {
    for (int i = 0; i < length; ++i) {
        if (text[i] != L' ' && text[i] != L'\t' && text[i] != L'\r' && text[i] != L'\n')
            return false;
    }
    return true;
}

bool Equals(const wchar_t* text, int length, const wchar_t* expected) {
    return static_cast<size_t>(length) == wcslen(expected) && wmemcmp(text, expected, length) == 0;
}

// Reads a tree file as the parser goes through it: each element becomes an item the moment the
// parser meets it, and no document of the whole file is ever built. Any handler's refusal ends
// the parse, and the parse then fails.
//
// What is a tree file: the root "Tree" with Format="2"; below it elements in no namespace, each
// with its attributes, and either a body (its text) or child elements with only layout between
// them; the file's own markers in their namespace; comments and processing instructions
// anywhere. No document type (it would bring entity definitions), no deeper nesting than a
// tree file holds.
class TreeFileHandler : public ISAXContentHandler, public ISAXLexicalHandler {
public:
    explicit TreeFileHandler(XmlTree* tree) : tree_(tree) {}

    // The handler lives on the reader's caller's stack for one parse; nothing owns it.
    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kIidSaxContentHandler))
            *object = static_cast<ISAXContentHandler*>(this);
        else if (IsEqualIID(iid, kIidSaxLexicalHandler))
            *object = static_cast<ISAXLexicalHandler*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    // True once the whole root has been read as a tree file.
    bool Complete() const { return rootClosed_; }

    // ---- the content ----
    HRESULT WINAPI putDocumentLocator(ISAXLocator*) override { return S_OK; }
    HRESULT WINAPI startDocument() override { return S_OK; }
    HRESULT WINAPI endDocument() override { return S_OK; }
    HRESULT WINAPI startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    HRESULT WINAPI endPrefixMapping(const wchar_t*, int) override { return S_OK; }

    HRESULT WINAPI startElement(const wchar_t*, int uriLength, const wchar_t*, int, const wchar_t* qName,
                                int qNameLength, ISAXAttributes* attributes) override {
        if (!rootOpen_)
            return OpenRoot(qName, qNameLength, attributes);
        if (uriLength > 0)
            return Refuse();
        XmlTree* list = tree_;
        if (!open_.empty()) {
            Open& parent = open_.back();
            if (!parent.children) {
                // Top-level elements are at depth 0: kMaxDepth levels in all.
                if (open_.size() >= static_cast<size_t>(kMaxDepth))
                    return Refuse();
                parent.children = parent.list->AddSubTree(parent.item);
                if (!parent.children)
                    return Refuse();
            }
            list = parent.children;
        }
        name_.assign(qName, qNameLength);
        XmlTreeItem* item = list->AddItem(name_.c_str(), nullptr);
        if (!item)
            return Refuse();
        open_.push_back(Open{item, list});
        return ReadAttributes(attributes, open_.back());
    }

    HRESULT WINAPI endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override {
        if (open_.empty()) {
            rootClosed_ = true;
            return S_OK;
        }
        Open& element = open_.back();
        if (element.children && element.textBetweenElements)
            return Refuse();  // text between elements: not a tree file
        if (element.hasBodyMarker)
            element.item->SetBody(element.markedBody.c_str());
        else if (!element.children)
            element.item->SetBody(element.text.c_str());
        if (!element.children && element.emptyList && !element.list->AddSubTree(element.item))
            return Refuse();
        open_.pop_back();
        return S_OK;
    }

    HRESULT WINAPI characters(const wchar_t* text, int length) override {
        const bool layout = IsWhitespace(text, length);
        if (open_.empty())
            return layout ? S_OK : Refuse();  // text between the top-level elements
        Open& element = open_.back();
        element.textBetweenElements = element.textBetweenElements || !layout;
        if (!element.children)
            element.text.append(text, length);  // the body, unless child elements follow
        return S_OK;
    }
    // Without a document type (refused) nothing is ignorable: it is text like any other.
    HRESULT WINAPI ignorableWhitespace(const wchar_t* text, int length) override { return characters(text, length); }
    HRESULT WINAPI processingInstruction(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    HRESULT WINAPI skippedEntity(const wchar_t*, int) override { return Refuse(); }

    // ---- the lexical events ----
    HRESULT WINAPI startDTD(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override { return Refuse(); }
    HRESULT WINAPI endDTD() override { return S_OK; }
    HRESULT WINAPI startEntity(const wchar_t*, int) override { return Refuse(); }
    HRESULT WINAPI endEntity(const wchar_t*, int) override { return S_OK; }
    HRESULT WINAPI startCDATA() override { return S_OK; }
    HRESULT WINAPI endCDATA() override { return S_OK; }
    HRESULT WINAPI comment(const wchar_t*, int) override { return S_OK; }

private:
    // An element read up to its end tag.
    struct Open {
        XmlTreeItem* item;
        XmlTree* list;              // the list it is in
        XmlTree* children = nullptr;
        std::wstring text;
        std::wstring markedBody;
        bool textBetweenElements = false;
        bool hasBodyMarker = false;
        bool emptyList = false;
    };

    static HRESULT Refuse() { return E_FAIL; }

    HRESULT OpenRoot(const wchar_t* qName, int qNameLength, ISAXAttributes* attributes) {
        if (!Equals(qName, qNameLength, kRootName))
            return Refuse();
        const wchar_t* format = nullptr;
        int formatLength = 0;
        if (FAILED(attributes->getValueFromQName(kFormatAttrib, static_cast<int>(wcslen(kFormatAttrib)), &format,
                                                 &formatLength)) ||
            !Equals(format, formatLength, L"2"))
            return Refuse();
        rootOpen_ = true;
        return S_OK;
    }

    HRESULT ReadAttributes(ISAXAttributes* attributes, Open& element) {
        int count = 0;
        if (FAILED(attributes->getLength(&count)))
            return Refuse();
        for (int i = 0; i < count; ++i) {
            const wchar_t *uri, *localName, *qName, *value;
            int uriLength, localLength, qNameLength, valueLength;
            if (FAILED(attributes->getName(i, &uri, &uriLength, &localName, &localLength, &qName, &qNameLength)) ||
                FAILED(attributes->getValue(i, &value, &valueLength)))
                return Refuse();
            if (qNameLength >= 5 && wcsncmp(qName, L"xmlns", 5) == 0)
                continue;  // a namespace declaration
            name_.assign(qName, qNameLength);
            value_.assign(value, valueLength);
            // An attribute without a prefix is in no namespace: only a prefixed one is asked.
            if (name_.find(L':') == std::wstring::npos) {
                element.item->SetAttrib(name_.c_str(), value_.c_str());
                continue;
            }
            if (!Equals(uri, uriLength, kMarkerNamespace))
                return Refuse();
            if (Equals(localName, localLength, L"body")) {
                element.markedBody = UnescapeMarked(value_);
                element.hasBodyMarker = true;
            } else if (Equals(localName, localLength, L"empty")) {
                element.emptyList = true;
            }
        }
        return S_OK;
    }

    XmlTree* tree_;
    bool rootOpen_ = false;
    bool rootClosed_ = false;
    std::vector<Open> open_;  // the elements below the root from the top level down
    std::wstring name_, value_;  // kept between calls, so a name or value seldom allocates
};

} // namespace

BOOL ReadTreeFromFile(XmlTree* tree, const wchar_t* path) {
    if (!tree || !path)
        return FALSE;
    tree->Clear();
    ComScope com;
    // The parser reads the file as a stream. Given the whole file in memory instead, the
    // parser that Wine ships refuses a file whose last byte is the closing ">" of its root.
    Com<IStream> stream;
    if (FAILED(::SHCreateStreamOnFileEx(path, STGM_READ | STGM_SHARE_DENY_WRITE, FILE_ATTRIBUTE_NORMAL, FALSE,
                                        nullptr, stream.put())))
        return FALSE;
    // The handler outlives the reader, which holds it until its end.
    TreeFileHandler handler(tree);
    bool ok = false;
    {
        Com<ISAXXMLReader> reader;
        VARIANT lexical;
        ::VariantInit(&lexical);
        lexical.vt = VT_UNKNOWN;
        lexical.punkVal = static_cast<ISAXLexicalHandler*>(&handler);
        if (SUCCEEDED(::CoCreateInstance(kClsidSaxXmlReader60, nullptr, CLSCTX_INPROC_SERVER, kIidSaxXmlReader,
                                         reinterpret_cast<void**>(reader.put()))) &&
            SUCCEEDED(reader->putContentHandler(&handler)) &&
            SUCCEEDED(reader->putProperty(L"http://xml.org/sax/properties/lexical-handler", lexical))) {
            // Where the parser knows these, a document type and anything outside the file stay
            // out of the parse itself; the handler refuses a document type in any case.
            reader->putFeature(L"prohibit-dtd", VARIANT_TRUE);
            reader->putFeature(L"http://xml.org/sax/features/external-general-entities", VARIANT_FALSE);
            reader->putFeature(L"http://xml.org/sax/features/external-parameter-entities", VARIANT_FALSE);
            VARIANT source;
            ::VariantInit(&source);
            source.vt = VT_UNKNOWN;
            source.punkVal = stream.get();  // lent for the parse
            ok = SUCCEEDED(reader->parse(source)) && handler.Complete();
        }
    }
    if (!ok)
        tree->Clear();  // never a partial tree
    return ok ? TRUE : FALSE;
}
