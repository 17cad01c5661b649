// The arithmetic that brings a saved frame rectangle back onto a monitor.
#include "kit/frame/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

} // namespace

TEST(FramePlacementFit, Table)
{
    const RECT work{0, 0, 1920, 1040};
    struct Case {
        const char* name;
        RECT saved;
        const char* expected;
    } cases[] = {
        {"inside", {100, 100, 900, 700}, "100,100,900,700"},
        {"overlapping by a few pixels", {1915, 1035, 2715, 1635}, "1915,1035,2715,1635"},
        {"larger but overlapping stays", {-50, -50, 3000, 2000}, "-50,-50,3000,2000"},
        {"on a monitor no longer there: centred", {2000, 100, 2800, 700}, "560,220,1360,820"},
        {"too wide and too high: 20 less", {-4000, -3000, -1000, -500}, "10,10,1910,1030"},
        {"too wide only", {3000, 0, 5000, 400}, "10,320,1910,720"},
        {"touching the edge only", {1920, 0, 2720, 600}, "560,220,1360,820"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(FitRectToWorkArea(c.saved, work)), c.expected);
    }
    // A work area that does not start at 0, as a second monitor's.
    EXPECT_EQ(Text(FitRectToWorkArea({0, 0, 400, 300}, {1920, 100, 3200, 1124})), "2360,462,2760,762");
}

TEST(FramePlacementSave, ShowStateAndRectangle)
{
    EXPECT_EQ(FrameShowStateFromShowCmd(SW_SHOWMINIMIZED), kFrameShowMinimized);
    EXPECT_EQ(FrameShowStateFromShowCmd(SW_SHOWMAXIMIZED), kFrameShowMaximized);
    EXPECT_EQ(FrameShowStateFromShowCmd(SW_SHOWNORMAL), kFrameShowNormal);

    const RECT loaded{10, 20, 810, 620}, current{0, 0, 1920, 1040}, normal{30, 40, 530, 440}, none{};
    EXPECT_EQ(Text(FrameRectToSave(kFrameShowNormal, loaded, current, normal)), Text(current));
    // Closed while maximised: the rectangle of the start stays, so the next start restores it.
    EXPECT_EQ(Text(FrameRectToSave(kFrameShowMaximized, loaded, current, normal)), Text(loaded));
    EXPECT_EQ(Text(FrameRectToSave(kFrameShowMinimized, none, current, normal)), Text(normal));

    FramePlacement placement;
    EXPECT_TRUE(placement.IsEmpty());
    placement.rect = loaded;
    EXPECT_FALSE(placement.IsEmpty());
}
