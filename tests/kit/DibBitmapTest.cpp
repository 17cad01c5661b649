// The 256-colour bitmap: its layout in memory, its BMP file form, resources, drawing, remapping
// and copying.
#include "kit/dib/DIB.h"
#include "kit/dib/DIBHeader.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/File.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/MemFile.h"
#include "platform/prompt/Prompt.h"
#include "res/splash/SplashIds.h"
#include "tests/kit/dib_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<BYTE> Contents(CMemFile& file)
{
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

DWORD U32(const std::vector<BYTE>& bytes, size_t offset)
{
    DWORD value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

// A 3 x 2 picture with distinct pixels and a few colours of its own.
void MakeSample(CDIB& dib)
{
    ASSERT_TRUE(dib.Create(3, 2));
    const BYTE rows[2][3] = {{1, 2, 3}, {4, 5, 6}};   // top row first
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            *dib.PixelAddress(x, y) = rows[y][x];
    dib.GetColorTable()[5] = RGBQUAD{10, 20, 30, 0};
}

} // namespace

TEST(DIBLayout, FreshPictureIsBlackSixteenSquareWithGreyRamp)
{
    CDIB dib;
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(dib.GetColorCount(), 256u);
    const BITMAPINFOHEADER& header = dib.GetBitmapInfo()->bmiHeader;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    for (int i : {0, 1, 127, 255}) {
        const RGBQUAD c = dib.GetColorTable()[i];
        EXPECT_TRUE(c.rgbRed == i && c.rgbGreen == i && c.rgbBlue == i && c.rgbReserved == 0) << i;
    }
    const auto* pixels = static_cast<const BYTE*>(dib.GetBits());
    EXPECT_TRUE(std::all_of(pixels, pixels + 16 * 16, [](BYTE b) { return b == 0; }));
}

TEST(DIBLayout, RowsArePaddedToFourBytesAndStoredBottomUp)
{
    CDIB dib;
    ASSERT_TRUE(dib.Create(3, 2));
    EXPECT_EQ(dib.GetRowBytes(), 4);
    auto* bits = static_cast<BYTE*>(dib.GetBits());
    EXPECT_EQ(dib.PixelAddress(0, 0), bits + 4);   // the top row is the last one in memory
    EXPECT_EQ(dib.PixelAddress(2, 1), bits + 2);
    for (POINT outside : {POINT{-1, 0}, POINT{0, -1}, POINT{3, 0}, POINT{0, 2}})
        EXPECT_EQ(dib.PixelAddress(outside.x, outside.y), nullptr) << outside.x << "," << outside.y;

    CRect bounds;
    EXPECT_EQ(dib.GetBounds(&bounds), 3);
    EXPECT_TRUE(bounds == CRect(0, 0, 3, 2));
}

TEST(DIBLayout, ColourCountFollowsBitCountAndColoursInUse)
{
    struct Case { bool core; WORD bitCount; DWORD used; UINT expected; };
    const Case cases[] = {
        {false, 1, 0, 2},     {false, 4, 0, 16},  {false, 8, 0, 256},
        {false, 8, 20, 20},   {false, 8, 300, 256}, {false, 24, 0, 0},
        {false, 24, 300, 300}, {true, 8, 0, 256}, {true, 4, 0, 16},
    };
    for (const Case& c : cases) {
        if (c.core) {
            BITMAPCOREHEADER core{sizeof core, 2, 2, 1, c.bitCount};
            EXPECT_FALSE(IsWindowsHeader(&core));
            EXPECT_EQ(ColorEntryCount(&core), c.expected) << "core, bits " << c.bitCount;
        } else {
            BITMAPINFOHEADER header{sizeof header, 2, 2, 1, c.bitCount};
            header.biClrUsed = c.used;
            EXPECT_TRUE(IsWindowsHeader(&header));
            EXPECT_EQ(ColorEntryCount(&header), c.expected) << "bits " << c.bitCount << ", used " << c.used;
        }
    }
}

TEST(DIBLayout, AttachCopiesTheHeaderButNotThePixels)
{
    CDIB source;
    MakeSample(source);
    BYTE pixels[8] = {9, 9, 9, 0, 7, 7, 7, 0};
    CDIB dib;
    ASSERT_TRUE(dib.Attach(source.GetBitmapInfo(), pixels));
    EXPECT_EQ(dib.GetBits(), pixels);
    EXPECT_NE(dib.GetBitmapInfo(), source.GetBitmapInfo());
    EXPECT_EQ(dib.GetColorTable()[5].rgbGreen, 20);
    EXPECT_EQ(*dib.PixelAddress(0, 0), 7);

    // A header that counts more than 256 colours is refused and leaves the object empty.
    BITMAPINFOHEADER wide{sizeof wide, 1, 1, 1, 24};
    wide.biClrUsed = 300;
    EXPECT_FALSE(dib.Attach(reinterpret_cast<BITMAPINFO*>(&wide), pixels));
    EXPECT_EQ(dib.GetBitmapInfo(), nullptr);
    EXPECT_EQ(dib.GetBits(), nullptr);
    EXPECT_EQ(dib.GetWidth(), 0);
}

TEST(DIBFile, WritesTheFixedBmpLayoutAndReadsItBack)
{
    CDIB dib;
    MakeSample(dib);
    dib.GetBitmapInfo()->bmiHeader.biClrUsed = 20;   // the whole table is written all the same
    CMemFile file;
    ASSERT_TRUE(dib.WriteTo(&file));
    const std::vector<BYTE> bytes = Contents(file);

    const BYTE fileHeader[14] = {'B', 'M', 0x3E, 0x04, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0};   // 1086, 1078
    ASSERT_EQ(bytes.size(), 1086u);
    EXPECT_EQ(std::memcmp(bytes.data(), fileHeader, sizeof fileHeader), 0);
    EXPECT_EQ(std::memcmp(&bytes[14], dib.GetBitmapInfo(), 1064), 0);
    const BYTE rows[8] = {4, 5, 6, 0, 1, 2, 3, 0};
    EXPECT_EQ(std::memcmp(&bytes[1078], rows, sizeof rows), 0);

    CDIB back;
    file.SeekToBegin();
    ASSERT_TRUE(back.ReadFrom(&file));
    EXPECT_EQ(back.GetWidth(), 3);
    EXPECT_EQ(back.GetHeight(), 2);
    EXPECT_EQ(back.GetColorCount(), 20u);
    EXPECT_EQ(back.GetColorTable()[5].rgbRed, 30);
    EXPECT_EQ(std::memcmp(back.GetBits(), rows, sizeof rows), 0);
}

TEST(DIBFile, ReadsAnOs2BitmapIntoAWindowsHeader)
{
    // 14-byte file header, 12-byte core header, 256 three-byte colours, then 2 x 1 pixels.
    std::vector<BYTE> bytes(14 + 12 + 768 + 4);
    const DWORD offBits = 14 + 12 + 768;
    BITMAPFILEHEADER fileHeader{0x4D42, static_cast<DWORD>(bytes.size()), 0, 0, offBits};
    BITMAPCOREHEADER core{sizeof core, 2, 1, 1, 8};
    std::memcpy(&bytes[0], &fileHeader, 14);
    std::memcpy(&bytes[14], &core, 12);
    const BYTE colour1[3] = {0x11, 0x22, 0x33};   // blue, green, red
    std::memcpy(&bytes[26 + 3], colour1, 3);
    bytes[offBits] = 1;
    bytes[offBits + 1] = 0;
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));

    CDIB dib;
    ASSERT_TRUE(dib.ReadFrom(&file));
    const BITMAPINFOHEADER& header = dib.GetBitmapInfo()->bmiHeader;
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 2);
    EXPECT_EQ(header.biHeight, 1);
    EXPECT_EQ(header.biBitCount, 8);
    const RGBQUAD c = dib.GetColorTable()[1];
    EXPECT_TRUE(c.rgbBlue == 0x11 && c.rgbGreen == 0x22 && c.rgbRed == 0x33 && c.rgbReserved == 0);
    EXPECT_EQ(*dib.PixelAddress(0, 0), 1);
}

