// The filter records of the protection image: the worked example word for word, the cutting of
// texts into tokens, the program paths in device form, and the lengths a 16-bit word cannot carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "platform/util/Driver.h"
#include "views/filters/FilterRecords.h"

namespace {

using WordList = std::vector<WORD>;

WordList WordsOf(std::initializer_list<int> values)
{
    WordList words;
    for (int value : values)
        words.push_back(static_cast<WORD>(value));
    return words;
}

// The block for rows, measured and then written into a buffer of exactly that size (with a guard
// word after it that must stay untouched).
WordList Block(const std::vector<FilterRow>& rows, FilterRecordFault* fault = nullptr)
{
    const MyDriverCore driver;
    const ProgramDevicePaths devicePaths(nullptr);
    FilterRecordWriter writer(driver, devicePaths);
    const size_t words = writer.WriteBlock(rows, nullptr);
    if (fault != nullptr)
        *fault = writer.Fault();
    WordList out(words + 1, 0xBEEF);
    EXPECT_EQ(writer.WriteBlock(rows, out.data()), words);
    EXPECT_EQ(out.back(), 0xBEEF) << "written past the measured length";
    out.pop_back();
    return out;
}

// The tokens of one counted list as written (checking its counts on the way).
std::vector<std::wstring> ListTokens(const std::wstring& text, bool programs)
{
    const MyDriverCore driver;
    const ProgramDevicePaths devicePaths(nullptr);
    FilterRecordWriter writer(driver, devicePaths);
    const size_t words = writer.WriteTokenList(text, programs, nullptr);
    WordList out(words, 0xBEEF);
    EXPECT_EQ(writer.WriteTokenList(text, programs, out.data()), words);
    std::vector<std::wstring> tokens;
    EXPECT_EQ(out[0] + 1u, words) << "N counts the words after it";
    size_t pos = 1;
    while (pos < words && out[pos] != 0)
    {
        const size_t length = out[pos];
        EXPECT_EQ(out[pos + length], 0) << "a token ends in 0";
        tokens.emplace_back(reinterpret_cast<const wchar_t*>(&out[pos + 1]), length - 1);
        pos += length + 1;
    }
    if (out[0] != 0)
    {
        EXPECT_EQ(pos, words - 1) << "the end mark is the last word";
    }
    return tokens;
}

FilterRow Row(const wchar_t* name, BYTE access)
{
    FilterRow row;
    row.name = name;
    row.access = access;
    return row;
}

}  // namespace

TEST(FilterRecords, WorkedExampleWordForWord)
{
    FilterRow row = Row(L"Lock MP3 files", 3);
    row.fields[kFieldApplyFiles] = L"*.mp3";
    row.fields[kFieldExceptFolders] = L"C:*";
    row.fields[kFieldComments] = L"not in the image";

    const WordList record = WordsOf({0, 0, 6, 4, 'C', ':', '*', 0, 0, 0, 0, 8, 6, '*', '.', 'M', 'P', '3', 0, 0, 3});
    WordList expected = {21};
    expected.insert(expected.end(), record.begin(), record.end());
    expected.push_back(0);
    EXPECT_EQ(Block({row}), expected);
    EXPECT_EQ(expected.size(), 23u);
}

TEST(FilterRecords, OnlyRowsWithAccessForTheUserQualify)
{
    FilterRow none = Row(L"none", 0);
    none.fields[kFieldApplyFiles] = L"*.mp3";
    EXPECT_TRUE(Block({none}).empty()) << "no qualifying row: an empty block without an end mark";

    FilterRow readOnly = Row(L"ro", 2);
    const WordList block = Block({none, readOnly, none});
    // Six empty lists and the access word, after the length word; then the end mark.
    EXPECT_EQ(block, WordsOf({7, 0, 0, 0, 0, 0, 0, 2, 0}));
}

