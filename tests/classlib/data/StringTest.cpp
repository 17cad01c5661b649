#include <gtest/gtest.h>

#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/String.h"
#include "tests/classlib/data/DataTestStrings.h"
#include "tests/classlib/data/ThrownCause.h"

#include <string>

namespace {

TEST(StringFormat, WideFormatsAsTheWideRuntimeHasThem)
{
    struct Case { const wchar_t* what; CString (*make)(); const wchar_t* expected; };
    const Case cases[] = {
        {L"%s is wide, %d", [] { CString s; s.Format(L"%s is wide, %d", L"text", -42); return s; }, L"text is wide, -42"},
        {L"%hs is narrow", [] { CString s; s.Format(L"[%hs]", "abc"); return s; }, L"[abc]"},
        {L"%x and %08X", [] { CString s; s.Format(L"%x %08X", 255, 0xBEEFu); return s; }, L"ff 0000BEEF"},
        {L"%.*s cuts", [] { CString s; s.Format(L"<%.*s>", 3, L"abcdef"); return s; }, L"<abc>"},
        {L"%-5s| pads", [] { CString s; s.Format(L"%-5s|%5s", L"ab", L"cd"); return s; }, L"ab   |   cd"},
        {L"%c and %%", [] { CString s; s.Format(L"%c%%", L'Z'); return s; }, L"Z%"},
        {L"%I64d", [] { CString s; s.Format(L"%I64d", -9000000000LL); return s; }, L"-9000000000"},
        {L"%.2f", [] { CString s; s.Format(L"%.2f", 2.0f / 3); return s; }, L"0.67"},
        {L"CString argument", [] { CString s, name(L"Quorvex"); s.Format(L"<%s>", name); return s; }, L"<Quorvex>"},
        {L"own text as argument", [] { CString s(L"ab"); s.Format(L"%s%s", s, s); return s; }, L"abab"},
        {L"AppendFormat", [] { CString s(L"n="); s.AppendFormat(L"%u", 7u); return s; }, L"n=7"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.make(), c.expected) << c.what;
}

TEST(StringFormat, OutputLongerThanAnyFixedBufferIsKept)
{
    std::wstring big(5000, L'q');
    CString s;
    s.Format(L"%s|%d", big.c_str(), 5);
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_STREQ(s.Right(2), L"|5");
}

TEST(StringResources, LoadStringAndFormatTakeTheTextFromTheStringTable)
{
    CString text;
    ASSERT_TRUE(text.LoadString(IDS_TEST_LONG));
    EXPECT_EQ(text.GetLength(), 300);   // not cut to a fixed buffer
    EXPECT_STREQ(text.Right(4), L"074,");

    CString unchanged(L"kept");
    EXPECT_FALSE(unchanged.LoadString(IDS_TEST_MISSING));
    EXPECT_STREQ(unchanged, L"kept");

    CString greeting;
    greeting.Format(IDS_TEST_GREETING, L"Ann", 30);
    EXPECT_STREQ(greeting, L"Hello, Ann, you are 30.");
    EXPECT_STREQ(CString(MAKEINTRESOURCEW(IDS_TEST_GREETING)), L"Hello, %s, you are %d.");
}

TEST(StringResources, ResourceHandleIsTheProgramUntilSet)
{
    HINSTANCE program = ::GetModuleHandleW(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), program);
    HINSTANCE other = ::GetModuleHandleW(L"kernel32.dll");
    AfxSetResourceHandle(other);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    AfxSetResourceHandle(program);
}

TEST(StringBuffer, ReleaseBufferTakesTheWrittenLength)
{
    CString s(L"abc");
    LPWSTR buffer = s.GetBuffer(10);
    EXPECT_STREQ(buffer, L"abc");                        // the text is kept
    ::lstrcpyW(buffer, L"0123456789");                   // all ten characters and the zero
    s.ReleaseBuffer();
    EXPECT_STREQ(s, L"0123456789");
    EXPECT_EQ(s.GetLength(), 10);

    buffer = s.GetBuffer(0);
    buffer[4] = L'\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 4);

    buffer = s.GetBufferSetLength(6);
    ::wmemcpy(buffer, L"xyzxyz", 6);
    s.ReleaseBuffer(3);
    EXPECT_STREQ(s, L"xyz");

    // As when a window text is fetched into a buffer of the text's length.
    CString window;
    ::GetModuleFileNameW(nullptr, window.GetBuffer(MAX_PATH), MAX_PATH);
    window.ReleaseBuffer();
    EXPECT_GT(window.GetLength(), 4);
    EXPECT_EQ(window.Right(4).CompareNoCase(L".exe"), 0);
}

TEST(StringAccess, IndexesOutsideTheStringThrow)
{
    CString s(L"ab");
    EXPECT_EQ(s.GetAt(1), L'b');
    EXPECT_EQ(s[2], L'\0');                                 // the terminator may be read
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { s.GetAt(3); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { s.GetAt(-1); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { s.SetAt(2, L'x'); }));
    s.SetAt(0, L'X');
    EXPECT_STREQ(s, L"Xb");
}

TEST(StringSearch, FindAndExtractionAtTheirBounds)
{
    const CString s(L"C:\\dir\\file.txt");
    struct Case { const char* what; int got; int expected; };
    const Case finds[] = {
        {"Find char", s.Find(L'\\'), 2},
        {"Find char from start", s.Find(L'\\', 3), 6},
        {"Find char, start at length", s.Find(L't', s.GetLength()), -1},
        {"Find char, negative start", s.Find(L'C', -1), -1},
        {"Find text", s.Find(L"file"), 7},
        {"Find text from after it", s.Find(L"file", 8), -1},
        {"Find empty text at the length", s.Find(L"", s.GetLength()), s.GetLength()},
        {"Find text past the length", s.Find(L"", s.GetLength() + 1), -1},
        {"ReverseFind", s.ReverseFind(L'\\'), 6},
        {"ReverseFind missing", s.ReverseFind(L'/'), -1},
        {"FindOneOf", s.FindOneOf(L"./"), 11},
        {"FindOneOf empty set", s.FindOneOf(L""), -1},
    };
    for (const Case& c : finds)
        EXPECT_EQ(c.got, c.expected) << c.what;

    struct Part { const char* what; CString got; const wchar_t* expected; };
    const Part parts[] = {
        {"Left", s.Left(2), L"C:"},
        {"Left, negative", s.Left(-3), L""},
        {"Left, too many", s.Left(99), L"C:\\dir\\file.txt"},
        {"Right", s.Right(3), L"txt"},
        {"Right, too many", s.Right(99), L"C:\\dir\\file.txt"},
        {"Mid", s.Mid(7, 4), L"file"},
        {"Mid to the end", s.Mid(12), L"txt"},
        {"Mid past the end", s.Mid(40, 2), L""},
        {"Mid, negative first", s.Mid(-2, 2), L"C:"},
        {"Mid, count past the end", s.Mid(12, 99), L"txt"},
        {"Mid, negative count", s.Mid(3, -1), L""},
    };
    for (const Part& p : parts)
        EXPECT_STREQ(p.got, p.expected) << p.what;
}

TEST(StringTokenize, TokensBetweenRunsOfDelimiters)
{
    const CString s(L";;alpha;beta,,gamma;");
    std::wstring seen;
    int pos = 0;
    for (CString token = s.Tokenize(L";,", pos); pos != -1; token = s.Tokenize(L";,", pos))
        seen += std::wstring(token) + L"|";
    EXPECT_EQ(seen, L"alpha|beta|gamma|");

    int start = 0;
    CString none(L";;;");
    EXPECT_STREQ(none.Tokenize(L";", start), L"");
    EXPECT_EQ(start, -1);

    int after = 0;
    CString one(L"a");
    EXPECT_STREQ(one.Tokenize(L";", after), L"a");
    EXPECT_EQ(after, 2);                  // past the end: the next call ends the walk
    EXPECT_STREQ(one.Tokenize(L";", after), L"");
    EXPECT_EQ(after, -1);
}

TEST(StringEdit, ChangesInPlaceWithTheirCounts)
{
    CString s(L"a.b.c");
    EXPECT_EQ(s.Replace(L'.', L'/'), 2);
    EXPECT_STREQ(s, L"a/b/c");
    EXPECT_EQ(s.Replace(L"/", L"--"), 2);
    EXPECT_STREQ(s, L"a--b--c");
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    EXPECT_EQ(s.Replace(L"--", L""), 2);
    EXPECT_STREQ(s, L"abc");
    CString overlapping(L"aaaa");
    EXPECT_EQ(overlapping.Replace(L"aa", L"a"), 2);
    EXPECT_STREQ(overlapping, L"aa");

    CString r(L"banana");
    EXPECT_EQ(r.Remove(L'a'), 3);
    EXPECT_STREQ(r, L"bnn");

    CString i(L"ac");
    EXPECT_EQ(i.Insert(1, L'b'), 3);
    EXPECT_EQ(i.Insert(99, L"de"), 5);
    EXPECT_EQ(i.Insert(-5, L"_"), 6);
    EXPECT_STREQ(i, L"_abcde");

    CString d(L"abcdef");
    EXPECT_EQ(d.Delete(1, 2), 4);
    EXPECT_STREQ(d, L"adef");
    EXPECT_EQ(d.Delete(2, 99), 2);
    EXPECT_EQ(d.Delete(5), 2);
    EXPECT_EQ(d.Delete(0, -1), 2);
    EXPECT_STREQ(d, L"ad");
}

TEST(StringEdit, TrimAndCase)
{
    CString s(L" \t text \r\n");
    EXPECT_STREQ(CString(s).Trim(), L"text");
    EXPECT_STREQ(CString(s).TrimLeft(), L"text \r\n");
    EXPECT_STREQ(CString(s).TrimRight(), L" \t text");
    EXPECT_STREQ(CString(L"xxaxx").Trim(L'x'), L"a");
    EXPECT_STREQ(CString(L"\\\\dir\\/").TrimRight(L"\\/"), L"\\\\dir");
    EXPECT_STREQ(CString(L"Mixed Case 1").MakeUpper(), L"MIXED CASE 1");
    EXPECT_STREQ(CString(L"Mixed Case 1").MakeLower(), L"mixed case 1");
}

TEST(StringCompare, OrdinalAndCaseBlind)
{
    CString s(L"Apple");
    EXPECT_EQ(s.Compare(L"Apple"), 0);
    EXPECT_LT(s.Compare(L"apple"), 0);      // upper case sorts first
    EXPECT_EQ(s.CompareNoCase(L"aPPLE"), 0);
    EXPECT_LT(s.CompareNoCase(L"banana"), 0);
    EXPECT_TRUE(s == L"Apple");
    EXPECT_TRUE(L"Apple" == s);
    EXPECT_TRUE(s != CString(L"apple"));
    EXPECT_TRUE(s < CString(L"B"));
    EXPECT_TRUE(L"Zebra" > s);

    CString joined = L"<" + s + L'>' + CString(L"!");
    joined += L'?';
    joined += "narrow";
    EXPECT_STREQ(joined, L"<Apple>!?narrow");
    EXPECT_STREQ(CString("from narrow", 4), L"from");
    EXPECT_STREQ(CString(L'-', 3), L"---");
}

} // namespace
