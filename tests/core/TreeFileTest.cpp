#include "platform/core/TreeFile.h"
#include "platform/core/XmlElementSink.h"
#include "platform/core/XmlTree.h"
#include "tests/core/TempFolder.h"
#include "tests/core/TreeTestHelpers.h"
#include "tests/common/Growth.h"
#include "tests/common/MemoryVisits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

using qx::coretest::DumpTree;
using qx::coretest::TempFolder;

// A derived tree with its own element class, as the console derives one.
class TaggedItem : public XmlTreeItem {
public:
    using XmlTreeItem::XmlTreeItem;
};

class TaggedTree : public XmlTree {
public:
    XmlTreeItem* CreateItem(const wchar_t* name, const wchar_t* body) override {
        ++created;
        return new TaggedItem(name, body);
    }
    int created = 0;
};

// An ASCII text as a UTF-16 file with its byte-order mark.
std::string Utf16File(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

bool AllTagged(const XmlTree* tree) {
    POSITION pos = tree->GetHeadPos();
    while (pos) {
        XmlTreeItem* item = tree->GetNextItem(pos);
        if (!dynamic_cast<TaggedItem*>(item))
            return false;
        if (item->GetChild() && !AllTagged(item->GetChild()))
            return false;
    }
    return true;
}

// Every kind of content the file must keep: markup characters, quotes, letters beyond ASCII,
// long names, line breaks and surrounding spaces, bodies beside child lists, empty child lists.
void BuildDemandingTree(XmlTree& tree) {
    XmlTree* root = tree.AddSubTree(tree.AddItem(L"Quorvex"));
    XmlTreeItem* info = root->AddItem(L"Info");
    info->SetAttrib(L"Version", L"21.4");
    info->SetAttribInt(L"Build", 3038);
    info->SetAttribInt(L"Min", INT_MIN);
    info->SetAttribUInt(L"Max", UINT_MAX);

    XmlTree* folders = tree.AddSubTree(root->AddItem(L"Folders"));
    XmlTreeItem* item = folders->AddItem(L"Item");
    item->SetAttrib(L"Name", L"<a & b> \"quoted\" 'single' Ünïcödé Ж 日本 \U0001F512");
    item->SetAttrib(L"AltName", L"A&B~1");
    item->SetAttrib(L"Attr", L"1,2;3:4,5");
    item->SetAttrib(L"Lines", L"first\r\nsecond\tthird\n");
    item->SetAttrib(L"Empty", L"");
    XmlTree* below = tree.AddSubTree(item);
    below->AddItem(L"Item")->SetAttrib(L"Name", std::wstring(259, L'x').c_str());
    below->AddItem(L"Password")->SetAttribUInt(L"Legacy", 7);

    XmlTree* users = tree.AddSubTree(root->AddItem(L"UserList"));  // an empty child list
    (void)users;
    XmlTree* strings = tree.AddSubTree(root->AddItem(L"TrustedUsers"));
    strings->AddItem(L"String", L"  spaced body with <tags> & \"quotes\"  ");
    strings->AddItem(L"String", L"line one\r\nline two\n");
    strings->AddItem(L"String", L"C:\\new\\relative\\t\r\n\\");  // backslashes beside real breaks
    strings->AddItem(L"String", L"   ");
    strings->AddItem(L"String", std::wstring(259, L'\u00e9').c_str());
    strings->AddItem(L"String", L"");
    // A body beside a child list, made of layout-like characters.
    XmlTreeItem* mixed = root->AddItem(L"Mixed", L"\n    ");
    tree.AddSubTree(mixed)->AddItem(L"Child", L"c");
    root->AddItem(L"Options")->SetBody(L"Options=00000002");
}

// Every character class the writer treats apart, in element text, attribute values, the body
// marker and names: markup characters, both quotes, the three control characters XML carries,
// the last one-byte character and the edges of the two-, three- and four-byte UTF-8 forms.
void BuildEscapingTree(XmlTree& tree) {
    XmlTree* list = tree.AddSubTree(tree.AddItem(L"Escapes"));
    const wchar_t* const texts[] = {
        L"&<>\"'",
        L"a&&b<<c>>d\"\"e''f",
        L"tab\there\tcr\rlf\ncrlf\r\n",
        L"\nlf\tand tab only\n",
        L"\\back\\slash\\r\\n\\t\\",
        L"\x7F\x80\u00FF\u07FF\u0800\uD7FF\uE000\uFFFD",
        L"\U00010000\U0001F512\U0010FFFF",
        L"  lead and trail  ",
        L"&amp;&#13;&lt;",
    };
    for (const wchar_t* text : texts) {
        list->AddItem(L"Attribute")->SetAttrib(L"Value", text);
        list->AddItem(L"Body", text);
        XmlTreeItem* marked = list->AddItem(L"Marked", text);
        list->AddSubTree(marked)->AddItem(L"Child");
    }
    XmlTreeItem* named = list->AddItem(L"Gr\u00FC\u00DFe_\u65E5\u672C.x-1\u00B7\U00020000");
    named->SetAttrib(L"\u00C0ttr.\u0416-2_\U0001D49C", L"\u00E9");
    named->SetAttrib(L"_", L"");
    list->AddSubTree(named)->AddItem(L"\u00D8", L"\u0416");
}

TEST(TreeFile, WritesAndReadsBackTheSameElementsAttributesBodiesAndOrder) {
    TempFolder folder;
    const std::wstring path = folder.File(L"tree.QX");
    XmlTree written;
    BuildDemandingTree(written);
    ASSERT_TRUE(WriteTreeToFile(&written, path.c_str(), 2));

    TaggedTree read;
    ASSERT_TRUE(ReadTreeFromFile(&read, path.c_str()));
    EXPECT_EQ(DumpTree(&read), DumpTree(&written));
    EXPECT_EQ(read.created, written.CountAll());
    EXPECT_TRUE(AllTagged(&read));

    // An element with an empty child list keeps it; an element without one has none.
    XmlTree* root = read.FindItem(L"Quorvex")->GetChild();
    ASSERT_NE(root->FindItem(L"UserList")->GetChild(), nullptr);
    EXPECT_EQ(root->FindItem(L"UserList")->GetChild()->GetCount(), 0);
    EXPECT_EQ(root->FindItem(L"Info")->GetChild(), nullptr);
    EXPECT_EQ(root->FindItem(L"Info")->GetAttribInt(L"Min"), INT_MIN);
    EXPECT_EQ(root->FindItem(L"Info")->GetAttribUInt(L"Max"), UINT_MAX);
}

// A tree file among the test's resources: 950 and 951 as the writer has always written them,
// 952 and 953 files that faulted a parser.
std::string TreeFileResource(int id) {
    HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    if (!loaded)
        return {};
    return std::string(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(nullptr, found));
}

// Each tree against the bytes the writer has always written for it.
TEST(TreeFile, WritesTheSameBytesAsEver) {
    struct Golden {
        const char* what;
        void (*build)(XmlTree&);
        int resource;
    };
    const Golden goldens[] = {
        {"demanding tree", BuildDemandingTree, 950},
        {"every escaped character", BuildEscapingTree, 951},
    };
    TempFolder folder;
    const std::wstring path = folder.File(L"tree.QX");
    for (const Golden& g : goldens) {
        XmlTree tree;
        g.build(tree);
        ASSERT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2)) << g.what;
        const std::string golden = TreeFileResource(g.resource);
        ASSERT_FALSE(golden.empty()) << g.what;
        EXPECT_EQ(folder.ReadFile(L"tree.QX"), golden) << g.what;
        XmlTree back;
        ASSERT_TRUE(ReadTreeFromFile(&back, path.c_str())) << g.what;
        EXPECT_EQ(DumpTree(&back), DumpTree(&tree)) << g.what;
    }
}

