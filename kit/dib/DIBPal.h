// CDIBPal: a palette made from a CDIB's colour table, which it can also draw as a swatch, make
// the system palette's, and keep in RIFF palette files.
//
// Where the parts live: DIBPal.cpp (making, counting, the swatch, the system palette),
// DIBPalFile.cpp (palette files, through the multimedia file routines).
#pragma once
#include <windows.h>

#include "platform/classlib/Gdi.h"

class CDC;
class CDIB;
class CFile;
class CRect;

class CDIBPal : public CPalette
{
public:
    CDIBPal() = default;
    ~CDIBPal() override = default;

    // A palette of the picture's colours; FALSE when it has none.
    BOOL CreateFromDIB(CDIB* dib);
    int GetColorCount() const;
    // The palette's entries as a 16 x 16 grid of cells filling the rectangle's width and height;
    // returns the palette that was selected before.
    CPalette* DrawSwatch(CDC* dc, CRect* rect, BOOL background);
    // On a palette device of 256 colours or fewer, takes the system palette's entries (the static
    // colours at both ends as they are, the ones between marked not to be collapsed).
    BOOL SetSystemPalette();

    // The path is in the thread's ANSI code page; an empty or null one asks the user for a file.
    BOOL LoadFromFile(LPCSTR path);
    BOOL ReadFrom(CFile* file);
    BOOL WriteTo(CFile* file);
};
