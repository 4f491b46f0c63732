// Refresh notifications: what they are built on, what their clones keep, and how the family compares.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KVOAppendConstraint.h"
#include "KVOAppendToolConstraint.h"
#include "KVOCreateConstraint.h"
#include "KVOInterface.h"
#include "KVOObject.h"
#include "KVOWoxAppend.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxChangeCurrent.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifyNow.h"
#include "KVOWoxModifyShowAttribut.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxModifyVisProperties.h"
#include "KVOWoxNotifier.h"
#include "KVOWoxRemove.h"
#include "KVOWoxRemoveConstraint.h"

// A feature reached through a tie, so that "the implementation of the given object" differs from it.
#define KVOITestRefreshFacet_METHODS(M) M(int, Answer, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOITestRefreshFacet, KVOBaseUnknown)
KVO_DEFINE_IID(KVOITestRefreshFacet, "{2B7C1E40-0000-4000-8000-0000000000A1}")

class TestRefreshFacet : public KVOBaseUnknown {
  // This extension supplies the implementation behind the tie; the macros below attach it to the
  // late type "TestRefreshFeature", so that is the type the test features must be created with.
  KVO_DECLARE_CLASS
 public:
  int Answer() { return 1; }
};
KVO_IMPLEMENT_EXTENSION(TestRefreshFacet, DataExtension, KVOBaseUnknown, "TestRefreshFeature")
KVO_TIE(KVOITestRefreshFacet, TestRefreshFacet)

