#include "views/filters/FilterRecords.h"

#include <cwchar>
#include "platform/util/Driver.h"
#include "platform/util/PathUtil.h"

namespace {

// The six lists of a record in the order they are written, and whether each holds programs.
struct RecordList {
    FilterField field;
    bool programs;
};
constexpr RecordList kRecordLists[] = {
    {kFieldExceptPrograms, true}, {kFieldApplyPrograms, true},  {kFieldExceptFolders, false},
    {kFieldApplyFolders, false},  {kFieldExceptFiles, false},   {kFieldApplyFiles, false},
};

}  // namespace

BOOL IsFilterTokenSeparator(wchar_t c)
{
    return c == L'\t' || c == L'\n' || c == L'\r' || c == L' ' || c == L',' || c == L';';
}

std::vector<std::wstring> SplitFilterTokens(const wchar_t* text)
{
    std::vector<std::wstring> tokens;
    if (text == nullptr)
        return tokens;
    const wchar_t* p = text;
    for (;;)
    {
        while (*p != L'\0' && IsFilterTokenSeparator(*p))
            ++p;
        if (*p == L'\0')
            break;
        const wchar_t* start = p;
        if (*p == L'"')
        {
            start = ++p;
            while (*p != L'\0' && *p != L'"')
                ++p;
            tokens.emplace_back(start, p);
            if (*p == L'"')
                ++p;
        }
        else
        {
            while (*p != L'\0' && !IsFilterTokenSeparator(*p))
                ++p;
            tokens.emplace_back(start, p);
        }
        if (tokens.back().empty())
            tokens.pop_back();
    }
    return tokens;
}

FilterRecordWriter::FilterRecordWriter(const MyDriverCore& driver, const ProgramDevicePaths& devicePaths)
    : driver_(driver), devicePaths_(devicePaths)
{
}

bool FilterRecordWriter::NormaliseToken(const std::wstring& token, bool programs, std::wstring* out)
{
    // A longer name would have to be cut, and a cut path names another place: refused.
    if (token.size() > kMaxFilterTokenChars)
    {
        fault_ = FilterRecordFault::NameTooLong;
        faultToken_ = token;
        return false;
    }
    std::wstring text = token;
    if (programs)
    {
        switch (devicePaths_.Convert(token, &text))
        {
        case DevicePathFault::None:
            break;
        case DevicePathFault::NoSuchDrive:
            fault_ = FilterRecordFault::NoSuchDrive;
            faultToken_ = token;
            return false;
        case DevicePathFault::TooLong:
            fault_ = FilterRecordFault::DevicePathTooLong;
            faultToken_ = token;
            return false;
        }
    }
    StripBackSlash(text.data());
    text.resize(std::wcslen(text.c_str()));
    if (text.empty())
    {
        fault_ = FilterRecordFault::NothingLeft;
        faultToken_ = token;
        return false;
    }
    driver_.Uppercase(text.data());
    *out = std::move(text);
    return true;
}

size_t FilterRecordWriter::WriteTokens(const std::wstring& text, bool programs, WORD* out)
{
    size_t words = 0;
    for (const std::wstring& token : SplitFilterTokens(text.c_str()))
    {
        std::wstring name;
        if (!NormaliseToken(token, programs, &name))
            return 0;
        const size_t length = name.size() + 1;
        if (out != nullptr)
        {
            WORD* entry = out + words;
            entry[0] = static_cast<WORD>(length);
            std::wmemcpy(reinterpret_cast<wchar_t*>(entry + 1), name.c_str(), name.size());
            entry[length] = 0;
        }
        words += length + 1;
    }
    if (words != 0)
    {
        if (out != nullptr)
            out[words] = 0;
        ++words;
    }
    if (words > kMaxImageWords)
    {
        fault_ = FilterRecordFault::TooManyWords;
        return 0;
    }
    return words;
}

size_t FilterRecordWriter::WriteTokenList(const std::wstring& text, bool programs, WORD* out)
{
    const size_t words = WriteTokens(text, programs, nullptr);
    if (fault_ != FilterRecordFault::None)
        return 0;
    if (out != nullptr)
    {
        out[0] = static_cast<WORD>(words);
        if (words != 0)
            WriteTokens(text, programs, out + 1);
    }
    return words + 1;
}

size_t FilterRecordWriter::WriteRecord(const FilterRow& row, WORD* out)
{
    if (row.access == 0)
        return 0;
    size_t words = 0;
    for (const RecordList& list : kRecordLists)
    {
        words += WriteTokenList(row.fields[list.field], list.programs, out != nullptr ? out + words : nullptr);
        if (fault_ != FilterRecordFault::None)
        {
            faultRow_ = row.name;
            return 0;
        }
    }
    if (out != nullptr)
        out[words] = row.access;
    ++words;
    if (words > kMaxImageWords)
    {
        fault_ = FilterRecordFault::TooManyWords;
        faultRow_ = row.name;
        return 0;
    }
    return words;
}

size_t FilterRecordWriter::WriteBlock(const std::vector<FilterRow>& rows, WORD* out)
{
    size_t total = 0;
    for (const FilterRow& row : rows)
    {
        const size_t length = WriteRecord(row, nullptr);
        if (fault_ != FilterRecordFault::None)
            return 0;
        if (length == 0)
            continue;
        if (out != nullptr)
        {
            out[total] = static_cast<WORD>(length);
            WriteRecord(row, out + total + 1);
        }
        total += length + 1;
        if (total >= kMaxImageWords)   // the end mark must still be counted
        {
            fault_ = FilterRecordFault::TooManyWords;
            faultRow_ = row.name;
            return 0;
        }
    }
    if (total != 0)
    {
        if (out != nullptr)
            out[total] = 0;
        ++total;
    }
    return total;
}
