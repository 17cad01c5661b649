#include <gtest/gtest.h>

#include "platform/classlib/Object.h"

#include <memory>

class CTestAnimal : public CObject
{
    DECLARE_DYNAMIC(CTestAnimal)
};
IMPLEMENT_DYNAMIC(CTestAnimal, CObject)

class CTestDog : public CTestAnimal
{
    DECLARE_DYNCREATE(CTestDog)
public:
    int m_legs = 4;
};
IMPLEMENT_DYNCREATE(CTestDog, CTestAnimal)

class CTestPuppy : public CTestDog
{
    DECLARE_DYNCREATE(CTestPuppy)
};
IMPLEMENT_DYNCREATE(CTestPuppy, CTestDog)

class CTestCat : public CTestAnimal
{
    DECLARE_DYNCREATE(CTestCat)
};
IMPLEMENT_DYNCREATE(CTestCat, CTestAnimal)

namespace {

TEST(RuntimeClass, IsKindOfFollowsTheHierarchyUpwardsOnly)
{
    CTestPuppy puppy;
    CTestCat cat;
    struct Case { const CObject* object; CRuntimeClass* pClass; bool kind; };
    const Case cases[] = {
        {&puppy, RUNTIME_CLASS(CTestPuppy), true},
        {&puppy, RUNTIME_CLASS(CTestDog), true},
        {&puppy, RUNTIME_CLASS(CTestAnimal), true},
        {&puppy, RUNTIME_CLASS(CObject), true},
        {&puppy, RUNTIME_CLASS(CTestCat), false},
        {&cat, RUNTIME_CLASS(CTestDog), false},
        {&cat, RUNTIME_CLASS(CTestAnimal), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->IsKindOf(c.pClass) != FALSE, c.kind)
            << c.object->GetRuntimeClass()->m_lpszClassName << " as " << c.pClass->m_lpszClassName;
    }
    EXPECT_STREQ(puppy.GetRuntimeClass()->m_lpszClassName, "CTestPuppy");
    EXPECT_EQ(puppy.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CTestDog));
    EXPECT_EQ(RUNTIME_CLASS(CTestDog)->m_nObjectSize, static_cast<int>(sizeof(CTestDog)));
}

TEST(RuntimeClass, CreateObjectMakesTheClassItselfOrNothing)
{
    std::unique_ptr<CObject> dog(RUNTIME_CLASS(CTestDog)->CreateObject());
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->GetRuntimeClass(), RUNTIME_CLASS(CTestDog));
    EXPECT_EQ(static_cast<CTestDog*>(dog.get())->m_legs, 4);

    EXPECT_EQ(RUNTIME_CLASS(CTestAnimal)->CreateObject(), nullptr);   // dynamic, not creatable
    EXPECT_FALSE(dog->IsSerializable());
}

TEST(RuntimeClass, DynamicDownCastChecksTheClass)
{
    CTestPuppy puppy;
    CObject* pObject = &puppy;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTestDog, pObject), &puppy);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTestCat, pObject), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTestDog, static_cast<CObject*>(nullptr)), nullptr);
}

TEST(RuntimeClass, OnlySerialisableClassesAreFoundByName)
{
    // CTestShape is declared serialisable in the archive tests of this program.
    CRuntimeClass* pShape = CRuntimeClass::FromName("CTestShape");
    ASSERT_NE(pShape, nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(L"CTestShape"), pShape);
    EXPECT_EQ(pShape->m_wSchema, 1u);
    EXPECT_EQ(CRuntimeClass::FromName("CTestDog"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CTestShapes"), nullptr);
}

} // namespace
