#pragma once
#include <windows.h>
#include <cstddef>
#include <unordered_map>
#include <vector>
#include "app/records/UserAttrEntry.h"
#include "platform/core/Reserved.h"

class CArchive;

// The attribute record of every folder-tree item and every filter row: the access and
// visibility levels of the default entry (user 0) and of each user with an entry of its own,
// plus the effective levels shown for the current user, the standard levels of system folders
// and the item's kind flags.
//
// Three external forms: the byte form (SaveToBuffer/LoadFromBuffer, to copy levels between
// records), the text form (ToText/FromText, the "Attr" attribute of the protection file) and
// the legacy archive form (Serialize, read only).
class AttrItemData
{
public:
    // Bits of flags.
    static constexpr DWORD kDriveTypeMask = 0x07;  // Windows drive type of a drive or network node
    static constexpr DWORD kKindMask = 0xF0;
    static constexpr DWORD kKindRoot = 0x10;       // the computer
    static constexpr DWORD kKindFile = 0x80;
    static constexpr DWORD kTemporary = 0x100;     // added only for an operation under way

    static constexpr BYTE kHighestLevel = 3;

    AttrItemData();
    virtual ~AttrItemData();
    AttrItemData(const AttrItemData&) = delete;
    AttrItemData& operator=(const AttrItemData&) = delete;

    virtual BOOL IsTreeItem() const;
    virtual void ResetUser(WORD user);
    // Clears the default entry and deletes every user entry; maxima, standard and effective
    // levels and flags stay.
    virtual void Reset();
    // Writes the byte form when a buffer is given; returns its size in bytes either way.
    virtual size_t SaveToBuffer(BYTE* buffer) const;
    // Resets the record, then reads the byte form; returns the number of bytes read (0 for null).
    virtual size_t LoadFromBuffer(const BYTE* buffer);
    // Reads the record from a legacy archive; storing is not supported and does nothing.
    virtual void Serialize(CArchive& ar);
    virtual BOOL IsFile() const;

    // User 0 sets the default entry; for another user a 0/0 pair removes its entry.
    // Levels above a non-zero maximum are lowered to it.
    void SetLevels(WORD user, BYTE access, BYTE visibility);
    void GetLevels(WORD user, BYTE* access, BYTE* visibility) const;
    // As GetLevels, with a user's 0 levels replaced by the default entry's.
    void GetLevelsOrDefault(WORD user, BYTE* access, BYTE* visibility) const;

    void SetMaxLevels(BYTE access, BYTE visibility);
    // A stored 0 (no limit) is given as 4, above every level.
    void GetMaxLevels(BYTE* access, BYTE* visibility) const;

    void SetStandardLevels(BYTE access, BYTE visibility);
    BOOL HasStandardLevels() const;
    BOOL DiffersFromStandard() const;

    void SetEffectiveLevels(BYTE access, BYTE visibility);

    BOOL IsUnrestricted() const;
    BOOL HasUserEntries() const;
    BOOL HasOtherUsers(WORD user) const;
    const std::vector<UserAttrEntry>& GetUserEntries() const { return userEntries; }

    // Gives the entries of user `from` the id `to`. Refused (FALSE, nothing changed) for
    // `to` 0: the default entry is not a list entry, and the byte form ends at id 0.
    BOOL RenumberUser(WORD from, WORD to);
    // Replaces this record's levels by the other's, through the byte form.
    void CopyLevelsFrom(const AttrItemData& other);

    // Writes the text form, cut to fit when a buffer is given; returns the characters the
    // whole text needs, the terminating zero included.
    size_t ToText(wchar_t* buffer, size_t size) const;
    // Parses the text form into the record (entries already there are updated). FALSE for a
    // malformed text; the pairs parsed before the fault stay.
    BOOL FromText(const wchar_t* text);

    // Appends the words for the levels, each append cut to the buffer size.
    static void FormatLevels(wchar_t* buffer, size_t size, BOOL always, BYTE access, BYTE visibility);

    DWORD GetDriveType() const { return flags & kDriveTypeMask; }
    DWORD GetKind() const { return flags & kKindMask; }
    BOOL IsTemporary() const { return (flags & kTemporary) != 0; }

    UserAttrEntry defaultEntry;
    BYTE maxAccess = 0;
    BYTE maxVisibility = 0;
    BYTE effAccess = 0;
    BYTE effVisibility = 0;
    BYTE stdAccess = 0;
    BYTE stdVisibility = 0;
    DWORD flags = 0;
    Reserved reserved;

protected:
    // Many SetLevels in a row with one index of the entries, each with SetLevels' effect;
    // removals are made when the batch ends.
    class LevelsBatch
    {
    public:
        explicit LevelsBatch(AttrItemData& record);
        ~LevelsBatch();
        LevelsBatch(const LevelsBatch&) = delete;
        LevelsBatch& operator=(const LevelsBatch&) = delete;
        void Set(WORD user, BYTE access, BYTE visibility);

    private:
        AttrItemData& record_;
        std::unordered_map<WORD, size_t> index_;
        size_t removed_ = 0;
    };

    // In the order added; at most one per user, never user 0, never one with both levels 0.
    std::vector<UserAttrEntry> userEntries;
};