namespace {
// The objects one test works on: four features of the same late type and the tie on the first of
// them. The handles are the test's own references, so a test ends one of these objects by
// assigning NULL_var to its handle.
struct Model {
  Model() {
    // The type is declared before its first object is created. Each test builds its own Model, so
    // the declaration is repeated within one process.
    KVOMetaClass::DeclareLateType("TestRefreshFeature");
    feature = new KVOObject("TestRefreshFeature");
    other = new KVOObject("TestRefreshFeature");
    input1 = new KVOObject("TestRefreshFeature");
    input2 = new KVOObject("TestRefreshFeature");
    // Assigning to a handle of another interface asks the feature for that interface, so facet
    // holds the tie and not the KVOObject itself.
    facet = feature.get();
  }
  // Gives a borrowed pointer that stays valid as long as facet holds the tie. Tests build
  // notifications on it and then compare what they hold with feature.
  KVOBaseUnknown* Given() const { return facet.get(); }
  KVOBaseUnknown_var feature, other, input1, input2;
  KVOITestRefreshFacet_var facet;
};

using Notification = std::unique_ptr<KVOModelEntityNotification, void (*)(KVOModelEntityNotification*)>;
// Takes ownership of a new notification or clone. The deleter type is a plain function pointer, so
// a unique_ptr of this type can't be built from the pointer alone and the delete has to be
// supplied here.
Notification Own(KVOModelEntityNotification* n) {
  return Notification(n, [](KVOModelEntityNotification* p) { delete p; });
}

// The expected value for a field that was given a handle: the getters are compared with the
// implementation's address. An empty handle gives null instead of a call through it.
KVOBaseUnknown* Impl(const KVOBaseUnknown_var& h) {
  return h ? h->GetImpl() : nullptr;
}

// One row per notification class. The name has to be the text that IsA() answers, since the
// clone's class is checked against it.
struct Case {
  const char* name;
  bool onImplementation;  // built on the object behind what it is given, or on that itself
  // The object is passed apart from the Model so that the null test can leave it out while the
  // other arguments stay real. The caller owns the result.
  std::function<KVOModelEntityNotification*(Model&, KVOBaseUnknown* given)> make;
  // Compares the fields the class adds; the clone is of the same class as the original.
  std::function<void(Model&, const KVOModelEntityNotification& original,
                     const KVOModelEntityNotification& clone)>
      fields;
};

// The cast is to a reference, so a clone of an unrelated class throws std::bad_cast and fails the
// test instead of giving a null pointer to read through. A subclass would pass here; the exact
// class is checked through IsA() in the test.
template <class T>
const T& As(const KVOModelEntityNotification& n) {
  return dynamic_cast<const T&>(n);
}

// Both table-driven tests run over these rows, so a class added here is checked for cloning and
// for a null object at once. An empty last entry means that the row has no added fields to
// compare.
const Case kCases[] = {
    {"KVOWoxModify", true, [](Model&, KVOBaseUnknown* o) { return new KVOWoxModify(o); }, {}},
    {"KVOWoxModifyChildren", true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyChildren(o, KVOWoxChildrenType2); },
     [](Model&, auto&, auto& c) {
       EXPECT_EQ(KVOWoxChildrenType2, As<KVOWoxModifyChildren>(c).GetChildrenType());
     }},
    {"KVOWoxModifyAttribute", true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyAttribute(o, KVOWoxChildrenType1); },
     [](Model&, auto&, auto& c) {
       EXPECT_EQ(KVOWoxChildrenType1, As<KVOWoxModifyAttribute>(c).GetChildrenType());
     }},
    {"KVOWoxModifyTemporaryColor", true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyTemporaryColor(o); },
     [](Model&, auto&, auto& c) {
       // No children type is passed when this one is made, so the check fixes the value the class
       // takes by itself.
       EXPECT_EQ(KVOWoxChildrenType0, As<KVOWoxModifyTemporaryColor>(c).GetChildrenType());
     }},
    {"KVOWoxModifySolid", true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifySolid(o, KVOWoxChildrenType2); },
     [](Model&, auto&, auto& c) {
       EXPECT_EQ(KVOWoxChildrenType2, As<KVOWoxModifySolid>(c).GetChildrenType());
     }},
    {"KVOWoxModifyGeom", true, [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyGeom(o); }, {}},
    {"KVOWoxChangeCurrent", true, [](Model&, KVOBaseUnknown* o) { return new KVOWoxChangeCurrent(o); }, {}},
    {"KVOWoxModifyNow", false, [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyNow(o); }, {}},
    {"KVOWoxModifyInLinearBody", true,
     [](Model& m, KVOBaseUnknown* o) {
       // The element and the two inputs are three different features, so a clone that mixed them
       // up would fail the checks below.
       return new KVOWoxModifyInLinearBody(o, m.other, KVOZukChildRemoved, m.input1, m.input2);
     },
     [](Model& m, auto&, auto& c) {
       auto& n = As<KVOWoxModifyInLinearBody>(c);
       EXPECT_EQ(Impl(m.other), n.GetElement().get());
       EXPECT_EQ(Impl(m.input1), n.GetFirstInput().get());
       EXPECT_EQ(Impl(m.input2), n.GetSecondInput().get());
       EXPECT_EQ(KVOZukChildRemoved, n.GetModifyMode());
     }},
    {"KVOWoxAppend", true, [](Model& m, KVOBaseUnknown* o) { return new KVOWoxAppend(o, m.other); },
     [](Model& m, auto&, auto& c) { EXPECT_EQ(Impl(m.other), As<KVOWoxAppend>(c).GetChild().get()); }},
    {"KVOWoxRemove", true, [](Model& m, KVOBaseUnknown* o) { return new KVOWoxRemove(o, m.other); },
     [](Model& m, auto&, auto& c) { EXPECT_EQ(Impl(m.other), As<KVOWoxRemove>(c).GetChild().get()); }},
    {"KVOWoxAppendConstraint",
     true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxAppendConstraint(o); },
     {}},
    {"KVOWoxRemoveConstraint",
     true,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxRemoveConstraint(o); },
     {}},
    {"KVOWoxDisplayParameter", false,
     [](Model& m, KVOBaseUnknown* o) { return new KVOWoxDisplayParameter(o, m.input1, 2, m.input2); },
     [](Model& m, auto&, auto& c) {
       // The parameter and the origin element are different features as well, so exchanging them
       // would show.
       auto& n = As<KVOWoxDisplayParameter>(c);
       EXPECT_EQ(Impl(m.input1), n.GetParameter().get());
       EXPECT_EQ(Impl(m.input2), n.GetOriginElement().get());
       EXPECT_EQ(2u, n.GetDisplayMode());
     }},
    {"KVOAppendConstraint", false,
     [](Model& m, KVOBaseUnknown* o) { return new KVOAppendConstraint(o, m.other, 5); },
     [](Model& m, auto&, auto& c) {
       auto& n = As<KVOAppendConstraint>(c);
       EXPECT_EQ(Impl(m.other), n.GetGeometricalElement().get());
       EXPECT_EQ(5u, n.GetConstraintMode());
     }},
    {"KVOAppendToolConstraint", false,
     [](Model&, KVOBaseUnknown* o) { return new KVOAppendToolConstraint(o, 3); },
     [](Model&, auto&, auto& c) { EXPECT_EQ(3, As<KVOAppendToolConstraint>(c).GetMode()); }},
    {"KVOCreateConstraint", false,
     [](Model& m, KVOBaseUnknown* o) { return new KVOCreateConstraint(o, m.other); },
     [](Model& m, auto&, auto& c) { EXPECT_EQ(Impl(m.other), As<KVOCreateConstraint>(c).GetChild()); }},
    {"KVOWoxModifyShowAttribut", false,
     [](Model&, KVOBaseUnknown* o) { return new KVOWoxModifyShowAttribut(o, KVONoShow, 1, 1); },
     [](Model&, auto&, auto& c) {
       auto& n = As<KVOWoxModifyShowAttribut>(c);
       EXPECT_EQ(KVONoShow, n.GetShowAttribut());
       EXPECT_EQ(1u, n.GetUndo());
       EXPECT_EQ(1u, n.GetForcedWriting());
     }},
    {"KVOWoxModifyVisProperties", false,
     [](Model&, KVOBaseUnknown* o) {
       // The three colour components differ, so the blue value read back from the clone, 30, can't
       // be mistaken for red or green.
       KVOVisPropertiesValues values;
       values.SetColor(10, 20, 30);
       // In the null test o is null, and the path element is then built on null too.
       auto* n = new KVOWoxModifyVisProperties(o, KVOPathElement(o), 1, KVOVPColor, values);
       // The flag is not among the constructor's arguments, so it is set on the original before
       // the test clones it; the clone has to answer 1 as well.
       n->SetUndoRedo(1);
       return n;
     },
     [](Model&, auto&, auto& c) {
       auto& n = As<KVOWoxModifyVisProperties>(c);
       unsigned r = 0, g = 0, b = 0;
       EXPECT_EQ(S_OK, n.GetValues().GetColor(r, g, b));
       EXPECT_EQ(30u, b);
       EXPECT_EQ(1, n.GetGeomType());
       EXPECT_EQ(KVOVPColor, n.GetPropertyType());
       EXPECT_EQ(1, n.GetUndoRedo());
     }},
};
}  // namespace

