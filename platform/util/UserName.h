// User names: the account running the console, and the form of a user's name that the
// protection image holds.
#pragma once

#include <windows.h>

// The name of the account running this process into out (size characters, terminated). Option 0:
// the account name alone ("Ann"); option 1: with its domain or computer ("PC1\Ann"). FALSE, with
// out empty, when the name cannot be read or does not fit.
BOOL GetCurrentUser(wchar_t* out, int size, int option = 0);

// The form of a user's name in the protection image, written into out (size characters,
// terminated, cut to fit). Option 1 gives the driver's form: blanks around the name dropped and
// every backslash or slash between domain and name turned into a full stop ("PC1\Ann" becomes
// "PC1.Ann"), the form the driver matches account names in; option 0 copies the name as it is.
// Returns the length written.
int ConvertUserName(wchar_t* out, int size, int option, const wchar_t* userName);
