#include <gtest/gtest.h>

#include "platform/classlib/Archive.h"
#include "tests/classlib/data/ArchiveBytes.h"
#include "tests/classlib/data/ThrownCause.h"

#include <string>
#include <string_view>

namespace {

Bytes Ascii(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

Bytes Utf16(const std::wstring& text)
{
    Bytes bytes;
    for (wchar_t ch : text) {
        bytes.push_back(static_cast<BYTE>(ch & 0xFF));
        bytes.push_back(static_cast<BYTE>(ch >> 8));
    }
    return bytes;
}

TEST(ArchiveForm, NumbersAreStoredLittleEndianInTheirOwnSize)
{
    Bytes bytes = Stored([](CArchive& ar) {
        ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x1234) << static_cast<LONG>(-2)
           << static_cast<DWORD>(0x12345678) << 1 << 0x80000000u << static_cast<short>(-1) << 'A'
           << L'\x03A9' << true << 1.0f << 1.0 << static_cast<LONGLONG>(-1)
           << static_cast<ULONGLONG>(0x0102030405060708ull);
    });
    Bytes expected = {
        0x12,                                           // BYTE
        0x34, 0x12,                                     // WORD
        0xFE, 0xFF, 0xFF, 0xFF,                         // LONG
        0x78, 0x56, 0x34, 0x12,                         // DWORD
        0x01, 0x00, 0x00, 0x00,                         // int
        0x00, 0x00, 0x00, 0x80,                         // UINT
        0xFF, 0xFF,                                     // short
        0x41,                                           // char
        0xA9, 0x03,                                     // wchar_t
        0x01,                                           // bool
        0x00, 0x00, 0x80, 0x3F,                         // float
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // double
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, // LONGLONG
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, // ULONGLONG
    };
    EXPECT_EQ(bytes, expected);

    LoadingArchive in(bytes);
    BYTE by; WORD w; LONG l; DWORD dw; int i; UINT u; short s; char c; wchar_t wc; bool b;
    float f; double d; LONGLONG ll; ULONGLONG ull;
    *in >> by >> w >> l >> dw >> i >> u >> s >> c >> wc >> b >> f >> d >> ll >> ull;
    EXPECT_EQ(by, 0x12);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(dw, 0x12345678u);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(u, 0x80000000u);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(wc, L'\x03A9');
    EXPECT_TRUE(b);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(ll, -1);
    EXPECT_EQ(ull, 0x0102030405060708ull);
    EXPECT_TRUE((*in).IsBufferEmpty());
}

// Wide strings: the marker FF FE FF, then the length in the shortest of the byte, word and
// double-word forms (the word values FFFE and FFFF are taken by the marker and the escape).
TEST(ArchiveForm, WideStringLengthPrefixes)
{
    struct Case { int length; Bytes prefix; };
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {2, {0xFF, 0xFE, 0xFF, 0x02}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::wstring text(static_cast<size_t>(c.length), L'x');
        if (c.length > 1)
            text[text.size() - 1] = L'\x20AC';   // the last character survives too
        Bytes bytes = Stored([&](CArchive& ar) { ar << CString(text.c_str()); });
        EXPECT_EQ(bytes, Concat({c.prefix, Utf16(text)})) << "length " << c.length;

        LoadingArchive in(bytes);
        CString back;
        *in >> back;
        EXPECT_EQ(std::wstring(back.GetString(), back.GetLength()), text) << "length " << c.length;
    }
}

TEST(ArchiveForm, StoredStringsOfEveryFormAreRead)
{
    struct Case { const char* what; Bytes bytes; std::wstring_view text; };
    const std::wstring longText(65536, L'n');
    const std::wstring mediumText(256, L'n');
    const Case cases[] = {
        {"narrow, byte length", Concat({{0x03}, Ascii("abc")}), L"abc"},
        {"narrow, empty", {0x00}, L""},
        {"narrow, word length", Concat({{0xFF, 0x00, 0x01}, Bytes(256, 'n')}), mediumText},
        {"narrow, double-word length",
         Concat({{0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}, Bytes(65536, 'n')}), longText},
        {"wide, byte length", Concat({{0xFF, 0xFE, 0xFF, 0x02}, Utf16(L"hi")}), L"hi"},
        {"wide, quad-word length",
         Concat({{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                 {0x02, 0, 0, 0, 0, 0, 0, 0},
                 Utf16(L"hi")}),
         L"hi"},
    };
    for (const Case& c : cases) {
        LoadingArchive in(c.bytes);
        CString text;
        *in >> text;
        EXPECT_EQ(std::wstring_view(text.GetString(), text.GetLength()), c.text) << c.what;
        EXPECT_TRUE((*in).IsBufferEmpty()) << c.what;
    }
}

TEST(ArchiveForm, ReadingPastTheEndThrowsEndOfFile)
{
    {
        LoadingArchive in({0x01});
        WORD w;
        EXPECT_EQ(ThrownCause<CArchiveException>([&] { *in >> w; }), CArchiveException::endOfFile);
    }
    struct Case { const char* what; Bytes bytes; };
    const Case strings[] = {
        {"string shorter than its length", Concat({{0x05}, Ascii("ab")})},
        {"wide string with half a character", {0xFF, 0xFE, 0xFF, 0x01, 0x41}},
        // A damaged prefix claiming 2 GB must fail at the end of the data, not allocate first.
        {"string with a huge length", Concat({{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, Ascii("abc")})},
        {"length prefix cut short", {0xFF, 0xFE}},
    };
    for (const Case& c : strings) {
        LoadingArchive in(c.bytes);
        CString text;
        EXPECT_EQ(ThrownCause<CArchiveException>([&] { *in >> text; }), CArchiveException::endOfFile) << c.what;
    }
}

TEST(ArchiveForm, StringLongerThanAStringCanHoldIsRefused)
{
    LoadingArchive in({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00});
    CString text;
    EXPECT_EQ(ThrownCause<CArchiveException>([&] { *in >> text; }), CArchiveException::genericException);
}

TEST(ArchiveForm, ReadReturnsWhatIsThereWithoutThrowing)
{
    LoadingArchive in({1, 2, 3});
    BYTE buffer[8] = {};
    EXPECT_EQ((*in).Read(buffer, sizeof buffer), 3u);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ((*in).Read(buffer, sizeof buffer), 0u);
}

TEST(ArchiveForm, WrongDirectionIsRefused)
{
    LoadingArchive in({1, 2, 3, 4});
    EXPECT_EQ(ThrownCause<CArchiveException>([&] { *in << 1; }), CArchiveException::readOnly);

    CMemFile file;
    CArchive out(&file, CArchive::store);
    int i;
    EXPECT_EQ(ThrownCause<CArchiveException>([&] { out >> i; }), CArchiveException::writeOnly);
}

TEST(ArchiveForm, LoadingFlushPutsTheFileAtTheNextUnreadByte)
{
    LoadingArchive in({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A});
    WORD w;
    *in >> w;
    (*in).Flush();
    EXPECT_EQ(in.File().GetPosition(), 2u);
    BYTE next = 0;
    in.File().Read(&next, 1);
    EXPECT_EQ(next, 0x03);
}

TEST(ArchiveForm, BufferedValuesReachTheFileOnlyWhenFlushed)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << static_cast<DWORD>(7);
    EXPECT_EQ(file.GetLength(), 0u);
    ar.Flush();
    EXPECT_EQ(file.GetLength(), 4u);
    ar << static_cast<DWORD>(8);
    ar.Close();
    EXPECT_EQ(file.GetLength(), 8u);
    EXPECT_EQ(ar.GetFile(), nullptr);
}

TEST(ArchiveForm, LargeBlocksCrossTheBufferIntact)
{
    Bytes block(10000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i * 7);
    Bytes bytes = Stored([&](CArchive& ar) {
        ar << static_cast<BYTE>(0xAA);
        ar.Write(block.data(), static_cast<UINT>(block.size()));
        ar << static_cast<BYTE>(0xBB);
    });
    ASSERT_EQ(bytes.size(), block.size() + 2);

    LoadingArchive in(bytes);
    BYTE first, last;
    Bytes back(block.size());
    *in >> first;
    EXPECT_EQ((*in).Read(back.data(), static_cast<UINT>(back.size())), back.size());
    *in >> last;
    EXPECT_EQ(first, 0xAA);
    EXPECT_EQ(back, block);
    EXPECT_EQ(last, 0xBB);
}

} // namespace
