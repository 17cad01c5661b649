// The protection state chosen for after the exit, as a table of what the console finds.
#include "app/startup/ExitDecision.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    ExitFacts facts;
    ExitAction action;
};

TEST(ExitDecision, Table)
{
    const Row rows[] = {
        {"deactivate wins over everything", {true, true, true, true, true}, ExitAction::Unload},
        {"start-up unfinished or core asked to exit", {false, true, false, true, true}, ExitAction::ChangeNothing},
        {"Group Policy object managed", {false, false, true, false, true}, ExitAction::KeepCurrent},
        {"driver not loaded: off, no question", {false, false, false, false, true}, ExitAction::Off},
        {"option on: on without asking", {false, false, false, true, true}, ExitAction::On},
        {"otherwise the user chooses", {false, false, false, true, false}, ExitAction::Ask},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DecideExitAction(row.facts), row.action) << row.name;
}

TEST(ExitDecision, RegistrationAfterExit)
{
    EXPECT_TRUE(RegistrationAfterExit(true, false, false));
    EXPECT_TRUE(RegistrationAfterExit(false, true, false));
    EXPECT_TRUE(RegistrationAfterExit(false, false, true));
    EXPECT_FALSE(RegistrationAfterExit(false, false, false));
}

} // namespace
