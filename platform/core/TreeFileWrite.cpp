// Writing a configuration tree as format-2 text. The text is made here directly, in UTF-8, in
// the layout the file has always had: the declaration, the root with the markers' namespace,
// every element on a line of its own indented by two spaces per level, attributes in the
// tree's order and then the markers, elements without content closed in their start tag.
#include "platform/core/TreeFile.h"

#include "platform/core/TreeFileFormat.h"
#include "platform/core/XmlTree.h"

#include <cstring>
#include <string>

using namespace qx::core::treefile;

namespace {

enum class Escape { Text, Attribute };

class TextWriter {
public:
    std::string& Out() { return out_; }

    void Raw(const char* text) { out_ += text; }

    // UTF-16 to UTF-8 with the markup characters escaped; the text has been checked, so
    // surrogates come in pairs. Room for the longest form of every character is made first,
    // so the characters are stored without a check each.
    void Put(const wchar_t* text, size_t length, Escape escape) {
        const size_t start = out_.size();
        out_.resize(start + length * 6);
        char* const base = out_.data();
        char* p = base + start;
        auto put = [&p](const char* s, size_t n) {
            std::memcpy(p, s, n);
            p += n;
        };
        for (size_t i = 0; i < length; ++i) {
            const unsigned c = text[i];
            if (c < 0x80) {
                switch (c) {
                case '&': put("&amp;", 5); continue;
                case '<': put("&lt;", 4); continue;
                case '>': put("&gt;", 4); continue;
                default: break;
                }
                if (escape == Escape::Attribute) {
                    switch (c) {
                    case '"': put("&quot;", 6); continue;
                    case '\r': put("&#13;", 5); continue;
                    case '\n': put("&#10;", 5); continue;
                    case '\t': put("&#9;", 4); continue;
                    default: break;
                    }
                }
                *p++ = static_cast<char>(c);
            } else if (c < 0x800) {
                *p++ = static_cast<char>(0xC0 | (c >> 6));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length) {
                const unsigned code = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
                *p++ = static_cast<char>(0xF0 | (code >> 18));
                *p++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (code & 0x3F));
            } else {
                *p++ = static_cast<char>(0xE0 | (c >> 12));
                *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        out_.resize(static_cast<size_t>(p - base));
    }
    void Put(const wchar_t* text, Escape escape) { Put(text, wcslen(text), escape); }
    void Put(const std::wstring& text, Escape escape) { Put(text.data(), text.size(), escape); }

    void Attribute(const wchar_t* name, const wchar_t* value, size_t length) {
        out_ += ' ';
        Put(name, Escape::Text);
        out_ += "=\"";
        Put(value, length, Escape::Attribute);
        out_ += '"';
    }

    void Indent(int depth) {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }

    // The items of a list, one per line at the depth; the closing line one level less.
    bool WriteList(const XmlTree* list, int depth) {
        if (depth > kMaxDepth + 1)
            return false;
        POSITION pos = list->GetHeadPos();
        if (!pos)
            return true;
        while (pos) {
            Indent(depth);
            if (!WriteItem(list->GetNextItem(pos), depth))
                return false;
        }
        Indent(depth - 1);
        return true;
    }

    bool WriteItem(const XmlTreeItem* item, int depth) {
        const wchar_t* name = item->GetName();
        if (!IsWritableName(name))
            return false;
        out_ += '<';
        Put(name, Escape::Text);
        const int count = item->GetAttribCount();
        for (int i = 0; i < count; ++i) {
            const wchar_t* attribName = item->GetAttribName(i);
            const wchar_t* value = item->GetAttribValue(i);
            if (!IsWritableName(attribName) || !IsWritableText(value))
                return false;
            Attribute(attribName, value, wcslen(value));
        }
        const wchar_t* body = item->GetBody();
        if (!IsWritableText(body))
            return false;
        const XmlTree* child = item->GetChild();
        const size_t bodyLength = wcslen(body);
        // Element text loses carriage returns to line-end normalisation; attribute values
        // keep them, so such a body goes into the marker as well.
        const bool bodyInMarker = child || wcschr(body, L'\r') != nullptr;
        if (bodyLength && bodyInMarker) {
            const std::wstring marked = EscapeMarked(body);
            Attribute(L"qxt:body", marked.data(), marked.size());
        }
        if (child) {
            if (depth + 1 > kMaxDepth + 1)
                return false;  // even an empty list counts as a level
            if (!child->GetHeadPos()) {
                Attribute(L"qxt:empty", L"1", 1);
                out_ += "/>";
                return true;
            }
            out_ += '>';
            if (!WriteList(child, depth + 1))
                return false;
        } else if (bodyLength && !bodyInMarker) {
            out_ += '>';
            Put(body, bodyLength, Escape::Text);
        } else {
            out_ += "/>";
            return true;
        }
        out_ += "</";
        Put(name, Escape::Text);
        out_ += '>';
        return true;
    }

private:
    std::string out_;
};

// The whole text in one write; a file that could not be written whole is removed.
bool WriteWholeFile(const wchar_t* path, const std::string& text) {
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = text.size() <= MAXDWORD &&
                    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    const bool closed = ::CloseHandle(file) != FALSE;
    if (!ok || !closed) {
        ::DeleteFileW(path);
        return false;
    }
    return true;
}

} // namespace

BOOL WriteTreeToFile(XmlTree* tree, const wchar_t* path, int format) {
    if (!tree || !path || format != 2)
        return FALSE;
    TextWriter writer;
    writer.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<");
    writer.Put(kRootName, Escape::Text);
    writer.Attribute(kFormatAttrib, L"2", 1);
    const std::wstring nsName = std::wstring(L"xmlns:") + kMarkerPrefix;
    writer.Attribute(nsName.c_str(), kMarkerNamespace, wcslen(kMarkerNamespace));
    if (!tree->GetHeadPos()) {
        writer.Raw("/>\n");
    } else {
        writer.Raw(">");
        if (!writer.WriteList(tree, 1))
            return FALSE;
        writer.Raw("</");
        writer.Put(kRootName, Escape::Text);
        writer.Raw(">\n");
    }
    return WriteWholeFile(path, writer.Out()) ? TRUE : FALSE;
}
