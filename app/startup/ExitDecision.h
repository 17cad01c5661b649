// What the console does with the protection when it closes, decided from the state it finds.
// Window-free: the application reads the state and carries out the answer.
#pragma once

enum class ExitAction {
    Unload,          // deactivate and exit: the protection is unloaded now
    ChangeNothing,   // start-up never finished, or the core library asked the console to exit
    KeepCurrent,     // a Group Policy object is managed: the state stays as it is
    Off,             // the driver is not loaded
    On,              // the console option asks for the protection on without a question
    Ask,             // the user chooses in the core library's dialog
};

struct ExitFacts {
    bool deactivate = false;            // deactivate-and-exit was asked for
    bool startupIncomplete = false;
    bool gpoMode = false;
    bool driverLoaded = false;
    bool resumeWithoutAsking = false;   // console option 0x2
};

ExitAction DecideExitAction(const ExitFacts& facts);

// The driver's start-up registration mode after the exit: registered stays registered, and a
// protection that is on now or chosen on counts as registered.
bool RegistrationAfterExit(bool registered, bool onNow, bool chosenOn);