TEST(DIBFile, MalformedFilesLeaveThePictureAsItWas)
{
    CDIB sample;
    MakeSample(sample);
    CMemFile good;
    ASSERT_TRUE(sample.WriteTo(&good));
    const std::vector<BYTE> valid = Contents(good);

    struct Case { const char* name; size_t keep; size_t offset; DWORD value; };
    const Case cases[] = {
        {"not BM", valid.size(), 0, 0x4D43},
        {"file header cut short", 10, 0, 0x4D42},
        {"info header cut short", 40, 0, 0x4D42},
        {"unknown header size", valid.size(), 14, 64},
        {"colour table cut short", 300, 0, 0x4D42},
        {"pixels cut short", valid.size() - 3, 0, 0x4D42},
        {"pixel offset past the size", valid.size(), 10, 5000},
        {"rows the file does not hold", valid.size(), 18, 30000},   // 30000 wide: 480 KB of rows in a 1 KB file
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(c.keep));
        if (c.offset == 0)
            std::memcpy(&bytes[0], &c.value, 2);
        else
            std::memcpy(&bytes[c.offset], &c.value, 4);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CDIB dib;   // 16 x 16
        void* before = dib.GetBits();
        EXPECT_FALSE(dib.ReadFrom(&file)) << c.name;
        EXPECT_EQ(dib.GetWidth(), 16) << c.name;
        EXPECT_EQ(dib.GetBits(), before) << c.name;
    }
}

