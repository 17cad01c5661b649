// Reserved: a byte buffer that zeroes what it held whenever it lets it go, for data that may be
// secret. In archives it is stored as a 32-bit count followed by the bytes.
#pragma once

#include <windows.h>

#include <cstddef>

class Reserved {
public:
    Reserved() = default;
    ~Reserved() { Reset(); }
    Reserved(const Reserved& other);
    Reserved& operator=(const Reserved& other);

    // Zeroes and frees the buffer.
    void Reset();
    // A zero-filled buffer of size bytes in place of the old one; FALSE when it cannot be had.
    BOOL Alloc(size_t size);
    // Copies size bytes into a new buffer of that size.
    BOOL Assign(const void* data, size_t size);

    size_t size() const { return size_; }
    BYTE* data() { return data_; }
    const BYTE* data() const { return data_; }
    bool empty() const { return size_ == 0; }

private:
    BYTE* data_ = nullptr;
    size_t size_ = 0;
};
