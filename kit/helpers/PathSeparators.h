#pragma once
#include "platform/classlib/String.h"

// Path-separator helpers; a backslash and a slash both separate, the backslash first.

// Cuts the string before its last separator; with none it becomes empty.
void CutPathToFolder(CString& path);
// Appends a backslash unless the string is empty or already ends in a separator.
void AddTrailingSlash(CString& path);
// Removes a final separator, except after a colon (a drive root such as C:\ stays).
void RemoveTrailingSlash(CString& path);
// The index of the last backslash, else of the last slash; -1 with neither.
int FindLastSlash(const CString& path);
