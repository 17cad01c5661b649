#pragma once
#include <cstddef>

// A name held by a record in storage of its own length: an empty name holds no storage at all,
// and the text given is never null.
class RecordName
{
public:
    RecordName() = default;
    // Takes the first maxLength characters of text (null: empty).
    RecordName(const wchar_t* text, size_t maxLength) { Set(text, maxLength); }
    ~RecordName();
    RecordName(const RecordName& other) : RecordName(other.Get(), static_cast<size_t>(-1)) {}
    RecordName& operator=(const RecordName& other);
    RecordName(RecordName&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    RecordName& operator=(RecordName&& other) noexcept;

    const wchar_t* Get() const { return text_ != nullptr ? text_ : L""; }
    bool Empty() const { return text_ == nullptr; }
    // Replaces the name by the first maxLength characters of text (null: empty); the text may
    // be this name's own.
    void Set(const wchar_t* text, size_t maxLength);

private:
    wchar_t* text_ = nullptr;  // null while empty
};
