#pragma once
#include <windows.h>

// The version of the legacy archive being read. The archive header's reader sets it before
// the records are read; the records' Serialize looks at it to know which fields follow.
WORD GetLegacyArchiveVersion();
void SetLegacyArchiveVersion(WORD version);

// From this version on, records carry reserved blocks and folder records their lock value.
constexpr WORD kLegacyVersionExtendedRecords = 1033;
