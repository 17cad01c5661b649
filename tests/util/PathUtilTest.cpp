#include "platform/util/PathUtil.h"
#include "platform/util/TextUtil.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// Runs an in-place edit on a copy of the text and returns the result.
template <class Edit>
std::wstring Edited(const wchar_t* text, Edit edit)
{
    wchar_t buffer[MAX_PATH];
    wcscpy(buffer, text);
    edit(buffer);
    return buffer;
}

TEST(PathUtil, InPlaceEdits)
{
    const struct
    {
        const wchar_t* in;
        const wchar_t* appended;   // AppendBackSlash
        const wchar_t* stripped;   // StripBackSlash
        const wchar_t* folder;     // StripFileName
        const wchar_t* noExt;      // StripFileExt
    } cases[] = {
        {L"C:\\a\\b.txt", L"C:\\a\\b.txt\\", L"C:\\a\\b.txt", L"C:\\a\\", L"C:\\a\\b"},
        {L"C:\\a.d\\b", L"C:\\a.d\\b\\", L"C:\\a.d\\b", L"C:\\a.d\\", L"C:\\a.d\\b"},
        {L"C:\\", L"C:\\", L"C:", L"C:\\", L"C:\\"},
        {L"\\\\srv\\share\\", L"\\\\srv\\share\\", L"\\\\srv\\share", L"\\\\srv\\share\\", L"\\\\srv\\share\\"},
        {L"x.QX", L"x.QX\\", L"x.QX", L"", L"x"},
        {L"", L"\\", L"", L"", L""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.appended, Edited(c.in, [](wchar_t* p) { AppendBackSlash(p); })) << c.in;
        EXPECT_EQ(c.stripped, Edited(c.in, StripBackSlash)) << c.in;
        EXPECT_EQ(c.folder, Edited(c.in, StripFileName)) << c.in;
        EXPECT_EQ(c.noExt, Edited(c.in, StripFileExt)) << c.in;
    }
    wchar_t full[4] = L"abc";   // no room for the backslash: left as it was
    EXPECT_FALSE(AppendBackSlash(full, 4));
    EXPECT_STREQ(L"abc", full);
}

TEST(PathUtil, MakePathJoinsWithOneSeparatorAndNeverOverflows)
{
    const struct
    {
        const wchar_t* folder;
        const wchar_t* name;
        const wchar_t* ext;
        const wchar_t* path;
    } cases[] = {
        {L"C:\\Users", L"Quorvex", nullptr, L"C:\\Users\\Quorvex"},
        {L"C:\\Users\\", L"Quorvex", L".lnk", L"C:\\Users\\Quorvex.lnk"},
        {L"C:\\Users\\", L"\\Quorvex", L"lnk", L"C:\\Users\\Quorvex.lnk"},
        {L"", L"QX", nullptr, L"QX"},
        {L"C:\\Work", L"", nullptr, L"C:\\Work"},
    };
    for (const auto& c : cases)
    {
        wchar_t out[MAX_PATH];
        EXPECT_TRUE(MakePath(out, c.folder, c.name, c.ext)) << c.path;
        EXPECT_STREQ(c.path, out);
    }
    wchar_t same[MAX_PATH] = L"C:\\Data";   // the folder's own buffer as the result
    EXPECT_TRUE(MakePath(same, same, L"Qvex.CFG"));
    EXPECT_STREQ(L"C:\\Data\\Qvex.CFG", same);

    wchar_t small[10] = L"########";
    EXPECT_FALSE(MakePath(small, L"C:\\Data", L"file.txt", nullptr, 10));
    EXPECT_STREQ(L"", small);   // a cut path would name another file
}

