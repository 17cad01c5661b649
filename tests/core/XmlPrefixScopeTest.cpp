#include "platform/core/XmlPrefixScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx::core::xmlprefix::AllPrefixesBound;

bool Bound(const std::string& bytes) {
    return AllPrefixesBound(bytes.data(), bytes.size());
}

// An ASCII text in the forms a file may take: each gives the same answer.
struct Form {
    const char* what;
    std::string (*make)(const std::string&);
};

std::string Wide(const std::string& ascii, const std::string& mark, int width, bool bigEndian) {
    std::string bytes = mark;
    for (char c : ascii) {
        for (int b = 0; b < width; ++b) {
            const int shift = bigEndian ? width - 1 - b : b;
            bytes += shift == 0 ? c : '\0';
        }
    }
    return bytes;
}

const Form kForms[] = {
    {"UTF-8", [](const std::string& s) { return s; }},
    {"UTF-8 with its mark", [](const std::string& s) { return "\xEF\xBB\xBF" + s; }},
    {"UTF-16 LE with its mark", [](const std::string& s) { return Wide(s, "\xFF\xFE", 2, false); }},
    {"UTF-16 BE with its mark", [](const std::string& s) { return Wide(s, "\xFE\xFF", 2, true); }},
    {"UTF-16 LE without a mark", [](const std::string& s) { return Wide(s, "", 2, false); }},
    {"UTF-32 LE with its mark", [](const std::string& s) { return Wide(s, std::string("\xFF\xFE\0\0", 4), 4, false); }},
    {"UTF-32 BE without a mark", [](const std::string& s) { return Wide(s, "", 4, true); }},
};

TEST(XmlPrefixScope, FindsPrefixesThatNothingBinds) {
    struct Case {
        const char* what;
        const char* text;
        bool bound;
    };
    const Case cases[] = {
        {"no prefixes", "<?xml version=\"1.0\"?>\r\n<T a=\"1\"><A b='2'>x &amp; y</A><B/></T>", true},
        {"an element's prefix unbound", "<T><p:A/></T>", false},
        {"an attribute's prefix unbound at the root", "<T p:x=\"1\"/>", false},
        {"an attribute's prefix unbound lower down", "<T><A><B p:x=\"1\"/></A></T>", false},
        {"declared on an ancestor", "<T xmlns:p=\"urn:p\"><A><p:B p:x=\"1\"/></A></T>", true},
        {"declared after the attribute that uses it", "<T><A p:x=\"1\" xmlns:p=\"urn:p\"/></T>", true},
        {"declared on the element that uses it", "<p:A xmlns:p=\"urn:p\"></p:A>", true},
        {"declared on a sibling only", "<T><A xmlns:p=\"urn:p\"/><B p:x=\"1\"/></T>", false},
        {"declared on a sibling's children only", "<T><A xmlns:p=\"urn:p\"><C/></A><B p:x=\"1\"/></T>", false},
        {"bound to nothing", "<T><A xmlns:p=\"\" p:x=\"1\"/></T>", false},
        {"bound to nothing below a binding", "<T xmlns:p=\"urn:p\"><A xmlns:p=''><B p:x=\"1\"/></A></T>", false},
        {"bound again after an unbinding element ends", "<T xmlns:p=\"urn:p\"><A xmlns:p=''/><B p:x=\"1\"/></T>",
         true},
        {"xml, always bound", "<T xml:lang=\"de\" xml:space='preserve'/>", true},
        {"xmlns as an element's prefix", "<xmlns:A/>", false},
        {"the default namespace, not a prefix", "<T xmlns=\"urn:d\"><A xmlns=\"\"/></T>", true},
        {"a prefix's name only alike", "<T xmlns:pp=\"urn:p\"><A p:x=\"1\"/></T>", false},
        {"a tag's end and prefixed names in values", "<T a=\"> p:x=&quot;1&quot; /&gt;\" b='p:y=\"2\" <'/>", true},
        {"spaces around the equals sign", "<T xmlns:p = \"urn:p\" p:x\t=\r\n'1' />", true},
        {"markup in a comment, CDATA and an instruction",
         "<!-- <p:A/> --><T><![CDATA[<A p:x=\"1\"/> ]] ]]><?pi <A p:x=\"1\"/>?><!----></T>", true},
        {"a prefixed tag after a comment", "<T><!-- x --><A p:x=\"1\"/></T>", false},
        // What a parse would have refused is not followed.
        {"a document type", "<!DOCTYPE T><T/>", false},
        {"an element left open", "<T><A>", false},
        {"an end tag without its start", "<T/></T>", false},
        {"a comment cut short", "<T/><!-- x", false},
        {"a value cut short", "<T a=\"1/>", false},
        {"a value without quotes", "<T a=1/>", false},
        {"nothing", "", true},
    };
    for (const Case& c : cases) {
        for (const Form& form : kForms)
            EXPECT_EQ(Bound(form.make(c.text)), c.bound) << c.what << ", " << form.what;
    }
}

// Every cut of a file from inside its root's start tag on is refused, in every form and at every
// byte (a wide unit cut in half as well): no read goes past the end.
TEST(XmlPrefixScope, RefusesEveryCutAndReadsNothingPastTheEnd) {
    const std::string text = "<?xml version=\"1.0\"?><T xmlns:p=\"urn:p\"><!-- c --><A p:x=\"v&amp;\">b<![CDATA[<]]>"
                             "</A><?i x?><p:B/></T>";
    for (const Form& form : kForms) {
        const std::string whole = form.make(text);
        ASSERT_TRUE(Bound(whole)) << form.what;
        const size_t root = form.make(text.substr(0, text.find("<T") + 1)).size();
        for (size_t length = root; length < whole.size(); ++length) {
            // A copy of exactly the cut's size, so a read past it is a read past the block.
            const std::string cut = whole.substr(0, length);
            EXPECT_FALSE(Bound(cut)) << form.what << ", " << length << " of " << whole.size() << " bytes";
        }
    }
    EXPECT_TRUE(AllPrefixesBound(nullptr, 0));
    EXPECT_FALSE(AllPrefixesBound(nullptr, 4));
}

// A hostile value, many declarations and deep nesting are walked in one pass, without
// recursion.
TEST(XmlPrefixScope, TakesLongValuesManyDeclarationsAndDeepNesting) {
    const std::string value(70000, ':');
    EXPECT_TRUE(Bound("<T xmlns:p=\"" + value + "\" a='" + value + "><p:A/>'><p:A/></T>"));
    EXPECT_FALSE(Bound("<T a=\"" + value + "\" p:x=\"1\"/>"));

    std::string many = "<T";
    for (int i = 0; i < 20000; ++i)
        many += " xmlns:p" + std::to_string(i) + "=\"u\"";
    EXPECT_TRUE(Bound(many + " p19999:x=\"1\"/>"));
    EXPECT_FALSE(Bound(many + " p20000:x=\"1\"/>"));

    std::string deep;
    const int levels = 50000;
    for (int i = 0; i < levels; ++i)
        deep += i == 0 ? "<A xmlns:p=\"u\">" : "<A xmlns:p=\"\">";
    std::string ends;
    for (int i = 0; i < levels; ++i)
        ends += "</A>";
    EXPECT_FALSE(Bound(deep + "<p:B/>" + ends));
    EXPECT_TRUE(Bound(deep + "<B/>" + ends));
}

} // namespace