// The same tree with the list of each top element streamed: made through the sink while the
// file is written, from the held tree's list.
void StreamEachTopList(const XmlTree& held, XmlTree& streamed) {
    for (POSITION pos = held.GetHeadPos(); pos;) {
        const XmlTreeItem* item = held.GetNextItem(pos);
        XmlTreeItem* copy = streamed.AddItem(item->GetName(), item->GetBody());
        item->ForEachAttrib([copy](const wchar_t* name, size_t, const wchar_t* value, size_t) {
            copy->SetAttrib(name, value);
            return true;
        });
        if (const XmlTree* list = item->GetChild())
            copy->SetChild(new XmlStreamedList([list](XmlElementSink& sink) {
                sink.PutList(list);
                return true;
            }));
    }
}

// A list streamed into the file gives the bytes the same list held in the tree gives, in every
// form an element takes; the same elements put into a tree give the tree.
TEST(TreeFile, AStreamedListWritesTheSameBytesAsAHeldOne) {
    struct Case {
        const char* what;
        void (*build)(XmlTree&);
        int resource;
    };
    const Case cases[] = {
        {"demanding tree", BuildDemandingTree, 950},
        {"every escaped character", BuildEscapingTree, 951},
    };
    TempFolder folder;
    const std::wstring path = folder.File(L"streamed.QX");
    for (const Case& c : cases) {
        XmlTree held, streamed;
        c.build(held);
        StreamEachTopList(held, streamed);
        ASSERT_TRUE(WriteTreeToFile(&streamed, path.c_str(), 2)) << c.what;
        EXPECT_EQ(folder.ReadFile(L"streamed.QX"), TreeFileResource(c.resource)) << c.what;

        XmlTree rebuilt;
        XmlTreeSink sink(&rebuilt);
        sink.PutList(&held);
        EXPECT_EQ(DumpTree(&rebuilt), DumpTree(&held)) << c.what;
    }

    // A streamed list that makes nothing is an empty list, as a held one.
    XmlTree held, streamed;
    held.AddSubTree(held.AddItem(L"Empty"));
    streamed.AddItem(L"Empty")->SetChild(new XmlStreamedList([](XmlElementSink&) { return true; }));
    ASSERT_TRUE(WriteTreeToFile(&held, path.c_str(), 2));
    const std::string expected = folder.ReadFile(L"streamed.QX");
    ASSERT_TRUE(WriteTreeToFile(&streamed, path.c_str(), 2));
    EXPECT_EQ(folder.ReadFile(L"streamed.QX"), expected);
}

