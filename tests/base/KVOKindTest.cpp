// Kind tests across classes, late types and the late types extensions extend: by name, by
// meta-description and by a kind named in code, before and after its look-up, and after the types
// changed.
#include <gtest/gtest.h>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOKind.h"
#include "KVOObject.h"

namespace {
// Late types: KindGeometry <- KindShape <- KindSolid, and KindOtherRoot on its own.
const bool kTypes = [] {
  KVOMetaClass::DeclareLateType("KindGeometry");
  KVOMetaClass::DeclareLateType("KindShape", "KindGeometry");
  KVOMetaClass::DeclareLateType("KindSolid", "KindShape");
  KVOMetaClass::DeclareLateType("KindOtherRoot");
  return true;
}();
}  // namespace

// Classes: KindBase <- KindDerived, both implementations.
class KindBase : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_CLASS(KindBase, Implementation, KVOBaseUnknown)
class KindDerived : public KindBase {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_CLASS(KindDerived, Implementation, KindBase)

// An extension of KindShape, and of a late type nobody declared: that one is only a name.
class KindShapeExt : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_EXTENSION(KindShapeExt, DataExtension, KVOBaseUnknown, "KindShape", "KindUndeclared")

namespace {
struct Case {
  const char* object;
  const char* kind;
  bool expected;
};

// Each class or late type is found by its name: the table names both sides.
const Case kCases[] = {
    {"KindSolid", "KindSolid", true},
    {"KindSolid", "KindShape", true},
    {"KindSolid", "KindGeometry", true},
    {"KindGeometry", "KindSolid", false},
    {"KindShape", "KindOtherRoot", false},
    {"KindSolid", "KVOBaseUnknown", false},  // a late type has no class above it
    {"KindDerived", "KindBase", true},
    {"KindDerived", "KVOBaseUnknown", true},
    {"KindBase", "KindDerived", false},
    {"KindDerived", "KindGeometry", false},
    {"KindShapeExt", "KindShape", true},
    {"KindShapeExt", "KindGeometry", true},  // through the inheritance of the type it extends
    {"KindShapeExt", "KindSolid", false},
    {"KindShapeExt", "KindUndeclared", true},
    {"KindShapeExt", "KVOBaseUnknown", true},
    {"KindShapeExt", "KindBase", false},
    {"KindSolid", "KindNoSuchType", false},
    {"KindShapeExt", "KindNoSuchType", false},
};

void ExpectEveryWay(const Case& c) {
  SCOPED_TRACE(std::string(c.object) + " kind of " + c.kind);
  const KVOMetaClass* object = KVOMetaClass::Find(c.object);
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(c.expected, object->IsAKindOf(c.kind));
  if (const KVOMetaClass* kind = KVOMetaClass::Find(c.kind)) {
    EXPECT_EQ(c.expected, object->IsAKindOf(kind));
  }
  const KVOKind named(c.kind);
  EXPECT_EQ(c.expected, object->IsAKindOf(named));  // the look-up is made here
  EXPECT_EQ(c.expected, object->IsAKindOf(named));  // and kept
}
}  // namespace

TEST(KVOKind, EveryKindTestAgreesBeforeAndAfterTheLookUps) {
  for (const Case& c : kCases) ExpectEveryWay(c);
  // Again, with what the first round gathered and kept.
  for (const Case& c : kCases) ExpectEveryWay(c);
}

TEST(KVOKind, ObjectsAnswerTheKindsOfTheirMetaDescription) {
  KVOBaseUnknown_var solid(new KVOObject("KindSolid"));
  EXPECT_EQ(1, solid->IsAKindOf("KindGeometry"_kind));
  EXPECT_EQ(1, solid->IsAKindOf("KindGeometry"));
  EXPECT_EQ(0, solid->IsAKindOf("KindOtherRoot"_kind));
  EXPECT_EQ(0, solid->IsAKindOf(static_cast<const char*>(nullptr)));
  EXPECT_EQ(0, solid->IsAKindOf(static_cast<const KVOMetaClass*>(nullptr)));
}

TEST(KVOKind, ALiteralKindIsOneObjectThatLooksItsTypeUpOnce) {
  const KVOKind& first = "KindShape"_kind;
  EXPECT_EQ(&first, &"KindShape"_kind);
  EXPECT_NE(static_cast<const void*>(&first), static_cast<const void*>(&"KindSolid"_kind));
  EXPECT_STREQ("KindShape", first.GetName());
  EXPECT_EQ(KVOMetaClass::Find("KindShape"), first.GetMeta());
  EXPECT_EQ(nullptr, KVOKind("KindNoSuchType").GetMeta());
}

// What a kind test kept must follow the types: a late type extended or declared after the first
// test, and a class that comes and goes.
TEST(KVOKind, KindsKeptFollowTypesThatComeGoOrGrow) {
  const KVOMetaClass* ext = KindShapeExt::MetaObject();
  const KVOKind later("KindLater");
  EXPECT_FALSE(ext->IsAKindOf("KindOtherRoot"_kind));
  EXPECT_FALSE(ext->IsAKindOf(later));
  EXPECT_EQ(nullptr, later.GetMeta());

  KindShapeExt::MetaObject()->AddExtendedType("KindLater");
  EXPECT_TRUE(ext->IsAKindOf(later));  // a name only, for now
  EXPECT_FALSE(ext->IsAKindOf("KindOtherRoot"_kind));
  ASSERT_NE(nullptr, KVOMetaClass::DeclareLateType("KindLater", "KindOtherRoot"));
  EXPECT_EQ(KVOMetaClass::Find("KindLater"), later.GetMeta());
  EXPECT_TRUE(ext->IsAKindOf(later));
  EXPECT_TRUE(ext->IsAKindOf("KindOtherRoot"_kind));

  const KVOKind passing("KindPassing");
  {
    KVOMetaClass passingMeta("KindPassing", KVOClassKind::Implementation, KindDerived::MetaObject(), {},
                             "KVOTests", nullptr);
    EXPECT_EQ(&passingMeta, passing.GetMeta());
    EXPECT_TRUE(passingMeta.IsAKindOf("KindBase"_kind));
    EXPECT_FALSE(KindBase::MetaObject()->IsAKindOf(passing));
  }
  EXPECT_EQ(nullptr, passing.GetMeta());
  EXPECT_FALSE(KindDerived::MetaObject()->IsAKindOf(passing));
}

// Two libraries may register one name; an object of either is a kind of that name, and of the other.
TEST(KVOKind, EveryRegistrationOfANameIsThatKind) {
  KVOMetaClass older("KindTwice", KVOClassKind::Implementation, KindBase::MetaObject(), {}, "KVOTests",
                     nullptr);
  EXPECT_TRUE(KindDerived::MetaObject()->IsAKindOf("KindBase"_kind));
  {
    KVOMetaClass newer("KindTwice", KVOClassKind::Implementation, nullptr, {}, "KVOTests", nullptr);
    EXPECT_EQ(&newer, KVOMetaClass::Find("KindTwice"));
    EXPECT_TRUE(older.IsAKindOf("KindTwice"_kind));
    EXPECT_TRUE(older.IsAKindOf(&newer));
    EXPECT_TRUE(newer.IsAKindOf(&older));
    EXPECT_FALSE(newer.IsAKindOf("KindBase"_kind));
  }
  EXPECT_EQ(&older, KVOMetaClass::Find("KindTwice"));
  EXPECT_EQ(&older, "KindTwice"_kind.GetMeta());
  EXPECT_TRUE(older.IsAKindOf("KindTwice"_kind));
}

// Late types that extend each other end the walk instead of recursing for ever.
TEST(KVOKind, LateTypesExtendingEachOtherEndTheWalk) {
  KVOMetaClass* a = KVOMetaClass::DeclareLateType("KindLoopA");
  KVOMetaClass* b = KVOMetaClass::DeclareLateType("KindLoopB");
  a->AddExtendedType("KindLoopB");
  b->AddExtendedType("KindLoopA");
  EXPECT_TRUE(a->IsAKindOf("KindLoopB"));
  EXPECT_TRUE(b->IsAKindOf(a));
  EXPECT_FALSE(a->IsAKindOf("KindGeometry"_kind));
}
