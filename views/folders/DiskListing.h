// What the folder tree reads from the disk, as plain data: one folder's sub-folders and the
// shell's drive list. The first tree of a start can take them from a listing read on a thread of
// its own while the master-password question is up and the key is derived; every other tree
// reads the disk when it needs a level.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One sub-folder as the disk listed it.
struct DiskFolder
{
    std::wstring name;
    std::wstring altName;
    BOOL system = FALSE;
};

// A folder's sub-folders, links left out, in the disk's order. With a name only the first
// sub-folder of that name (as the tree compares names) is kept, and the listing stops there;
// sawFolder tells whether the folder holds any sub-folder.
std::vector<DiskFolder> ReadDiskLevel(const wchar_t* path, const wchar_t* name, bool& sawFolder);

// One drive of the shell's drive list.
struct DiskDrive
{
    std::wstring name;    // "C:"
    std::wstring device;  // the DOS device its letter maps to, or empty
    UINT type = 0;
    BOOL hasSubFolders = FALSE;
};

// The drive roots of the shell's drive list, in its order, whatever their type. typeOf gives a
// drive's type from its name and device; pump, when given, runs before each drive is asked.
std::vector<DiskDrive> ReadDriveList(HWND owner, const std::function<UINT(const wchar_t*, const wchar_t*)>& typeOf,
                                     const std::function<void()>& pump);

// The drive list and some folders' levels, read at one moment. A level is handed out only while
// its folder's last change is the one seen when it was read: a folder made, removed or renamed in
// it since, by the console or anyone, has it read again.
class DiskListing
{
public:
    // Reads the drive list, each fixed drive's first level and the levels above each folder
    // given (its parents' sub-folders), as the folder tree reads them to find it.
    static std::shared_ptr<DiskListing> Read(const std::vector<std::wstring>& folders);

    // The level of the folder (as ReadDiskLevel gives it), if it was read and is unchanged.
    bool FindLevel(const wchar_t* path, const wchar_t* name, std::vector<DiskFolder>& out, bool& sawFolder) const;
    const std::vector<DiskDrive>& Drives() const { return drives_; }
    // Milliseconds since the listing was complete.
    ULONGLONG Age() const;

private:
    struct Level
    {
        FILETIME changed = {};
        std::vector<DiskFolder> folders;
    };
    void AddLevel(const std::wstring& path);

    std::vector<DiskDrive> drives_;
    std::map<std::wstring, Level> levels_;  // by upper-case path
    ULONGLONG readAt_ = 0;
};

// Starts reading the listing the first folder tree of this start needs, on a thread of its own.
void PrepareFirstTreeListing();
// The prepared listing, once: null when none was prepared, after the first call, or when it is
// older than a few seconds (a snapshot of the disk as it was at start-up, not of a while ago).
std::shared_ptr<const DiskListing> TakeFirstTreeListing();

// While one lives, the folder tree's disk reads on this thread are answered from the listing
// where it holds them.
class UsingDiskListing
{
public:
    explicit UsingDiskListing(std::shared_ptr<const DiskListing> listing);
    ~UsingDiskListing();
    UsingDiskListing(const UsingDiskListing&) = delete;
    UsingDiskListing& operator=(const UsingDiskListing&) = delete;

    // The listing in use on this thread, or null.
    static const DiskListing* Current();

private:
    std::shared_ptr<const DiskListing> listing_;
    const DiskListing* previous_;
};