// A streamed list is checked as it is written: what it cannot carry, a producer that fails or
// throws, or lists left unbalanced fail the write, and no file is left behind.
TEST(TreeFile, AStreamedListThatCannotBeWrittenLeavesNoFile) {
    using Produce = bool (*)(XmlElementSink&);
    struct Case {
        const char* what;
        Produce produce;
    };
    const Case cases[] = {
        {"element name", [](XmlElementSink& s) { return s.Element(L"Bad name"), true; }},
        {"attribute name", [](XmlElementSink& s) { return s.Element(L"A"), s.Attribute(L"xmlns", L"v"), true; }},
        {"attribute value", [](XmlElementSink& s) { return s.Element(L"A"), s.Attribute(L"V", L"bell\a"), true; }},
        {"body", [](XmlElementSink& s) { return s.Element(L"A"), s.Body(L"\x01"), true; }},
        {"attribute after the list", [](XmlElementSink& s) {
             s.Element(L"A");
             s.BeginList();
             s.EndList();
             s.Attribute(L"V", L"late");
             return true;
         }},
        {"list left open", [](XmlElementSink& s) { return s.Element(L"A"), s.BeginList(), true; }},
        {"list ended twice", [](XmlElementSink& s) { return s.Element(L"A"), s.EndList(), true; }},
        {"producer failed", [](XmlElementSink& s) { return s.Element(L"A"), false; }},
        {"producer threw", [](XmlElementSink& s) -> bool {
             s.Element(L"A");
             throw 1;
         }},
        {"too deep", [](XmlElementSink& s) {
             for (int depth = 2; depth <= kMaxTreeFileDepth + 1; ++depth) {
                 s.Element(L"Level");
                 s.BeginList();
             }
             for (int depth = 2; depth <= kMaxTreeFileDepth + 1; ++depth)
                 s.EndList();
             return true;
         }},
    };
    TempFolder folder;
    const std::wstring path = folder.File(L"streamed.QX");
    for (const Case& c : cases) {
        XmlTree tree;
        tree.AddItem(L"Top")->SetChild(new XmlStreamedList(c.produce));
        EXPECT_FALSE(WriteTreeToFile(&tree, path.c_str(), 2)) << c.what;
        EXPECT_EQ(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
    }

    // The deepest list a file holds is written.
    XmlTree deepest;
    deepest.AddItem(L"Top")->SetChild(new XmlStreamedList([](XmlElementSink& s) {
        for (int depth = 2; depth <= kMaxTreeFileDepth; ++depth) {
            s.Element(L"Level");
            if (depth < kMaxTreeFileDepth)
                s.BeginList();
        }
        for (int depth = 3; depth <= kMaxTreeFileDepth; ++depth)
            s.EndList();
        return true;
    }));
    EXPECT_TRUE(WriteTreeToFile(&deepest, path.c_str(), 2));
}

// A file cannot be half written: a tree refused part-way leaves no file behind, and leaves a
// file that is there as it was.
TEST(TreeFile, ARefusedTreeLeavesTheFileAsItWas) {
    TempFolder folder;
    XmlTree refused;
    XmlTree* list = refused.AddSubTree(refused.AddItem(L"Quorvex"));
    list->AddItem(L"Good");
    list->AddItem(L"Bad")->SetAttrib(L"Value", L"bell\a");
    list->AddItem(L"Bad name");
    EXPECT_FALSE(WriteTreeToFile(&refused, folder.File(L"refused.QX").c_str(), 2));
    EXPECT_EQ(::GetFileAttributesW(folder.File(L"refused.QX").c_str()), INVALID_FILE_ATTRIBUTES);

    const std::wstring existing = folder.WriteFile(L"existing.QX", "what was there");
    EXPECT_FALSE(WriteTreeToFile(&refused, existing.c_str(), 2));
    EXPECT_EQ(folder.ReadFile(L"existing.QX"), "what was there");
}

// Texts far longer than the writer's buffer, with characters of every encoded length at every
// offset: escapes, two- and three-byte characters and surrogate pairs cross its edges.
TEST(TreeFile, LongTextsReadBackWhole) {
    TempFolder folder;
    const std::wstring path = folder.File(L"long.QX");
    std::wstring pairs, mixed;
    for (int i = 0; i < 40000; ++i)
        pairs += L"\U0001F512";
    const wchar_t* const pieces[] = {L"&", L"\u00E9", L"\u65E5", L"\U0001F512", L"\"", L"\n", L"a"};
    for (int i = 0; i < 30000; ++i) {
        mixed += pieces[i % 7];
        if (i % 11 == 0)
            mixed += L'y';  // moves the pieces against the buffer's edges
    }
    const std::wstring texts[] = {pairs, L"x" + pairs, mixed, std::wstring(30000, L'&'), std::wstring(70000, L'a')};
    XmlTree tree;
    XmlTree* list = tree.AddSubTree(tree.AddItem(L"Long"));
    for (const std::wstring& text : texts) {
        list->AddItem(L"Attribute")->SetAttrib(L"Value", text.c_str());
        list->AddItem(L"Body", text.c_str());
    }
    ASSERT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));
    XmlTree back;
    ASSERT_TRUE(ReadTreeFromFile(&back, path.c_str()));
    EXPECT_TRUE(DumpTree(&back) == DumpTree(&tree));
}

