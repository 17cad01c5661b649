// Writing a configuration tree as format-2 text. The text is made here directly, in UTF-8, in
// the layout the file has always had: the declaration, the root with the markers' namespace,
// every element on a line of its own indented by two spaces per level, attributes in the
// tree's order and then the markers, elements without content closed in their start tag.
//
// The tree is checked whole before the file is opened, so a tree that cannot be written leaves
// the file as it was (a streamed list is checked as its elements come, and the file goes when
// one cannot be written); the text then goes out through one buffer of fixed size, written to the
// file each time it fills: a buffer of the whole text would cost a fresh page of memory for
// every few thousand characters of a large tree.
#include "platform/core/TreeFile.h"

#include "platform/core/TreeFileFormat.h"
#include "platform/core/XmlElementSink.h"
#include "platform/core/XmlTree.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace qx::core::treefile;

namespace {

// ---- checking ----

bool IsWritableItem(const XmlTreeItem* item, int depth);

// The items of a list at the depth (1 for the top list). No item lies deeper than a tree file
// holds: the reader refuses such a file.
bool IsWritableList(const XmlTree* list, int depth) {
    POSITION pos = list->GetHeadPos();
    if (pos && depth > kMaxDepth)
        return false;
    while (pos)
        if (!IsWritableItem(list->GetNextItem(pos), depth))
            return false;
    return true;
}

bool IsWritableItem(const XmlTreeItem* item, int depth) {
    if (!IsWritableName(item->GetName()) || !IsWritableText(item->GetBody()))
        return false;
    const bool attribsWritable = item->ForEachAttrib([](const wchar_t* name, size_t, const wchar_t* value, size_t) {
        return IsWritableName(name) && IsWritableText(value);
    });
    if (!attribsWritable)
        return false;
    const XmlTree* child = item->GetChild();
    return !child || IsWritableList(child, depth + 1);
}

// ---- writing ----

// The file's bytes pass through this buffer. Small enough to be reused from the heap, large
// enough that the writes to the file are few.
constexpr size_t kBufferSize = 64 * 1024;
// The most bytes one UTF-16 unit becomes: "&quot;". A surrogate pair becomes 4.
constexpr size_t kMaxBytesPerUnit = 6;
// The units encoded between two checks for room in the buffer.
constexpr size_t kUnitsPerRun = kBufferSize / kMaxBytesPerUnit - 1;

enum class Escape { Text, Attribute };

// The ASCII characters that go into the file as they are, in element text and in attribute
// values. The other characters below 0x20 never reach the writer: the tree has been checked.
struct PlainTable {
    bool text[0x80];
    bool attribute[0x80];
};

constexpr PlainTable MakePlainTable() {
    PlainTable table{};
    for (int c = 0; c < 0x80; ++c) {
        const bool markup = c == '&' || c == '<' || c == '>';
        table.text[c] = !markup;
        table.attribute[c] = !markup && c != '"' && c != '\r' && c != '\n' && c != '\t';
    }
    return table;
}

constexpr PlainTable kPlain = MakePlainTable();

class TextWriter {
public:
    explicit TextWriter(HANDLE file) : file_(file), buffer_(new char[kBufferSize]) {}

    // Writes what is left in the buffer; false when any write to the file failed.
    bool Finish() {
        Flush();
        return ok_;
    }

    // The text cannot be written whole: the file goes.
    void Fail() { ok_ = false; }

    void Raw(const char* text, size_t length) {
        char* p = Room(length);
        std::memcpy(p, text, length);
        used_ += length;
    }
    template <size_t N>
    void Raw(const char (&text)[N]) {
        Raw(text, N - 1);
    }
    void Raw(char c) {
        *Room(1) = c;
        ++used_;
    }

