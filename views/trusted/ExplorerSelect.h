// The command line that opens Explorer on a file's folder with the file selected.
#pragma once

#include <string>

// "/select," and the path in quotes, so a path with commas or blanks stays one path and no
// part of it is read as another switch.
std::wstring ExplorerSelectParameters(const std::wstring& path);
