// The console in-process for the view tests: the application, its document template with the
// folder tree view, the main frame and the document; and scratch folders on the disk.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

class CAdminApp;
class CAdminViewFolders;
class CStringList;
class CTreeCtrl;

namespace viewtest {

// A fresh folder under the temporary folder (on C:), removed with its contents at the end.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring Sub(const wchar_t* relative) const { return path_ + L"\\" + relative; }
    // Makes the folders of a relative path.
    std::wstring MakeFolder(const wchar_t* relative) const;
    std::wstring MakeFile(const wchar_t* relative) const;

private:
    std::wstring path_;
};

class ConsoleFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CTreeCtrl& Tree();
    // Dispatches what is queued.
    void Pump();
    // The labels of the item's children, joined by "|".
    std::wstring ChildLabels(HTREEITEM item);

    CAdminApp* app = nullptr;
    CAdminViewFolders* view = nullptr;
    // The language the console starts in, set before SetUp: a right-to-left one lays out every
    // window made from then on mirrored, as the console's start does.
    UINT language = 0;
};

// The texts of a list, in its order.
std::vector<std::wstring> ListTexts(const CStringList& list);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::wstring& path);

// Puts the folder's last change back to a moment some hours before the test run (the same
// moment at every call with the same hours), as if nothing had changed in it since.
void SettleFolder(const std::wstring& folder, int hoursAgo = 1);

}  // namespace viewtest
