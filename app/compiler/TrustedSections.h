// The default entry's two trusted sections of the protection image, built from the main
// frame's lists. Both are counted formats: with a null buffer they only count (16-bit words).
//
//   trusted programs  the "TrustedNotListed" flag word; each program's device path, upper-cased,
//                     and a 0 word; a closing 0 word. No program: no section (0 words).
//   trusted users     each non-empty name with "\" and "/" made ".", upper-cased, and a 0 word;
//                     a closing 0 word. No name: no section.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CStringList;
class MyDriverCore;
class ProgramDevicePaths;

// The full path of one of the console's own programs beside it; false when it has none (a path
// longer than MAX_PATH). Null: the core library's GetSatellitePath.
using OwnProgramPath = std::function<bool(const wchar_t* name, std::wstring* path)>;

// The programs the image trusts: the list as it stands, followed, while the flag is 0, by the
// console's and the monitor's own programs (their full paths beside the console). An own program
// whose path cannot be had is named in *missing instead: the compiler refuses rather than let the
// image trust less than it should.
std::vector<std::wstring> TrustedProgramsForImage(const CStringList& programs, int trustedNotListed,
                                                  std::vector<std::wstring>* missing = nullptr,
                                                  const OwnProgramPath& ownPath = {});
std::vector<std::wstring> TrustedUsersForImage(const CStringList& users);

// The section's length into *words, with a buffer also the section. A program is never left
// out: one that has no device path the image can hold (on a drive this computer does not have,
// or too long) refuses the section, with a line for each such program in *error.
bool BuildTrustedProgramsSection(const MyDriverCore& driver, const ProgramDevicePaths& devicePaths,
                                 int trustedNotListed, const std::vector<std::wstring>& programs, WORD* out,
                                 size_t capacity, size_t* words, std::wstring* error);
size_t BuildTrustedUsersSection(const MyDriverCore& driver, const std::vector<std::wstring>& users, WORD* out,
                                size_t capacity);
