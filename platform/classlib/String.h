// CString: the class library's wide string. A std::wstring holds the characters; GetBuffer hands
// out that storage for writing until ReleaseBuffer sets the length again. Narrow text is converted
// with the thread's ANSI code page. Case and white space follow the C runtime's rules.
#pragma once
#include <windows.h>

#include <cstdarg>
#include <string>

class CString;

namespace qx::classlib {
// What Format hands to the C runtime for each argument: a CString as its characters (an object
// cannot travel through "..."), anything else as it is.
template <class T>
inline T FormatArg(T value)
{
    return value;
}
LPCWSTR FormatArg(const CString& text);
} // namespace qx::classlib

class CString
{
public:
    CString() = default;
    CString(const CString& other) = default;
    CString(CString&& other) noexcept = default;
    CString(LPCWSTR psz);                 // a MAKEINTRESOURCE value loads that string resource
    CString(LPCSTR psz);
    CString(LPCWSTR pch, int nLength);
    CString(LPCSTR pch, int nLength);
    explicit CString(wchar_t ch, int nRepeat = 1);
    ~CString() = default;

    CString& operator=(const CString& other) = default;
    CString& operator=(CString&& other) noexcept = default;
    CString& operator=(LPCWSTR psz);
    CString& operator=(LPCSTR psz);
    CString& operator=(wchar_t ch);

    // Size and access. GetAt and operator[] accept the index of the terminating zero; SetAt does
    // not. An index out of range throws CInvalidArgException.
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    wchar_t GetAt(int iChar) const;
    wchar_t operator[](int iChar) const { return GetAt(iChar); }
    void SetAt(int iChar, wchar_t ch);
    operator LPCWSTR() const { return m_str.c_str(); }
    LPCWSTR GetString() const { return m_str.c_str(); }

    // Writable storage of at least nMinBufLength characters plus a terminating zero, the present
    // text kept. ReleaseBuffer(-1) takes the length up to the first zero, else the given length.
    LPWSTR GetBuffer();
    LPWSTR GetBuffer(int nMinBufLength);
    LPWSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
    void Preallocate(int nLength);

    // Appending.
    CString& operator+=(const CString& str);
    CString& operator+=(LPCWSTR psz);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(wchar_t ch);
    CString& operator+=(char ch);
    void Append(LPCWSTR psz);
    void Append(LPCWSTR pch, int nLength);
    void AppendChar(wchar_t ch) { m_str.push_back(ch); }

    // Comparison: ordinal, or ignoring case by the C runtime's rules.
    int Compare(LPCWSTR psz) const;
    int CompareNoCase(LPCWSTR psz) const;
    int Collate(LPCWSTR psz) const;
    int CollateNoCase(LPCWSTR psz) const;

    // Searching; -1 when not found or when the start lies outside the string.
    int Find(wchar_t ch, int iStart = 0) const;
    int Find(LPCWSTR pszSub, int iStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(LPCWSTR pszCharSet) const;

    // Extraction; counts and positions are clamped to the string.
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int iFirst) const;
    CString Mid(int iFirst, int nCount) const;
    CString SpanIncluding(LPCWSTR pszCharSet) const;
    CString SpanExcluding(LPCWSTR pszCharSet) const;

    // Changes in place; each returns the string itself or, where the class library does, a count.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(wchar_t chTarget);
    CString& Trim(LPCWSTR pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t chTarget);
    CString& TrimLeft(LPCWSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(wchar_t chTarget);
    CString& TrimRight(LPCWSTR pszTargets);
    int Replace(wchar_t chOld, wchar_t chNew);          // number replaced
    int Replace(LPCWSTR pszOld, LPCWSTR pszNew);        // number replaced
    int Remove(wchar_t chRemove);                       // number removed
    int Insert(int iIndex, wchar_t ch);                 // new length
    int Insert(int iIndex, LPCWSTR psz);                // new length
    int Delete(int iIndex, int nCount = 1);             // new length

    // The next token after iStart, leading delimiters skipped; iStart moves past the delimiter
    // that ends it. At the end the result is empty and iStart becomes -1.
    CString Tokenize(LPCWSTR pszTokens, int& iStart) const;

    // printf-style formatting as the wide C runtime does it: %s is a wide string, %hs a narrow one.
    // A CString argument may be passed as it is. The forms with an id take the format from the
    // string table.
    template <class... Args>
    void Format(LPCWSTR pszFormat, const Args&... args)
    {
        FormatCore(false, pszFormat, qx::classlib::FormatArg(args)...);
    }
    template <class... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        CString format;
        format.LoadString(nFormatID);
        FormatCore(false, format.GetString(), qx::classlib::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(LPCWSTR pszFormat, const Args&... args)
    {
        FormatCore(true, pszFormat, qx::classlib::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(UINT nFormatID, const Args&... args)
    {
        CString format;
        format.LoadString(nFormatID);
        FormatCore(true, format.GetString(), qx::classlib::FormatArg(args)...);
    }
    void FormatV(LPCWSTR pszFormat, va_list args);
    void AppendFormatV(LPCWSTR pszFormat, va_list args);

    // A string of the string table of AfxGetResourceHandle (or of the given module); FALSE and
    // the string unchanged when there is none.
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

private:
    void FormatCore(bool bAppend, LPCWSTR pszFormat, ...);

    std::wstring m_str;
};

CString operator+(const CString& str1, const CString& str2);
CString operator+(const CString& str1, LPCWSTR psz2);
CString operator+(LPCWSTR psz1, const CString& str2);
CString operator+(const CString& str1, wchar_t ch2);
CString operator+(wchar_t ch1, const CString& str2);

bool operator==(const CString& str1, const CString& str2);
bool operator==(const CString& str1, LPCWSTR psz2);
bool operator==(LPCWSTR psz1, const CString& str2);
bool operator!=(const CString& str1, const CString& str2);
bool operator!=(const CString& str1, LPCWSTR psz2);
bool operator!=(LPCWSTR psz1, const CString& str2);
bool operator<(const CString& str1, const CString& str2);
bool operator<(const CString& str1, LPCWSTR psz2);
bool operator<(LPCWSTR psz1, const CString& str2);
bool operator>(const CString& str1, const CString& str2);
bool operator>(const CString& str1, LPCWSTR psz2);
bool operator>(LPCWSTR psz1, const CString& str2);
bool operator<=(const CString& str1, const CString& str2);
bool operator<=(const CString& str1, LPCWSTR psz2);
bool operator<=(LPCWSTR psz1, const CString& str2);
bool operator>=(const CString& str1, const CString& str2);
bool operator>=(const CString& str1, LPCWSTR psz2);
bool operator>=(LPCWSTR psz1, const CString& str2);
