#include "views/filters/PredefinedFilters.h"

#include <future>
#include <iterator>
#include <utility>
#include "platform/core/PathServices.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"

namespace {

constexpr int kFirstField = 3;
constexpr int kProgramFilesFolder = 38;   // CSIDL_PROGRAM_FILES

// Longer placeholders first where one begins like another ("%hs" before "%h").
const wchar_t* const kPlaceholders[] = {L"%hs", L"%h", L"%w", L"%s", L"%pfs", L"%pf"};

const std::wstring& ValueOf(int placeholder, const FolderPlaceholders& values)
{
    switch (placeholder)
    {
    case 0: return values.programShort;
    case 1: return values.program;
    case 2: return values.windows;
    case 3: return values.system;
    case 4: return values.programFilesShort;
    default: return values.programFiles;
    }
}

// The text from begin to end with its placeholders replaced; sets hasValue when one was.
std::wstring ReplaceIn(const std::wstring& text, size_t begin, size_t end, const FolderPlaceholders& values,
                       bool* hasValue)
{
    std::wstring out;
    size_t pos = begin;
    while (pos < end)
    {
        int found = -1;
        if (text[pos] == L'%')
            for (int i = 0; i < static_cast<int>(std::size(kPlaceholders)) && found < 0; ++i)
                if (text.compare(pos, std::wcslen(kPlaceholders[i]), kPlaceholders[i]) == 0 &&
                    pos + std::wcslen(kPlaceholders[i]) <= end)
                    found = i;
        if (found < 0)
        {
            out += text[pos++];
            continue;
        }
        out += ValueOf(found, values);
        pos += std::wcslen(kPlaceholders[found]);
        *hasValue = true;
    }
    return out;
}

bool HoldsSeparator(const std::wstring& text)
{
    for (wchar_t c : text)
        if (IsFilterTokenSeparator(c) || c == L'"')
            return true;
    return false;
}

std::wstring FolderOf(std::wstring path, bool shortForm)
{
    wchar_t buffer[MAX_PATH] = {};
    if (path.size() >= MAX_PATH)
        return {};
    path.copy(buffer, path.size());
    ShortToLFN(buffer);
    if (shortForm)
        ConvertToShortPath(buffer, MAX_PATH);
    return buffer;
}

}  // namespace

FolderPlaceholders FolderPlaceholders::OfThisComputer(HINSTANCE program)
{
    FolderPlaceholders values;
    wchar_t buffer[MAX_PATH] = {};
    if (::GetWindowsDirectoryW(buffer, MAX_PATH) < MAX_PATH)
        values.windows = FolderOf(buffer, false);
    buffer[0] = L'\0';
    if (::GetSystemDirectoryW(buffer, MAX_PATH) < MAX_PATH)
        values.system = FolderOf(buffer, false);
    buffer[0] = L'\0';
    const DWORD length = ::GetModuleFileNameW(program, buffer, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
    {
        StripFileName(buffer);
        RemoveBackSlash(buffer);
        values.program = FolderOf(buffer, false);
        values.programShort = FolderOf(values.program, true);
    }
    if (GetSpecialFolderPath(nullptr, kProgramFilesFolder, buffer))
    {
        values.programFiles = buffer;
        values.programFilesShort = FolderOf(buffer, true);
    }
    return values;
}

namespace {

struct PreparedPlaceholders {
    HINSTANCE program = nullptr;
    std::future<FolderPlaceholders> values;
};

PreparedPlaceholders& Preparation()
{
    static PreparedPlaceholders prepared;
    return prepared;
}

}  // namespace

void FolderPlaceholders::Prepare(HINSTANCE program)
{
    PreparedPlaceholders& prepared = Preparation();
    if (prepared.values.valid())
        return;
    prepared.program = program;
    prepared.values = std::async(std::launch::async, [program] { return OfThisComputer(program); });
}

FolderPlaceholders FolderPlaceholders::Prepared(HINSTANCE program)
{
    PreparedPlaceholders& prepared = Preparation();
    if (prepared.values.valid() && prepared.program == program)
        return prepared.values.get();
    return OfThisComputer(program);
}

PredefinedFilter ParsePredefinedFilter(const std::wstring& definition)
{
    PredefinedFilter filter;
    size_t start = 0;
    for (int field = 0; start <= definition.size(); ++field)
    {
        const size_t tab = definition.find(L'\t', start);
        const std::wstring text =
            definition.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start);
        if (field == kFirstField)
            filter.name = text;
        else if (field > kFirstField && field <= kFirstField + kFilterFieldTotal)
            filter.fields[field - kFirstField - 1] = text;
        if (tab == std::wstring::npos)
            break;
        start = tab + 1;
    }
    return filter;
}

std::wstring ResolveFolderPlaceholders(const std::wstring& text, const FolderPlaceholders& values)
{
    std::wstring out;
    size_t pos = 0;
    while (pos < text.size())
    {
        if (IsFilterTokenSeparator(text[pos]))
        {
            out += text[pos++];
            continue;
        }
        bool hasValue = false;
        if (text[pos] == L'"')
        {
            // A quoted token keeps its quotes and may take any value.
            size_t close = text.find(L'"', pos + 1);
            const size_t end = close == std::wstring::npos ? text.size() : close;
            out += L'"';
            out += ReplaceIn(text, pos + 1, end, values, &hasValue);
            if (close != std::wstring::npos)
                out += L'"';
            pos = close == std::wstring::npos ? text.size() : close + 1;
            continue;
        }
        size_t end = pos;
        while (end < text.size() && !IsFilterTokenSeparator(text[end]))
            ++end;
        const std::wstring token = ReplaceIn(text, pos, end, values, &hasValue);
        if (hasValue && HoldsSeparator(token) && token.find(L'"') == std::wstring::npos)
            out += L'"' + token + L'"';
        else
            out += token;
        pos = end;
    }
    return out;
}

void PredefinedFilterList::Build(const DefinitionSource& source, const FolderPlaceholders& values,
                                 const Translation& translate)
{
    if (!filters_.empty())
        return;
    for (UINT id = kFirstPredefinedFilter; id <= kLastPredefinedFilter; ++id)
    {
        const std::wstring definition = source(id);
        if (definition.empty())
            continue;
        PredefinedFilter filter = ParsePredefinedFilter(definition);
        filter.index = static_cast<int>(filters_.size());
        for (FilterField field : {kFieldApplyFolders, kFieldExceptFolders})
            filter.fields[field] = ResolveFolderPlaceholders(filter.fields[field], values);
        if (translate)
            translate(id, &filter.name, &filter.fields[kFieldComments]);
        filters_.push_back(std::move(filter));
    }
}

const PredefinedFilter* PredefinedFilterList::Get(int index) const
{
    for (const PredefinedFilter& filter : filters_)
        if (filter.index == index)
            return &filter;
    return nullptr;
}

int PredefinedFilterList::Find(const std::wstring& name, const std::wstring* fields) const
{
    for (const PredefinedFilter& filter : filters_)
    {
        if (filter.name != name)
            continue;
        int field = 0;
        while (field < kFilterFieldTotal && filter.fields[field] == fields[field])
            ++field;
        if (field == kFilterFieldTotal)
            return filter.index;
    }
    return -1;
}