TEST(FilterRecords, TokenTexts)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> tokens;
    };
    const Case cases[] = {
        {L"winword.exe,excel.exe", {L"WINWORD.EXE", L"EXCEL.EXE"}},
        {L"winword.exe excel.exe", {L"WINWORD.EXE", L"EXCEL.EXE"}},
        {L"winword.exe; excel.exe", {L"WINWORD.EXE", L"EXCEL.EXE"}},
        {L"\t*.doc\r\n*.xl*;\r\n", {L"*.DOC", L"*.XL*"}},
        {L"\"C:\\My Documents\\Old, new; files\\\"", {L"C:\\MY DOCUMENTS\\OLD, NEW; FILES"}},
        {L"\"C:\\Open quote; runs on", {L"C:\\OPEN QUOTE; RUNS ON"}},
        {L"a\"b c", {L"A\"B", L"C"}},
        {L"\"\" x \"\"", {L"X"}},
        {L" ;,\t\r\n", {}},
        {L"", {}},
        {L"C:\\Data\\", {L"C:\\DATA"}},
        {L"\u00e4rger.txt \u00fcber \u03b1\u03b2 \u0436 stra\u00dfe", {L"\u00c4RGER.TXT", L"\u00dcBER", L"\u0391\u0392", L"\u0416", L"STRA\u00dfE"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListTokens(c.text, false), c.tokens) << "text: " << ::testing::PrintToString(std::wstring(c.text));
}

TEST(FilterRecords, ProgramTokensInDeviceFormAndBareNamesKept)
{
    wchar_t device[MAX_PATH] = {};
    ASSERT_NE(::QueryDosDeviceW(L"C:", device, MAX_PATH), 0u);
    std::wstring expected = std::wstring(device) + L"\\PROGRAM FILES\\APP\\APP.EXE";
    for (wchar_t& c : expected)
        c = MyDriverCore::UpperChar(c);

    EXPECT_EQ(ListTokens(L"\"C:\\Program Files\\App\\app.exe\" winword.exe *.exe", true),
              (std::vector<std::wstring>{expected, L"WINWORD.EXE", L"*.EXE"}));
    EXPECT_EQ(ListTokens(L"\\\\server\\share\\tool.exe", true),
              (std::vector<std::wstring>{L"\\DEVICE\\MUP\\SERVER\\SHARE\\TOOL.EXE"}));
}

TEST(FilterRecords, ATokenThatCannotBeWrittenWholeRefusesTheBlockNamingRowAndToken)
{
    wchar_t device[MAX_PATH] = {};
    ASSERT_NE(::QueryDosDeviceW(L"C:", device, MAX_PATH), 0u);
    const size_t deviceLength = std::wcslen(device);
    ASSERT_GE(deviceLength, 3u) << "a device name is longer than the drive letter it stands for";
    // A path on C: whose device form is exactly what the image holds, and one character more.
    auto onC = [&](size_t deviceChars) { return L"C:\\" + std::wstring(deviceChars - deviceLength - 1, L'p'); };
    // This computer has every drive but Q:.
    const ProgramDevicePaths devicePaths(nullptr, [](wchar_t letter) { return letter != L'Q'; });

    constexpr FilterField kPrograms[] = {kFieldApplyPrograms, kFieldExceptPrograms};
    constexpr FilterField kAll[] = {kFieldApplyPrograms, kFieldExceptPrograms, kFieldApplyFolders,
                                    kFieldExceptFolders, kFieldApplyFiles,     kFieldExceptFiles};
    struct Case
    {
        std::wstring token;
        std::vector<FilterField> fields;
        FilterRecordFault fault;
    };
    const Case cases[] = {
        {L"Q:\\Tools\\tool.exe", {std::begin(kPrograms), std::end(kPrograms)}, FilterRecordFault::NoSuchDrive},
        {L"q:*", {std::begin(kPrograms), std::end(kPrograms)}, FilterRecordFault::NoSuchDrive},
        {onC(kMaxFilterTokenChars + 1), {std::begin(kPrograms), std::end(kPrograms)},
         FilterRecordFault::DevicePathTooLong},
        {onC(kMaxFilterTokenChars), {std::begin(kPrograms), std::end(kPrograms)}, FilterRecordFault::None},
        {L"\\", {std::begin(kAll), std::end(kAll)}, FilterRecordFault::NothingLeft},
        {L"x" + std::wstring(kMaxFilterTokenChars, L'x'), {std::begin(kAll), std::end(kAll)},
         FilterRecordFault::NameTooLong},
    };
    for (const Case& c : cases)
    {
        for (FilterField field : c.fields)
        {
            FilterRow row = Row(L"Programs", 3);
            row.fields[field] = L"winword.exe \"" + c.token + L"\"";
            const MyDriverCore driver;
            FilterRecordWriter writer(driver, devicePaths);
            const size_t words = writer.WriteBlock({row}, nullptr);
            EXPECT_EQ(writer.Fault(), c.fault) << ::testing::PrintToString(c.token) << " in field " << field;
            if (c.fault == FilterRecordFault::None)
            {
                // Both tokens are written: the record's list holds two entries.
                EXPECT_EQ(words, 1u + (5 + (1 + (1 + 12) + (1 + kMaxFilterTokenChars + 1) + 1) + 1) + 1);
                continue;
            }
            EXPECT_EQ(words, 0u) << "no block at all rather than one without the token";
            EXPECT_EQ(writer.FaultRow(), L"Programs");
            EXPECT_EQ(writer.FaultToken(), c.token);
        }
    }
}

TEST(FilterRecords, VisibilityAndCommentsNeverReachTheRecord)
{
    FilterRow row = Row(L"r", 1);
    row.fields[kFieldComments] = L"*.mp3 C:\\";
    EXPECT_EQ(Block({row}), WordsOf({7, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(FilterRecords, LengthsBeyondSixteenBitsRefuseTheBlock)
{
    // A token the driver cannot take whole.
    FilterRow longName = Row(L"long name", 3);
    longName.fields[kFieldApplyFolders] = L"C:\\" + std::wstring(257, L'x');
    FilterRecordFault fault = FilterRecordFault::None;
    EXPECT_TRUE(Block({longName}, &fault).empty());
    EXPECT_EQ(fault, FilterRecordFault::NameTooLong);

    FilterRow fits = Row(L"fits", 3);
    fits.fields[kFieldApplyFolders] = L"C:\\" + std::wstring(256, L'x');
    EXPECT_EQ(Block({fits}, &fault).size(), 1u + (5 + (1 + 1 + 260 + 1) + 1) + 1);
    EXPECT_EQ(fault, FilterRecordFault::None);

    // Each token "abcd" takes 6 words: one list, one record and one block beyond 65535 words.
    auto tokens = [](size_t count) {
        std::wstring text;
        for (size_t i = 0; i < count; ++i)
            text += L"abcd ";
        return text;
    };
    FilterRow longList = Row(L"long list", 3);
    longList.fields[kFieldApplyFiles] = tokens(11000);
    FilterRow longRecord = Row(L"long record", 3);
    longRecord.fields[kFieldApplyFiles] = tokens(6000);
    longRecord.fields[kFieldExceptFiles] = tokens(6000);
    FilterRow half = Row(L"half", 3);
    half.fields[kFieldApplyFiles] = tokens(6000);
    for (const auto& [rows, name] : {std::pair{std::vector<FilterRow>{longList}, L"long list"},
                                     std::pair{std::vector<FilterRow>{longRecord}, L"long record"},
                                     std::pair{std::vector<FilterRow>{half, half}, L"half"}})
    {
        const MyDriverCore driver;
        const ProgramDevicePaths devicePaths(nullptr);
        FilterRecordWriter writer(driver, devicePaths);
        EXPECT_EQ(writer.WriteBlock(rows, nullptr), 0u) << ::testing::PrintToString(std::wstring(name));
        EXPECT_EQ(writer.Fault(), FilterRecordFault::TooManyWords);
        EXPECT_EQ(writer.FaultRow(), name);
    }
    // One record just under the limit is taken.
    EXPECT_EQ(Block({half}, &fault).size(), 1u + (5 + (1 + 36001) + 1) + 1);
    EXPECT_EQ(fault, FilterRecordFault::None);
}
