#include "platform/util/CoreFile.h"
#include "platform/util/FileEnum.h"
#include "platform/util/FileUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fresh folder under the temporary folder, removed with its files afterwards.
class TempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        ::GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"qxh64-" + std::to_wstring(::GetCurrentProcessId());
        ::CreateDirectoryW(folder_.c_str(), nullptr);
    }
    void TearDown() override
    {
        ForEachFileObject(FEFO_FILES | FEFO_DELETE, folder_.c_str(), nullptr, nullptr);
        ::RemoveDirectoryW((folder_ + L"\\sub").c_str());
        ::RemoveDirectoryW(folder_.c_str());
    }
    std::wstring Path(const wchar_t* name) const { return folder_ + L"\\" + name; }
    static std::string Contents(const std::wstring& path)
    {
        CoreFile file(path.c_str(), CoreFile::modeRead);
        std::string text(static_cast<size_t>(file.GetSize() < 0 ? 0 : file.GetSize()), '\0');
        if (!file.ReadBin(text.data(), static_cast<DWORD>(text.size())))
            return "<unreadable>";
        return text;
    }
    static void Write(const std::wstring& path, const std::string& text)
    {
        CoreFile file(path.c_str(), CoreFile::modeWrite);
        ASSERT_TRUE(file.WriteBin(text.data(), static_cast<DWORD>(text.size())));
    }

    std::wstring folder_;
};

using CoreFileTest = TempFolder;

TEST_F(CoreFileTest, WriteTruncateFlushAndReadBack)
{
    std::wstring path = Path(L"QX");
    Write(path, "a longer first content");
    {
        CoreFile file(path.c_str(), CoreFile::modeReadWrite);
        ASSERT_TRUE(file.IsReady());
        DWORD written = 0;
        EXPECT_TRUE(file.WriteBin("image", 5, &written));
        EXPECT_EQ(5u, written);
        EXPECT_TRUE(file.SetEndOfFile());   // what the old content left after it goes
        EXPECT_TRUE(file.Flush());
    }
    EXPECT_EQ("image", Contents(path));

    CoreFile file(path.c_str(), CoreFile::modeRead);
    char buffer[16];
    DWORD read = 0;
    EXPECT_FALSE(file.ReadBin(buffer, sizeof buffer, &read));   // fewer bytes than asked for
    EXPECT_EQ(5u, read);
    EXPECT_FALSE(file.WriteBin("x", 1));                        // opened for reading only
}

TEST_F(CoreFileTest, FilesThatCannotBeOpenedAreNotReady)
{
    CoreFile missing(Path(L"missing").c_str(), CoreFile::modeRead);
    EXPECT_FALSE(missing.IsReady());
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), missing.GetError());
    EXPECT_FALSE(missing.WriteBin("x", 1));
    EXPECT_FALSE(missing.SetEndOfFile());
    CoreFile noFolder(Path(L"no\\such\\QX").c_str(), CoreFile::modeWrite);
    EXPECT_FALSE(noFolder.IsReady());
}

TEST_F(CoreFileTest, PrevCopyCycle)
{
    // As a save keeps the replaced file: delete the old "-prev" copy, rename the file to it,
    // write the new file; and as a restore: copy the "-prev" copy back.
    std::wstring file = Path(L"Quorvex.QX");
    std::wstring prev = Path(L"Quorvex-prev.QX");
    Write(file, "first");
    Write(prev, "older");

    EXPECT_TRUE(CoreFile::Delete(prev.c_str()));
    EXPECT_FALSE(CoreFile::Delete(prev.c_str()));   // already gone
    EXPECT_TRUE(CoreFile::RenameFile(file.c_str(), prev.c_str()));
    EXPECT_FALSE(FileExists(file.c_str()));
    Write(file, "second");
    EXPECT_FALSE(CoreFile::RenameFile(file.c_str(), prev.c_str()));   // an existing target stays
    EXPECT_EQ("first", Contents(prev));

    EXPECT_TRUE(CoreFile::CopyFileW(prev.c_str(), file.c_str(), 0));   // replaces
    EXPECT_EQ("first", Contents(file));
    EXPECT_FALSE(CoreFile::CopyFileW(prev.c_str(), file.c_str(), TRUE));
    EXPECT_FALSE(CoreFile::CopyFileW(Path(L"missing").c_str(), file.c_str(), 0));
    EXPECT_EQ("first", Contents(file));
}

