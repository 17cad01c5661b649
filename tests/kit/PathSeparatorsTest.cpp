#include <gtest/gtest.h>

#include "kit/helpers/PathSeparators.h"

namespace {

struct PathCase
{
    const wchar_t* path;
    const wchar_t* expected;
};

std::wstring Apply(void (*helper)(CString&), const wchar_t* path)
{
    CString text(path);
    helper(text);
    return static_cast<LPCWSTR>(text);
}

TEST(PathSeparators, CutPathToFolder)
{
    const PathCase cases[] = {
        {L"C:\\dir\\file.txt", L"C:\\dir"},
        {L"dir/file", L"dir"},
        {L"a/b\\c/d", L"a/b"},  // the last backslash wins over a later slash
        {L"file.txt", L""},
        {L"", L""},
        {L"\\", L""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Apply(CutPathToFolder, c.path), c.expected) << c.path;
}

TEST(PathSeparators, AddTrailingSlash)
{
    const PathCase cases[] = {
        {L"C:\\dir", L"C:\\dir\\"},
        {L"C:\\dir\\", L"C:\\dir\\"},
        {L"dir/", L"dir/"},
        {L"", L""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Apply(AddTrailingSlash, c.path), c.expected) << c.path;
}

TEST(PathSeparators, RemoveTrailingSlash)
{
    const PathCase cases[] = {
        {L"C:\\dir\\", L"C:\\dir"},
        {L"C:\\", L"C:\\"},      // a drive root stays
        {L"C:/", L"C:/"},
        {L"dir/", L"dir"},
        {L"\\", L""},
        {L"C:\\dir", L"C:\\dir"},
        {L"", L""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Apply(RemoveTrailingSlash, c.path), c.expected) << c.path;
}

TEST(PathSeparators, FindLastSlashPrefersBackslash)
{
    EXPECT_EQ(FindLastSlash(CString(L"a\\b/c")), 1);
    EXPECT_EQ(FindLastSlash(CString(L"a/b/c")), 3);
    EXPECT_EQ(FindLastSlash(CString(L"abc")), -1);
}

}  // namespace