    // UTF-16 to UTF-8 with the markup characters escaped; the text has been checked, so
    // surrogates come in pairs. Each run of units gets room for their longest form first, so
    // the characters are stored without a check each.
    void Put(const wchar_t* text, size_t length, Escape escape) {
        const bool* const plain = escape == Escape::Attribute ? kPlain.attribute : kPlain.text;
        size_t i = 0;
        while (i < length) {
            // A pair that starts at the run's last unit takes its second unit along: the room
            // of one unit holds the pair's four bytes.
            const size_t end = length - i > kUnitsPerRun ? i + kUnitsPerRun : length;
            char* const start = Room((end - i) * kMaxBytesPerUnit);
            char* p = start;
            for (; i < end; ++i) {
                const unsigned c = text[i];
                if (c < 0x80) {
                    if (plain[c]) {
                        *p++ = static_cast<char>(c);
                        continue;
                    }
                    p = PutEscaped(p, c);
                } else if (c < 0x800) {
                    *p++ = static_cast<char>(0xC0 | (c >> 6));
                    *p++ = static_cast<char>(0x80 | (c & 0x3F));
                } else if (IsHighSurrogate(static_cast<wchar_t>(c)) && i + 1 < length) {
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
            used_ += static_cast<size_t>(p - start);
        }
    }
    void Put(const wchar_t* text, Escape escape) { Put(text, wcslen(text), escape); }

    void Attribute(const wchar_t* name, size_t nameLength, const wchar_t* value, size_t valueLength) {
        Raw(' ');
        Put(name, nameLength, Escape::Text);
        Raw("=\"");
        Put(value, valueLength, Escape::Attribute);
        Raw('"');
    }
    void Attribute(const wchar_t* name, const wchar_t* value) {
        Attribute(name, wcslen(name), value, wcslen(value));
    }

    void Indent(int depth) {
        const size_t spaces = static_cast<size_t>(depth) * 2;
        char* p = Room(spaces + 1);
        *p = '\n';
        std::memset(p + 1, ' ', spaces);
        used_ += spaces + 1;
    }

    // The items of a list, one per line at the depth; the closing line one level less.
    void WriteList(const XmlTree* list, int depth) {
        POSITION pos = list->GetHeadPos();
        if (!pos)
            return;
        while (pos) {
            Indent(depth);
            WriteItem(list->GetNextItem(pos), depth);
        }
        Indent(depth - 1);
    }

    void WriteItem(const XmlTreeItem* item, int depth) {
        const wchar_t* name = item->GetName();
        const size_t nameLength = wcslen(name);
        Raw('<');
        Put(name, nameLength, Escape::Text);
        item->ForEachAttrib([this](const wchar_t* attribName, size_t attribNameLength, const wchar_t* value,
                                   size_t valueLength) {
            Attribute(attribName, attribNameLength, value, valueLength);
            return true;
        });
        const wchar_t* body = item->GetBody();
        const XmlTree* child = item->GetChild();
        const size_t bodyLength = wcslen(body);
        // Element text loses carriage returns to line-end normalisation; attribute values
        // keep them, so such a body goes into the marker as well.
        const bool bodyInMarker = child || wmemchr(body, L'\r', bodyLength) != nullptr;
        if (bodyLength && bodyInMarker) {
            const std::wstring marked = EscapeMarked(body);
            Attribute(L"qxt:body", 8, marked.data(), marked.size());
        }
        if (child) {
            if (const XmlStreamedList* streamed = child->Streamed()) {
                WriteStreamed(*streamed, name, nameLength, depth);
                return;
            }
            if (!child->GetHeadPos()) {
                Attribute(L"qxt:empty", 9, L"1", 1);
                Raw("/>");
                return;
            }
            Raw('>');
            WriteList(child, depth + 1);
        } else if (bodyLength && !bodyInMarker) {
            Raw('>');
            Put(body, bodyLength, Escape::Text);
        } else {
            Raw("/>");
            return;
        }
        Raw("</");
        Put(name, nameLength, Escape::Text);
        Raw('>');
    }

    // The element's start tag is written up to its attributes; its list comes from the
    // producer and the element is closed after it.
    void WriteStreamed(const XmlStreamedList& list, const wchar_t* name, size_t nameLength, int depth);

private:
    static bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

    static char* PutEscaped(char* p, unsigned c) {
        auto put = [&p](const char* s, size_t n) {
            std::memcpy(p, s, n);
            return p + n;
        };
        switch (c) {
        case '&': return put("&amp;", 5);
        case '<': return put("&lt;", 4);
        case '>': return put("&gt;", 4);
        case '"': return put("&quot;", 6);
        case '\r': return put("&#13;", 5);
        case '\n': return put("&#10;", 5);
        case '\t': return put("&#9;", 4);
        default: *p = static_cast<char>(c); return p + 1;
        }
    }

    // At least n bytes free at the returned place (n is never more than the buffer).
    char* Room(size_t n) {
        if (used_ + n > kBufferSize)
            Flush();
        return buffer_.get() + used_;
    }

    // After a failed write the rest of the text is made but not written: the file goes anyway.
    void Flush() {
        if (used_ && ok_) {
            DWORD written = 0;
            ok_ = ::WriteFile(file_, buffer_.get(), static_cast<DWORD>(used_), &written, nullptr) &&
                  written == used_;
        }
        used_ = 0;
    }

    HANDLE file_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    bool ok_ = true;
};

// The elements of a streamed list written as they come, each in the form WriteItem gives the
// same element held in a tree. An element's start tag is written at once; how it ends waits
// for its body, its list and the element after it.
class StreamSink final : public XmlElementSink {
public:
    // The list of the element named name, at the depth, whose start tag is written up to its
    // attributes.
    StreamSink(TextWriter& writer, const wchar_t* name, size_t nameLength, int depth) : writer_(writer) {
        open_.push_back({std::wstring(name, nameLength), depth, 0});
    }

    void Element(const wchar_t* name) override {
        if (failed_)
            return;
        EndCurrent();
        List& list = open_.back();
        if (list.depth + 1 > kMaxDepth || !IsWritableName(name))
            return Fail();
        if (list.elements++ == 0)
            writer_.Raw('>');
        writer_.Indent(list.depth + 1);
        writer_.Raw('<');
        current_.name = name;
        writer_.Put(current_.name.data(), current_.name.size(), Escape::Text);
        current_.body.clear();
        current_.open = true;
    }

    void Attribute(const wchar_t* name, const wchar_t* value) override {
        if (failed_)
            return;
        if (!current_.open || !IsWritableName(name) || !IsWritableText(value))
            return Fail();
        writer_.Attribute(name, value);
    }

    void Body(const wchar_t* text) override {
        if (failed_)
            return;
        if (!current_.open || !IsWritableText(text))
            return Fail();
        current_.body = text;
    }

    void BeginList() override {
        if (failed_)
            return;
        if (!current_.open)
            return Fail();
        // The body of an element with a list goes into the marker.
        if (!current_.body.empty()) {
            const std::wstring marked = EscapeMarked(current_.body);
            writer_.Attribute(L"qxt:body", 8, marked.data(), marked.size());
        }
        open_.push_back({std::move(current_.name), open_.back().depth + 1, 0});
        current_.open = false;
    }

    void EndList() override {
        if (failed_)
            return;
        if (open_.size() < 2)
            return Fail();
        CloseList();
    }

    // Closes the element the sink was made for; false when the list could not be written.
    bool Finish() {
        if (failed_)
            return false;
        if (open_.size() != 1)
            return Fail(), false;
        CloseList();
        return true;
    }

private:
    struct List {
        std::wstring name;  // of the element the list belongs to
        int depth;          // of that element
        size_t elements;
    };
    struct Current {
        std::wstring name;
        std::wstring body;
        bool open = false;
    };

    void Fail() {
        failed_ = true;
        writer_.Fail();
    }

    // The current element ends without a list.
    void EndCurrent() {
        if (!current_.open)
            return;
        current_.open = false;
        const std::wstring& body = current_.body;
        if (body.empty()) {
            writer_.Raw("/>");
        } else if (body.find(L'\r') != std::wstring::npos) {
            const std::wstring marked = EscapeMarked(body);
            writer_.Attribute(L"qxt:body", 8, marked.data(), marked.size());
            writer_.Raw("/>");
        } else {
            writer_.Raw('>');
            writer_.Put(body.data(), body.size(), Escape::Text);
            Close(current_.name);
        }
    }

    // The innermost open list ends, and with it its element.
    void CloseList() {
        EndCurrent();
        List list = std::move(open_.back());
        open_.pop_back();
        if (list.elements == 0) {
            writer_.Attribute(L"qxt:empty", 9, L"1", 1);
            writer_.Raw("/>");
        } else {
            writer_.Indent(list.depth);
            Close(list.name);
        }
    }

    void Close(const std::wstring& name) {
        writer_.Raw("</");
        writer_.Put(name.data(), name.size(), Escape::Text);
        writer_.Raw('>');
    }

    TextWriter& writer_;
    std::vector<List> open_;
    Current current_;
    bool failed_ = false;
};

void TextWriter::WriteStreamed(const XmlStreamedList& list, const wchar_t* name, size_t nameLength, int depth) {
    StreamSink sink(*this, name, nameLength, depth);
    bool produced = false;
    try {
        produced = list.Produce(sink);
    } catch (...) {
    }
    if (!sink.Finish() || !produced)
        Fail();
}

void WriteDocument(TextWriter& writer, const XmlTree* tree) {
    writer.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<");
    writer.Put(kRootName, Escape::Text);
    writer.Attribute(kFormatAttrib, L"2");
    const std::wstring nsName = std::wstring(L"xmlns:") + kMarkerPrefix;
    writer.Attribute(nsName.c_str(), kMarkerNamespace);
    if (!tree->GetHeadPos()) {
        writer.Raw("/>\n");
        return;
    }
    writer.Raw('>');
    writer.WriteList(tree, 1);
    writer.Raw("</");
    writer.Put(kRootName, Escape::Text);
    writer.Raw(">\n");
}

} // namespace

BOOL WriteTreeToFile(XmlTree* tree, const wchar_t* path, int format) {
    if (!tree || !path || format != 2 || !IsWritableList(tree, 1))
        return FALSE;
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    bool ok;
    {
        TextWriter writer(file);
        WriteDocument(writer, tree);
        ok = writer.Finish();
    }
    const bool closed = ::CloseHandle(file) != FALSE;
    // A file that could not be written whole is removed.
    if (!ok || !closed) {
        ::DeleteFileW(path);
        return FALSE;
    }
    return TRUE;
}
