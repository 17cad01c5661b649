// A user's blob in the protection image: the 12 header words (magic, version, the five
// section lengths, 0, 0, T), the five sections in order and the end mark at word T.
//
//   section 1  folder attribute block        section 4  hidden-path list, then restricted items
//   section 2  filter records                section 5  trusted users (default entry only)
//   section 3  trusted programs (default entry only)
//
// Every section is counted first and then written into the blob at its place, through the
// same builder; a section longer than its 16-bit length word, or a blob longer than the
// entry's 16-bit length, refuses the blob: nothing is ever cut.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Builds a section into out (capacity words) or, with a null out, only counts; the length in
// words into *words. False, with the reason in *error, when the section cannot be built.
using SectionBuilder = std::function<bool(WORD* out, size_t capacity, size_t* words, std::wstring* error)>;

struct UserBlobSections
{
    SectionBuilder folderAttributes;
    SectionBuilder filterRecords;
    SectionBuilder trustedPrograms;
    SectionBuilder hiddenPaths;
    SectionBuilder restrictedItems;
    SectionBuilder trustedUsers;
};

// A builder from a function that counts or writes and returns the length (no error of its own).
SectionBuilder CountedSection(std::function<size_t(WORD* out, size_t capacity)> build);

// The blob into *blob (T + 1 words). userLabel names the user in a refusal.
bool BuildUserBlob(const UserBlobSections& sections, const wchar_t* userLabel, std::vector<WORD>* blob,
                   std::wstring* error);
