// The legacy archive (".QXA"): the binary form configurations were kept in before the protection
// file. The console only reads it, as the last resort of a restore. Reading is done in two
// steps: the whole archive is read here into plain records, and only when that succeeded is it
// placed into the configuration (LegacyPlacement), so a damaged archive leaves nothing of itself
// behind.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frame/UserListEntry.h"
#include "app/records/FilterItemData.h"
#include "app/records/FolderItemData.h"
#include "platform/core/Reserved.h"

class CArchive;

// From this version on, an archive holds ten rights values instead of four, a file mark on each
// tree entry, and its filters.
constexpr WORD kLegacyVersionExtended = 1033;

// The header of the archive last read.
class QXA_Header {
public:
    virtual ~QXA_Header() = default;

    // Reads the signature, the version (high byte first) and, from 1040 on, the reserved block.
    // "QX9X" is reported (message 7049) and, like any other unknown signature, ends in the
    // archive exception.
    static void Read(CArchive& ar, QXA_Header& header);

    WORD version = 0;
    int legacy = 0;   // the signature was the product's name
    Reserved reserved;
};

struct LegacyUser {
    std::wstring name;
    WORD id = 0;
    UserRights rights;
};

// One entry of a tree level: a folder or file record, with the level below it.
struct LegacyTreeEntry {
    std::wstring name;
    bool isFile = false;
    std::unique_ptr<FolderItemData> record;
    std::vector<LegacyTreeEntry> children;
};

struct LegacyFilter {
    std::wstring name;
    // Apply-to files, exclude files, apply-to folders, exclude folders, apply-to programs,
    // exclude programs, comment.
    std::wstring fields[7];
    std::unique_ptr<FilterItemData> record;
};

// Trusted-program modes of the archive.
enum LegacyTrustedMode : int {
    kLegacyTrustedDefaults = 0,   // the defaults stay
    kLegacyTrustedEmpty = 1,      // no trusted program
    // any other value: the list that follows
};

struct LegacyArchive {
    QXA_Header header;
    bool hasDefaultRights = false;
    UserRights defaultRights;
    std::vector<LegacyUser> users;
    Reserved block1;

    DWORD rootLock = 0;
    int trustedMode = kLegacyTrustedDefaults;
    int trustedNotListed = 0;
    std::vector<std::wstring> trustedPrograms;   // as the archive holds them
    std::vector<BYTE> treeBlock;
    bool hasTree = false;
    std::unique_ptr<FolderItemData> root;
    std::vector<LegacyTreeEntry> rootLevel;

    bool hasFilters = false;   // from version 1033 on; older archives get the predefined filters
    std::vector<LegacyFilter> filters;
    Reserved block2;
};

// Reads the whole archive. Every format error throws the class library's archive exception:
// end of file for an archive cut short, the bad-index cause for anything else (an unknown
// signature, a user id out of sequence, a count or length larger than the bytes left, a name
// holding a path separator or "..", a name or text that the protection file cannot hold, a
// missing backslash after the root record).
void ReadLegacyArchive(CArchive& ar, LegacyArchive& archive);

// A trusted program as the archive names it: a name without a backslash is a program of the
// system folder (empty when no such program exists there); any other text stays as it is.
std::wstring ExpandLegacyTrustedProgram(const std::wstring& entry, const std::wstring& systemFolder);