TEST(DIBFile, FileThatClaimsFewerPixelsThanItsPictureNeedsStillDrawsSafely)
{
    // bfSize says 2 pixel bytes where a 200 x 200 picture needs 40000: the block the picture
    // keeps is large enough for every row, so drawing and pixel addressing stay inside it.
    CDIB big;
    ASSERT_TRUE(big.Create(200, 200));
    CMemFile written;
    ASSERT_TRUE(big.WriteTo(&written));
    std::vector<BYTE> bytes = Contents(written);
    const DWORD shortSize = 1078 + 2;
    std::memcpy(&bytes[2], &shortSize, 4);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));

    CDIB dib;
    ASSERT_TRUE(dib.ReadFrom(&file));
    ASSERT_NE(dib.GetBits(), nullptr);
    EXPECT_GE(::GlobalSize(dib.GetBits()), 40000u);
    *dib.PixelAddress(199, 0) = 7;   // the top row's last pixel, the block's last row
}

TEST(DIBFile, SerializesThroughAnArchive)
{
    CDIB dib;
    MakeSample(dib);
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        dib.Serialize(store);
    }
    EXPECT_EQ(file.GetLength(), 1086u);
    file.SeekToBegin();
    CDIB back;
    {
        CArchive load(&file, CArchive::load);
        back.Serialize(load);
    }
    EXPECT_EQ(back.GetWidth(), 3);
    EXPECT_EQ(*back.PixelAddress(2, 1), 6);
    EXPECT_TRUE(back.IsSerializable());
    EXPECT_STREQ(back.GetRuntimeClass()->m_lpszClassName, "CDIB");
}

TEST(DIBFile, SavesAndLoadsByPathOrByTheFileDialog)
{
    dibtest::TempFile path(L"qx-dib-test.bmp");
    CDIB dib;
    MakeSample(dib);
    ASSERT_TRUE(dib.SaveToFile(path.narrow().c_str()));
    EXPECT_EQ(U32(path.Bytes(), 10), 1078u);

    CDIB byPath;
    ASSERT_TRUE(byPath.LoadFromFile(path.narrow().c_str()));
    EXPECT_EQ(*byPath.PixelAddress(1, 0), 2);

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK, path.path()).Then(IDCANCEL);
    CDIB byDialog;
    EXPECT_TRUE(byDialog.LoadFromFile(""));
    EXPECT_EQ(byDialog.GetWidth(), 3);
    EXPECT_FALSE(byDialog.SaveToFile(nullptr));   // the dialog is cancelled
    ASSERT_EQ(responder.Asked().size(), 2u);
    EXPECT_EQ(responder.Asked()[0].kind, qx::prompt::Kind::OpenFile);
    EXPECT_EQ(responder.Asked()[1].kind, qx::prompt::Kind::SaveFile);
}

TEST(DIBFile, FileErrorsAreReportedOnlyWhenSaving)
{
    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK);
    CDIB dib;
    EXPECT_FALSE(dib.LoadFromFile("C:\\no-such-folder\\missing.bmp"));   // quietly
    EXPECT_FALSE(dib.SaveToFile("C:\\no-such-folder\\picture.bmp"));
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.Asked()[0].text, L"Failed to open file");
    EXPECT_EQ(responder.Unexpected(), 0u);
}

