#include "app/records/LegacyArchiveVersion.h"

namespace {
WORD g_legacyArchiveVersion = 0;
}

WORD GetLegacyArchiveVersion()
{
    return g_legacyArchiveVersion;
}

void SetLegacyArchiveVersion(WORD version)
{
    g_legacyArchiveVersion = version;
}