// Wide lists read and write with work proportional to their length: the tree's memory is
// watched while the writer walks it and while the reader builds it, so a rescan of the list per
// element shows as visits that grow with the list. Every element has a name of its own: a lookup
// of an element by its name (FindItem) then walks the list up to it, where among equal names it
// would stop at the first.
TEST(TreeFile, WideListsReadAndWriteInLinearTime) {
    TempFolder folder;
    const std::wstring path = folder.File(L"wide.QX");
    auto makeTree = [](XmlTree& tree, int count) {
        XmlTree* list = tree.AddSubTree(tree.AddItem(L"Folders"));
        for (int i = 0; i < count; ++i) {
            XmlTreeItem* item = list->AddItem((L"Item" + std::to_wstring(i)).c_str());
            item->SetAttrib(L"Name", (L"Folder " + std::to_wstring(i)).c_str());
            item->SetAttrib(L"Attr", L"3,1;2:2,3");
        }
    };
    const double writeGrowth = qx::test::PerItemGrowth(4000, 32000, [&](int count) -> std::uint64_t {
        qx::test::MemoryVisits visits;
        XmlTree tree;
        makeTree(tree, count);
        // The writer's buffer goes to the file: it must not lie in watched memory.
        visits.StopAllocating();
        visits.Reset();
        EXPECT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));
        return visits.Visits();
    });
    const double readGrowth = qx::test::PerItemGrowth(4000, 32000, [&](int count) -> std::uint64_t {
        {
            XmlTree tree;
            makeTree(tree, count);
            EXPECT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));
        }
        qx::test::MemoryVisits visits;
        XmlTree read;
        EXPECT_TRUE(ReadTreeFromFile(&read, path.c_str()));
        EXPECT_EQ(read.CountAll(), count + 1);
        return visits.Visits();
    });
    // Eight times the items: a rescan of the list per element would give about 8.
    EXPECT_LT(writeGrowth, 3.0);
    EXPECT_LT(readGrowth, 3.0);
}

TEST(TreeFile, IsReadableIndentedXml) {
    TempFolder folder;
    const std::wstring path = folder.File(L"tree.QX");
    XmlTree tree;
    XmlTree* root = tree.AddSubTree(tree.AddItem(L"Quorvex"));
    root->AddItem(L"Info")->SetAttrib(L"Version", L"21.4");
    ASSERT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));

    const std::string text = folder.ReadFile(L"tree.QX");
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;
    EXPECT_NE(text.find("\n  <Quorvex>\n    <Info Version=\"21.4\"/>\n  </Quorvex>\n"),
              std::string::npos)
        << text;
}

