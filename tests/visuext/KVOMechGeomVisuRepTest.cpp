/*
 * Checks which feature and which topological body stand for a feature in a view, and which inputs
 * a shape feature offers for its edition. For a solid the answer comes from the main solid that
 * its body holds for the view; a point answers with itself and its own result. Both need an
 * updated part, and a solid also needs a main solid to have been set. RepresentativeOf wraps the
 * call and takes over the two references it hands out.
 */
#include "KVOBody.h"
#include "KVOCallOnExit.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisuForEdition.h"
#include "KVOIVisuRepresentative.h"
#include "KVOMfViewDefs.h"
#include "KVOVisuTestModel.h"

namespace {
struct Representative {
  HRESULT result;
  KVOBaseUnknown_var representative, body;
};

Representative RepresentativeOf(KVOSpecFeature* f, const char* view) {
  KVOIVisuRepresentative_var visu(Unk(f));
  if (!visu) return {E_NOINTERFACE, NULL_var, NULL_var};
  KVOBaseUnknown *representative = Unk(f), *body = Unk(f);  // both must be overwritten
  // The call fills the raw pointers first; the members start as null and take them over just
  // below.
  Representative r{visu->GetRepresentative(&representative, &body, KVOUnicodeString(view)), NULL_var,
                   NULL_var};
  r.representative.Attach(representative);  // handed over with one reference
  r.body.Attach(body);
  return r;
}

// The topological body the feature's result holds.
KVOBaseUnknown* ResultBodyOf(KVOSpecFeature* f) {
  // Null when the result does not answer as a body, so the tests assert on it before they use
  // GetImpl.
  return KVOBody_var(f->GetResult()) ? f->GetResult() : nullptr;
}
}  // namespace

TEST(KVOMechGeomVisuRep, ASolidIsRepresentedByTheMainSolidOfItsBodyInEachView) {
  // Withdrawn once the part is gone, so that the program's later tests are given the same view numbers.
  KVOCallOnExit withdraw([] { KVOMfViewDefs::WithdrawView("KVOTestSecondView"); });
  ASSERT_GT(KVOMfViewDefs::DeclareView("KVOTestSecondView"), 0);
  // Declared after withdraw and therefore destroyed before it runs.
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", sketch);
  b.SetCurrent(pocket);
  b.Part()->Update();

  // The part is updated but no main solid is set yet, so even a valid pad has no representative.
  Representative none = RepresentativeOf(pad, MfDefault3DView);
  EXPECT_EQ(E_FAIL, none.result);
  EXPECT_EQ(nullptr, none.representative.get());
  EXPECT_EQ(nullptr, none.body.get());

  KVOISolidToolVisu_var solids(Unk(body));
  ASSERT_TRUE(!!solids);
  solids->SetMainSolid(Var(pocket), MfDefault3DView);
  solids->SetMainSolid(Var(pad), "KVOTestSecondView");
  // Declared after the part and solids, so it clears the main solids while both still exist.
  KVOCallOnExit forget([&] {
    solids->SetMainSolid(NULL_var, MfDefault3DView);
    solids->SetMainSolid(NULL_var, "KVOTestSecondView");
  });
  struct Case {
    const char* view;
    KVOSpecFeature* expected;
  };
  // No main solid is set for MfUnsetView; it is expected to answer like the default view, with the
  // pocket.
  for (const Case& c :
       {Case{MfDefault3DView, pocket}, Case{"KVOTestSecondView", pad}, Case{MfUnsetView, pocket}}) {
    SCOPED_TRACE(c.view);
    // The question is put to the pad each time, yet in the default view the pocket answers for it.
    Representative r = RepresentativeOf(pad, c.view);
    EXPECT_EQ(S_OK, r.result);
    EXPECT_EQ(AliasOf(Unk(c.expected)), AliasOf(r.representative));
    ASSERT_NE(nullptr, r.body.get());
    // A feature of a body is shown in the body's result.
    ASSERT_NE(nullptr, ResultBodyOf(body));
    // Compares the implementations, since the two sides may reach the same body through different
    // interface pointers.
    EXPECT_EQ(ResultBodyOf(body)->GetImpl(), r.body->GetImpl());
  }
}

TEST(KVOMechGeomVisuRep, OtherGeometryIsRepresentedByItselfAndItsOwnBody) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 1, 2, 3);
  // Before the update the point has no result to give, so both outputs must come back null.
  Representative before = RepresentativeOf(point, MfDefault3DView);
  EXPECT_EQ(E_FAIL, before.result);
  EXPECT_EQ(nullptr, before.representative.get());
  EXPECT_EQ(nullptr, before.body.get());
  b.Part()->Update();
  Representative r = RepresentativeOf(point, MfDefault3DView);
  EXPECT_EQ(S_OK, r.result);
  EXPECT_EQ("Point.1", AliasOf(r.representative));
  ASSERT_NE(nullptr, ResultBodyOf(point));
  EXPECT_EQ(ResultBodyOf(point)->GetImpl(), r.body ? r.body->GetImpl() : nullptr);

  KVOIVisuRepresentative_var visu(Unk(point));
  KVOBaseUnknown* body = nullptr;
  EXPECT_EQ(E_FAIL, visu->GetRepresentative(nullptr, &body, MfDefault3DView));
}

TEST(KVOMfShapeVisuForEdition, AShapeFeatureShowsTheInputsItUses) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* alone = b.Pad(b.MainBody(), "Pad.2", nullptr);
  auto* list = new KVOListValKVOBaseUnknown_var;
  // Captures the pointer by reference, so it deletes the list that the last call left there, not
  // the one made above.
  KVOCallOnExit drop([&] { delete list; });
  EXPECT_EQ(E_FAIL, KVOIVisuForEdition_var(Unk(alone))->GetElementsForEdition(&list, MfDefault3DView));
  // The failing call must null the pointer it was given; the successful one below then starts from
  // null and supplies a list itself.
  EXPECT_EQ(nullptr, list);
  EXPECT_EQ(E_FAIL, KVOIVisuForEdition_var(Unk(pad))->GetElementsForEdition(nullptr, MfDefault3DView));
  EXPECT_EQ(S_OK, KVOIVisuForEdition_var(Unk(pad))->GetElementsForEdition(&list, MfDefault3DView));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, list->Size());
  // The list counts from 1, so this is its single element.
  EXPECT_EQ("Sketch.1", AliasOf((*list)[1]));
}
