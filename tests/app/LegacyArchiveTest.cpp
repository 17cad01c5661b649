// Legacy archives built byte by byte, read into their records: every version gate, the header's
// signatures, the tree's level form, and archives that are cut short, oversized or malformed.
#include "app/legacy/LegacyArchive.h"

#include "doc_test_support.h"
#include "tests/common/LegacyArchiveBytes.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/MemFile.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using legacytest::Bytes;

Bytes Header(const std::string& signature, BYTE high, BYTE low)
{
    Bytes b;
    b.Str(signature).Byte(high).Byte(low);
    if ((high << 8 | low) >= 1040)
        b.Block({7, 7, 7});
    return b;
}

// The folder tree part with no tree and the defaults for the trusted programs.
Bytes NoTree(WORD version)
{
    Bytes b;
    if (version < 1033)
        b.Int(0);
    b.Int(0).Int(0).Str(":");
    return b;
}

Bytes NoFilters()
{
    Bytes b;
    b.Str("").Block({});
    return b;
}

// A whole archive of the version with two users and nothing else.
Bytes Simple(const std::string& signature, WORD version)
{
    Bytes b = Header(signature, static_cast<BYTE>(version >> 8), static_cast<BYTE>(version));
    if (version > 1025)
        b.Rights(version, 100);
    b.Word(2).Str("alice").Word(1).Rights(version, 10).WStr(L"bj\u00f6rn").Word(2).Rights(version, 20);
    if (version >= 1033)
        b.Block({});
    b.Append(NoTree(version));
    if (version >= 1033)
        b.Append(NoFilters());
    return b;
}

void Read(const std::vector<BYTE>& bytes, LegacyArchive& archive)
{
    CMemFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    ReadLegacyArchive(ar, archive);
}