// Files written by hand or by another program are read as the writer's own: no line break after
// the root, text in pieces and CDATA sections, comments and processing instructions between
// elements, the markers under any prefix, and bodies that are only spaces.
TEST(TreeFile, ReadsWhatAnotherWriterMayWrite) {
    TempFolder folder;
    struct Case {
        const char* what;
        const char* content;
        const wchar_t* dump;
    };
    const Case cases[] = {
        {"no line break after the root", "<Tree Format=\"2\"><A>x</A></Tree>", L"<A> body=[x]\n"},
        {"a declaration, a comment and an instruction",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- made by hand --><?tool x?>\r\n"
         "<Tree Format=\"2\"><!-- c --><A V=\"1\"><?p?><B/></A>\n</Tree><!-- end -->",
         L"<A> V=[1] body=[] {\n  <B> body=[]\n}\n"},
        {"text, references and CDATA in one body", "<Tree Format=\"2\"><A>a&amp;<![CDATA[<b>]]>&#x41;\r\nz</A></Tree>",
         L"<A> body=[a&<b>A\\nz]\n"},
        {"a body of spaces only", "<Tree Format=\"2\"><A>  </A><B>\t</B></Tree>", L"<A> body=[  ]\n<B> body=[\\t]\n"},
        {"character references to line breaks, kept as they were written",
         "<Tree Format=\"2\"><A V=\"a&#13;b&#10;c&#9;d\">e&#13;f&#13;&#10;g</A></Tree>",
         L"<A> V=[a\\rb\\nc\\td] body=[e\\rf\\r\\ng]\n"},
        {"the markers under another prefix",
         "<Tree Format=\"2\" xmlns:m=\"urn:tavelor:quorvex:tree\"><A m:body=\"kept\"><B/></A><C m:empty=\"1\"/></Tree>",
         L"<A> body=[kept] {\n  <B> body=[]\n}\n<C> body=[] {\n}\n"},
        // Prefixes are bound where XML binds them, not only where a reader looks first.
        {"the markers' prefix declared on the root, used lower down",
         "<Tree Format=\"2\" xmlns:m=\"urn:tavelor:quorvex:tree\"><A><B m:empty=\"1\"/></A></Tree>",
         L"<A> body=[] {\n  <B> body=[] {\n  }\n}\n"},
        {"the markers' prefix declared after the attribute that uses it",
         "<Tree Format=\"2\"><A m:body=\"kept\" xmlns:m=\"urn:tavelor:quorvex:tree\"><B/></A></Tree>",
         L"<A> body=[kept] {\n  <B> body=[]\n}\n"},
        {"a tag's end and prefixed names inside values",
         "<Tree Format=\"2\"><A V=\"a > p:x=&quot;1&quot; /&gt;\" W='p:y=\"2\"'/></Tree>",
         L"<A> V=[a > p:x=\"1\" />] W=[p:y=\"2\"] body=[]\n"},
        {"prefixed tags in a comment, a CDATA section and an instruction",
         "<Tree Format=\"2\"><!-- <A p:x=\"1\"/> --><A><![CDATA[<A p:x=\"1\"/>]]></A><?p <A p:x=\"1\"/>?></Tree>",
         L"<A> body=[<A p:x=\"1\"/>]\n"},
    };
    for (const Case& c : cases) {
        XmlTree tree;
        ASSERT_TRUE(ReadTreeFromFile(&tree, folder.WriteFile(L"other.QX", c.content).c_str())) << c.what;
        EXPECT_EQ(DumpTree(&tree), c.dump) << c.what;
        // The same in UTF-16, where the file does not name its encoding itself.
        if (!strstr(c.content, "encoding=")) {
            XmlTree wideTree;
            ASSERT_TRUE(ReadTreeFromFile(&wideTree, folder.WriteFile(L"other.QX", Utf16File(c.content)).c_str()))
                << c.what << " in UTF-16";
            EXPECT_EQ(DumpTree(&wideTree), c.dump) << c.what << " in UTF-16";
        }
    }
    // The same file saved in UTF-16 with its byte-order mark, long enough that the parser reads
    // it in several pieces.
    std::wstring text = L"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Tree Format=\"2\">";
    std::wstring dump;
    for (int i = 0; i < 2000; ++i) {
        text += L"<A N=\"\u00E9\u65E5" + std::to_wstring(i) + L"\">\U0001F512</A>";
        dump += L"<A> N=[\u00E9\u65E5" + std::to_wstring(i) + L"] body=[\U0001F512]\n";
    }
    text += L"</Tree>";
    std::string bytes;
    for (wchar_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    XmlTree wide;
    ASSERT_TRUE(ReadTreeFromFile(&wide, folder.WriteFile(L"wide.QX", bytes).c_str()));
    EXPECT_TRUE(DumpTree(&wide) == dump);
}

TEST(TreeFile, RefusesBadFilesWithoutCrashOrPartialTree) {
    TempFolder folder;
    // A good file to cut short.
    XmlTree good;
    BuildDemandingTree(good);
    const std::wstring goodPath = folder.File(L"good.QX");
    ASSERT_TRUE(WriteTreeToFile(&good, goodPath.c_str(), 2));
    const std::string whole = folder.ReadFile(L"good.QX");

    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut before the end tag", whole.substr(0, whole.rfind("</Tree>"))},
        {"not XML", "Quorvex configuration\r\n"},
        {"another document", "<?xml version=\"1.0\"?><Other Format=\"2\"/>"},
        {"another format", "<?xml version=\"1.0\"?><Tree Format=\"3\"><A/></Tree>"},
        {"text between elements", "<Tree Format=\"2\">stray<A/></Tree>"},
        {"attribute of another namespace", "<Tree Format=\"2\" xmlns:o=\"urn:other\"><A o:x=\"1\"/></Tree>"},
        {"element of a default namespace", "<Tree Format=\"2\"><A xmlns=\"urn:other\"><B/></A></Tree>"},
        {"entity definitions", "<?xml version=\"1.0\"?><!DOCTYPE Tree [<!ENTITY e \"x\">]>"
                               "<Tree Format=\"2\"><A>&e;</A></Tree>"},
        {"external entity", "<?xml version=\"1.0\"?><!DOCTYPE Tree [<!ENTITY e SYSTEM "
                            "\"file:///C:/windows/win.ini\">]><Tree Format=\"2\"><A>&e;</A></Tree>"},
        // A document type of any form, even one that defines nothing the file uses.
        {"a document type alone", "<!DOCTYPE Tree><Tree Format=\"2\"><A/></Tree>"},
        {"a document type with a system identifier",
         "<!DOCTYPE Tree SYSTEM \"tree.dtd\"><Tree Format=\"2\"><A/></Tree>"},
        {"a document type with a public identifier",
         "<!DOCTYPE Tree PUBLIC \"-//Tavelor//Tree//EN\" \"tree.dtd\"><Tree Format=\"2\"><A/></Tree>"},
        {"an empty internal subset", "<?xml version=\"1.0\"?><!DOCTYPE Tree []><Tree Format=\"2\"><A/></Tree>"},
        {"an attribute default", "<!DOCTYPE Tree [<!ATTLIST A V CDATA \"dflt\">]><Tree Format=\"2\"><A/></Tree>"},
        {"a notation", "<!DOCTYPE Tree [<!NOTATION n SYSTEM \"n\">]><Tree Format=\"2\"><A/></Tree>"},
        // A prefix that nothing declares.
        {"an element of an unbound prefix", "<Tree Format=\"2\"><p:A/></Tree>"},
        {"a root of an unbound prefix", "<p:Tree Format=\"2\"><A/></p:Tree>"},
        {"an attribute of an unbound prefix on the root", "<Tree Format=\"2\" p:x=\"1\"><A/></Tree>"},
        {"an attribute of an unbound prefix", "<Tree Format=\"2\"><A p:x=\"1\"/></Tree>"},
        {"an attribute of an unbound prefix lower down", "<Tree Format=\"2\"><A><B><C p:x=\"1\"/></B></A></Tree>"},
        {"the markers' prefix undeclared", "<Tree Format=\"2\"><A qxt:empty=\"1\"/></Tree>"},
        {"the markers' prefix declared on a sibling only",
         "<Tree Format=\"2\"><A xmlns:m=\"urn:tavelor:quorvex:tree\"/><B m:empty=\"1\"/></Tree>"},
        {"an attribute of an unbound prefix on the root, in UTF-16",
         Utf16File("<Tree Format=\"2\" p:x=\"1\"><A/></Tree>")},
        {"an attribute of an unbound prefix lower down, in UTF-16",
         Utf16File("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Tree Format=\"2\"><A><B p:x=\"1\"/></A></Tree>")},
    };
    std::string deep = "<Tree Format=\"2\">";
    for (int i = 0; i < 5000; ++i)
        deep += "<A>";
    for (int i = 0; i < 5000; ++i)
        deep += "</A>";
    deep += "</Tree>";
    for (const Case& c : cases) {
        const std::wstring path = folder.WriteFile(L"bad.QX", c.content);
        TaggedTree tree;
        tree.AddItem(L"Stale");  // whatever the tree held goes, success or not
        EXPECT_FALSE(ReadTreeFromFile(&tree, path.c_str())) << c.what;
        EXPECT_EQ(tree.GetCount(), 0) << c.what;
    }
    TaggedTree deepTree;
    EXPECT_FALSE(ReadTreeFromFile(&deepTree, folder.WriteFile(L"deep.QX", deep).c_str())) << "nesting without end";
    EXPECT_EQ(deepTree.GetCount(), 0);
    // The reader takes exactly the depth the writer writes: what loads can be saved again.
    for (int levels : {kMaxTreeFileDepth, kMaxTreeFileDepth + 1}) {
        std::string nested = "<Tree Format=\"2\">";
        for (int i = 0; i < levels; ++i)
            nested += "<A>";
        for (int i = 0; i < levels; ++i)
            nested += "</A>";
        nested += "</Tree>";
        XmlTree back;
        const bool read = ReadTreeFromFile(&back, folder.WriteFile(L"nested.QX", nested).c_str()) != FALSE;
        EXPECT_EQ(read, levels == kMaxTreeFileDepth) << levels;
        if (read) {
            EXPECT_TRUE(WriteTreeToFile(&back, folder.File(L"again.QX").c_str(), 2)) << levels;
        }
    }
    XmlTree tree;
    EXPECT_FALSE(ReadTreeFromFile(&tree, folder.File(L"missing.QX").c_str()));
}