// Each row is built on the tie, checked for the object it kept, cloned, and then compared with its
// clone, first in what all rows share and then in the row's own fields.
TEST(KVORefreshNotification, ClonesKeepClassObjectAndFields) {
  Model m;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Notification original = Own(c.make(m, m.Given()));
    // The feature and its tie are different pointers, so this tells a class that goes to the
    // implementation from one that keeps exactly what it was given. KVOWoxModify must answer the
    // feature, for example, and KVOWoxModifyNow the tie.
    KVOBaseUnknown* expected = c.onImplementation ? m.feature.get() : m.Given();
    EXPECT_EQ(expected, original->GetObject());
    Notification clone = Own(original->Clone());
    // The lines below read through the clone, so a null one ends the test here, and the remaining
    // rows are not run.
    ASSERT_NE(nullptr, clone.get());
    // A class that merely inherited Clone() from its base would come back as the base and answer
    // the base's name.
    EXPECT_STREQ(c.name, clone->IsA());
    EXPECT_EQ(original->GetMetaObject(), clone->GetMetaObject());
    EXPECT_EQ(original->GetObject(), clone->GetObject());
    // Only notifications derived from KVOModify have an interface to ask for. Those built on the
    // implementation must name IID_KVOBaseUnknown, whatever interface they were given; for the
    // others nothing is claimed.
    if (auto* modify = dynamic_cast<const KVOModify*>(clone.get()); modify && c.onImplementation) {
      EXPECT_EQ(IID_KVOBaseUnknown, modify->GetInterfaceIID());
    }
    // An empty std::function is false; calling it would throw.
    if (c.fields) c.fields(m, *original, *clone);
  }
}

TEST(KVORefreshNotification, NullObjectStaysNullInTheClone) {
  Model m;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Notification original = Own(c.make(m, nullptr));
    EXPECT_EQ(nullptr, original->GetObject());
    // The temporary owner lives until the end of the full expression, so the clone is still there
    // when its object is read.
    EXPECT_EQ(nullptr, Own(original->Clone())->GetObject());
  }
}