// The archive exception's cause, or 0 when the archive was read.
int FailureOf(const std::vector<BYTE>& bytes)
{
    LegacyArchive archive;
    try {
        Read(bytes, archive);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return 0;
}

TEST(LegacyArchive, VersionBytesComeHighByteFirst)
{
    struct Case {
        BYTE high, low;
        WORD version;
        size_t headerBlock;
    } cases[] = {{0x04, 0x10, 1040, 3}, {0x04, 0x09, 1033, 0}, {0x10, 0x04, 4100, 3}};
    for (const Case& c : cases) {
        LegacyArchive archive;
        Read(Simple("QXNT", static_cast<WORD>(c.high << 8 | c.low)).data, archive);
        EXPECT_EQ(c.version, archive.header.version);
        EXPECT_EQ(c.headerBlock, archive.header.reserved.size());
        EXPECT_EQ(0, archive.header.legacy);
    }
}

TEST(LegacyArchive, UserListByVersionAndSignature)
{
    struct Case {
        const char* signature;
        WORD version;
        bool defaultRights;
        INT32 firstRight;   // of the first user; 0 when zeroed
    } cases[] = {
        {"QXNT", 1025, false, 10},
        {"QXNT", 1026, true, 10},
        {"Quorvex", 1033, true, 0},   // the product's name: every rights block is zeroed
    };
    for (const Case& c : cases) {
        LegacyArchive archive;
        Read(Simple(c.signature, c.version).data, archive);
        EXPECT_EQ(c.defaultRights, archive.hasDefaultRights) << c.version;
        ASSERT_EQ(2u, archive.users.size());
        EXPECT_EQ(L"alice", archive.users[0].name);
        EXPECT_EQ(L"bj\u00f6rn", archive.users[1].name) << "UTF-16 text";
        EXPECT_EQ(2, archive.users[1].id);
        EXPECT_EQ(c.firstRight, archive.users[0].rights.values[0]);
        EXPECT_EQ(std::string(c.signature) == "Quorvex" ? 1 : 0, archive.header.legacy);
        EXPECT_FALSE(archive.hasTree);
        EXPECT_EQ(c.version >= 1033, archive.hasFilters);
    }
}

TEST(LegacyArchive, TreeTrustedProgramsAndFilters)
{
    const WORD v = 1033;
    Bytes b = Header("QXNT", 0x04, 0x09);
    b.Rights(v, 0).Word(0).Block({});
    // Trusted programs: a list follows, with the not-listed flag.
    b.Int(2).Int(1).Str("notepad").Str("C:\\Tools\\run.exe").Str("");
    b.Int(3).Byte(9).Byte(8).Byte(7);   // the tree's byte block
    b.Str("Computer").Int(0).Folder(1, 1, v).Str("\\");
    // C: with two children, the first with its own level, then a file.
    b.Str("C:").Int(0).Folder(0, 0, v);
    b.Str("\\");
    b.Str("Data").Int(0).Levels(3, 3, {{1, 2, 1}}, v).Int(5).Block({});
    b.Str("\\").Str("Inner").Int(0).Folder(2, 0, v).Str("/");
    b.Str("notes.txt").Int(1).Folder(0, 3, v);
    b.Str("/");
    b.Str("/").Str("end");
    // Filters: two records, then the end and the block.
    for (const char* name : {"Office", "Media"}) {
        b.Str(name);
        for (int i = 0; i < 7; ++i)
            b.Str(std::string(name) + std::to_string(i));
        b.Levels(2, 0, {{1, 3, 3}}, v).Block({4});
    }
    b.Str("").Block({1});

    LegacyArchive archive;
    Read(b.data, archive);
    EXPECT_EQ(2, archive.trustedMode);
    EXPECT_EQ(1, archive.trustedNotListed);
    EXPECT_EQ((std::vector<std::wstring>{L"notepad", L"C:\\Tools\\run.exe"}), archive.trustedPrograms);
    EXPECT_EQ((std::vector<BYTE>{9, 8, 7}), archive.treeBlock);
    ASSERT_TRUE(archive.hasTree);
    ASSERT_EQ(1u, archive.rootLevel.size());
    const LegacyTreeEntry& drive = archive.rootLevel[0];
    EXPECT_EQ(L"C:", drive.name);
    ASSERT_EQ(2u, drive.children.size());
    EXPECT_EQ(L"Data", drive.children[0].name);
    EXPECT_FALSE(drive.children[0].isFile);
    EXPECT_EQ(5u, drive.children[0].record->legacyLock);
    ASSERT_EQ(1u, drive.children[0].children.size());
    EXPECT_EQ(L"Inner", drive.children[0].children[0].name);
    EXPECT_EQ(L"notes.txt", drive.children[1].name);
    EXPECT_TRUE(drive.children[1].isFile);
    wchar_t text[64];
    drive.children[0].record->ToText(text, 64);
    EXPECT_STREQ(L"3,3;1:2,1", text);
    ASSERT_EQ(2u, archive.filters.size());
    EXPECT_EQ(L"Media", archive.filters[1].name);
    EXPECT_EQ(L"Media6", archive.filters[1].fields[6]);
    EXPECT_EQ(1u, archive.filters[0].record->reserved2.size());
    EXPECT_EQ(1u, archive.block2.size());
}

TEST(LegacyArchive, ALevelBelowNoRecordIsReadAndDropped)
{
    const WORD v = 1032;
    Bytes b = Header("QXNT", 0x04, 0x08);
    b.Rights(v, 0).Word(0);
    b.Int(0).Int(0).Int(0).Str("Computer").Folder(0, 0, v).Str("\\");
    b.Str("\\").Str("Lost").Folder(3, 3, v).Str("/");   // no record before it
    b.Str("D:").Folder(0, 0, v).Str("/").Str("end");
    LegacyArchive archive;
    Read(b.data, archive);
    ASSERT_EQ(1u, archive.rootLevel.size());
    EXPECT_EQ(L"D:", archive.rootLevel[0].name);
    EXPECT_TRUE(archive.rootLevel[0].children.empty());
}

TEST(LegacyArchive, MalformedArchivesFailWithTheArchiveException)
{
    const WORD v = 1033;
    auto usersThenRest = [&](Bytes users) {
        Bytes b = Header("QXNT", 0x04, 0x09);
        b.Rights(v, 0).Append(users).Block({}).Append(NoTree(v)).Append(NoFilters());
        return b.data;
    };
    Bytes outOfSequence;
    outOfSequence.Word(2).Str("a").Word(1).Rights(v, 0).Str("b").Word(3).Rights(v, 0);
    Bytes hugeCount;
    hugeCount.Word(0xFFFF).Str("a").Word(1).Rights(v, 0);
    Bytes hugeBlock = Header("QXNT", 0x04, 0x09);
    hugeBlock.Rights(v, 0).Word(0).Block({}).Int(0).Int(0x7FFFFFF0).Byte(1);
    Bytes noBackslash = Header("QXNT", 0x04, 0x09);
    noBackslash.Rights(v, 0).Word(0).Block({}).Int(0).Int(0).Str("Computer").Int(0).Folder(0, 0, v).Str("x");
    auto treeWithName = [&](const std::string& name) {
        Bytes b = Header("QXNT", 0x04, 0x09);
        b.Rights(v, 0).Word(0).Block({}).Int(0).Int(0).Str("Computer").Int(0).Folder(0, 0, v).Str("\\");
        b.Str(name).Int(0).Folder(0, 0, v).Str("/").Str("end").Append(NoFilters());
        return b.data;
    };

    EXPECT_EQ(0, FailureOf(treeWithName("C:")));
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(usersThenRest(outOfSequence))) << "a user id out of sequence";
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(usersThenRest(hugeCount))) << "more users than bytes";
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(hugeBlock.data)) << "a block larger than the archive";
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(noBackslash.data));
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(treeWithName("..")));
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(treeWithName("a\\b")));
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(treeWithName(std::string(200, 'x') + "/")));
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(Simple("QXZZ", v).data)) << "an unknown signature";
}

