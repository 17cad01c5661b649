// The core library's small dialogs for the console's commands: line and text editors, rename,
// path entry, language, special folder and font choices, and the product's information boxes.
// Each goes through the prompt layer (the text dialogs as questions of the dialog kind named
// after the function, the choices as popup menus, the boxes as message boxes).
#pragma once

#include <windows.h>

// Edits a line in place (buffer of 260 characters). mode is the kind of text (0 any, 1 a user,
// 2 a program file); history names the list of recent entries the text joins on OK.
BOOL DoEditLine(HWND parent, const wchar_t* caption, const wchar_t* prompt, UINT iconId, wchar_t* buffer, int mode,
                const wchar_t* history, const wchar_t* extra = nullptr);
// Edits a name and, for a folder or file (mode 0), its alternative name (260 characters each).
BOOL DoRename(HWND parent, int mode, wchar_t* name, wchar_t* altName);
// Mode 0: asks for a path (260 characters). Mode 1: asks whether a path that does not exist is
// to be added anyway. isFolder tells (in) and receives (out) whether the path is a folder.
BOOL DoAddPath(HWND parent, wchar_t* path, int mode, int isDrive, int* isFolder);
// A multi-line editor for a filter text of size characters.
BOOL DoEditFilterText(HWND parent, const wchar_t* title, RECT* placement, wchar_t* buffer, int size, int kind);
// Lets the user choose a language; code (size characters) receives its code. 0 when cancelled.
int DoSelectLang(HWND parent, wchar_t* code, int size, int scope, const wchar_t* keyPath, const wchar_t* valueName);
// Lets the user choose one of the system's special folders; index gives and receives the choice,
// path (260 characters) its folder.
BOOL DlgSpecFolder(HWND parent, int* index, wchar_t* path);
// The font dialog over a font record (CF_ flags), centred over its owner; it opens on the face the
// record draws with, never on a vertical ("@") face.
BOOL MyChooseFont(HWND parent, LOGFONTW* font, DWORD flags);
// The product's information.
BOOL DoAbout(HWND parent, int mode);
BOOL ShowCopyright(HWND parent);
// Pages of the product's help.
BOOL DoSupport(HWND parent);
BOOL DoHomePage(HWND parent);
// The store and the translation site are not offered by this product: nothing happens.
BOOL GoWinStore(HWND parent, void* reserved);
BOOL GoOnline_ImproveTranslation(HWND parent, void* reserved);
// The stealth mode: asks whether to hide (enable 1) or show (0) the product's own locations
// (a list of zero-terminated paths ended by an empty one). 0 when cancelled.
int DoStealthDlg(HWND parent, int* enable, const wchar_t* locations);
// Records the stealth mode for the product's uninstaller.
BOOL UpdateStealthUninstallInfo(int enable);
// The update check the user asks for.
BOOL DoCheckForUpdates(HWND parent, void* reserved1, void* reserved2);
// The Emergency Recovery Utility.
BOOL DoMakeERU(HWND parent, int mode);
