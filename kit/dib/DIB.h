// CDIB: a device-independent bitmap of up to 256 colours (8 bits per pixel) in global memory:
// an info block of the header with room for 256 colour entries, and the pixel rows, bottom-up,
// each padded to a multiple of 4 bytes. The pixels are the object's own or someone else's (a
// resource's or a caller's buffer), which it then never frees.
//
// Where the parts live: DIB.cpp (creation, attaching, resources, pixels, drawing, remapping and
// copying), DIBFile.cpp (the BMP file form, files chosen by path or by dialog, archives).
#pragma once
#include <windows.h>

#include "platform/classlib/Object.h"

class CArchive;
class CDC;
class CFile;
class CPalette;
class CRect;

class CDIB : public CObject
{
    DECLARE_SERIAL(CDIB)
public:
    CDIB();   // a 16 x 16 black picture with a grey-ramp colour table
    ~CDIB() override;

    void Serialize(CArchive& ar) override;

    // The picture of the program's resource of type "DIB" (a BMP file's bytes); its pixels stay
    // in the resource.
    virtual BOOL LoadFromResource(UINT id);
    // The path is in the thread's ANSI code page; an empty or null one asks the user for a file.
    virtual BOOL LoadFromFile(LPCSTR path);
    virtual BOOL ReadFrom(CFile* file);
    virtual BOOL WriteTo(CFile* file);
    virtual BOOL SaveToFile(LPCSTR path);
    virtual BOOL Draw(CDC* dc, int x, int y);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    // Turns every pixel into the palette's nearest entry and takes the palette as colour table.
    virtual BOOL RemapToPalette(CPalette* palette);
    virtual int GetBounds(CRect* rect) const;
    // Copies a w x h rectangle at (xs, ys) of this picture to (xd, yd) of the destination (y
    // counted from the top); pixels of the transparent index are skipped, -1 copies them all.
    virtual void CopyRect(CDIB* destination, int xd, int yd, int w, int h, int xs, int ys, int transparent);

    // A new zero-filled picture of that size with the grey ramp as colour table.
    BOOL Create(int width, int height);
    // Takes a copy of the header with its colour table and the given pixels, without owning them.
    BOOL Attach(const BITMAPINFO* header, void* pixels);

    int GetRowBytes() const;
    UINT GetColorCount() const;
    BITMAPINFO* GetBitmapInfo() const { return info; }
    void* GetBits() const { return bits; }
    RGBQUAD* GetColorTable() const;
    // The pixel at (x, y), y counted from the top; null outside the picture.
    BYTE* PixelAddress(int x, int y);

protected:
    BITMAPINFO* info = nullptr;
    void* bits = nullptr;
    int ownsBits = 1;

private:
    void FreeInfo();
    void FreeOwnedBits();
};
