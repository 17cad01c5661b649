#include "platform/classlib/String.h"

#include "platform/classlib/Exceptions.h"
#include "platform/classlib/ResourceHandle.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace {

std::wstring Widen(LPCSTR pch, int nLength)
{
    if (nLength <= 0)
        return {};
    int nWide = ::MultiByteToWideChar(CP_THREAD_ACP, 0, pch, nLength, nullptr, 0);
    std::wstring result(static_cast<size_t>(nWide), L'\0');
    if (nWide > 0)
        ::MultiByteToWideChar(CP_THREAD_ACP, 0, pch, nLength, result.data(), nWide);
    return result;
}

std::wstring_view View(LPCWSTR psz)
{
    return psz ? std::wstring_view(psz) : std::wstring_view();
}

bool IsIn(wchar_t ch, LPCWSTR pszSet)
{
    return pszSet && ch != L'\0' && std::wcschr(pszSet, ch) != nullptr;
}

// A string resource; empty when the module has none under this id.
std::wstring_view StringResource(HINSTANCE hInstance, UINT nID)
{
    LPCWSTR pText = nullptr;
    int nLength = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&pText), 0);
    if (nLength <= 0 || !pText)
        return {};
    return std::wstring_view(pText, static_cast<size_t>(nLength));
}

std::wstring FormatText(LPCWSTR pszFormat, va_list args)
{
    if (!pszFormat)
        AfxThrowInvalidArgException();
    va_list counting;
    va_copy(counting, args);
    int nLength = ::_vscwprintf(pszFormat, counting);
    va_end(counting);
    if (nLength < 0)
        AfxThrowInvalidArgException();
    std::wstring result(static_cast<size_t>(nLength), L'\0');
    ::_vsnwprintf(result.data(), result.size() + 1, pszFormat, args);
    return result;
}

} // namespace

LPCWSTR qx::classlib::FormatArg(const CString& text)
{
    return text.GetString();
}

CString::CString(LPCWSTR psz)
{
    if (psz && IS_INTRESOURCE(psz))
        LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
    else if (psz)
        m_str = psz;
}

CString::CString(LPCSTR psz)
{
    if (psz && IS_INTRESOURCE(psz))
        LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(psz)));
    else if (psz)
        m_str = Widen(psz, static_cast<int>(std::strlen(psz)));
}

CString::CString(LPCWSTR pch, int nLength)
{
    if (nLength < 0 || (!pch && nLength > 0))
        AfxThrowInvalidArgException();
    if (nLength > 0)
        m_str.assign(pch, static_cast<size_t>(nLength));
}

CString::CString(LPCSTR pch, int nLength)
{
    if (nLength < 0 || (!pch && nLength > 0))
        AfxThrowInvalidArgException();
    m_str = Widen(pch, nLength);
}

CString::CString(wchar_t ch, int nRepeat)
{
    if (nRepeat > 0)
        m_str.assign(static_cast<size_t>(nRepeat), ch);
}

CString& CString::operator=(LPCWSTR psz)
{
    *this = CString(psz);
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    *this = CString(psz);
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_str.assign(1, ch);
    return *this;
}

wchar_t CString::GetAt(int iChar) const
{
    if (iChar < 0 || iChar > GetLength())
        AfxThrowInvalidArgException();
    return m_str.c_str()[iChar];
}

void CString::SetAt(int iChar, wchar_t ch)
{
    if (iChar < 0 || iChar >= GetLength())
        AfxThrowInvalidArgException();
    m_str[static_cast<size_t>(iChar)] = ch;
}

LPWSTR CString::GetBuffer()
{
    return m_str.data();
}

LPWSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength < 0)
        AfxThrowInvalidArgException();
    if (static_cast<size_t>(nMinBufLength) > m_str.size())
        m_str.resize(static_cast<size_t>(nMinBufLength), L'\0');
    return m_str.data();
}

LPWSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        AfxThrowInvalidArgException();
    m_str.resize(static_cast<size_t>(nNewLength), L'\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    // The storage handed out is m_str.size() characters long plus its terminator.
    size_t nLength = nNewLength < 0 ? std::wcslen(m_str.c_str())
                                    : std::min(static_cast<size_t>(nNewLength), m_str.size());
    m_str.resize(nLength);
}

void CString::Preallocate(int nLength)
{
    if (nLength > 0)
        m_str.reserve(static_cast<size_t>(nLength));
}

CString& CString::operator+=(const CString& str)
{
    m_str += str.m_str;
    return *this;
}

CString& CString::operator+=(LPCWSTR psz)
{
    Append(psz);
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    m_str += CString(psz).m_str;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_str.push_back(ch);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += Widen(&ch, 1);
    return *this;
}

