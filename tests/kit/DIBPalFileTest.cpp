// The palette made from a picture's colours, its swatch and its RIFF palette files.
#include "kit/dib/DIB.h"
#include "kit/dib/DIBPal.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/File.h"
#include "platform/classlib/Geometry.h"
#include "platform/prompt/Prompt.h"
#include "tests/kit/dib_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A picture whose first colours are red, green, blue and yellow, 20 of them in use.
void MakeColouredPicture(CDIB& dib)
{
    ASSERT_TRUE(dib.Create(2, 2));
    dib.GetBitmapInfo()->bmiHeader.biClrUsed = 20;
    RGBQUAD* colours = dib.GetColorTable();
    colours[0] = RGBQUAD{0, 0, 255, 0};
    colours[1] = RGBQUAD{0, 255, 0, 0};
    colours[2] = RGBQUAD{255, 0, 0, 0};
    colours[3] = RGBQUAD{0, 255, 255, 7};
}

std::vector<PALETTEENTRY> Entries(const CPalette& palette)
{
    std::vector<PALETTEENTRY> entries(static_cast<size_t>(palette.GetEntryCount()));
    palette.GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

bool Same(const PALETTEENTRY& e, BYTE red, BYTE green, BYTE blue)
{
    return e.peRed == red && e.peGreen == green && e.peBlue == blue && e.peFlags == 0;
}

void WritePaletteFile(const dibtest::TempFile& path, CDIBPal& palette)
{
    CFile file;
    ASSERT_TRUE(file.Open(path.path(), CFile::modeCreate | CFile::modeReadWrite));
    ASSERT_TRUE(palette.WriteTo(&file));
    file.Close();
}

} // namespace

TEST(DIBPal, IsMadeFromThePictureColoursInUse)
{
    CDIB dib;
    MakeColouredPicture(dib);
    CDIBPal palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    EXPECT_EQ(palette.GetColorCount(), 20);
    const std::vector<PALETTEENTRY> entries = Entries(palette);
    EXPECT_TRUE(Same(entries[0], 255, 0, 0));
    EXPECT_TRUE(Same(entries[3], 255, 255, 0));   // the colour's own fourth byte is not a flag
    EXPECT_TRUE(Same(entries[19], 19, 19, 19));

    // A picture without a colour table makes no palette.
    CDIB trueColour;
    trueColour.GetBitmapInfo()->bmiHeader.biBitCount = 24;
    CDIBPal none;
    EXPECT_FALSE(none.CreateFromDIB(&trueColour));
    EXPECT_EQ(none.GetColorCount(), 0);
}

TEST(DIBPal, SwatchFillsASixteenBySixteenGrid)
{
    CDIB dib;
    MakeColouredPicture(dib);
    CDIBPal palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));

    dibtest::Surface surface(160, 160);
    CDC* dc = CDC::FromHandle(surface.dc());
    CRect rect(0, 0, 160, 160);
    CPalette* previous = palette.DrawSwatch(dc, &rect, FALSE);
    EXPECT_NE(previous, nullptr);
    EXPECT_EQ(surface.At(5, 5), RGB(255, 0, 0));     // entry 0
    EXPECT_EQ(surface.At(15, 5), RGB(0, 255, 0));    // entry 1, the next column
    EXPECT_EQ(surface.At(36, 5), RGB(255, 255, 0));  // entry 3
    EXPECT_EQ(surface.At(36, 15), RGB(19, 19, 19));  // entry 19, the second row
    EXPECT_EQ(surface.At(46, 15), RGB(0, 0, 0));     // no entry 20: the cell is not drawn
}

TEST(DIBPalFile, WritesARiffPaletteAndReadsItBack)
{
    CDIB dib;
    MakeColouredPicture(dib);
    CDIBPal palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    dibtest::TempFile path(L"qx-dibpal-test.pal");
    WritePaletteFile(path, palette);

    const std::vector<BYTE> bytes = path.Bytes();
    ASSERT_EQ(bytes.size(), 12u + 8u + 4u + 80u);
    const BYTE head[24] = {'R', 'I', 'F', 'F', 96, 0, 0, 0, 'P', 'A', 'L', ' ',
                           'd', 'a', 't', 'a', 84, 0, 0, 0, 0x00, 0x03, 20, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), head, sizeof head), 0);

    CDIBPal back;
    ASSERT_TRUE(back.LoadFromFile(path.narrow().c_str()));
    EXPECT_EQ(back.GetColorCount(), 20);
    const std::vector<PALETTEENTRY> entries = Entries(back);
    EXPECT_TRUE(Same(entries[1], 0, 255, 0));
    EXPECT_TRUE(Same(entries[19], 19, 19, 19));
}

TEST(DIBPalFile, RefusesFilesThatAreNotWholePalettes)
{
    CDIB dib;
    MakeColouredPicture(dib);
    CDIBPal palette;
    ASSERT_TRUE(palette.CreateFromDIB(&dib));
    dibtest::TempFile good(L"qx-dibpal-good.pal");
    WritePaletteFile(good, palette);
    const std::vector<BYTE> valid = good.Bytes();

    struct Case { const char* name; size_t offset; std::vector<BYTE> patch; };
    const Case cases[] = {
        {"not a RIFF file", 0, {'J', 'U', 'N', 'K'}},
        {"another form type", 8, {'W', 'A', 'V', 'E'}},
        {"no data chunk", 12, {'d', 'a', 't', 'b'}},
        {"version other than 0x300", 20, {0x00, 0x02}},
        {"no entries", 22, {0, 0}},
        {"more entries than the chunk holds", 22, {21, 0}},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = valid;
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        dibtest::TempFile path(L"qx-dibpal-bad.pal");
        path.Write(bytes);
        CFile file;
        ASSERT_TRUE(file.Open(path.path(), CFile::modeRead));
        CDIBPal read;
        EXPECT_FALSE(read.ReadFrom(&file)) << c.name;
        EXPECT_EQ(read.GetColorCount(), 0) << c.name;
    }
}

TEST(DIBPalFile, LoadingReportsWhatFailed)
{
    dibtest::TempFile junk(L"qx-dibpal-junk.pal");
    junk.Write({'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'l', 'e', 't', 't', 'e'});

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK).Then(IDOK);
    CDIBPal palette;
    EXPECT_FALSE(palette.LoadFromFile("C:\\no-such-folder\\colours.pal"));
    EXPECT_FALSE(palette.LoadFromFile(junk.narrow().c_str()));
    ASSERT_EQ(responder.Asked().size(), 2u);
    EXPECT_EQ(responder.Asked()[0].text, L"Failed to open file");
    EXPECT_EQ(responder.Asked()[1].text, L"Failed to load file");

    // A palette without entries makes no file.
    dibtest::TempFile empty(L"qx-dibpal-empty.pal");
    CFile file;
    ASSERT_TRUE(file.Open(empty.path(), CFile::modeCreate | CFile::modeReadWrite));
    EXPECT_FALSE(CDIBPal().WriteTo(&file));
}