TEST(DIBResource, LoadsTheCompressedSplashPictureAndDrawsIt)
{
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_SPLASH));
    EXPECT_EQ(dib.GetWidth(), 380);
    EXPECT_EQ(dib.GetHeight(), 200);
    EXPECT_EQ(dib.GetColorCount(), 256u);
    EXPECT_EQ(dib.GetBitmapInfo()->bmiHeader.biCompression, static_cast<DWORD>(BI_RLE8));
    // Compressed rows have no pixel addresses, and are not remapped.
    EXPECT_EQ(dib.PixelAddress(0, 0), nullptr);
    CPalette grey;
    LOGPALETTE one{0x300, 1, {{0, 0, 0, 0}}};
    ASSERT_TRUE(grey.CreatePalette(&one));
    EXPECT_FALSE(dib.RemapToPalette(&grey));

    dibtest::Surface surface(380, 200);
    EXPECT_EQ(dib.Draw(CDC::FromHandle(surface.dc()), 0, 0), 200);
    const RGBQUAD top = dib.GetColorTable()[0];
    EXPECT_EQ(surface.At(0, 0), RGB(top.rgbRed, top.rgbGreen, top.rgbBlue));
    EXPECT_EQ(surface.At(120, 66), RGB(255, 255, 255));   // inside the "Q" of the name

    EXPECT_FALSE(CDIB().LoadFromResource(IDB_SPLASH + 1000));
}

TEST(DIBResource, CompressedPictureIsWrittenWithItsCompressedBytes)
{
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromResource(IDB_SPLASH));
    const DWORD compressed = dib.GetBitmapInfo()->bmiHeader.biSizeImage;
    CMemFile file;
    ASSERT_TRUE(dib.WriteTo(&file));
    EXPECT_EQ(file.GetLength(), 1078u + compressed);

    CDIB back;
    file.SeekToBegin();
    ASSERT_TRUE(back.ReadFrom(&file));
    EXPECT_EQ(std::memcmp(back.GetBits(), dib.GetBits(), compressed), 0);
}

TEST(DIBPixels, RemapTakesTheNearestPaletteEntries)
{
    CDIB dib;
    ASSERT_TRUE(dib.Create(4, 1));
    const BYTE levels[4] = {0, 100, 200, 255};
    for (int x = 0; x < 4; ++x)
        *dib.PixelAddress(x, 0) = levels[x];

    struct { LOGPALETTE head; PALETTEENTRY more; } blackWhite{{0x300, 2, {{0, 0, 0, 0}}}, {255, 255, 255, 0}};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&blackWhite.head));
    ASSERT_TRUE(dib.RemapToPalette(&palette));

    const BYTE expected[4] = {0, 0, 1, 1};
    EXPECT_EQ(std::memcmp(dib.GetBits(), expected, 4), 0);
    const RGBQUAD* colours = dib.GetColorTable();
    EXPECT_TRUE(colours[0].rgbRed == 0 && colours[1].rgbRed == 255 && colours[1].rgbBlue == 255);
    EXPECT_EQ(dib.GetBitmapInfo()->bmiHeader.biClrUsed, 256u);
    EXPECT_FALSE(dib.RemapToPalette(nullptr));
}

TEST(DIBPixels, CopyRectSkipsTheTransparentIndexAndStaysInsideBothPictures)
{
    CDIB source;
    MakeSample(source);   // rows {1,2,3} over {4,5,6}
    *source.PixelAddress(1, 0) = 0;

    struct Case { const char* name; int xd, yd, w, h, xs, ys, transparent; BYTE expected[2][4]; };
    const Case cases[] = {
        {"all of it", 1, 0, 3, 2, 0, 0, -1, {{9, 1, 0, 3}, {9, 4, 5, 6}}},
        {"0 is transparent", 1, 0, 3, 2, 0, 0, 0, {{9, 1, 9, 3}, {9, 4, 5, 6}}},
        {"one row from below", 0, 1, 2, 1, 1, 1, -1, {{9, 9, 9, 9}, {5, 6, 9, 9}}},
        {"nothing for a zero width", 0, 0, 0, 2, 0, 0, -1, {{9, 9, 9, 9}, {9, 9, 9, 9}}},
        {"nothing when sticking out", 2, 0, 3, 2, 0, 0, -1, {{9, 9, 9, 9}, {9, 9, 9, 9}}},
    };
    for (const Case& c : cases) {
        CDIB target;
        ASSERT_TRUE(target.Create(4, 2));
        std::memset(target.GetBits(), 9, 8);
        source.CopyRect(&target, c.xd, c.yd, c.w, c.h, c.xs, c.ys, c.transparent);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(*target.PixelAddress(x, y), c.expected[y][x]) << c.name << " at " << x << "," << y;
    }
}
