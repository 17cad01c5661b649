// The BMP file form of CDIB, files by path or chosen by the user, and archives.
#include "kit/dib/DIB.h"

#include "kit/dib/ChooseFilePath.h"
#include "kit/dib/DIBHeader.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/File.h"
#include "platform/classlib/WinApp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr WORD kBitmapType = 0x4D42;   // "BM"
constexpr DWORD kPixelOffset = sizeof(BITMAPFILEHEADER) + kDIBInfoBytes;   // 1078
constexpr LPCWSTR kImageFilter = L"Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||";

// Bytes of uncompressed rows as the header describes them (rows padded to 4 bytes).
SIZE_T UncompressedBytes(const BITMAPINFOHEADER& header)
{
    const SIZE_T stride = ((static_cast<SIZE_T>(std::labs(header.biWidth)) * header.biBitCount + 31) / 32) * 4;
    return stride * static_cast<SIZE_T>(std::labs(header.biHeight));
}

// The pixel bytes a picture writes: its rows, or for a compressed picture the compressed data.
SIZE_T StoredPixelBytes(const BITMAPINFOHEADER& header)
{
    return header.biCompression == BI_RGB ? UncompressedBytes(header) : header.biSizeImage;
}

// A read that must deliver every byte; a file exception counts as a short read.
bool ReadAll(CFile* file, void* buffer, UINT bytes)
{
    try {
        return file->Read(buffer, bytes) == bytes;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

bool SeekTo(CFile* file, ULONGLONG position)
{
    try {
        file->Seek(static_cast<LONGLONG>(position), CFile::begin);
        return true;
    } catch (CException* e) {
        e->Delete();
        return false;
    }
}

void CloseQuietly(CFile& file)
{
    try {
        file.Close();
    } catch (CException* e) {
        e->Delete();
    }
}

} // namespace

BOOL CDIB::ReadFrom(CFile* file)
{
    ULONGLONG start = 0;
    try {
        start = file->GetPosition();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }

    BITMAPFILEHEADER fileHeader;
    if (!ReadAll(file, &fileHeader, sizeof fileHeader) || fileHeader.bfType != kBitmapType)
        return FALSE;
    BITMAPINFOHEADER header;
    if (!ReadAll(file, &header, sizeof header))
        return FALSE;

    // An OS/2 picture: a 12-byte header and colour entries of 3 bytes.
    bool threeByteColours = false;
    if (header.biSize != sizeof(BITMAPINFOHEADER)) {
        if (header.biSize != sizeof(BITMAPCOREHEADER))
            return FALSE;
        BITMAPCOREHEADER core;
        if (!SeekTo(file, start + sizeof fileHeader) || !ReadAll(file, &core, sizeof core))
            return FALSE;
        header = BITMAPINFOHEADER{};
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = core.bcWidth;
        header.biHeight = core.bcHeight;
        header.biPlanes = core.bcPlanes;
        header.biBitCount = core.bcBitCount;
        threeByteColours = true;
    }

    const UINT colours = ColorEntryCount(&header);
    if (colours > 256 || fileHeader.bfSize < fileHeader.bfOffBits)
        return FALSE;
    // Nothing is allocated for pixels the file cannot hold: neither the stored bytes nor, for
    // an uncompressed picture, the rows its header describes may exceed what follows the offset.
    ULONGLONG length = 0;
    try {
        length = file->GetLength();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    const ULONGLONG pixelStart = start + fileHeader.bfOffBits;
    const ULONGLONG held = length > pixelStart ? length - pixelStart : 0;
    if (fileHeader.bfSize - fileHeader.bfOffBits > held ||
        (header.biCompression == BI_RGB && UncompressedBytes(header) > held))
        return FALSE;
    auto* newInfo = static_cast<BITMAPINFO*>(::GlobalAlloc(GPTR, kDIBInfoBytes));
    if (!newInfo)
        return FALSE;
    newInfo->bmiHeader = header;

    void* newBits = nullptr;
    auto fail = [&]() {
        ::GlobalFree(newInfo);
        if (newBits)
            ::GlobalFree(newBits);
        return FALSE;
    };

    if (threeByteColours) {
        for (UINT i = 0; i < colours; ++i) {
            RGBTRIPLE triple;
            if (!ReadAll(file, &triple, sizeof triple))
                return fail();
            newInfo->bmiColors[i] = RGBQUAD{triple.rgbtBlue, triple.rgbtGreen, triple.rgbtRed, 0};
        }
    } else if (colours && !ReadAll(file, newInfo->bmiColors, colours * sizeof(RGBQUAD))) {
        return fail();
    }

    // The block is never smaller than the rows the header describes, so a file that claims
    // fewer pixel bytes than its picture needs cannot make drawing read past the block.
    const DWORD pixelBytes = fileHeader.bfSize - fileHeader.bfOffBits;
    SIZE_T blockBytes = pixelBytes;
    if (header.biCompression == BI_RGB)
        blockBytes = std::max(blockBytes, UncompressedBytes(header));
    newBits = ::GlobalAlloc(GPTR, blockBytes ? blockBytes : 1);
    if (!newBits || !SeekTo(file, start + fileHeader.bfOffBits) || !ReadAll(file, newBits, pixelBytes))
        return fail();

    FreeInfo();
    FreeOwnedBits();
    info = newInfo;
    bits = newBits;
    ownsBits = 1;
    return TRUE;
}

BOOL CDIB::WriteTo(CFile* file)
{
    if (!info || !bits)
        return FALSE;
    const SIZE_T pixelBytes = StoredPixelBytes(info->bmiHeader);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBitmapType;
    fileHeader.bfSize = static_cast<DWORD>(pixelBytes + kPixelOffset);
    fileHeader.bfOffBits = kPixelOffset;
    try {
        file->Write(&fileHeader, sizeof fileHeader);
        file->Write(info, kDIBInfoBytes);
        file->Write(bits, static_cast<UINT>(pixelBytes));
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDIB::LoadFromFile(LPCSTR path)
{
    CString chosen;
    if (!ChooseFilePath(path, TRUE, kImageFilter, chosen))
        return FALSE;
    CFile file;
    if (!file.Open(chosen, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    const BOOL result = ReadFrom(&file);
    CloseQuietly(file);
    return result;
}

BOOL CDIB::SaveToFile(LPCSTR path)
{
    CString chosen;
    if (!ChooseFilePath(path, FALSE, kImageFilter, chosen))
        return FALSE;
    CFile file;
    if (!file.Open(chosen, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) {
        AfxMessageBox(L"Failed to open file", MB_OK);
        return FALSE;
    }
    const BOOL result = WriteTo(&file);
    CloseQuietly(file);
    if (!result)
        AfxMessageBox(L"Failed to save file", MB_OK);
    return result;
}

void CDIB::Serialize(CArchive& ar)
{
    ar.Flush();
    CFile* file = ar.GetFile();
    if (ar.IsStoring())
        WriteTo(file);
    else
        ReadFrom(file);
}
