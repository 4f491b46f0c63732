// The part container's factory of its part, bodies and sets, and its axis systems.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVOIMechanicalRootFactory.h"
#include "KVOIMf3DAxisSystemManager.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
// The handle is empty when the document has no such container or it lacks the interface, so
// callers assert it before use.
KVOIMechanicalRootFactory_var FactoryOf(KVODocument* doc) {
  return KVOIMechanicalRootFactory_var(doc->FindContainer("KVOPrtCont"));
}

// Gives "(none)" when no feature was made, so refused and successful calls can be compared through
// the same column.
std::string Alias(const KVOISpecObject_var& made) {
  KVOSpecFeature* f = KVOSpecFeature::From(made.get());
  return f ? f->GetAlias().str() : "(none)";
}
}  // namespace

TEST(KVOIMechanicalRootFactory, ThePartIsMadeOnceWithItsMainBody) {
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &doc));
  KVOClassHandle<KVODocument> held;
  // Takes over the reference handed out by Create, so the document is released when the test ends.
  held.Attach(doc);
  KVOIMechanicalRootFactory_var factory = FactoryOf(doc);
  ASSERT_TRUE(factory);
  KVOISpecObject_var part;
  // The last argument 0 is refused and leaves the output empty. It also leaves no part behind, or
  // the next call would fail as the second CreatePart does below.
  EXPECT_EQ(E_INVALIDARG, factory->CreatePart(part, "Bracket", 0));
  EXPECT_FALSE(part);
  ASSERT_EQ(S_OK, factory->CreatePart(part, "Bracket", 1));
  EXPECT_EQ("Bracket", Alias(part));
  KVOSpecFeature* made = KVOSpecFeature::From(part.get());
  // The part must be registered with the container, not just returned to the caller.
  EXPECT_EQ(made, KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl()));
  ASSERT_NE(nullptr, made->GetFeatureAttr("MainBody"));
  EXPECT_EQ("PartBody", made->GetFeatureAttr("MainBody")->GetAlias().str());
  KVOISpecObject_var second;
  EXPECT_EQ(E_FAIL, factory->CreatePart(second, "Other", 1)) << "a container has one part";
  EXPECT_FALSE(second);
}

