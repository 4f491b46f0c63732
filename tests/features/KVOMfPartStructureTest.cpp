// The bodies and root sets of a part, its current body, its shape representation and what its bodies and
// sets show in a view.
#include <gtest/gtest.h>

#include <vector>

#include "KVOGofSetServices.h"
#include "KVOIBodyRequest.h"
#include "KVOIDruGeometricalSet.h"
#include "KVOIDruOrderedGeometricalSet.h"
#include "KVOIPrtManagement.h"
#include "KVOIPrtPart.h"
#include "KVOMfUpdateEngine.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOUlvaneInternalServices.h"

namespace {
// Goes through KVOISpecObject so that addresses compared below belong to the same base of the
// feature.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOGofSetServices, TheRootSetIsTheBodyOrSetThePartHoldsAboveTheElement) {
  KVOPartBuilder b;
  KVOSpecFeature* operated = b.Body("Body.2");
  KVOSpecFeature* pad = b.Pad(operated, "Pad.2", b.Sketch(operated, "Sketch.2"));
  // Puts Body.2 under Add.1 inside the main body, so Body.2 is no longer held by the part
  // directly.
  b.Boolean(b.MainBody(), "Add", "Add.1", operated);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* inner = b.Set("Inner", true, set);
  KVOSpecFeature* point = b.Point(inner, "Point.1", 0, 0, 0);
  KVOSpecFeature* parameter = b.Parameter("Length1", 1);
  struct Case {
    KVOSpecFeature* element;
    KVOSpecFeature* root;
  };
  // The root is the outermost holder below the part, not the nearest. Pad.2 climbs from Body.2
  // through Add.1 to the main body, and Point.1 passes Inner to reach Geometrical Set.1. A set
  // held by the part is its own root, and a parameter directly in the part has none.
  const Case cases[] = {{pad, b.MainBody()}, {point, set}, {set, set}, {parameter, nullptr}};
  for (const Case& c : cases) {
    KVOISpecObject_var root;
    EXPECT_EQ(c.root ? S_OK : E_FAIL, KVOGofSetServices::GetRootSet(U(c.element), root))
        << c.element->GetAlias().str();
    EXPECT_EQ(c.root ? U(c.root) : nullptr, static_cast<KVOBaseUnknown*>(root.get()))
        << c.element->GetAlias().str();
  }
}

TEST(KVOIPrtManagement, OnlyABodyOfThePartItselfBecomesItsMainBody) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* inner = b.Body("Body.3");
  // Body.3 now sits under Add.1 in Body.2. It is still a body, but no longer one the part itself
  // holds, hence its refusal below.
  b.Boolean(body, "Add", "Add.1", inner);
  KVOIPrtManagement_var management(U(b.Part()));
  KVOIPrtPart_var part(U(b.Part()));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(inner));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(b.Set("GS", false)));
  EXPECT_EQ(E_INVALIDARG, management->SetMainBody(nullptr));
  // The three refused calls must leave the main body as it was.
  EXPECT_EQ(U(b.MainBody()), static_cast<KVOBaseUnknown*>(part->GetMainBody().get()));
  EXPECT_EQ(S_OK, management->SetMainBody(body));
  EXPECT_EQ(U(body), static_cast<KVOBaseUnknown*>(part->GetMainBody().get()));
  EXPECT_FALSE(part->GetIsolatedExternalReferenceBody());
}

TEST(KVOIDruGeometricalSet, ASetAnswersAsItKeepsOrderOrNot) {
  KVOPartBuilder b;
  KVOSpecFeature* unordered = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* ordered = b.Set("Ordered.1", true);
  EXPECT_TRUE(KVOIDruGeometricalSet_var(U(unordered)));
  EXPECT_FALSE(KVOIDruOrderedGeometricalSet_var(U(unordered)));
  EXPECT_TRUE(KVOIDruOrderedGeometricalSet_var(U(ordered)));
  EXPECT_FALSE(KVOIDruGeometricalSet_var(U(ordered)));
  // The main body answers neither set interface; a body is told from a set this way.
  EXPECT_FALSE(KVOIDruGeometricalSet_var(U(b.MainBody())));
}

TEST(KVOIPrtPart, TheCurrentBodyHoldsTheCurrentFeatureOrElseIsTheMainBody) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* inner = b.Set("Inner", true, set);
  KVOSpecFeature* point = b.Point(inner, "Point.1", 0, 0, 0);
  KVOSpecFeature* parameter = b.Parameter("Length1", 1);
  struct Case {
    KVOSpecFeature* current;
    KVOSpecFeature* tool;
  };
  // Here the nearest holder counts, unlike the root set: Point.1 gives Inner, not the set around
  // Inner. A body or set that is current gives itself. The parameter and the part have no body or
  // set around them, so both fall back to the main body.
  const Case cases[] = {
      {pad, b.MainBody()},     {body, body}, {point, inner}, {set, set}, {parameter, b.MainBody()},
      {b.Part(), b.MainBody()}};
  KVOIPrtPart_var part(U(b.Part()));
  for (const Case& c : cases) {
    b.SetCurrent(c.current);
    EXPECT_EQ(c.tool, KVOSpecFeature::From(part->GetCurrentTool().get())) << c.current->GetAlias().str();
  }
}