TEST(LegacyArchive, TextsTheProtectionFileCannotHoldFailTheArchive)
{
    const WORD v = 1033;
    // An archive with the text in one place: a user's name, a trusted program, a tree name, a
    // filter's name or one of its fields.
    enum Place { kUser, kProgram, kTreeName, kFilterName, kFilterField };
    auto archiveWith = [&](Place place, const std::wstring& text) {
        auto pick = [&](Place at, const wchar_t* usual) { return place == at ? text : std::wstring(usual); };
        Bytes b = Header("QXNT", 0x04, 0x09);
        b.Rights(v, 0).Word(1).WStr(pick(kUser, L"alice")).Word(1).Rights(v, 0).Block({});
        b.Int(2).Int(0).WStr(pick(kProgram, L"C:\\Tools\\run.exe")).Str("").Int(0);
        b.Str("Computer").Int(0).Folder(0, 0, v).Str("\\");
        b.WStr(pick(kTreeName, L"C:")).Int(0).Folder(0, 0, v).Str("/").Str("end");
        b.WStr(pick(kFilterName, L"Office"));
        for (int i = 0; i < 7; ++i)
            b.WStr(i == 3 ? pick(kFilterField, L"*.doc") : std::wstring(L"*.txt"));
        b.Levels(0, 0, {}, v).Block({});
        b.Str("").Block({});
        return b.data;
    };
    struct Text {
        const char* what;
        std::wstring text;
        int failure;
    } texts[] = {
        {"plain", L"Name", 0},
        {"tab and line breaks", L"a\tb\r\nc", 0},
        {"a surrogate pair", L"x\xD83D\xDE00", 0},
        {"a control character", L"*\x0E.txt", CArchiveException::badIndex},
        {"a high surrogate alone", L"\xD83Dx", CArchiveException::badIndex},
        {"a high surrogate at the end", L"x\xD83D", CArchiveException::badIndex},
        {"a low surrogate alone", L"x\xDE00", CArchiveException::badIndex},
        {"a non-character", L"x\xFFFF", CArchiveException::badIndex},
    };
    for (Place place : {kUser, kProgram, kTreeName, kFilterName, kFilterField}) {
        for (const Text& t : texts) {
            EXPECT_EQ(t.failure, FailureOf(archiveWith(place, t.text))) << "place " << place << ": " << t.what;
        }
    }
}

TEST(LegacyArchive, TheOtherWindowsFamilysArchiveIsReportedOnce)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    EXPECT_EQ(CArchiveException::badIndex, FailureOf(Simple("QX9X", 1033).data));
    ASSERT_EQ(1u, script.Asked().size());
    EXPECT_NE(std::wstring::npos, script.Asked()[0].text.find(L"Me, 98, or 95"));
}

TEST(LegacyArchive, EveryCutShortArchiveFails)
{
    const std::vector<BYTE> whole = Simple("QXNT", 1040).data;
    ASSERT_EQ(0, FailureOf(whole));
    for (size_t size = 0; size < whole.size(); ++size) {
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(size));
        EXPECT_NE(0, FailureOf(cut)) << size << " bytes";
    }
}

TEST(LegacyArchive, TrustedProgramsWithoutAFolderAreProgramsOfTheSystemFolder)
{
    doctest_support::ScratchFolder system;
    doctest_support::WriteBytes(system.File(L"notepad.exe"), "MZ");
    EXPECT_EQ(system.File(L"notepad.exe"), ExpandLegacyTrustedProgram(L"notepad", system.Path()));
    EXPECT_EQ(L"", ExpandLegacyTrustedProgram(L"missing", system.Path())) << "only a program that is there";
    EXPECT_EQ(L"D:\\Apps\\x.exe", ExpandLegacyTrustedProgram(L"D:\\Apps\\x.exe", system.Path()));
}

} // namespace
