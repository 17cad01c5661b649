#include <gtest/gtest.h>

#include "platform/classlib/File.h"
#include "platform/classlib/MemFile.h"
#include "tests/classlib/data/ThrownCause.h"

#include <cstdlib>
#include <string>

namespace {

// A folder of its own under the temporary folder, removed with what is in it.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ::GetTempPathW(MAX_PATH, temp);
        m_folder = std::wstring(temp) + L"cld-file-" + std::to_wstring(::GetCurrentProcessId());
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
    }
    void TearDown() override
    {
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW((m_folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                ::DeleteFileW((m_folder + L"\\" + found.cFileName).c_str());
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(m_folder.c_str());
    }
    CString Path(const wchar_t* name) const { return CString((m_folder + L"\\" + name).c_str()); }

    std::wstring m_folder;
};

TEST_F(FileTest, WrittenBytesAreReadBackWithPositionAndLength)
{
    CString path = Path(L"data.bin");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetPosition(), 10u);
        file.Flush();
        file.Close();
        EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    }
    CFile file(path, CFile::modeReadWrite | CFile::shareDenyWrite);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_STREQ(file.GetFileName(), L"data.bin");
    EXPECT_STREQ(file.GetFileTitle(), L"data");
    EXPECT_EQ(file.GetFilePath().CompareNoCase(path), 0);

    char buffer[16] = {};
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_STREQ(buffer, "456");
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 2u);   // only what is left
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);

    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.SeekToEnd(), 4u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncateIsGiven)
{
    CString path = Path(L"keep.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    {
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 3u);
    }
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 0u);
    }
}

TEST_F(FileTest, OpenFailuresAreReportedWithTheirCause)
{
    CString missing = Path(L"missing.bin");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_STREQ(error.m_strFileName, missing);

    EXPECT_FALSE(file.Open(Path(L"no-such-folder\\x.bin"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);

    // An exclusive open keeps every other open out.
    CString locked = Path(L"locked.bin");
    CFile first(locked, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
    EXPECT_FALSE(file.Open(locked, CFile::modeRead | CFile::shareDenyNone, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);

    // The constructor throws instead.
    EXPECT_EQ(ThrownCause<CFileException>([&] { CFile thrown(missing, CFile::modeRead); }),
              CFileException::fileNotFound);
}

TEST_F(FileTest, StatusRenameAndRemove)
{
    CString path = Path(L"status.txt");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("12345", 5);
        CFileStatus open;
        ASSERT_TRUE(file.GetStatus(open));
        EXPECT_EQ(open.m_size, 5u);
    }
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(CString(status.m_szFullName).CompareNoCase(path), 0);
    EXPECT_GT(status.m_mtime.GetTime(), 0);
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);

    CFileStatus folder;
    ASSERT_TRUE(CFile::GetStatus(CString(m_folder.c_str()), folder));
    EXPECT_NE(folder.m_attribute & CFile::directory, 0);
    EXPECT_FALSE(CFile::GetStatus(Path(L"*.txt"), status));   // a name, not a pattern

    CString renamed = Path(L"renamed.txt");
    CFile::Rename(path, renamed);
    EXPECT_FALSE(CFile::GetStatus(path, status));
    EXPECT_TRUE(CFile::GetStatus(renamed, status));
    CFile::Remove(renamed);
    EXPECT_FALSE(CFile::GetStatus(renamed, status));

    EXPECT_EQ(ThrownCause<CFileException>([&] { CFile::Remove(renamed); }), CFileException::fileNotFound);
    EXPECT_EQ(ThrownCause<CFileException>([&] { CFile::Rename(path, renamed); }), CFileException::fileNotFound);
}

TEST(MemFile, GrowsAsWrittenAndReadsBack)
{
    CMemFile file(16);
    for (int i = 0; i < 100; ++i)
        file.Write(&i, sizeof i);
    EXPECT_EQ(file.GetLength(), 400u);
    file.Seek(396, CFile::begin);
    int last = 0;
    EXPECT_EQ(file.Read(&last, sizeof last), sizeof last);
    EXPECT_EQ(last, 99);
    EXPECT_EQ(file.Read(&last, sizeof last), 0u);

    // Past the end: the gap reads as zeros.
    file.Seek(410, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 411u);
    char gap[10] = {1};
    file.Seek(400, CFile::begin);
    EXPECT_EQ(file.Read(gap, sizeof gap), 10u);
    EXPECT_EQ(std::string(gap, 10), std::string(10, '\0'));

    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_EQ(ThrownCause<CFileException>([&] { file.Seek(-3, CFile::current); }), CFileException::badSeek);
}

TEST(MemFile, AttachedBlocksAndDetach)
{
    BYTE block[4] = {1, 2, 3, 4};
    CMemFile fixed(block, sizeof block);   // grow step 0: the block is the contents, and fixed
    EXPECT_EQ(fixed.GetLength(), 4u);
    BYTE b = 0;
    fixed.Seek(2, CFile::begin);
    fixed.Read(&b, 1);
    EXPECT_EQ(b, 3);
    fixed.SeekToBegin();
    fixed.Write("\x09", 1);
    EXPECT_EQ(block[0], 9);
    fixed.SeekToEnd();
    EXPECT_TRUE(Throws<CMemoryException>([&] { fixed.Write("x", 1); }));

    CMemFile growing(8);
    BYTE* room = static_cast<BYTE*>(std::malloc(2));
    growing.Attach(room, 2, 8);            // grow step given: the block is empty room
    EXPECT_EQ(growing.GetLength(), 0u);
    growing.Write("abcdefghij", 10);
    EXPECT_EQ(growing.GetLength(), 10u);
    BYTE* taken = growing.Detach();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(taken), 10), "abcdefghij");
    std::free(taken);
    EXPECT_EQ(growing.GetLength(), 0u);

    EXPECT_TRUE(Throws<CNotSupportedException>([&] { growing.Open(L"x", CFile::modeRead); }));
}

} // namespace
