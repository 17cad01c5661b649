// What the folder tree shows of the disk: the drives, each fixed drive's first level of folders
// and the levels down to the folders a first start's configuration names (the shell's desktop,
// application-data, system and program folders, the program's own folder and the console's data
// folder). Read on a thread of its own while the password question is up, as the console reads
// its first tree's listing.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace qxbench {

struct DiskListing {
    struct Drive {
        std::wstring name;  // "C:"
        UINT type = 0;
    };
    std::vector<Drive> drives;  // the ones a folder tree shows, in the system's order
    // The listed folders' sub-folders, links left out, sorted by name, with the folder's path.
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> levels;

    const std::vector<std::wstring>* Level(const std::wstring& path) const;
};

// The listing read on a thread of its own, taken once it is read.
class DiskListingReader {
public:
    DiskListingReader();
    ~DiskListingReader();
    DiskListingReader(const DiskListingReader&) = delete;
    DiskListingReader& operator=(const DiskListingReader&) = delete;

    // Waits for the reading to end.
    const DiskListing& Take();

private:
    static DWORD WINAPI Read(void* reader);

    DiskListing listing_;
    HANDLE thread_ = nullptr;
};

// Whether the folder holds a sub-folder: the tree's expand button, asked when it is drawn.
bool HasSubFolder(const std::wstring& path);

} // namespace qxbench