TEST(KVOIPrtManagement, ABodyOrSetMadeCurrentBecomesTheCurrentFeature) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOIPrtManagement_var management(U(b.Part()));
  KVOIPrtPart_var part(U(b.Part()));
  EXPECT_EQ(S_OK, management->SetCurrentTool(KVOIBasicTool_var(U(set))));
  // The current tool has no separate value to check: setting it shows up as the part's current
  // feature.
  EXPECT_EQ(U(set), static_cast<KVOBaseUnknown*>(part->GetCurrentFeature().get()));
  EXPECT_EQ(S_OK, management->SetCurrentTool(KVOIBasicTool_var(U(b.MainBody()))));
  EXPECT_EQ(U(b.MainBody()), static_cast<KVOBaseUnknown*>(part->GetCurrentFeature().get()));
  EXPECT_EQ(E_INVALIDARG, management->SetCurrentTool(nullptr));
  // A valid body of another part is refused just like null, and the current feature stays the main
  // body.
  KVOPartBuilder other;
  EXPECT_EQ(E_INVALIDARG, management->SetCurrentTool(KVOIBasicTool_var(U(other.MainBody()))));
  EXPECT_EQ(U(b.MainBody()), static_cast<KVOBaseUnknown*>(part->GetCurrentFeature().get()));
  // A pad gives a null tool handle, so passing a pad through such a handle would reach
  // SetCurrentTool as null.
  EXPECT_FALSE(KVOIBasicTool_var(U(pad)));
}

TEST(KVOUlvaneInternalServices, APartWithoutItsMainBodyIsGivenOneOnce) {
  KVOPartBuilder b;
  EXPECT_EQ(S_OK, KVOUlvaneInternalServices::CheckShapeRepOnPart(U(b.Part())));
  // S_FALSE tells that the part already had its main body and nothing was added.
  EXPECT_EQ(S_FALSE, KVOUlvaneInternalServices::AddAShapeRep(U(b.Part())));
  EXPECT_EQ(E_INVALIDARG, KVOUlvaneInternalServices::CheckShapeRepOnPart(U(b.MainBody())));
  EXPECT_EQ(E_INVALIDARG, KVOUlvaneInternalServices::AddAShapeRep(nullptr));

  // As a part saved without one reads: no main body, or one that names no body of the part.
  for (KVOSpecFeature* main : {static_cast<KVOSpecFeature*>(nullptr), b.Set("Geometrical Set.1", false)}) {
    // The set in the loop's list is created before the first pass, so it never disturbs the child
    // counts taken inside the loop. The second pass overwrites the main body the first pass made,
    // which puts the part back into the broken state.
    ASSERT_EQ(S_OK, b.Part()->SetFeatureAttr("MainBody", main));
    EXPECT_EQ(E_FAIL, KVOUlvaneInternalServices::CheckShapeRepOnPart(U(b.Part())));
    const size_t before = b.Part()->GetChildren().size();
    EXPECT_EQ(S_OK, KVOUlvaneInternalServices::AddAShapeRep(U(b.Part())));
    ASSERT_EQ(before + 1, b.Part()->GetChildren().size());
    // The new body is appended last. The earlier PartBody is still a child, so after this two
    // children share that alias and only the attribute tells which one is the main body.
    KVOSpecFeature* made = b.Part()->GetChildren().back();
    EXPECT_EQ("PartBody", made->GetAlias().str());
    EXPECT_EQ(made, b.Part()->GetFeatureAttr("MainBody"));
    EXPECT_EQ(S_OK, KVOUlvaneInternalServices::CheckShapeRepOnPart(U(b.Part())));
  }
}

TEST(KVOIBodyRequest, ABodyShowsItsResultASetEachOfItsFeaturesWithOne) {
  KVOPartBuilder b;
  // This pad must not appear in the expected results: a body shows only the result of its last
  // solid feature, Pad.2.
  b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.2", b.Sketch(b.MainBody(), "Sketch.2"));
  KVOSpecFeature* empty = b.Body("Body.2");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  b.Set("Inner", false, set);  // no result of its own
  KVOSpecFeature* plane = b.Plane(set, "Plane.1", 0.0);
  // The results are asked for only after an update, which computes them.
  KVOMfUpdateEngine::Update(b.Part());
  struct Case {
    KVOSpecFeature* tool;
    std::vector<KVOSpecFeature*> results;
  };
  // An empty body is not a failure: it answers S_OK with no results. The set answers with its
  // point and plane in order and leaves out the nested set.
  const Case cases[] = {{b.MainBody(), {pad}}, {empty, {}}, {set, {point, plane}}};
  const KVOUnicodeString view(MfDefault3DView);
  for (const Case& c : cases) {
    KVOIBodyRequest_var request(U(c.tool));
    ASSERT_TRUE(!!request) << c.tool->GetAlias().str();
    KVOListValKVOBaseUnknown_var results;
    EXPECT_EQ(S_OK, request->GetResults(view, results));
    std::vector<KVOSpecFeature*> got;
    // These lists count from 1 up to and including Size().
    for (int i = 1; i <= results.Size(); ++i) got.push_back(KVOSpecFeature::From(results[i].get()));
    EXPECT_EQ(c.results, got) << c.tool->GetAlias().str();
  }
  KVOListValKVOBaseUnknown_var none;
  // A view name is required: a default-constructed one is refused even for a set that has results
  // to show.
  EXPECT_EQ(E_INVALIDARG, KVOIBodyRequest_var(U(set))->GetResults(KVOUnicodeString(), none));
  EXPECT_FALSE(KVOIBodyRequest_var(U(point)));
  EXPECT_FALSE(KVOIBodyRequest_var(U(b.Part())));
}
