// The texts of the main menu, the status bar and the tooltips in the chosen language: the
// captions of the menu resource are replaced by UI strings of the language table, and the
// status and tooltip texts of commands come from one table. Nothing here needs a window: the
// main frame applies these (CommandTexts.cpp).
#pragma once
#include <windows.h>

#include "res/resource.h"

// Menu-bar position of the Help popup.
inline constexpr int kHelpMenuPos = 7;

// The translation item: labelled with the others, then taken off the menu.
inline constexpr UINT kDeletedAfterLabelling = ID_IMPROVE_TRANSLATION;

// Sets every caption of the table on the menu bar and deletes the translation item. Items the
// bar lacks are passed over.
void LocalizeMenuBar(HMENU bar);

// The UI string of a command's status and tooltip text; 0 when the table has no entry. The
// Group Policy caption (status text 2004) is made by the frame, and has no UI string here.
UINT GetCommandTextId(UINT command);

// What decides a status text besides the command.
struct StatusTextState
{
    int view;            // the pane shown
    BOOL gpoMode;        // a Group Policy object is managed
    BOOL protectionOn;
};

// The id whose text the status bar shows for a command in that state: in the filters view the
// access commands speak of the filter and the visibility commands show the idle text; the idle
// text follows the protection state or the Group Policy mode; the protection toggle says what
// choosing it would do.
UINT MapStatusTextId(UINT id, const StatusTextState& state);