// A list of levels as the files that faulted a parser carried in a namespace declaration:
// "1,1;1:0,2;2:2,1;..." of about `length` characters.
std::string LevelList(size_t length) {
    std::string list = "1,1";
    for (int i = 1; list.size() < length; ++i)
        list += ";" + std::to_string(i) + ":" + std::to_string(i * 7 % 4) + "," + std::to_string(i * 3 % 4);
    return list;
}

// Long and odd namespace declarations, on the root and on an element, used and unused: each file
// reads as the same file without the declaration, or is refused, and never faults the reader.
// The files that faulted the parser are refused: their markers are bound to another namespace.
TEST(TreeFile, ReadsOrRefusesLongAndOddNamespaceDeclarations) {
    TempFolder folder;
    for (int resource : {952, 953}) {
        const std::string file = TreeFileResource(resource);
        ASSERT_FALSE(file.empty()) << resource;
        TaggedTree tree;
        EXPECT_FALSE(ReadTreeFromFile(&tree, folder.WriteFile(L"found.QX", file).c_str())) << resource;
        EXPECT_EQ(tree.GetCount(), 0) << resource;
    }

    const std::string values[] = {
        LevelList(1000), LevelList(3000), LevelList(8108), LevelList(70000),
        std::string(3000, ':'),
        "urn:" + std::string(8000, 'x'),
        "urn:a&#58;" + std::string(4000, ';'),
        "urn:\xC3\xA9\xE6\x97\xA5 " + std::string(5000, ','),
    };
    // The places a value is declared in; "%" stands for the value. A file that is read gives the
    // tree `dump`; a null `dump` is a file that is refused.
    struct Place {
        const char* what;
        const char* content;
        const wchar_t* dump;
    };
    const Place places[] = {
        {"the markers' prefix on the root, unused", "<Tree Format=\"2\" xmlns:qxt=\"%\"><A N=\"1\"/></Tree>",
         L"<A> N=[1] body=[]\n"},
        {"the markers' prefix on the root, used", "<Tree Format=\"2\" xmlns:qxt=\"%\"><A qxt:empty=\"1\"/></Tree>",
         nullptr},
        {"a prefix on an element, unused", "<Tree Format=\"2\"><A xmlns:o=\"%\" N=\"1\">b</A></Tree>",
         L"<A> N=[1] body=[b]\n"},
        {"a prefix on an element, used", "<Tree Format=\"2\"><A xmlns:o=\"%\" o:x=\"1\"/></Tree>", nullptr},
        {"the default namespace of the root", "<Tree Format=\"2\" xmlns=\"%\"><A/></Tree>", nullptr},
        {"the default namespace of an element", "<Tree Format=\"2\"><A><B xmlns=\"%\"/></A></Tree>", nullptr},
        {"beside the markers' own", "<Tree Format=\"2\" xmlns:qxt=\"urn:tavelor:quorvex:tree\" xmlns:o=\"%\">"
                                    "<A qxt:empty=\"1\"/></Tree>",
         L"<A> body=[] {\n}\n"},
    };
    for (const std::string& value : values) {
        for (const Place& place : places) {
            std::string content = place.content;
            content.replace(content.find('%'), 1, value);
            TaggedTree tree;
            const bool read = ReadTreeFromFile(&tree, folder.WriteFile(L"declared.QX", content).c_str()) != FALSE;
            const std::string what = std::string(place.what) + ", " + std::to_string(value.size()) +
                                     " characters from \"" + value.substr(0, 12) + "\"";
            EXPECT_EQ(read, place.dump != nullptr) << what;
            EXPECT_EQ(DumpTree(&tree), place.dump && read ? place.dump : L"") << what;
        }
    }

    // Declarations odd in their number or their names rather than their values.
    std::string many = "<Tree Format=\"2\"><A";
    for (int i = 0; i < 2000; ++i)
        many += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    many += " p1999:x=\"1\"/></Tree>";
    // Where XML does not allow a declaration, a parser may refuse the file or ignore the
    // declaration: `either` takes both, the tree read being `dump`.
    struct Odd {
        const char* what;
        std::string content;
        const wchar_t* dump;
        bool either = false;
    };
    const Odd odd[] = {
        {"2,000 prefixes on one element, one used", many, nullptr},
        {"a prefix of 5,000 characters for the markers",
         "<Tree Format=\"2\" xmlns:" + std::string(5000, 'q') + "=\"urn:tavelor:quorvex:tree\"><A " +
             std::string(5000, 'q') + ":body=\"kept\"><B/></A></Tree>",
         L"<A> body=[kept] {\n  <B> body=[]\n}\n"},
        {"the markers' prefix bound again below", "<Tree Format=\"2\" xmlns:qxt=\"urn:tavelor:quorvex:tree\">"
                                                  "<A xmlns:qxt=\"urn:other\"><B qxt:empty=\"1\"/></A></Tree>",
         nullptr},
        {"an empty default namespace", "<Tree Format=\"2\"><A xmlns=\"\" N=\"1\"/></Tree>", L"<A> N=[1] body=[]\n",
         true},
        {"a prefix bound to nothing", "<Tree Format=\"2\"><A xmlns:o=\"\" o:x=\"1\"/></Tree>", nullptr},
        {"a prefix bound to nothing, unused", "<Tree Format=\"2\"><A xmlns:o=\"\"/></Tree>", nullptr},
        {"the prefix xmlns declared", "<Tree Format=\"2\"><A xmlns:xmlns=\"urn:x\"/></Tree>", L"<A> body=[]\n",
         true},
        {"the prefix xml bound elsewhere", "<Tree Format=\"2\"><A xmlns:xml=\"urn:x\"/></Tree>", L"<A> body=[]\n",
         true},
    };
    for (const Odd& o : odd) {
        TaggedTree tree;
        const bool read = ReadTreeFromFile(&tree, folder.WriteFile(L"odd.QX", o.content).c_str()) != FALSE;
        if (!o.either)
            EXPECT_EQ(read, o.dump != nullptr) << o.what;
        EXPECT_EQ(DumpTree(&tree), o.dump && read ? o.dump : L"") << o.what;
    }
}

