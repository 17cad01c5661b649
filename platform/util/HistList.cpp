#include "platform/util/HistList.h"

#include "platform/util/PathUtil.h"
#include "platform/util/RegKey.h"

#include <cwchar>

namespace {

std::wstring Comparable(const std::wstring& text, bool asPath)
{
    std::wstring key = text;
    if (asPath && !key.empty() && IsSep(key.back()))
        key.pop_back();
    return key;
}

bool Matches(const std::wstring& a, const std::wstring& b, bool noCase, bool asPath)
{
    std::wstring x = Comparable(a, asPath);
    std::wstring y = Comparable(b, asPath);
    if (x.size() != y.size())
        return false;
    if (!noCase)
        return x == y;
    return ::CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()),
                                  TRUE) == CSTR_EQUAL;
}

} // namespace

BOOL CSHistList::Load(const wchar_t* name, int maximum)
{
    entries_.clear();
    name_ = name ? name : L"";
    maximum_ = maximum > 0 ? maximum : 1;
    if (name_.empty())
        return FALSE;
    RegKey key(kHistoryKey);
    DWORD bytes = key.GetBinSize(name_.c_str());
    if (!key.IsReady() || bytes == 0)
        return FALSE;
    // A list of texts, each ended by a zero, and an empty one at the end; read with room for
    // two more zeros so that a value cut short still ends.
    std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 2, L'\0');
    DWORD type = REG_NONE;
    if (key.GetBin(name_.c_str(), data.data(), bytes, &type) == 0 || type != REG_MULTI_SZ)
        return FALSE;
    for (const wchar_t* p = data.data(); *p && GetCount() < maximum_; p += wcslen(p) + 1)
        entries_.emplace_back(p);
    return TRUE;
}

BOOL CSHistList::Store() const
{
    if (name_.empty())
        return FALSE;
    RegKey key(kHistoryKey, RegKey::modeWrite);
    if (!key.IsReady())
        return FALSE;
    if (entries_.empty())
        return key.DelValue(name_.c_str()) || !key.HasValue(name_.c_str());
    std::wstring data;
    for (const std::wstring& entry : entries_)
    {
        data += entry;
        data += L'\0';
    }
    data += L'\0';
    return key.PutBin(name_.c_str(), data.data(), static_cast<DWORD>(data.size() * sizeof(wchar_t)), REG_MULTI_SZ);
}

void CSHistList::Update(const wchar_t* text, int noCase, int asPath)
{
    if (!text || !*text)
        return;
    std::wstring entry = text;
    for (size_t i = 0; i < entries_.size();)
    {
        if (Matches(entries_[i], entry, noCase != 0, asPath != 0))
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    entries_.insert(entries_.begin(), entry);
    if (GetCount() > maximum_)
        entries_.resize(static_cast<size_t>(maximum_));
}

const wchar_t* CSHistList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? entries_[static_cast<size_t>(index)].c_str() : nullptr;
}

void CSHistList::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        entries_.erase(entries_.begin() + index);
}
