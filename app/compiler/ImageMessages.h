// The texts with which the compiler refuses an image or leaves part of it out (string table,
// res/frame.rc).
#pragma once

#include <string>

#include "res/resource.h"

inline constexpr int kMsgImageSectionTooLong = IDS_IMAGE_SECTION_TOO_LONG;  // %s section, %s user, %u words
inline constexpr int kMsgImageSectionFolders = IDS_IMAGE_SECTION_FOLDERS;
inline constexpr int kMsgImageSectionFilters = IDS_IMAGE_SECTION_FILTERS;
inline constexpr int kMsgImageSectionPrograms = IDS_IMAGE_SECTION_PROGRAMS;
inline constexpr int kMsgImageSectionItems = IDS_IMAGE_SECTION_ITEMS;
inline constexpr int kMsgImageSectionUsers = IDS_IMAGE_SECTION_USERS;
inline constexpr int kMsgImageEntryTooLong = IDS_IMAGE_ENTRY_TOO_LONG;    // %s user, %u words
inline constexpr int kMsgImageFolderKeyTooLong = IDS_IMAGE_FOLDER_KEY_TOO_LONG; // %s folder, %u characters
inline constexpr int kMsgImageUserNameEmpty = IDS_IMAGE_USER_NAME_EMPTY;   // %s user
inline constexpr int kMsgImageUserNameTwice = IDS_IMAGE_USER_NAME_TWICE;   // %s kept user, %s left-out user, %s left-out user
inline constexpr int kMsgImageFiltersRefused = IDS_IMAGE_FILTERS_REFUSED;  // %s the filters view's reason
inline constexpr int kMsgImageInconsistent = IDS_IMAGE_INCONSISTENT;    // %s user
inline constexpr int kMsgImagePathTooLong = IDS_IMAGE_PATH_TOO_LONG;       // %s folder, %u characters
inline constexpr int kMsgImageProgramTooLong = IDS_IMAGE_PROGRAM_TOO_LONG; // %s program, %u characters
inline constexpr int kMsgImageProgramNoDrive = IDS_IMAGE_PROGRAM_NO_DRIVE; // %s program, %c drive letter
inline constexpr int kMsgImageUserNameTooLong = IDS_IMAGE_USER_NAME_TOO_LONG; // %s user, %u characters
inline constexpr int kMsgImageOwnProgramMissing = IDS_IMAGE_OWN_PROGRAM_MISSING; // %s program, %u characters

// The message's text with its arguments filled in.
std::wstring ImageMessage(int id, ...);
