// What mechanical features tell the copy, paste and drag code of themselves.
#include <gtest/gtest.h>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOIBRepAccess.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMechanicalCCP.h"
#include "KVOMfCCPServices.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"

namespace {
// Builds one part with two bodies, a sketch-based pad and pocket, and a point in a geometrical
// set, then asks the copy and paste interface of these features about their inputs, drop targets,
// direction and copy answer. The last tests call static services that turn picked objects into
// features and refuse certain deletes. The tests rely on the pad being created before the pocket
// in the main body, since that makes it the pocket's main input.
KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct CCPFixture : ::testing::Test {
  // Member initialisers run in declaration order, so the builders must stay first: the features
  // below are made through b. The second builder only supplies a foreign part.
  KVOPartBuilder b, other;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", b.Sketch(b.MainBody(), "Sketch.2"));
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);

  KVOClassHandle<KVOPathElement> PathTo(KVOSpecFeature* leaf) {
    KVOClassHandle<KVOPathElement> p(new KVOPathElement(Obj(leaf)));
    // Fathers are added from the nearest one up to the root, so the path for Point.1 begins with
    // the point, then its set, then whatever holds the set.
    for (KVOSpecFeature* f = leaf->GetFatherFeature(); f; f = f->GetFatherFeature())
      p->AddFatherElement(Obj(f));
    return p;
  }
};
}  // namespace

TEST_F(CCPFixture, AFeatureListsWhatItTakesAsInputsOnce) {
  KVOIMechanicalCCP_var ccp(Obj(pocket));
  ASSERT_TRUE(!!ccp);
  KVOListValKVOBaseUnknown_var inputs;
  ASSERT_EQ(S_OK, ccp->GetInputs(inputs));
  EXPECT_NE(0, inputs.Locate(KVOBaseUnknown_var(Obj(pad))));  // its main input
  EXPECT_EQ(0, inputs.Locate(KVOBaseUnknown_var(Obj(sketch))));
  // Locate gives the first position of an element, or 0 when it is absent. An input listed twice
  // would be found at its earlier index: in A, B, A the third entry is located at 1, not 3.
  for (int i = 1; i <= inputs.Size(); ++i) EXPECT_EQ(i, inputs.Locate(inputs[i]));
}

TEST_F(CCPFixture, ADropIsAllowedOnOtherFeaturesOfTheSamePartOnly) {
  KVOIMechanicalCCP_var ccp(Obj(b.MainBody()));
  ASSERT_TRUE(!!ccp);
  // This path holds the document alone, so it is a real path without a feature, unlike the null
  // path in the last case.
  KVOClassHandle<KVOPathElement> noFeature(new KVOPathElement(b.Document()));
  struct Case {
    const char* name;
    KVOClassHandle<KVOPathElement> path;
    int allowed;
  };
  const Case cases[] = {
      {"another body", PathTo(body2), 1},
      {"a point of a set", PathTo(point), 1},
      {"itself", PathTo(b.MainBody()), 0},
      {"a feature under it", PathTo(pad), 0},
      {"another part", PathTo(other.MainBody()), 0},
      {"no feature", noFeature, 0},
      {"no path", KVOClassHandle<KVOPathElement>(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.allowed, ccp->CanBeDroppedOn(c.path.get())) << c.name;
}

TEST_F(CCPFixture, FormFeaturesHaveADirectionAndEveryFeatureACopyAnswer) {
  KVOIMechanicalCCP_var padCCP(Obj(pad)), pointCCP(Obj(point));
  KVOMathVector d;
  ASSERT_EQ(S_OK, padCCP->GetDirection(d));
  EXPECT_EQ(KVOMathVector(0, 0, 1), d);
  // The direction is read from the attributes on each call: with X at 1 and Z at 0, the earlier
  // (0, 0, 1) becomes (1, 0, 0) on the handle already held.
  pad->SetDoubleAttr("DirectionX", 1);
  pad->SetDoubleAttr("DirectionZ", 0);
  ASSERT_EQ(S_OK, padCCP->GetDirection(d));
  EXPECT_EQ(KVOMathVector(1, 0, 0), d);
  // The vector is preset to a value no feature here has, to show that a refused call leaves the
  // caller's vector as it was.
  d = KVOMathVector(5, 5, 5);
  EXPECT_EQ(E_FAIL, pointCCP->GetDirection(d));
  EXPECT_EQ(KVOMathVector(5, 5, 5), d);

  EXPECT_EQ(1, pointCCP->CanBeCopied());
  point->SetIntegerAttr("CopyAnswer", 2);
  EXPECT_EQ(2, pointCCP->CanBeCopied());
}

// The objects a delete acts on become the features they stand for, each once, in their order.
TEST_F(CCPFixture, ObjectsBecomeTheFeaturesTheyStandFor) {
  // The pad's face is looked up in its result, so the part has to be updated first.
  b.Part()->Update();
  KVOBody_var result(pad->GetResult());
  ASSERT_TRUE(!!result);
  KVOBaseUnknown_var cell = result->FindCell(("Face:(F" + std::to_string(pad->GetId()) + ";1)").c_str());
  KVOIGeometricalElement_var element(Obj(pad));
  KVOIBRepAccess_var face = cell && element ? KVOBRepDecode(cell.get(), element.get()) : NULL_var;
  ASSERT_TRUE(!!face);
  KVOBaseUnknown_var stranger(new KVOObject("TestStranger"));
  KVOListValKVOBaseUnknown_var objects, features;
  // Four objects go in and two features come out: the path gives its leaf, the stranger gives
  // nothing, and the face falls together with the pad. The face comes before the pad, so the pad
  // takes its place from the face.
  objects.Append(KVOBaseUnknown_var(PathTo(point).get()));
  objects.Append(KVOBaseUnknown_var(face));
  objects.Append(stranger);
  objects.Append(KVOBaseUnknown_var(Obj(pad)));
  features.Append(stranger);  // what the list held before goes
  KVOMfCCPServices::ConvertListToFeatures(objects, features);
  ASSERT_EQ(2, features.Size());
  EXPECT_EQ(Obj(point), features[1].get());
  EXPECT_EQ(Obj(pad), features[2].get()) << "the face and the pad are one feature";
}

TEST_F(CCPFixture, AnAggregatedElementItsOwnerBuildsOnMayNotGoAlone) {
  KVOSpecFeature* set = point->GetFatherFeature();
  // The line takes the point as one of its ends, so it depends on the point, while the set merely
  // holds both.
  KVOSpecFeature* line = b.Line(set, "Line.1", point, b.Point(set, "Point.2", 1, 0, 0));
  EXPECT_TRUE(KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(Obj(point), Obj(line)));
  EXPECT_FALSE(KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(Obj(point), Obj(set))) << "only placed there";
  EXPECT_FALSE(KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(Obj(line), Obj(point)));
  EXPECT_FALSE(KVOMfCCPServices::RefuseDeleteOnAggregatedGeom(nullptr, Obj(line)));
}
