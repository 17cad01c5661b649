// The bench's start-up step: the console's real program started as a user starts it, and timed
// until its main window is shown and it waits for input, next to the same measure of the bare
// window program. Both run in processes of their own; the bench answers the questions the
// console asks on the way and does not count the time they waited for the answer.
#pragma once

#include <string>

namespace qxbench {

struct StartupFigures {
    double bareWindow = -1;  // s: the bare window program, best of the timed starts
    double console = -1;     // s: the console, best of the timed starts, its questions' waits left out
    double answerWait = 0;   // s: what the questions of the console's best start waited for the bench
    int questions = 0;       // the questions the console's best start asked
    bool firstStart = false; // the console had never run in this prefix: a first start set it up
    int starts = 0;          // timed starts of each program
    std::string failure;     // why the step failed; empty when it did not
};

// Starts each program once untimed, then several times timed, taking turns. The in-process
// console of the other steps must not be up: the real one would bring it forward and end.
StartupFigures MeasureStartup();

} // namespace qxbench
