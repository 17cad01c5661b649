// The folders of a filter text that lie on mapped network drives, which the protection does not
// support. Window-free; the drive type comes from the caller.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

using DriveTypeOf = std::function<UINT(int drive)>;

// "Z:,Y:" for the tokens on network drives, in text order (a drive named twice is listed twice);
// at most 259 characters, whole entries only.
std::wstring ListMappedDrives(const wchar_t* text, const DriveTypeOf& driveType);
