#include "platform/core/XmlPrefixScope.h"

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qx::core::xmlprefix {

namespace {

// What a read past the end gives: no markup character equals it.
constexpr char32_t kPastEnd = 0xFFFFFFFF;

// The file's code units, `Width` bytes each in the given byte order.
template <int Width, bool BigEndian>
class Units {
public:
    Units(const unsigned char* data, size_t size) : data_(data), count_(size / Width) {}
    size_t size() const { return count_; }
    char32_t operator[](size_t i) const {
        if (i >= count_)
            return kPastEnd;
        const unsigned char* p = data_ + i * Width;
        char32_t unit = 0;
        for (int b = 0; b < Width; ++b)
            unit |= static_cast<char32_t>(p[BigEndian ? Width - 1 - b : b]) << (8 * b);
        return unit;
    }

private:
    const unsigned char* data_;
    size_t count_;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

// Where a name in a tag ends; every other character is taken as part of it.
bool EndsName(char32_t c) {
    return IsSpace(c) || c == U'=' || c == U'/' || c == U'>' || c == U'<' || c == kPastEnd;
}

// One walk over the text. Each declared prefix has a stack of bindings (whether bound to a
// value), one entry per open element that declares it; an element's end takes its entries off.
template <typename Text>
class Walk {
public:
    explicit Walk(const Text& text) : text_(text) {}

    bool Run() {
        const size_t n = text_.size();
        while (i_ < n) {
            if (text_[i_] != U'<') {
                ++i_;  // text, and references in it
                continue;
            }
            ++i_;
            bool ok;
            if (Match("!--"))
                ok = SkipPast("-->");
            else if (Match("![CDATA["))
                ok = SkipPast("]]>");
            else if (Match("?"))
                ok = SkipPast("?>");
            else if (Match("/"))
                ok = EndTag();
            else if (text_[i_] == U'!')
                ok = false;  // a document type: not followed here
            else
                ok = StartTag();
            if (!ok)
                return false;
        }
        return open_.empty();
    }

private:
    // Steps over `ascii` when the text goes on with it.
    bool Match(const char* ascii) {
        size_t k = 0;
        for (; ascii[k]; ++k) {
            if (text_[i_ + k] != static_cast<char32_t>(ascii[k]))
                return false;
        }
        i_ += k;
        return true;
    }

    bool SkipPast(const char* ascii) {
        const size_t n = text_.size();
        while (i_ < n) {
            if (Match(ascii))
                return true;
            ++i_;
        }
        return false;
    }

    void SkipSpace() {
        while (IsSpace(text_[i_]))
            ++i_;
    }

    // The name starting here; empty when there is none.
    std::pair<size_t, size_t> Name() {
        const size_t start = i_;
        while (!EndsName(text_[i_]))
            ++i_;
        return {start, i_};
    }

    bool Equals(size_t start, size_t end, const char* ascii) const {
        size_t k = 0;
        for (; ascii[k]; ++k) {
            if (start + k >= end || text_[start + k] != static_cast<char32_t>(ascii[k]))
                return false;
        }
        return start + k == end;
    }

    std::u32string Key(size_t start, size_t end) const {
        std::u32string key;
        key.reserve(end - start);
        for (size_t k = start; k < end; ++k)
            key += text_[k];
        return key;
    }

    // A name without a prefix is always fine; `xml` is bound by XML itself, `xmlns` is never a
    // name's prefix, and any other prefix needs a declaration in scope that binds it to a value.
    bool PrefixBound(std::pair<size_t, size_t> name) {
        size_t colon = name.first;
        while (colon < name.second && text_[colon] != U':')
            ++colon;
        if (colon == name.second)
            return true;
        if (Equals(name.first, colon, "xml"))
            return true;
        if (Equals(name.first, colon, "xmlns"))
            return false;
        const auto found = bindings_.find(Key(name.first, colon));
        return found != bindings_.end() && !found->second.empty() && found->second.back();
    }

    bool StartTag() {
        const std::pair<size_t, size_t> element = Name();
        if (element.first == element.second)
            return false;
        used_.clear();
        pending_.clear();
        bool empty = false;
        for (;;) {
            SkipSpace();
            const char32_t c = text_[i_];
            if (c == U'>') {
                ++i_;
                break;
            }
            if (c == U'/') {
                ++i_;
                if (text_[i_] != U'>')
                    return false;
                ++i_;
                empty = true;
                break;
            }
            const std::pair<size_t, size_t> attribute = Name();
            if (attribute.first == attribute.second)
                return false;
            SkipSpace();
            if (text_[i_] != U'=')
                return false;
            ++i_;
            SkipSpace();
            const char32_t quote = text_[i_];
            if (quote != U'"' && quote != U'\'')
                return false;
            const size_t valueStart = ++i_;
            while (i_ < text_.size() && text_[i_] != quote)
                ++i_;
            if (i_ >= text_.size())
                return false;
            const bool hasValue = i_ > valueStart;
            ++i_;
            if (Equals(attribute.first, attribute.second, "xmlns"))
                continue;  // the default namespace
            if (attribute.second - attribute.first > 6 && Equals(attribute.first, attribute.first + 6, "xmlns:"))
                pending_.emplace_back(Key(attribute.first + 6, attribute.second), hasValue);
            else
                used_.push_back(attribute);
        }

        // The element's own declarations hold for all its names, wherever in the tag they stand.
        open_.push_back(declared_.size());
        for (auto& declaration : pending_) {
            std::vector<bool>& stack = bindings_[std::move(declaration.first)];
            stack.push_back(declaration.second);
            declared_.push_back(&stack);
        }
        if (!PrefixBound(element))
            return false;
        for (const auto& attribute : used_) {
            if (!PrefixBound(attribute))
                return false;
        }
        if (empty)
            Close();
        return true;
    }

    bool EndTag() {
        if (open_.empty())
            return false;
        Close();
        return SkipPast(">");
    }

    void Close() {
        for (size_t k = open_.back(); k < declared_.size(); ++k)
            declared_[k]->pop_back();
        declared_.resize(open_.back());
        open_.pop_back();
    }

    const Text& text_;
    size_t i_ = 0;
    // Map entries stay where they are as the map grows, so the stacks can be held by address.
    std::unordered_map<std::u32string, std::vector<bool>> bindings_;
    std::vector<std::vector<bool>*> declared_;  // in the order the open elements declared them
    std::vector<size_t> open_;                  // per open element: where its declarations start
    // The tag being read: its prefixed names and its declarations.
    std::vector<std::pair<size_t, size_t>> used_;
    std::vector<std::pair<std::u32string, bool>> pending_;
};

template <int Width, bool BigEndian>
bool WalkUnits(const unsigned char* data, size_t size) {
    const Units<Width, BigEndian> text(data, size);
    return Walk<Units<Width, BigEndian>>(text).Run();
}

bool Starts(const unsigned char* data, size_t size, std::initializer_list<unsigned char> bytes) {
    if (size < bytes.size())
        return false;
    size_t k = 0;
    for (unsigned char b : bytes) {
        if (data[k++] != b)
            return false;
    }
    return true;
}

} // namespace

bool AllPrefixesBound(const void* bytes, size_t size) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    if (!data)
        return size == 0;
    // A byte-order mark, or else the file's first character, tells the form of its units.
    if (Starts(data, size, {0x00, 0x00, 0xFE, 0xFF}))
        return WalkUnits<4, true>(data + 4, size - 4);
    if (Starts(data, size, {0xFF, 0xFE, 0x00, 0x00}))
        return WalkUnits<4, false>(data + 4, size - 4);
    if (Starts(data, size, {0xFE, 0xFF}))
        return WalkUnits<2, true>(data + 2, size - 2);
    if (Starts(data, size, {0xFF, 0xFE}))
        return WalkUnits<2, false>(data + 2, size - 2);
    if (Starts(data, size, {0xEF, 0xBB, 0xBF}))
        return WalkUnits<1, false>(data + 3, size - 3);
    // Without a mark: XML text holds no zero character, so zero bytes among the first four
    // can only be the high bytes of a wide first character.
    if (size >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] != 0)
        return WalkUnits<4, true>(data, size);
    if (size >= 4 && data[0] != 0 && data[1] == 0 && data[2] == 0 && data[3] == 0)
        return WalkUnits<4, false>(data, size);
    if (size >= 2 && data[0] == 0 && data[1] != 0)
        return WalkUnits<2, true>(data, size);
    if (size >= 2 && data[0] != 0 && data[1] == 0)
        return WalkUnits<2, false>(data, size);
    return WalkUnits<1, false>(data, size);
}

} // namespace qx::core::xmlprefix
