// What the settings dialog shows and changes, apart from its window: filled from the console's
// option set and the update-check settings, and given back to them on OK.
#pragma once

#include <windows.h>

class CSOpts;

struct SettingsValues {
    int showSplash = 0;       // console bit 0x1
    int alwaysResume = 0;     // console bit 0x2
    int promptMissing = 0;    // neither console bit 0x200 nor 0x400
    int showShortNames = 0;   // console bit 0x4
    int checkUpdates = 0;
    int updateFrequency = 2;  // index into the frequency list
};

SettingsValues SettingsFromOptions(const CSOpts& options, int checkUpdates, int updateFrequency);

// Gives the dialog's values back to the option set. The missing-items prompt can only be
// switched on again here (its check box is greyed while it is on): switching it on clears both
// the keep-all and the skip-all bits.
void ApplySettingsToOptions(const SettingsValues& values, CSOpts& options);
