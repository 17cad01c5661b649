// The bench's start-up step: the console's real program started as a user starts it, and timed
// until its main window is shown and it waits for input, next to the same measure of the bare
// window program. Both run in processes of their own; the bench answers the questions the
// console asks on the way and does not count the time they waited for the answer.
#pragma once

#include <string>

#include "tools/bench/Figures.h"

namespace qxbench {

struct StartupFigures {
    Spread bareWindow;          // s: the bare window program, which imports what the console imports
    Spread bareDerive;          // s: the same, making the master password's derivation before its window
    Spread derivation;          // s: the second less the first, per round
    // s: the same program making the windows of the console's start with plain system calls
    // (its password question's wait left out), without and with the derivation
    Spread consoleWindows;
    Spread consoleWindowsDerive;
    Spread console;             // s: the console, its questions' waits left out
    Spread ratio;               // the console against the bare window, per round
    Spread ratioLessDerivation; // the console less the round's derivation, against the bare window
    // The bare console windows against the bare window, neither deriving, and both deriving.
    Spread windowsRatio;
    Spread windowsRatioDerive;
    // The console against the bare console windows, both deriving, and both without the
    // derivation (the console less the round's derivation).
    Spread consoleWindowsRatio;
    Spread consoleWindowsRatioLessDerivation;
    int questions = 0;          // the questions of the console's last start
    bool firstStart = false;    // the console had never run in this prefix: a first start set it up
    int rounds = 0;
    std::string failure;        // why the step failed; empty when it did not
};

// Starts each program once untimed, then in rounds of one timed start of each. The in-process
// console of the other steps must not be up: the real one would bring it forward and end.
StartupFigures MeasureStartup();

} // namespace qxbench
