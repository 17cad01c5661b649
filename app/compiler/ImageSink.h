// The cursors every counted part of the image is built through. One builder runs twice, first
// without a buffer (the sink only counts), then with a buffer of the counted size; the sink
// never writes past the capacity it was given and remembers when it was asked to, so a
// builder that counts and writes differently is caught instead of overrunning memory.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstring>

class WordSink
{
public:
    WordSink() = default;
    WordSink(WORD* out, size_t capacity) : out_(out), capacity_(out ? capacity : 0) {}

    void Put(WORD word)
    {
        if (out_ != nullptr)
        {
            if (pos_ < capacity_)
                out_[pos_] = word;
            else
                overrun_ = true;
        }
        ++pos_;
    }
    // The text's characters and a terminating 0 word.
    void PutText(const wchar_t* text, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            Put(static_cast<WORD>(text[i]));
        Put(0);
    }
    // Room for words that someone else writes: the buffer there (null while counting, or when
    // they would not fit), and the cursor moved past them.
    WORD* Reserve(size_t words)
    {
        WORD* at = nullptr;
        if (out_ != nullptr)
        {
            if (pos_ <= capacity_ && words <= capacity_ - pos_)
                at = out_ + pos_;
            else
                overrun_ = true;
        }
        pos_ += words;
        return at;
    }
    bool Writing() const { return out_ != nullptr; }
    size_t Pos() const { return pos_; }
    bool Overrun() const { return overrun_; }

private:
    WORD* out_ = nullptr;
    size_t capacity_ = 0;
    size_t pos_ = 0;
    bool overrun_ = false;
};

class ByteSink
{
public:
    ByteSink(BYTE* out, size_t capacity) : out_(out), capacity_(out ? capacity : 0) {}

    void PutBytes(const void* data, size_t size)
    {
        if (out_ != nullptr)
        {
            if (pos_ <= capacity_ && size <= capacity_ - pos_)
                std::memcpy(out_ + pos_, data, size);
            else
                overrun_ = true;
        }
        pos_ += size;
    }
    void PutU16(WORD value)
    {
        const BYTE bytes[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
        PutBytes(bytes, sizeof bytes);
    }
    void PutU32(UINT value)
    {
        const BYTE bytes[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                               static_cast<BYTE>(value >> 24)};
        PutBytes(bytes, sizeof bytes);
    }
    // Zero bytes up to the position; the buffer is zero-filled, so only the cursor moves.
    void PadTo(size_t position)
    {
        if (position <= pos_)
            return;
        if (out_ != nullptr && position > capacity_)
            overrun_ = true;
        pos_ = position;
    }
    bool Writing() const { return out_ != nullptr; }
    size_t Pos() const { return pos_; }
    bool Overrun() const { return overrun_; }

private:
    BYTE* out_ = nullptr;
    size_t capacity_ = 0;
    size_t pos_ = 0;
    bool overrun_ = false;
};
