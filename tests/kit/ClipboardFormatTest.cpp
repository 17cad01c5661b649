#include <gtest/gtest.h>

#include <cstring>
#include "kit/clipboard/ClipboardFormat.h"

namespace {

// A message-only window to own the clipboard while a test writes it.
class ClipboardOwner
{
public:
    ClipboardOwner()
    {
        window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    ~ClipboardOwner() { ::DestroyWindow(window); }
    HWND window;
};

// Whether the clipboard is held open by that window.
bool ClipboardIsOpenBy(HWND owner)
{
    return ::GetOpenClipboardWindow() == owner;
}

}  // namespace

TEST(ClipboardFormat, SameNameGivesTheSameFormatAndAnotherNameAnother)
{
    CClipboardFormat first(L"AttrData");
    CClipboardFormat second(L"AttrData");
    CClipboardFormat filters(L"QX_FiltersData");
    EXPECT_NE(first.GetFormat(), 0u);
    EXPECT_EQ(first.GetFormat(), second.GetFormat());
    EXPECT_NE(first.GetFormat(), filters.GetFormat());
}

TEST(ClipboardFormat, WrittenBlockIsReadBackByAnotherObjectOfTheName)
{
    ClipboardOwner owner;
    ASSERT_NE(owner.window, nullptr);
    CClipboardFormat writer(L"QxClipboardTestBlock");
    const char payload[] = "levels 1 2";

    void* data = writer.Open(owner.window, sizeof payload);
    ASSERT_NE(data, nullptr);
    std::memcpy(data, payload, sizeof payload);
    EXPECT_TRUE(writer.SetData());
    writer.Close();
    EXPECT_FALSE(ClipboardIsOpenBy(owner.window));

    CClipboardFormat reader(L"QxClipboardTestBlock");
    EXPECT_TRUE(reader.IsAvailable());
    const void* read = reader.Open(owner.window, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(static_cast<const char*>(read), payload);
    reader.Close();
}

TEST(ClipboardFormat, ReadingAnAbsentFormatGivesNullAndLeavesTheClipboardOpenUntilClose)
{
    ClipboardOwner owner;
    // Writing another format empties the clipboard, so this one is surely absent.
    CClipboardFormat other(L"QxClipboardTestOther");
    ASSERT_NE(other.Open(owner.window, 4), nullptr);
    other.SetData();
    other.Close();

    CClipboardFormat absent(L"QxClipboardTestAbsent");
    EXPECT_FALSE(absent.IsAvailable());
    EXPECT_EQ(absent.Open(owner.window, 0), nullptr);
    EXPECT_TRUE(ClipboardIsOpenBy(owner.window));
    absent.Close();
    EXPECT_FALSE(ClipboardIsOpenBy(owner.window));
}