TEST(TreeFile, RefusesWhatCannotBeWrittenAndUnknownFormats) {
    TempFolder folder;
    const std::wstring path = folder.File(L"out.QX");
    const wchar_t* badNames[] = {L"", L"two words", L"pre:fix", L"1st", L"xmlns"};
    for (const wchar_t* name : badNames) {
        XmlTree tree;
        tree.AddItem(L"Ok")->SetAttrib(name, L"v");
        EXPECT_FALSE(WriteTreeToFile(&tree, path.c_str(), 2)) << "attribute " << name;
        XmlTree tree2;
        tree2.AddItem(name);
        EXPECT_FALSE(WriteTreeToFile(&tree2, path.c_str(), 2)) << "element " << name;
    }
    // Characters XML cannot carry would make a file that does not read back.
    const wchar_t* badTexts[] = {L"bell\x07", L"lone \xD800 surrogate", L"\xFFFF"};
    for (const wchar_t* text : badTexts) {
        XmlTree tree;
        tree.AddItem(L"Ok")->SetAttrib(L"Value", text);
        EXPECT_FALSE(WriteTreeToFile(&tree, path.c_str(), 2));
        XmlTree tree2;
        tree2.AddItem(L"Ok", text);
        EXPECT_FALSE(WriteTreeToFile(&tree2, path.c_str(), 2));
    }
    // As deep as a tree file goes, and one level deeper, the last item with an empty child
    // list or none: a file the reader would refuse is never written.
    for (int levels : {kMaxTreeFileDepth, kMaxTreeFileDepth + 1}) {
        for (bool lastHasList : {true, false}) {
            XmlTree deep;
            XmlTree* list = &deep;
            for (int i = 0; i < levels; ++i) {
                XmlTreeItem* item = list->AddItem(L"Item");
                if (i + 1 < levels || lastHasList)
                    list = deep.AddSubTree(item);
            }
            EXPECT_EQ(WriteTreeToFile(&deep, path.c_str(), 2), levels == kMaxTreeFileDepth)
                << levels << (lastHasList ? " with a list" : " without");
            if (levels == kMaxTreeFileDepth) {
                XmlTree back;
                EXPECT_TRUE(ReadTreeFromFile(&back, path.c_str()));
                EXPECT_EQ(back.CountAll(), 200);
            }
        }
    }
    XmlTree tree;
    tree.AddItem(L"Ok");
    EXPECT_FALSE(WriteTreeToFile(&tree, path.c_str(), 1));
    EXPECT_FALSE(WriteTreeToFile(&tree, folder.File(L"no\\such\\folder\\x.QX").c_str(), 2));
}

