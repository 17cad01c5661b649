// A legacy archive that was read whole goes into the console's configuration: the user list,
// the folder tree with its trusted programs, the filters, and the folders' legacy locks.
#pragma once

struct LegacyArchive;

void ApplyLegacyArchive(LegacyArchive& archive);
