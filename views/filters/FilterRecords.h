// The filter records of the protection image: how the seven texts of a filter row are cut into
// tokens and normalised, and the word layout of one user's block of records. Window-free; the
// filters view hands in the rows, the image compiler places the block.
//
// Layout, all 16-bit words: a block is, for every qualifying row, its record length L and the
// record, then an end mark 0 (an empty block when no row qualifies). A record is six counted
// token lists (except programs, apply programs, except folders, apply folders, except files,
// apply files) and the access word. A counted token list is N, then for every token its length T
// (with the terminating 0) and its characters and 0, then an end mark 0; a list without tokens
// is the single word 0.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/compiler/ImageLayout.h"
#include "app/compiler/ProgramDevicePath.h"

class MyDriverCore;

// Tab, line feed, carriage return, blank, comma and semicolon.
BOOL IsFilterTokenSeparator(wchar_t c);

// The raw tokens of a filter text: runs between separators, or the text between double quotes
// (separators included; an unclosed quote runs to the end). Empty tokens are left out.
std::vector<std::wstring> SplitFilterTokens(const wchar_t* text);

// The texts of a filter row in column order 1 to 7.
enum FilterField : int {
    kFieldApplyFiles = 0,
    kFieldExceptFiles,
    kFieldApplyFolders,
    kFieldExceptFolders,
    kFieldApplyPrograms,
    kFieldExceptPrograms,
    kFieldComments,
    kFilterFieldTotal,
};

struct FilterRow {
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
    BYTE access = 0;   // for the user the block is built for; 0 leaves the row out
};

// Why a block could not be built. Nothing is ever cut to make a text fit, and no token is left
// out of its list: a list without it would match other files, folders or programs.
enum class FilterRecordFault {
    None,
    NameTooLong,     // a token longer than the driver's kMaxFilterTokenChars characters
    DevicePathTooLong,  // a program token whose device form is longer than that
    NoSuchDrive,     // a program token on a drive letter this computer does not have
    NothingLeft,     // a token that is nothing once its trailing backslash is removed
    TooManyWords,    // a list, a record or the block beyond what a 16-bit length counts
};

// The longest token the driver takes, without its terminating 0.
constexpr size_t kMaxFilterTokenChars = kMaxImagePathChars;

class FilterRecordWriter {
public:
    // devicePaths converts the program tokens to their device form.
    FilterRecordWriter(const MyDriverCore& driver, const ProgramDevicePaths& devicePaths);

    // Each returns the number of words and writes them when out is given; 0 with a fault set
    // when the words cannot be counted in 16 bits. Measuring and writing take the same steps.
    size_t WriteTokens(const std::wstring& text, bool programs, WORD* out);   // N
    size_t WriteTokenList(const std::wstring& text, bool programs, WORD* out); // N + 1
    size_t WriteRecord(const FilterRow& row, WORD* out);                      // L; 0: not qualifying
    size_t WriteBlock(const std::vector<FilterRow>& rows, WORD* out);

    FilterRecordFault Fault() const { return fault_; }
    // The name of the row the fault was found in, and the token that could not be written (empty
    // for a fault of the lengths).
    const std::wstring& FaultRow() const { return faultRow_; }
    const std::wstring& FaultToken() const { return faultToken_; }

private:
    // The token as the driver compares it.
    bool NormaliseToken(const std::wstring& token, bool programs, std::wstring* out);

    const MyDriverCore& driver_;
    const ProgramDevicePaths& devicePaths_;
    FilterRecordFault fault_ = FilterRecordFault::None;
    std::wstring faultRow_;
    std::wstring faultToken_;
};
