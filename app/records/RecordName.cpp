#include "app/records/RecordName.h"

#include "app/records/RecordMemory.h"

#include <cwchar>
#include <utility>

RecordName::~RecordName()
{
    RecordMemory::Free(text_);
}

RecordName& RecordName::operator=(const RecordName& other)
{
    if (this != &other)
        Set(other.Get(), static_cast<size_t>(-1));
    return *this;
}

RecordName& RecordName::operator=(RecordName&& other) noexcept
{
    std::swap(text_, other.text_);
    return *this;
}

void RecordName::Set(const wchar_t* text, size_t maxLength)
{
    size_t length = 0;
    if (text != nullptr)
        while (length < maxLength && text[length] != L'\0')
            ++length;
    // The new text is made before the old one goes, which may be where it comes from.
    wchar_t* made = nullptr;
    if (length != 0)
    {
        made = static_cast<wchar_t*>(RecordMemory::Allocate((length + 1) * sizeof(wchar_t)));
        std::wmemcpy(made, text, length);
        made[length] = L'\0';
    }
    RecordMemory::Free(text_);
    text_ = made;
}
