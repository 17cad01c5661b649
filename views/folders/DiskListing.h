// What the folder tree reads from the disk, as plain data: one folder's sub-folders and the
// shell's drive list. The first tree of a start can take them from a listing read on a thread of
// its own while the master-password question is up and the key is derived; each later new tree
// (a reload, a new configuration) from what the tree before it read, where that still stands.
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

    // The level of the folder (as ReadDiskLevel gives it), if it was read and is unchanged;
    // changed, when given, receives the last change it was read at.
    bool FindLevel(const wchar_t* path, const wchar_t* name, std::vector<DiskFolder>& out, bool& sawFolder,
                   FILETIME* changed = nullptr) const;
    // The drive list, if it was read and still stands: one read with the listing stands as it
    // is; one kept from an earlier tree only while the same drive letters map to the same
    // devices, every drive the tree shows is a fixed one (a removable drive's media can change
    // under its letter) and each one's root level is unchanged. letters receives the drive
    // letters in use when they were asked for the check (0 when they were not).
    bool FindDrives(std::vector<DiskDrive>& out, DWORD& letters) const;
    const std::vector<DiskDrive>& Drives() const { return drives_; }
    // Milliseconds since the listing was complete.
    ULONGLONG Age() const;

    // A listing of what a tree reads, filled as it reads the disk (or an earlier listing), for
    // the next tree: the drive list (letters is the drive letters in use, taken before it was
    // read) and each level read whole (changed: its last change, taken before the reading).
    void KeepDrives(std::vector<DiskDrive> drives, DWORD letters);
    void KeepLevel(const wchar_t* path, FILETIME changed, std::vector<DiskFolder> folders);
    size_t LevelCount() const { return levels_.size(); }
    // Whether a folder holds sub-folders, as kept with its last change (now: its last change
    // at the time of asking), or as a level kept of it gives it.
    bool FindHasSubfolders(const wchar_t* path, FILETIME now, bool& has) const;
    void KeepHasSubfolders(const wchar_t* path, FILETIME changed, bool has);

private:
    struct Level
    {
        FILETIME changed = {};
        std::vector<DiskFolder> folders;
    };
    void AddLevel(const std::wstring& path);
    // Whether the level's folder is on a volume that keeps its folders' last change up to date,
    // and changed long enough before now that a change in the same tick cannot hide behind it.
    bool CanKeepLevel(const wchar_t* path, FILETIME changed);

    std::vector<DiskDrive> drives_;
    bool drivesRead_ = false;
    bool drivesChecked_ = false;  // kept from an earlier tree: checked before they are handed out
    DWORD driveLetters_ = 0;
    std::map<std::wstring, Level> levels_;  // by upper-case path
    struct SubfolderAnswer
    {
        FILETIME changed = {};
        bool has = false;
    };
    std::map<std::wstring, SubfolderAnswer> subfolders_;  // by upper-case path
    std::map<wchar_t, bool> volumesKeepTimes_;  // by drive letter
    ULONGLONG readAt_ = 0;
};

// One level for the folder tree: from the listing in use where it holds it unchanged, else
// from the disk; kept in the listing being filled when it was read whole.
std::vector<DiskFolder> ReadTreeLevel(const wchar_t* path, const wchar_t* name, bool& sawFolder);
// Whether the folder exists and holds a sub-folder (as FolderExists and IsFolderHasSubfolders),
// for the folder tree's expand buttons: from the listing in use where it holds the answer for the
// folder unchanged, else from the disk; kept in the listing being filled.
bool TreeFolderHasSubfolders(const wchar_t* path);
// The drive list for the folder tree, from the listing in use where it still stands, else from
// the shell (as ReadDriveList); kept in the listing being filled.
std::vector<DiskDrive> ReadTreeDrives(HWND owner, const std::function<UINT(const wchar_t*, const wchar_t*)>& typeOf,
                                      const std::function<void()>& pump);

// Starts reading the listing the first folder tree of this start needs, on a thread of its own.
void PrepareFirstTreeListing();
// The prepared listing, once: null when none was prepared, after the first call, or when it is
// older than a few seconds (a snapshot of the disk as it was at start-up, not of a while ago).
std::shared_ptr<const DiskListing> TakeFirstTreeListing();

// What the last new folder tree read, for the next one to check and take; null when none was
// kept since the start.
std::shared_ptr<const DiskListing> TakeKeptTreeListing();
void KeepTreeListing(std::shared_ptr<const DiskListing> listing);

// While one lives, the folder tree's disk reads on this thread are answered from the listing
// where it holds them, and what the tree reads goes into the filling listing when one is given.
class UsingDiskListing
{
public:
    explicit UsingDiskListing(std::shared_ptr<const DiskListing> listing, DiskListing* filling = nullptr);
    ~UsingDiskListing();
    UsingDiskListing(const UsingDiskListing&) = delete;
    UsingDiskListing& operator=(const UsingDiskListing&) = delete;

    // The listing in use on this thread, or null.
    static const DiskListing* Current();
    // The listing being filled on this thread, or null.
    static DiskListing* Filling();

private:
    std::shared_ptr<const DiskListing> listing_;
    const DiskListing* previous_;
    DiskListing* previousFilling_;
};
