#include "app/startup/ExitDecision.h"

ExitAction DecideExitAction(const ExitFacts& facts)
{
    if (facts.deactivate)
        return ExitAction::Unload;
    if (facts.startupIncomplete)
        return ExitAction::ChangeNothing;
    if (facts.gpoMode)
        return ExitAction::KeepCurrent;
    if (!facts.driverLoaded)
        return ExitAction::Off;
    return facts.resumeWithoutAsking ? ExitAction::On : ExitAction::Ask;
}

bool RegistrationAfterExit(bool registered, bool onNow, bool chosenOn)
{
    return registered || onNow || chosenOn;
}
