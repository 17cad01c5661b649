#pragma once
// The names of the protection file's elements and attributes. They are the file's format:
// changing one makes files written before unreadable.

// The root and its sections, in the order they are written.
inline constexpr const wchar_t* kConfigRoot = L"Quorvex";
inline constexpr const wchar_t* kSectionInfo = L"Info";
inline constexpr const wchar_t* kSectionPassword = L"Password";
inline constexpr const wchar_t* kSectionUserList = L"UserList";
inline constexpr const wchar_t* kSectionFolders = L"Folders";
inline constexpr const wchar_t* kSectionFilters = L"Filters";
inline constexpr const wchar_t* kSectionTrustedUsers = L"TrustedUsers";
inline constexpr const wchar_t* kSectionTrustedPrograms = L"TrustedPrograms";
inline constexpr const wchar_t* kSectionOptions = L"Options";

// Elements inside the sections.
inline constexpr const wchar_t* kElemData = L"Data";
inline constexpr const wchar_t* kElemUser = L"User";
inline constexpr const wchar_t* kElemItem = L"Item";          // folder and filter items
inline constexpr const wchar_t* kElemPassword = L"Password";  // a folder's password entry
inline constexpr const wchar_t* kElemString = L"String";
inline constexpr const wchar_t* kElemRoot = L"Root";

// The seven texts of a filter, in the order they are written.
inline constexpr const wchar_t* kFilterFieldNames[] = {
    L"ApplyToFiles", L"ExcludeFiles", L"ApplyToFolders", L"ExcludeFolders",
    L"ApplyToPrograms", L"ExcludePrograms", L"Comment",
};
inline constexpr int kFilterFieldCount = 7;

// Attributes.
inline constexpr const wchar_t* kAttrVersion = L"Version";
inline constexpr const wchar_t* kAttrBuild = L"Build";
inline constexpr const wchar_t* kAttrId = L"ID";
inline constexpr const wchar_t* kAttrName = L"Name";
inline constexpr const wchar_t* kAttrAltName = L"AltName";
inline constexpr const wchar_t* kAttrFlags = L"Flags";
inline constexpr const wchar_t* kAttrAttr = L"Attr";
inline constexpr const wchar_t* kAttrLegacy = L"Legacy";
inline constexpr const wchar_t* kAttrHash = L"Hash";
inline constexpr const wchar_t* kAttrStd = L"Std";
inline constexpr const wchar_t* kAttrTrustedNotListed = L"TrustedNotListed";
inline constexpr const wchar_t* kAttrIV = L"IV";