TEST(KVOIMechanicalRootFactory, BodiesAndSetsTakeTheirPlaceAndAName) {
  KVOPartBuilder b;
  KVOIMechanicalRootFactory_var factory = FactoryOf(b.Document());
  ASSERT_TRUE(factory);
  KVOSpecFeature* part = b.Part();

  KVOISpecObject_var body;
  // The last argument chooses the place: 1 puts the body before all other children of the part,
  // even the main body, and 0 puts it last. The main body is called PartBody, so numbering still
  // starts at Body.1.
  ASSERT_EQ(S_OK, factory->CreatePartBody(body, "", 1));
  EXPECT_EQ("Body.1", Alias(body));
  EXPECT_EQ(KVOSpecFeature::From(body.get()), part->GetChildren().front());
  // The explicit 7 leaves a gap after Body.1 on purpose; the last check of the test depends on it.
  ASSERT_EQ(S_OK, factory->CreatePartBody(body, "Body.7", 0));
  EXPECT_EQ("Body.7", Alias(body));
  EXPECT_EQ(KVOSpecFeature::From(body.get()), part->GetChildren().back());

  struct Case {
    KVOSpecFeature* father;  // null: the part
    const char* name;
    int kind;
    HRESULT answer;
    const char* alias;
    bool ordered;
  };
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // The order of the rows matters, as each name depends on the sets made before. Empty and null
  // names both ask for a number: 1, then 2; "Geometrical Set.x" has no number and does not count,
  // so the next is 3. Ordered sets are counted apart and start at 1. Kind 3 is unordered, 0
  // ordered, 2 refused; a pad cannot be a father.
  const Case cases[] = {
      {nullptr, "", 3, S_OK, "Geometrical Set.1", false},
      {nullptr, nullptr, 3, S_OK, "Geometrical Set.2", false},
      {nullptr, "Geometrical Set.x", 3, S_OK, "Geometrical Set.x", false},
      {nullptr, "", 3, S_OK, "Geometrical Set.3", false},
      {b.MainBody(), "", 0, S_OK, "Ordered Geometrical Set.1", true},
      {nullptr, "Wires", 0, S_OK, "Wires", true},
      {nullptr, "Bad", 2, E_INVALIDARG, "(none)", false},
      {pad, "Under a pad", 3, E_FAIL, "(none)", false},
  };
  for (const Case& c : cases) {
    KVOISpecObject_var set;
    EXPECT_EQ(c.answer, factory->CreateGeometricalSet(
                            set, c.father ? static_cast<KVOISpecObject*>(c.father) : nullptr, c.name, c.kind))
        << c.alias;
    EXPECT_EQ(c.alias, Alias(set));
    KVOSpecFeature* made = KVOSpecFeature::From(set.get());
    // Refused rows made no feature, so there is no father or kind to check.
    if (!made) continue;
    EXPECT_EQ(c.father ? c.father : part, made->GetFatherFeature()) << c.alias;
    EXPECT_TRUE(KVOMfModel::IsSet(made)) << c.alias;
    EXPECT_EQ(c.ordered, KVOMfModel::IsOrdered(made)) << c.alias;
  }

  // A second document whose part would be a valid father in its own container, so the refusal
  // comes from the document alone.
  KVOPartBuilder other;
  KVOISpecObject_var set;
  EXPECT_EQ(E_FAIL,
            factory->CreateGeometricalSet(set, static_cast<KVOISpecObject*>(other.Part()), "Elsewhere", 3))
      << "a father of another document";
  ASSERT_EQ(S_OK, factory->CreatePartBody(body, "", 0));
  // With Body.1 and Body.7 present the next number is 8, not the free 2.
  EXPECT_EQ("Body.8", Alias(body)) << "after the highest number given";
}

TEST(KVOIMf3DAxisSystemManager, TheCurrentAxisSystemIsTheOneMarkedSo) {
  KVOPartBuilder b;
  KVOIMf3DAxisSystemManager_var manager(b.Document()->FindContainer("KVOPrtCont"));
  ASSERT_TRUE(manager);
  KVOISpecObject_var current;
  EXPECT_EQ(E_FAIL, manager->GetCurrentAxisSystem(current)) << "a part without axis systems";
  // The two axis systems sit in different places, one in a set and one in the main body, so the
  // manager has to look through the whole part.
  KVOSpecFeature* set = b.Set("Axis Systems", false);
  KVOSpecFeature* first = b.Add(set, "AxisSystem", "Absolute Axis System");
  KVOSpecFeature* second = b.Add(b.MainBody(), "AxisSystem", "Axis System.2");
  // Having axis systems is not enough: without a mark none is picked as a default, and the output
  // stays empty.
  EXPECT_EQ(E_FAIL, manager->GetCurrentAxisSystem(current)) << "none is current";
  EXPECT_FALSE(current);
  // The mark is an integer attribute on the axis system itself. It goes to the second one made, so
  // taking the first one created would fail.
  second->SetIntegerAttr("Current", 1);
  ASSERT_EQ(S_OK, manager->GetCurrentAxisSystem(current));
  EXPECT_EQ(second, KVOSpecFeature::From(current.get()));
  KVOListValKVOBaseUnknown_var all;
  ASSERT_EQ(S_OK, manager->GetAxisSystems(all));
  ASSERT_EQ(2, all.Size());
  // In model order: the main body comes before the set made after it.
  EXPECT_EQ(second, KVOSpecFeature::From(all[1].get()));
  EXPECT_EQ(first, KVOSpecFeature::From(all[2].get()));
}