void CString::Append(LPCWSTR psz)
{
    if (psz)
        m_str.append(psz);
}

void CString::Append(LPCWSTR pch, int nLength)
{
    if (nLength < 0 || (!pch && nLength > 0))
        AfxThrowInvalidArgException();
    if (nLength > 0)
        m_str.append(pch, static_cast<size_t>(nLength));
}

int CString::Compare(LPCWSTR psz) const
{
    return std::wcscmp(m_str.c_str(), psz ? psz : L"");
}

int CString::CompareNoCase(LPCWSTR psz) const
{
    return ::_wcsicmp(m_str.c_str(), psz ? psz : L"");
}

int CString::Collate(LPCWSTR psz) const
{
    return std::wcscoll(m_str.c_str(), psz ? psz : L"");
}

int CString::CollateNoCase(LPCWSTR psz) const
{
    return ::_wcsicoll(m_str.c_str(), psz ? psz : L"");
}

int CString::Find(wchar_t ch, int iStart) const
{
    if (iStart < 0 || iStart >= GetLength())
        return -1;
    size_t at = m_str.find(ch, static_cast<size_t>(iStart));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCWSTR pszSub, int iStart) const
{
    if (!pszSub || iStart < 0 || iStart > GetLength())
        return -1;
    size_t at = m_str.find(pszSub, static_cast<size_t>(iStart));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const
{
    size_t at = m_str.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCWSTR pszCharSet) const
{
    if (!pszCharSet || !*pszCharSet)
        return -1;
    size_t at = m_str.find_first_of(pszCharSet);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

CString CString::Mid(int iFirst) const
{
    return Mid(iFirst, INT_MAX);
}

CString CString::Mid(int iFirst, int nCount) const
{
    iFirst = std::clamp(iFirst, 0, GetLength());
    nCount = std::clamp(nCount, 0, GetLength() - iFirst);
    CString result;
    result.m_str = m_str.substr(static_cast<size_t>(iFirst), static_cast<size_t>(nCount));
    return result;
}

CString CString::SpanIncluding(LPCWSTR pszCharSet) const
{
    size_t n = 0;
    while (n < m_str.size() && IsIn(m_str[n], pszCharSet))
        ++n;
    return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(LPCWSTR pszCharSet) const
{
    size_t n = 0;
    while (n < m_str.size() && !IsIn(m_str[n], pszCharSet))
        ++n;
    return Left(static_cast<int>(n));
}

CString& CString::MakeUpper()
{
    for (wchar_t& ch : m_str)
        ch = static_cast<wchar_t>(std::towupper(ch));
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& ch : m_str)
        ch = static_cast<wchar_t>(std::towlower(ch));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCWSTR pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_str.size() && std::iswspace(m_str[n]))
        ++n;
    m_str.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(wchar_t chTarget)
{
    size_t n = 0;
    while (n < m_str.size() && m_str[n] == chTarget)
        ++n;
    m_str.erase(0, n);
    return *this;
}

CString& CString::TrimLeft(LPCWSTR pszTargets)
{
    size_t n = 0;
    while (n < m_str.size() && IsIn(m_str[n], pszTargets))
        ++n;
    m_str.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_str.size();
    while (n > 0 && std::iswspace(m_str[n - 1]))
        --n;
    m_str.resize(n);
    return *this;
}

CString& CString::TrimRight(wchar_t chTarget)
{
    size_t n = m_str.size();
    while (n > 0 && m_str[n - 1] == chTarget)
        --n;
    m_str.resize(n);
    return *this;
}

CString& CString::TrimRight(LPCWSTR pszTargets)
{
    size_t n = m_str.size();
    while (n > 0 && IsIn(m_str[n - 1], pszTargets))
        --n;
    m_str.resize(n);
    return *this;
}

int CString::Replace(wchar_t chOld, wchar_t chNew)
{
    int nCount = 0;
    for (wchar_t& ch : m_str) {
        if (ch == chOld) {
            ch = chNew;
            ++nCount;
        }
    }
    return nCount;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew)
{
    std::wstring_view oldText = View(pszOld), newText = View(pszNew);
    if (oldText.empty())
        return 0;
    std::wstring result;
    int nCount = 0;
    size_t from = 0;
    for (size_t at; (at = m_str.find(oldText, from)) != std::wstring::npos; from = at + oldText.size()) {
        result.append(m_str, from, at - from).append(newText);
        ++nCount;
    }
    if (nCount) {
        result.append(m_str, from, std::wstring::npos);
        m_str.swap(result);
    }
    return nCount;
}

int CString::Remove(wchar_t chRemove)
{
    size_t before = m_str.size();
    std::erase(m_str, chRemove);
    return static_cast<int>(before - m_str.size());
}

int CString::Insert(int iIndex, wchar_t ch)
{
    iIndex = std::clamp(iIndex, 0, GetLength());
    m_str.insert(static_cast<size_t>(iIndex), 1, ch);
    return GetLength();
}

int CString::Insert(int iIndex, LPCWSTR psz)
{
    iIndex = std::clamp(iIndex, 0, GetLength());
    if (psz)
        m_str.insert(static_cast<size_t>(iIndex), psz);
    return GetLength();
}

int CString::Delete(int iIndex, int nCount)
{
    iIndex = std::max(iIndex, 0);
    if (nCount > 0 && iIndex < GetLength())
        m_str.erase(static_cast<size_t>(iIndex), static_cast<size_t>(nCount));
    return GetLength();
}

CString CString::Tokenize(LPCWSTR pszTokens, int& iStart) const
{
    if (iStart >= 0 && iStart < GetLength()) {
        if (!pszTokens || !*pszTokens) {
            // No delimiters: the rest is one token.
            CString rest = Mid(iStart);
            iStart = GetLength();
            return rest;
        }
        size_t first = m_str.find_first_not_of(pszTokens, static_cast<size_t>(iStart));
        if (first != std::wstring::npos) {
            size_t end = m_str.find_first_of(pszTokens, first);
            if (end == std::wstring::npos)
                end = m_str.size();
            iStart = static_cast<int>(end) + 1;
            return Mid(static_cast<int>(first), static_cast<int>(end - first));
        }
    }
    iStart = -1;
    return CString();
}

void CString::FormatCore(bool bAppend, LPCWSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    std::wstring text = FormatText(pszFormat, args);
    va_end(args);
    if (bAppend)
        m_str += text;
    else
        m_str.swap(text);
}

void CString::FormatV(LPCWSTR pszFormat, va_list args)
{
    m_str = FormatText(pszFormat, args);
}

void CString::AppendFormatV(LPCWSTR pszFormat, va_list args)
{
    m_str += FormatText(pszFormat, args);
}

BOOL CString::LoadString(UINT nID)
{
    return LoadString(AfxGetResourceHandle(), nID);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    std::wstring_view text = StringResource(hInstance, nID);
    if (text.empty())
        return FALSE;
    m_str.assign(text);
    return TRUE;
}

CString operator+(const CString& str1, const CString& str2)
{
    CString result(str1);
    result += str2;
    return result;
}

CString operator+(const CString& str1, LPCWSTR psz2)
{
    CString result(str1);
    result += psz2;
    return result;
}

CString operator+(LPCWSTR psz1, const CString& str2)
{
    CString result(psz1);
    result += str2;
    return result;
}

CString operator+(const CString& str1, wchar_t ch2)
{
    CString result(str1);
    result += ch2;
    return result;
}

CString operator+(wchar_t ch1, const CString& str2)
{
    CString result(ch1);
    result += str2;
    return result;
}

bool operator==(const CString& str1, const CString& str2) { return str1.Compare(str2) == 0; }
bool operator==(const CString& str1, LPCWSTR psz2) { return str1.Compare(psz2) == 0; }
bool operator==(LPCWSTR psz1, const CString& str2) { return str2.Compare(psz1) == 0; }
bool operator!=(const CString& str1, const CString& str2) { return !(str1 == str2); }
bool operator!=(const CString& str1, LPCWSTR psz2) { return !(str1 == psz2); }
bool operator!=(LPCWSTR psz1, const CString& str2) { return !(psz1 == str2); }
bool operator<(const CString& str1, const CString& str2) { return str1.Compare(str2) < 0; }
bool operator<(const CString& str1, LPCWSTR psz2) { return str1.Compare(psz2) < 0; }
bool operator<(LPCWSTR psz1, const CString& str2) { return str2.Compare(psz1) > 0; }
bool operator>(const CString& str1, const CString& str2) { return str1.Compare(str2) > 0; }
bool operator>(const CString& str1, LPCWSTR psz2) { return str1.Compare(psz2) > 0; }
bool operator>(LPCWSTR psz1, const CString& str2) { return str2.Compare(psz1) < 0; }
bool operator<=(const CString& str1, const CString& str2) { return str1.Compare(str2) <= 0; }
bool operator<=(const CString& str1, LPCWSTR psz2) { return str1.Compare(psz2) <= 0; }
bool operator<=(LPCWSTR psz1, const CString& str2) { return str2.Compare(psz1) >= 0; }
bool operator>=(const CString& str1, const CString& str2) { return str1.Compare(str2) >= 0; }
bool operator>=(const CString& str1, LPCWSTR psz2) { return str1.Compare(psz2) >= 0; }
bool operator>=(LPCWSTR psz1, const CString& str2) { return str2.Compare(psz1) <= 0; }
