#include "app/settings/SettingsValues.h"

#include "platform/core/Options.h"

SettingsValues SettingsFromOptions(const CSOpts& options, int checkUpdates, int updateFrequency)
{
    SettingsValues values;
    values.showSplash = options.IsOn(kAppOptSplash) ? 1 : 0;
    values.alwaysResume = options.IsOn(kAppOptResumeOnExit) ? 1 : 0;
    values.promptMissing = !options.IsOn(kAppOptKeepMissing) && !options.IsOn(kAppOptSkipMissing) ? 1 : 0;
    values.showShortNames = options.IsOn(kAppOptShortNames) ? 1 : 0;
    values.checkUpdates = checkUpdates ? 1 : 0;
    values.updateFrequency = updateFrequency;
    return values;
}

void ApplySettingsToOptions(const SettingsValues& values, CSOpts& options)
{
    const bool promptWasOff = options.IsOn(kAppOptKeepMissing) || options.IsOn(kAppOptSkipMissing);
    if (promptWasOff && values.promptMissing) {
        options.Set(kAppOptKeepMissing, FALSE);
        options.Set(kAppOptSkipMissing, FALSE);
    }
    options.Set(kAppOptSplash, values.showSplash != 0);
    options.Set(kAppOptResumeOnExit, values.alwaysResume != 0);
    options.Set(kAppOptShortNames, values.showShortNames != 0);
}
