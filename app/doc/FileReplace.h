// Puts a new version of a file in place without ever leaving the name empty: the new version
// is written completely to a temporary file in the same folder first; only then does the old
// file take the "-prev" name as well (a hard link, or a copy), and the new one replaces the
// file in one move. A save ended at any moment leaves the file whole, old or new.
#pragma once

#include <functional>
#include <string>

// Writes the file at the path it is given; true when the whole file was written.
using FileWriter = std::function<bool(const wchar_t* path)>;

// The outcome, on success: path holds what write wrote and, when path existed before, prevPath
// holds what path held (a former "-prev" copy is replaced); when path did not exist, a former
// "-prev" copy stays as it was. On failure path and prevPath are as
// they were, no temporary file is left, false is returned and the thread's last error is the
// cause. The caller makes sure that prevPath names another file than path.
bool ReplaceFileKeepingPrev(const std::wstring& path, const std::wstring& prevPath, const FileWriter& write);

// Removes from folder the temporary files that replacements cut short left there (the console
// ended in the middle of a save), read-only ones too. Only names of the pattern the
// replacement gives its temporaries are touched.
void RemoveStaleTemporaries(const std::wstring& folder);
