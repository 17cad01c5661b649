#pragma once
#include <windows.h>

#include "platform/classlib/String.h"

// The file a picture or palette is loaded from or saved to: a given path (in the thread's ANSI
// code page) as it is, else the one the user picks in the file dialog with the given filter.
// FALSE when the dialog is cancelled.
BOOL ChooseFilePath(LPCSTR path, BOOL forOpening, LPCWSTR filter, CString& chosen);
