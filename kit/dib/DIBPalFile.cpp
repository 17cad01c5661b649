// Palette files of CDIBPal: a RIFF form "PAL " whose chunk "data" holds a LOGPALETTE.
#include "kit/dib/DIBPal.h"

#include "kit/dib/ChooseFilePath.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/File.h"
#include "platform/classlib/WinApp.h"

#include <mmsystem.h>

#include <vector>

namespace {

constexpr LPCWSTR kPaletteFilter = L"Palette files (*.PAL)|*.PAL|All files (*.*)|*.*||";
constexpr WORD kPaletteVersion = 0x300;
constexpr DWORD kLogPaletteHead = 2 * sizeof(WORD);   // version and entry count

// A multimedia file over an open file's handle; closing it leaves that handle open.
class MultimediaFile
{
public:
    MultimediaFile(CFile* file, DWORD flags)
    {
        MMIOINFO io{};
        io.adwInfo[0] = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(file->m_hFile));
        handle_ = ::mmioOpenW(nullptr, &io, flags);
    }
    ~MultimediaFile()
    {
        if (handle_)
            ::mmioClose(handle_, MMIO_FHOPEN);
    }
    MultimediaFile(const MultimediaFile&) = delete;
    MultimediaFile& operator=(const MultimediaFile&) = delete;

    HMMIO get() const { return handle_; }

private:
    HMMIO handle_ = nullptr;
};

} // namespace

BOOL CDIBPal::ReadFrom(CFile* file)
{
    MultimediaFile io(file, MMIO_ALLOCBUF | MMIO_READ);
    if (!io.get())
        return FALSE;
    MMCKINFO form{};
    form.fccType = mmioFOURCC('P', 'A', 'L', ' ');
    if (::mmioDescend(io.get(), &form, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        return FALSE;
    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (::mmioDescend(io.get(), &chunk, &form, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
        return FALSE;

    if (chunk.cksize < kLogPaletteHead || chunk.cksize > 0x10000 * sizeof(PALETTEENTRY) + kLogPaletteHead)
        return FALSE;
    std::vector<BYTE> buffer(chunk.cksize);
    if (::mmioRead(io.get(), reinterpret_cast<HPSTR>(buffer.data()), static_cast<LONG>(buffer.size())) !=
        static_cast<LONG>(buffer.size()))
        return FALSE;
    const auto* palette = reinterpret_cast<const LOGPALETTE*>(buffer.data());
    if (palette->palVersion != kPaletteVersion || palette->palNumEntries == 0 ||
        chunk.cksize < kLogPaletteHead + palette->palNumEntries * sizeof(PALETTEENTRY))
        return FALSE;
    DeleteObject();   // the palette read replaces the one held
    return CreatePalette(palette);
}

BOOL CDIBPal::WriteTo(CFile* file)
{
    // A file must hold at least one entry to be read back.
    const UINT count = static_cast<UINT>(GetColorCount());
    if (count == 0)
        return FALSE;
    MultimediaFile io(file, MMIO_ALLOCBUF | MMIO_CREATE | MMIO_WRITE);
    if (!io.get())
        return FALSE;
    MMCKINFO form{};
    form.fccType = mmioFOURCC('P', 'A', 'L', ' ');
    if (::mmioCreateChunk(io.get(), &form, MMIO_CREATERIFF) != MMSYSERR_NOERROR)
        return FALSE;

    std::vector<BYTE> buffer(kLogPaletteHead + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    palette->palVersion = kPaletteVersion;
    palette->palNumEntries = static_cast<WORD>(count);
    GetPaletteEntries(0, count, palette->palPalEntry);

    MMCKINFO chunk{};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    chunk.cksize = static_cast<DWORD>(buffer.size());
    if (::mmioCreateChunk(io.get(), &chunk, 0) != MMSYSERR_NOERROR)
        return FALSE;
    if (::mmioWrite(io.get(), reinterpret_cast<const char*>(buffer.data()), static_cast<LONG>(buffer.size())) !=
        static_cast<LONG>(buffer.size()))
        return FALSE;
    ::mmioAscend(io.get(), &chunk, 0);
    ::mmioAscend(io.get(), &form, 0);
    return TRUE;
}

BOOL CDIBPal::LoadFromFile(LPCSTR path)
{
    CString chosen;
    if (!ChooseFilePath(path, TRUE, kPaletteFilter, chosen))
        return FALSE;
    CFile file;
    if (!file.Open(chosen, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(L"Failed to open file", MB_OK);
        return FALSE;
    }
    const BOOL result = ReadFrom(&file);
    file.Abort();
    if (!result)
        AfxMessageBox(L"Failed to load file", MB_OK);
    return result;
}
