#include <gtest/gtest.h>

#include "platform/classlib/Archive.h"
#include "tests/classlib/data/ArchiveBytes.h"
#include "tests/classlib/data/ThrownCause.h"

#include <memory>

// Serialisable classes of the tests: a shape with a value and a link to another shape, and a
// versionable circle whose Serialize records the schema it was read with.
class CTestShape : public CObject
{
    DECLARE_SERIAL(CTestShape)
public:
    int m_value = 0;
    CTestShape* m_pLink = nullptr;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            ar >> m_value;
        }
    }
};
IMPLEMENT_SERIAL(CTestShape, CObject, 1)

class CTestCircle : public CTestShape
{
    DECLARE_SERIAL(CTestCircle)
public:
    UINT m_schemaRead = 0;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            m_schemaRead = ar.GetObjectSchema();
        CTestShape::Serialize(ar);
    }
};
IMPLEMENT_SERIAL(CTestCircle, CTestShape, 2 | VERSIONABLE_SCHEMA)

// A node that stores its link as an object, so that a chain or a loop goes through the tagging.
class CTestNode : public CObject
{
    DECLARE_SERIAL(CTestNode)
public:
    int m_value = 0;
    CTestNode* m_pNext = nullptr;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value << m_pNext;
        else
            ar >> m_value >> m_pNext;
    }
};
IMPLEMENT_SERIAL(CTestNode, CObject, 0)

namespace {

Bytes Name(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

TEST(ArchiveObjects, ClassesAreStoredOnceAndObjectsByIndexAfterwards)
{
    CTestShape a, b;
    CTestCircle c;
    a.m_value = 7;
    b.m_value = 8;
    c.m_value = 9;
    Bytes bytes = Stored([&](CArchive& ar) {
        ar << &a << &b << &a << static_cast<CObject*>(nullptr) << &c;
    });
    Bytes expected = Concat({
        {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Name("CTestShape"), {0x07, 0, 0, 0},  // class 1, object 2
        {0x01, 0x80, 0x08, 0, 0, 0},                                                // class 1 again, object 3
        {0x02, 0x00},                                                               // object 2 again
        {0x00, 0x00},                                                               // null
        {0xFF, 0xFF, 0x02, 0x00, 0x0B, 0x00}, Name("CTestCircle"), {0x09, 0, 0, 0}, // class 4, object 5
    });
    EXPECT_EQ(bytes, expected);

    LoadingArchive in(bytes);
    CObject* read[5] = {};
    for (CObject*& pOb : read)
        *in >> pOb;
    std::unique_ptr<CObject> first(read[0]), second(read[1]), circle(read[4]);
    ASSERT_TRUE(read[0] && read[0]->IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_EQ(static_cast<CTestShape*>(read[0])->m_value, 7);
    EXPECT_EQ(static_cast<CTestShape*>(read[1])->m_value, 8);
    EXPECT_EQ(read[2], read[0]);
    EXPECT_EQ(read[3], nullptr);
    ASSERT_TRUE(read[4] && read[4]->IsKindOf(RUNTIME_CLASS(CTestCircle)));
    EXPECT_EQ(static_cast<CTestCircle*>(read[4])->m_value, 9);
    EXPECT_EQ(static_cast<CTestCircle*>(read[4])->m_schemaRead, 2u);
}

TEST(ArchiveObjects, AnObjectThatReachesItselfIsReadAsOneObject)
{
    CTestNode first, second;
    first.m_value = 1;
    first.m_pNext = &second;
    second.m_value = 2;
    second.m_pNext = &first;
    Bytes bytes = Stored([&](CArchive& ar) { ar << &first; });

    LoadingArchive in(bytes);
    CTestNode* pRead = nullptr;
    *in >> pRead;
    ASSERT_NE(pRead, nullptr);
    std::unique_ptr<CTestNode> owner1(pRead), owner2(pRead->m_pNext);
    ASSERT_NE(pRead->m_pNext, nullptr);
    EXPECT_EQ(pRead->m_value, 1);
    EXPECT_EQ(pRead->m_pNext->m_value, 2);
    EXPECT_EQ(pRead->m_pNext->m_pNext, pRead);
}

TEST(ArchiveObjects, OlderSchemaOfAVersionableClassIsReadAndReported)
{
    Bytes bytes = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}, Name("CTestCircle"), {0x05, 0, 0, 0}});
    LoadingArchive in(bytes);
    CTestCircle* pCircle = nullptr;
    *in >> pCircle;
    std::unique_ptr<CTestCircle> owner(pCircle);
    ASSERT_NE(pCircle, nullptr);
    EXPECT_EQ(pCircle->m_schemaRead, 1u);
    EXPECT_EQ(pCircle->m_value, 5);
}

TEST(ArchiveObjects, SerializeClassStoresTheClassTagAndReadsTheSchema)
{
    Bytes bytes = Stored([](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CTestShape));
        ar.SerializeClass(RUNTIME_CLASS(CTestShape));
    });
    EXPECT_EQ(bytes, Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Name("CTestShape"), {0x01, 0x80}}));

    LoadingArchive in(bytes);
    (*in).SerializeClass(RUNTIME_CLASS(CTestShape));
    EXPECT_EQ((*in).GetObjectSchema(), 1u);
    EXPECT_EQ((*in).GetObjectSchema(), static_cast<UINT>(-1));   // told once
    (*in).SerializeClass(RUNTIME_CLASS(CTestShape));
    EXPECT_EQ((*in).GetObjectSchema(), 1u);
}

TEST(ArchiveObjects, MalformedObjectDataIsRefusedWithItsCause)
{
    struct Case { const char* what; Bytes bytes; int cause; };
    const Case cases[] = {
        {"unknown class name", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00}, Name("CNobody"), {0, 0, 0, 0}}),
         CArchiveException::badClass},
        {"class name too long", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x50, 0x00}, Bytes(0x50, 'C')}),
         CArchiveException::badClass},
        {"other schema of a fixed class", Concat({{0xFF, 0xFF, 0x05, 0x00, 0x0A, 0x00}, Name("CTestShape"), {0, 0, 0, 0}}),
         CArchiveException::badSchema},
        {"object index never given", {0x05, 0x00}, CArchiveException::badIndex},
        {"class index never given", {0x03, 0x80}, CArchiveException::badIndex},
        {"class tag where a circle is wanted",
         Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Name("CTestShape"), {0, 0, 0, 0}}),
         CArchiveException::badClass},
        {"cut short inside the object", Concat({{0xFF, 0xFF, 0x02, 0x00, 0x0B, 0x00}, Name("CTestCircle"), {0x01}}),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        LoadingArchive in(c.bytes);
        EXPECT_EQ(ThrownCause<CArchiveException>([&] {
                      CTestCircle* pCircle = nullptr;
                      *in >> pCircle;
                      delete pCircle;
                  }),
                  c.cause)
            << c.what;
    }
}

TEST(ArchiveObjects, ClassWithoutArchiveFormCannotBeWritten)
{
    class CPlain : public CObject
    {
    };
    CPlain plain;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_TRUE(Throws<CNotSupportedException>([&] { ar << &plain; }));
}

} // namespace