TEST_F(CoreFileTest, ExistenceTests)
{
    Write(Path(L"a.QXD"), "x");
    ::CreateDirectoryW(Path(L"sub").c_str(), nullptr);
    EXPECT_TRUE(FileExists(Path(L"a.QXD").c_str()));
    EXPECT_FALSE(FolderExists(Path(L"a.QXD").c_str()));
    EXPECT_TRUE(FolderExists(Path(L"sub").c_str()));
    EXPECT_FALSE(FileExists(Path(L"sub").c_str()));
    EXPECT_TRUE(FileOrFolderExists(Path(L"sub").c_str()));
    EXPECT_FALSE(FileOrFolderExists(Path(L"none").c_str()));
    EXPECT_FALSE(FileExists(L""));
    EXPECT_FALSE(FileExists(nullptr));
    EXPECT_TRUE(FolderExists(L"C:"));
    EXPECT_TRUE(DriveExists(L"C:\\"));
    EXPECT_TRUE(IsFolderHasSubfolders(folder_.c_str()));
    EXPECT_FALSE(IsFolderHasSubfolders(Path(L"sub").c_str()));
}

TEST_F(CoreFileTest, DeletingByPatternTouchesOnlyMatchingFiles)
{
    Write(Path(L"a.QXD"), "x");
    Write(Path(L"b.qxd"), "x");
    Write(Path(L"Qvex.QXP"), "x");
    Write(Path(L"keep.QXDATA"), "x");
    ::CreateDirectoryW(Path(L"sub").c_str(), nullptr);

    EXPECT_EQ(2, ForEachFileObject(0x10001, folder_.c_str(), L"*.QXD", nullptr));
    EXPECT_FALSE(FileExists(Path(L"a.QXD").c_str()));
    EXPECT_FALSE(FileExists(Path(L"b.qxd").c_str()));
    EXPECT_TRUE(FileExists(Path(L"Qvex.QXP").c_str()));
    EXPECT_TRUE(FileExists(Path(L"keep.QXDATA").c_str()));
    EXPECT_TRUE(FolderExists(Path(L"sub").c_str()));
    EXPECT_EQ(-1, ForEachFileObject(FEFO_FILES, Path(L"none").c_str(), nullptr, nullptr));
}

TEST_F(CoreFileTest, EmptyingAFolderAllTheWayDown)
{
    ::CreateDirectoryW(Path(L"sub").c_str(), nullptr);
    ::CreateDirectoryW(Path(L"sub\\deeper").c_str(), nullptr);
    Write(Path(L"top.txt"), "x");
    Write(Path(L"sub\\deeper\\inner.txt"), "x");
    ::SetFileAttributesW(Path(L"top.txt").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(DeleteAllInFolder(folder_.c_str()));
    EXPECT_TRUE(FolderExists(folder_.c_str()));   // the folder itself stays
    EXPECT_FALSE(FileOrFolderExists(Path(L"top.txt").c_str()));
    EXPECT_FALSE(FileOrFolderExists(Path(L"sub").c_str()));
    EXPECT_FALSE(DeleteAllInFolder(Path(L"none").c_str()));
}

TEST_F(CoreFileTest, ListingSubFolders)
{
    Write(Path(L"file.txt"), "x");
    ::CreateDirectoryW(Path(L"sub").c_str(), nullptr);
    std::vector<std::wstring> seen;
    int count = ForEachFileObjectEx(FEFO_FOLDERS, folder_.c_str(), nullptr,
                                    [&](int event, const wchar_t*, const WIN32_FIND_DATAW& data) {
                                        EXPECT_EQ(FEFO_EVENT_FOLDER, event);
                                        seen.push_back(data.cFileName);
                                        return 1;
                                    });
    EXPECT_EQ(1, count);
    EXPECT_EQ((std::vector<std::wstring>{L"sub"}), seen);
}

} // namespace
