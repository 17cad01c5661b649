// The module whose resources the class library loads from (string tables above all). Until it is
// set, the program's own module.
#pragma once
#include <windows.h>

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
