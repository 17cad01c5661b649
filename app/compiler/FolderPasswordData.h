// The folder-password data of the protection image: the core library's header with the number
// of folders, then one item per protected folder with its folder-tree key and, for each of its
// passwords, the flags and the hash (never the text). A counted format in bytes: with a null
// buffer it only counts; the size is not rounded. A writing call given less room than the
// data needs writes nothing past it and returns 0.
#pragma once
#include <windows.h>

#include <cstddef>

#include "app/records/FolderPwItemWithPath.h"

size_t BuildFolderPasswordData(const FolderPasswordItems& items, BYTE* out, size_t capacity);
