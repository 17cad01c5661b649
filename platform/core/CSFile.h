// A file of the core library: the utility library's file with the core library's open modes
// (0 read, 1 write: created or emptied, 2 read and write).
#pragma once

#include "platform/util/CoreFile.h"

class CSFile : public CoreFile {
public:
    CSFile() = default;
    CSFile(const wchar_t* path, int mode) : CoreFile(path, mode) {}
};