TEST(XmlTreeItem, AttributeReadsNeverWritePastTheBuffer) {
    XmlTreeItem item(L"Item", nullptr);
    item.SetAttrib(L"Name", L"abcdef");
    EXPECT_EQ(item.GetAttrib(L"Name", nullptr, 0), 6);
    EXPECT_EQ(item.GetAttrib(L"Missing", nullptr, 0), 0);

    wchar_t buffer[8];
    wmemset(buffer, L'#', 8);
    EXPECT_EQ(item.GetAttrib(L"Name", buffer, 4), 6);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(buffer[4], L'#');

    wmemset(buffer, L'#', 8);
    EXPECT_EQ(item.GetAttrib(L"Missing", buffer, 8), 0);
    EXPECT_STREQ(buffer, L"");

    // Setting again keeps the attribute's place.
    item.SetAttrib(L"Other", L"1");
    item.SetAttrib(L"Name", L"z");
    EXPECT_STREQ(item.GetAttribName(0), L"Name");
    EXPECT_STREQ(item.GetAttribValue(0), L"z");
}

// The attributes share one block: a value that changes length leaves its neighbours as they
// were, and a name or value of the element itself can be set again.
TEST(XmlTreeItem, ChangedAndCopiedAttributesKeepTheirNeighbours) {
    XmlTreeItem item(L"Item", nullptr);
    item.SetAttrib(L"A", L"first");
    item.SetAttrib(L"B", L"2");
    item.SetAttrib(L"C", L"third");
    item.SetAttrib(L"B", std::wstring(100, L'b').c_str());
    EXPECT_EQ(item.GetAttrib(L"B", nullptr, 0), 100);
    item.SetAttrib(L"B", L"");
    item.SetAttrib(L"D", item.GetAttribValue(0));
    item.SetAttrib(item.GetAttribName(2), item.GetAttribValue(3));
    for (int i = 0; i < 20; ++i)
        item.SetAttribInt((L"N" + std::to_wstring(i)).c_str(), i);

    const wchar_t* expected[][2] = {{L"A", L"first"}, {L"B", L""}, {L"C", L"first"}, {L"D", L"first"}};
    ASSERT_EQ(item.GetAttribCount(), 24);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(item.GetAttribName(i), expected[i][0]) << i;
        EXPECT_STREQ(item.GetAttribValue(i), expected[i][1]) << i;
    }
    EXPECT_EQ(item.GetAttribInt(L"N19"), 19);
    EXPECT_EQ(item.GetAttribName(24), nullptr);
    EXPECT_EQ(item.GetAttribValue(-1), nullptr);
    int walked = 0;
    item.ForEachAttrib([&](const wchar_t* name, size_t nameLength, const wchar_t* value, size_t valueLength) {
        EXPECT_STREQ(name, item.GetAttribName(walked));
        EXPECT_STREQ(value, item.GetAttribValue(walked));
        EXPECT_EQ(nameLength, wcslen(name));
        EXPECT_EQ(valueLength, wcslen(value));
        return ++walked < 3;  // false stops the walk
    });
    EXPECT_EQ(walked, 3);
}

TEST(XmlTreeItem, NumbersReadBackAndNonNumbersReadAsZero) {
    XmlTreeItem item(L"Item", nullptr);
    item.SetAttribInt(L"Neg", -42);
    item.SetAttribUInt(L"Big", 4000000000u);
    item.SetAttrib(L"Text", L"12abc");
    item.SetAttrib(L"Huge", L"99999999999");
    item.SetAttribInt(L"Min", INT_MIN);
    item.SetAttribUInt(L"Max", UINT_MAX);
    item.SetAttribInt(L"Zero", 0);
    EXPECT_EQ(item.GetAttribInt(L"Neg"), -42);
    EXPECT_EQ(item.GetAttribUInt(L"Big"), 4000000000u);
    EXPECT_EQ(item.GetAttribInt(L"Absent"), 0);
    EXPECT_EQ(item.GetAttribUInt(L"Absent"), 0u);
    EXPECT_EQ(item.GetAttribInt(L"Text"), 0);
    EXPECT_EQ(item.GetAttribUInt(L"Huge"), 0u);
    EXPECT_EQ(item.GetAttribUInt(L"Neg"), 0u);
    // The text of a number, as the file keeps it.
    EXPECT_STREQ(item.GetAttribValue(0), L"-42");
    const wchar_t* texts[][2] = {{L"Min", L"-2147483648"}, {L"Max", L"4294967295"}, {L"Zero", L"0"}};
    for (const auto& t : texts) {
        wchar_t buffer[16];
        item.GetAttrib(t[0], buffer, 16);
        EXPECT_STREQ(buffer, t[1]) << t[0];
    }
}

TEST(XmlTree, FindItemMatchesExactlyAndContinuesAfterAPosition) {
    XmlTree tree;
    tree.AddItem(L"data");
    XmlTreeItem* first = tree.AddItem(L"Data", L"1");
    XmlTreeItem* second = tree.AddItem(L"Data", L"2");
    POSITION pos = nullptr;
    EXPECT_EQ(tree.FindItem(L"Data", &pos), first);
    EXPECT_EQ(tree.FindItem(L"Data", &pos), second);
    EXPECT_EQ(tree.FindItem(L"Data", &pos), nullptr);
    EXPECT_EQ(tree.FindItem(L"DATA"), nullptr);
}

TEST(XmlTree, ChildListsUseTheTopTreesFactory) {
    TaggedTree tree;
    XmlTree* child = tree.AddSubTree(tree.AddItem(L"A"));
    XmlTree* grandChild = child->AddSubTree(child->AddItem(L"B"));
    grandChild->AddItem(L"C");
    EXPECT_EQ(tree.created, 3);
    EXPECT_TRUE(AllTagged(&tree));
    EXPECT_EQ(tree.AddSubTree(tree.FindItem(L"A")), child);  // made once, then reused
}

} // namespace