TEST(PathUtil, PathKinds)
{
    const struct
    {
        const wchar_t* path;
        BOOL drive, root, rootOrShare, network, share, full;
    } cases[] = {
        {L"C:", TRUE, TRUE, TRUE, FALSE, FALSE, FALSE},
        {L"c:\\", TRUE, TRUE, TRUE, FALSE, FALSE, TRUE},
        {L"C:\\Windows", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE},
        {L"C:x", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {L"\\\\srv\\share", FALSE, FALSE, TRUE, TRUE, TRUE, TRUE},
        {L"\\\\srv\\share\\", FALSE, FALSE, TRUE, TRUE, TRUE, TRUE},
        {L"\\\\srv\\share\\dir", FALSE, FALSE, FALSE, TRUE, FALSE, TRUE},
        {L"\\\\srv", FALSE, FALSE, FALSE, TRUE, FALSE, TRUE},
        {L"//srv/share", FALSE, FALSE, TRUE, TRUE, TRUE, TRUE},
        {L"relative\\dir", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
        {L"", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.drive, IsDrivePath(c.path)) << c.path;
        EXPECT_EQ(c.root, IsRootFolder(c.path, 0)) << c.path;
        EXPECT_EQ(c.rootOrShare, IsRootFolder(c.path, 1)) << c.path;
        EXPECT_EQ(c.network, IsNetworkPath(c.path)) << c.path;
        EXPECT_EQ(c.share, IsNetworkShare(c.path)) << c.path;
        EXPECT_EQ(c.full, IsFullPathName(c.path)) << c.path;
    }
    EXPECT_STREQ(L".QX", LocateFileExt(L"C:\\x.y\\f.QX"));
    EXPECT_EQ(nullptr, LocateFileExt(L"C:\\x.y\\f"));
    EXPECT_EQ(2, GetDrive(L'c'));
    EXPECT_EQ(-1, GetDrive(L'\\'));
    EXPECT_EQ(L'Z', GetDriveLetter(25));
    EXPECT_EQ(L'\0', GetDriveLetter(26));
    EXPECT_EQ(static_cast<UINT>(DRIVE_NO_ROOT_DIR), GetDriveTypeW(-1));
    EXPECT_EQ(static_cast<UINT>(DRIVE_FIXED), GetDriveTypeW(GetDrive(L'C')));
}

TEST(PathUtil, SubFolders)
{
    EXPECT_TRUE(IsSubFolderOf(L"C:\\Windows\\System32", L"C:\\windows"));
    EXPECT_TRUE(IsSubFolderOf(L"C:\\Windows\\", L"C:\\Windows"));        // the folder itself
    EXPECT_FALSE(IsSubFolderOf(L"C:\\Windows", L"C:\\Windows", 1));     // strictly below only
    EXPECT_FALSE(IsSubFolderOf(L"C:\\WindowsApps", L"C:\\Windows"));    // a longer name is no child
    EXPECT_TRUE(IsSubFolderOf(L"C:\\Data", L"C:\\"));
    EXPECT_FALSE(IsSubFolderOf(L"C:\\", L"C:\\Data"));
    EXPECT_FALSE(IsSubFolderOf(L"C:\\Data", L""));
}

TEST(PathUtil, FixFileNameGivesAValidName)
{
    const struct
    {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {
        {L"Sales: North/South", L"Sales_ North_South"},
        {L"a<b>c\"d|e?f*g\\h", L"a_b_c_d_e_f_g_h"},
        {L"Policy. ", L"Policy"},
        {L"CON", L"_ON"},
        {L"com1.gpo", L"_om1.gpo"},
        {L"Console", L"Console"},
        {L"...", L"_"},
        {L"", L"_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, Edited(c.in, [](wchar_t* p) { FixFileName(p, 0); })) << c.in;
}

TEST(TextUtil, MenuCaptionWithoutAmpersandsAndDots)
{
    EXPECT_EQ(L"Add a trusted local user", Edited(L"Add a trusted &local user...", StrRemoveAmpAndDots));
    EXPECT_EQ(L"Save & Exit", Edited(L"&Save && Exit.", StrRemoveAmpAndDots));
    EXPECT_EQ(L"", Edited(L"&...", StrRemoveAmpAndDots));
}

} // namespace
