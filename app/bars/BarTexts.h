// Ids and language-table texts of the console's bars: captions of the toolbar buttons, the
// bars menu's items and the bars' own names.
#pragma once
#include <windows.h>

constexpr unsigned kStrShowToolBar = 42064;
constexpr unsigned kStrShowStatusBar = 42066;
constexpr unsigned kStrShowViewBar = 42068;
constexpr unsigned kStrShowUserBar = 42070;

// The caption's language-table id of a toolbar or view-bar command; 0 for a command without one.
unsigned BarCaptionTextId(UINT command);