TEST(KVORefreshNotification, WeakFieldsReadNullOnceTheirObjectIsGone) {
  Model m;
  KVOWoxModifyInLinearBody linear(m.Given(), m.other, KVOZukMainInput, m.input1, m.input2);
  KVOWoxDisplayParameter display(m.Given(), m.input1, 1, m.input2);
  KVOCreateConstraint created(m.Given(), m.input2);
  // This drops the last strong reference to the second input, as the three notifications hold it
  // weakly. The clone is made only afterwards, so it copies a field whose object is already gone.
  m.input2 = NULL_var;
  Notification clone = Own(linear.Clone());
  auto& l = As<KVOWoxModifyInLinearBody>(*clone);
  EXPECT_TRUE(!l.GetSecondInput());
  // The first input is still held by the Model, so only the field whose object went reads empty.
  EXPECT_EQ(Impl(m.input1), l.GetFirstInput().get());
  EXPECT_TRUE(!display.GetOriginElement());
  // A buffered constraint creation must not hand out its gone child.
  EXPECT_EQ(nullptr, created.GetChild());
  EXPECT_EQ(nullptr, As<KVOCreateConstraint>(*Own(created.Clone())).GetChild());
}

TEST(KVORefreshNotification, AppendKeepsItsChildAlive) {
  Model m;
  // The weak reference lets the test see when the child ends without keeping it alive itself.
  KVOBaseUnknown_WR weakChild(m.other);
  auto* append = new KVOWoxAppend(m.Given(), m.other);
  // From here on the notification is the child's only holder; deleting it has to end the child, or
  // a reference was leaked.
  m.other = NULL_var;
  EXPECT_FALSE(weakChild.IsNull());
  delete append;
  EXPECT_TRUE(weakChild.IsNull());
}

TEST(KVORefreshNotification, FamilyComparesClassObjectAndInterfaceOnly) {
  Model m;
  // Rows hold factories, not objects, so that each comparison gets two fresh notifications that it
  // owns.
  struct Pair {
    const char* what;
    std::function<KVOWoxModify*()> a, b;
    int equal;
  };
  KVOBaseUnknown* f = m.Given();
  // The lambdas capture f and m by reference, which holds because they run before this test
  // returns. Different children types still compare equal, and so do the tie and the feature,
  // since both lead to one implementation.
  const Pair pairs[] = {
      {"same class and object", [&] { return new KVOWoxModify(f); }, [&] { return new KVOWoxModify(f); }, 1},
      {"children types differ", [&] { return new KVOWoxModifySolid(f, KVOWoxChildrenType2); },
       [&] { return new KVOWoxModifySolid(f, KVOWoxChildrenType1); }, 1},
      {"tie and object of one feature", [&] { return new KVOWoxModifyGeom(f); },
       [&] { return new KVOWoxModifyGeom(m.feature); }, 1},
      {"solid and attribute", [&] { return new KVOWoxModifySolid(f, KVOWoxChildrenType1); },
       [&] { return new KVOWoxModifyAttribute(f, KVOWoxChildrenType1); }, 0},
      {"base and subclass", [&] { return new KVOWoxModify(f); }, [&] { return new KVOWoxChangeCurrent(f); },
       0},
      {"other object", [&] { return new KVOWoxModify(f); }, [&] { return new KVOWoxModify(m.other); }, 0},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.what);
    std::unique_ptr<KVOWoxModify> a(p.a()), b(p.b());
    EXPECT_EQ(p.equal, *a == *b);
    // The operator is called on its left operand, so both orders are tried: a base on the left
    // must not accept a subclass on the right.
    EXPECT_EQ(p.equal, *b == *a);
  }
}

TEST(KVORefreshNotification, CommandAvailabilityIsAStableRegisteredName) {
  const char* first = KVOWoxNotifier::CommandAvailability();
  EXPECT_STREQ("KVOWoxNotifierCommandAvailabilityEvt", first);
  // Compares the addresses, not the text: each call has to return the same storage.
  EXPECT_EQ(first, KVOWoxNotifier::CommandAvailability());
  // The name is looked up only after CommandAvailability() has been called; it must then stand for
  // a class derived from KVONotification.
  KVOMetaClass* meta = KVOMetaClass::Find(first);
  ASSERT_NE(nullptr, meta);
  EXPECT_TRUE(meta->IsAKindOf(KVONotification::MetaObject()));
  KVOMetaClass* sic = KVOMetaClass::Find("KVOWoxDeleteSic");
  ASSERT_NE(nullptr, sic);
  EXPECT_TRUE(sic->IsAKindOf("KVODelete"));
}
