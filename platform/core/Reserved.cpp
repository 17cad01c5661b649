#include "platform/core/Reserved.h"

#include <cstring>
#include <new>

Reserved::Reserved(const Reserved& other) {
    Assign(other.data_, other.size_);
}

Reserved& Reserved::operator=(const Reserved& other) {
    if (this != &other)
        Assign(other.data_, other.size_);
    return *this;
}

void Reserved::Reset() {
    if (data_) {
        ::SecureZeroMemory(data_, size_);
        delete[] data_;
    }
    data_ = nullptr;
    size_ = 0;
}

BOOL Reserved::Alloc(size_t size) {
    Reset();
    if (size == 0)
        return TRUE;
    data_ = new (std::nothrow) BYTE[size];
    if (!data_)
        return FALSE;
    memset(data_, 0, size);
    size_ = size;
    return TRUE;
}

BOOL Reserved::Assign(const void* data, size_t size) {
    if (!Alloc(size))
        return FALSE;
    if (size)
        memcpy(data_, data, size);
    return TRUE;
}
