// How a reader of the protection file reports a malformed or incomplete tree: the class
// library's archive exception with cause 5 (bad index) and no file name. The document turns it
// into a failed load.
#pragma once

#include <windows.h>

void CheckConfigFormat(BOOL condition);
