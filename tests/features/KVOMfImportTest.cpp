// Imports of elements of one part into another, with and without a link to their source.
#include <gtest/gtest.h>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfImport.h"
#include "KVOIMfInternalImportFactory.h"
#include "KVOISpecImportManager.h"
#include "KVOISynchronize.h"
#include "KVOMfImportManagerExt.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
// Features enter paths and comparisons through this one conversion by way of KVOISpecObject, so a
// pointer expected in a path is formed in the same way as the one put there.
KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Two separate parts: elements are picked in source and imported into target. Members are
// initialised in the order of declaration, so the builders must stay first: set, point, body and
// pad are made from source, while manager and active are taken from target.
struct ImportFixture : ::testing::Test {
  KVOPartBuilder source, target;
  KVOSpecFeature* set = source.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = source.Point(set, "Point.1", 1, 2, 3);
  KVOSpecFeature* body = source.Body("Body.2");
  KVOSpecFeature* pad = source.Pad(body, "Pad.1", source.Sketch(body, "Sketch.1"));
  KVOISpecImportManager_var manager{Obj(target.Part())};
  // The UI-active path of the target's editor: its document, then its part.
  KVOClassHandle<KVOPathElement> active{new KVOPathElement(target.Document())};

  // The path must hold both document and part before a test uses it: these two elements are what
  // an imported path starts with, ahead of the reference set and the copy.
  ImportFixture() { active->AddChildElement(Obj(target.Part())); }
  // Builds the path from the leaf upwards, putting each father above the last, until a feature has
  // no father. For Point.1 that gives part, set, point. The document is not a feature, so it is
  // not on the path.
  KVOClassHandle<KVOPathElement> PathTo(KVOSpecFeature* leaf) {
    KVOClassHandle<KVOPathElement> p(new KVOPathElement(Obj(leaf)));
    for (KVOSpecFeature* f = leaf->GetFatherFeature(); f; f = f->GetFatherFeature())
      p->AddFatherElement(Obj(f));
    return p;
  }
  // Reads the attribute at each call instead of keeping the pointer, because an import may give
  // the part a new set.
  KVOSpecFeature* References() const { return target.Part()->GetFeatureAttr("ExternalReferences"); }
};
}  // namespace

// The cases share one fixture, so their copies pile up in the same reference set. The point is
// imported three times and each import still has to report one new element: an earlier copy is not
// reused.
TEST_F(ImportFixture, AnElementComesWithOrWithoutALinkToItsSource) {
  ASSERT_TRUE(!!manager);
  struct Case {
    const char* name;
    // A pointer to member lets the table name a fixture field; it is resolved against the running
    // test by this->*c.element.
    KVOSpecFeature* ImportFixture::*element;
    // 0 gives a plain copy; 1 and 7 both give a linked one, so the value is tested for zero and
    // not for equality with 1.
    KVOImportSettingBehavior keep;
    const char* type;  // of the copy
    bool linked;
  };
  const Case cases[] = {
      {"point, no link", &ImportFixture::point, 0, "GSMPoint", false},
      {"point, link", &ImportFixture::point, 1, "MechanicalImport", true},
      {"body, no link: one solid", &ImportFixture::body, 0, "GSMSolid", false},
      {"body, link", &ImportFixture::body, 1, "MechanicalImport", true},
      {"any other value keeps the link", &ImportFixture::point, 7, "MechanicalImport", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOSpecFeature* element = this->*c.element;
    auto from = PathTo(element);
    // Asked before the import, the source lies outside the active part. The same question about
    // the imported path at the end of the loop gives 0.
    EXPECT_EQ(KVOImportContextOutside, manager->GetContext(from.get(), active.get()));
    KVOUnicodeString msg;
    EXPECT_EQ(S_OK, manager->CheckImport(from.get(), active.get(), KVOString(""), c.keep, msg));
    // Starts at -1 so that the expected 1 can only come from the call. The other counters and
    // states below start at -1 or 0 for the same reason.
    int created = -1;
    KVOClassHandle<KVOPathElement> imported;
    // Attach takes over the reference that Import hands back, without adding another, so the
    // handle's release balances it.
    imported.Attach(manager->Import(from.get(), active.get(), KVOString(""), c.keep, msg, created));
    ASSERT_TRUE(!!imported);
    EXPECT_EQ(1, created);
    // Under the active path, in the part's external references.
    ASSERT_EQ(4, imported->GetSize());
    // Positions count from 1: document, part, reference set, copy. The first two repeat the active
    // path, which is why the size is 4.
    EXPECT_EQ(target.Document(), imported->GetElement(1));
    EXPECT_EQ(Obj(References()), imported->GetElement(3));
    // The leaf must be a feature before its type, alias and children can be read, hence the ASSERT
    // that follows.
    KVOSpecFeature* copy = KVOSpecFeature::From(imported->GetLeafElement());
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ(c.type, copy->GetType());
    EXPECT_EQ(element->GetAlias(), copy->GetAlias());
    EXPECT_TRUE(copy->GetChildren().empty());  // a body comes as one element
    EXPECT_EQ(target.Part(), KVOMfModel::FindPart(copy));
    // The link is recognised by the interface: the handle stays empty when the copy does not offer
    // KVOISynchronize, and the state is read only when it does.
    KVOISynchronize_var link(Obj(copy));
    EXPECT_EQ(c.linked, !!link);
    int state = -1;
    if (link) {
      EXPECT_EQ(S_OK, link->GetSynchronizationState(state));
      EXPECT_EQ(0, state);
    }
    // A linked copy names its source as every imported element does.
    KVOIMfImport_var import(Obj(copy));
    // The second interface has to agree with the first: a copy offers both KVOISynchronize and
    // KVOIMfImport, or neither.
    EXPECT_EQ(c.linked, !!import);
    int named = 0;
    if (import) {
      EXPECT_EQ(S_OK, import->GetImportFlag(named));
      EXPECT_EQ(1, named);
    }
    // The order of the arguments matters: the derived path comes first and its origin second, so
    // the swapped call gives 0. This holds for copies without a link too, so the origin is known
    // even where no synchronization is offered.
    EXPECT_EQ(1, manager->IsFeaturized(imported.get(), from.get()));
    EXPECT_EQ(0, manager->IsFeaturized(from.get(), imported.get()));
    EXPECT_EQ(0, manager->GetContext(imported.get(), active.get()));
  }
  // The point's copy keeps its coordinates.
  KVOSpecFeature* first = References()->GetChildren().front();
  // The defaults differ on purpose. If both features lacked X, equal defaults would compare equal
  // and hide the loss; here -1 against -2 fails, while the real value 1 matches on both sides.
  EXPECT_EQ(point->GetDoubleAttr("X", -1), first->GetDoubleAttr("X", -2));
}

// Each refusal is checked twice, by CheckImport without a link and by Import with one, so it does
// not hang on the link setting. Both calls must also give a message.
TEST_F(ImportFixture, WhatCannotBeImportedIsRefusedWithItsReasonAndMakesNothing) {
  struct Case {
    const char* name;
    KVOClassHandle<KVOPathElement> path;
    const char* type;
    HRESULT check;
  };
  // Holds a document and no feature, so there is something on the path but nothing to import.
  KVOClassHandle<KVOPathElement> noFeature(new KVOPathElement(source.Document()));
  // The code tells two kinds of refusal apart: E_FAIL when the path leads to a feature that cannot
  // be taken, E_INVALIDARG when it gives no feature at all.
  const Case cases[] = {
      {"a part", PathTo(source.Part()), "", E_FAIL},
      {"a set", PathTo(set), "", E_FAIL},
      {"not of the type asked", PathTo(point), "GSMPlane", E_FAIL},
      {"no feature on the path", noFeature, "", E_INVALIDARG},
      {"no path", KVOClassHandle<KVOPathElement>(), "", E_INVALIDARG},
  };
  // Counted before the loop and compared after it, so a refused import that left a copy behind
  // would show even if it reported 0 created.
  std::size_t before = References()->GetChildren().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUnicodeString msg;
    EXPECT_EQ(c.check, manager->CheckImport(c.path.get(), active.get(), KVOString(c.type), 0, msg));
    EXPECT_NE(0, msg.GetLengthInChar());
    int created = -1;
    // Emptied so that the message checked below comes from Import and is not the one left by
    // CheckImport.
    msg = KVOUnicodeString();
    EXPECT_EQ(nullptr, manager->Import(c.path.get(), active.get(), KVOString(c.type), 1, msg, created));
    EXPECT_EQ(0, created);
    EXPECT_NE(0, msg.GetLengthInChar());
  }
  EXPECT_EQ(before, References()->GetChildren().size());
}

TEST_F(ImportFixture, AnElementOfThePartItselfNeedsNoImport) {
  KVOSpecFeature* own = target.Point(target.Set("Geometrical Set.1", false), "Point.9", 0, 0, 0);
  auto path = PathTo(own);
  // The path begins at the part while the active one begins at the document, and the answer is
  // still 0: the element counts as inside the part.
  EXPECT_EQ(0u, manager->GetContext(path.get(), active.get()));
  KVOUnicodeString msg;
  int created = -1;
  KVOClassHandle<KVOPathElement> same;
  // A link is asked for, yet the path returned ends at the very same feature, nothing is counted
  // as created and the reference set stays empty.
  same.Attach(manager->Import(path.get(), active.get(), KVOString(""), 1, msg, created));
  ASSERT_TRUE(!!same);
  EXPECT_EQ(0, created);
  EXPECT_EQ(Obj(own), same->GetLeafElement());
  EXPECT_TRUE(References()->GetChildren().empty());
}

TEST_F(ImportFixture, APartWithoutItsReferenceSetGetsOneAtTheFirstImport) {
  KVOSpecFeature* old = References();
  // Takes the set away from the part, so the import finds none and has to make one.
  target.Part()->SetFeatureAttr("ExternalReferences", nullptr);
  KVOUnicodeString msg;
  int created = 0;
  KVOClassHandle<KVOPathElement> imported;
  // The temporary path lives until the end of the full expression, so the raw pointer stays valid
  // during the call.
  imported.Attach(manager->Import(PathTo(point).get(), nullptr, KVOString(""), 0, msg, created));
  ASSERT_TRUE(!!imported);
  // One for the new reference set and one for the copy; with the set already there the count is 1.
  EXPECT_EQ(2, created);
  ASSERT_NE(nullptr, References());
  EXPECT_NE(old, References());
  // Without an active path the import's path starts at the part.
  EXPECT_EQ(Obj(target.Part()), imported->GetElement(1));
  // One place earlier than with an active path, since no document stands in front of the part.
  EXPECT_EQ(Obj(References()), imported->GetElement(2));
}

TEST_F(ImportFixture, AContextIsActivatedInAKnownLoadMode) {
  auto from = PathTo(point);
  EXPECT_EQ(S_OK, manager->ActivateContext(from.get(), KVOUnicodeString("BRepMode")));
  // An unknown mode is refused although the path is good; the next call shows the same code for a
  // null path.
  EXPECT_EQ(E_INVALIDARG, manager->ActivateContext(from.get(), KVOUnicodeString("NoSuchMode")));
  EXPECT_EQ(E_INVALIDARG, manager->ActivateContext(nullptr, KVOUnicodeString("EditMode")));
}

TEST_F(ImportFixture, AFeaturePathComesBackFromAFeaturizationAsItIs) {
  KVOClassHandle<KVOPathElement> same;
  // The leaf is already a feature, so there is nothing to derive. A path without a feature gives
  // null instead of being returned unchanged.
  same.Attach(manager->Featurize(PathTo(point).get(), MfFunctionalFeaturization, 0, nullptr, nullptr));
  ASSERT_TRUE(!!same);
  EXPECT_EQ(Obj(point), same->GetLeafElement());
  KVOClassHandle<KVOPathElement> noFeature(new KVOPathElement(source.Document()));
  EXPECT_EQ(nullptr, manager->Featurize(noFeature.get(), MfFunctionalFeaturization, 0, nullptr, nullptr));
}

// A face of a result becomes the face feature that designates it, once; edges are not featurized.
TEST_F(ImportFixture, AFaceOfAResultIsFeaturizedIntoTheFeatureThatDesignatesIt) {
  // The pad's result is read next, so the part has to be updated first.
  source.Part()->Update();
  KVOBody_var result(pad->GetResult());
  ASSERT_TRUE(result);
  KVOIGeometricalElement_var element(Obj(pad));
  // The cell name carries the number of the feature that made it: a pad with id 12 would give
  // "Face:(F12;1)".
  const std::string faceName = "Face:(F" + std::to_string(pad->GetId()) + ";1)";
  KVOIBRepAccess_var face = KVOBRepDecode(result->FindCell(faceName.c_str()).get(), element.get());
  ASSERT_TRUE(face);
  auto picked = PathTo(pad);
  // The face goes below its pad, so the leaf is now a B-Rep object and not a feature.
  picked->AddChildElement(face.get());

  KVOClassHandle<KVOPathElement> featurized;
  featurized.Attach(manager->Featurize(picked.get(), MfFunctionalFeaturization, 0, nullptr, nullptr));
  ASSERT_TRUE(!!featurized);
  KVOSpecFeature* feature = KVOSpecFeature::From(featurized->GetLeafElement());
  ASSERT_TRUE(feature);
  EXPECT_TRUE(feature->IsSubTypeOf("FeatureRSUR"));
  EXPECT_EQ(pad, feature->GetFatherFeature());
  // The face is replaced, not added to: the new feature takes its place at the end and the pad
  // stays just above, at size minus one, as positions count from 1.
  EXPECT_EQ(picked->GetSize(), featurized->GetSize());
  EXPECT_EQ(Obj(pad), featurized->GetElement(featurized->GetSize() - 1));
  EXPECT_EQ(1, manager->IsFeaturized(featurized.get(), picked.get()));
  // A path is not its own featurization, so 0 here rules out an answer based on mere equality.
  EXPECT_EQ(0, manager->IsFeaturized(picked.get(), picked.get()));

  // The same face again gives the same feature, whichever mask asks.
  const size_t children = pad->GetChildren().size();
  KVOClassHandle<KVOPathElement> again;
  // The child count was taken after the first featurization, so it includes the face feature. It
  // must not grow when another mask asks for the same face.
  again.Attach(manager->Featurize(picked.get(), 0x1, 0, nullptr, nullptr));
  ASSERT_TRUE(!!again);
  EXPECT_EQ(featurized->GetLeafElement(), again->GetLeafElement());
  EXPECT_EQ(children, pad->GetChildren().size());

  // No featurization asked: the path as it is.
  KVOClassHandle<KVOPathElement> kept;
  // With both flags set, MfNoFeaturization wins and the leaf remains the picked face.
  kept.Attach(
      manager->Featurize(picked.get(), MfNoFeaturization | MfFunctionalFeaturization, 0, nullptr, nullptr));
  ASSERT_TRUE(!!kept);
  EXPECT_EQ(face.get(), kept->GetLeafElement());

  KVOListValKVOBaseUnknown_var edges;
  // Dimension 1 asks for edges. The list counts from 1, so edges[1] is its first element.
  result->GetAllCells(edges, 1);
  ASSERT_GT(edges.Size(), 0);
  auto edgePath = PathTo(pad);
  edgePath->AddChildElement(KVOBRepDecode(edges[1].get(), element.get()).get());
  EXPECT_EQ(nullptr, manager->Featurize(edgePath.get(), MfFunctionalFeaturization, 0, nullptr, nullptr));
  // The refused edge must leave no feature under the pad.
  EXPECT_EQ(children, pad->GetChildren().size());
}

TEST_F(ImportFixture, AnImportReachesAnotherDocumentThroughTheProductNearestTheElementPicked) {
  KVOIMfInternalImportFactory_var factory(
      static_cast<KVOIContainer*>(target.Document()->GetSpecContainerImpl()));
  ASSERT_TRUE(!!factory);
  KVOSpecContainer* products = source.Document()->GetSpecContainerImpl();
  KVOSpecFeature* assembly = products->CreateFeature("Product", "Assembly");
  KVOSpecFeature* instance = products->CreateFeature("Product", "Instance.1");
  KVOClassHandle<KVOPathElement> inAssembly = PathTo(point);
  // Each call adds on top, so Instance.1 must go in before Assembly. The path then runs Assembly,
  // Instance.1, part, set, point, and a search from the point upwards meets Instance.1 first.
  inAssembly->AddFatherElement(Obj(instance));
  inAssembly->AddFatherElement(Obj(assembly));
  KVOBaseUnknown_var product;
  EXPECT_EQ(S_OK, factory->GetProductOfPath(inAssembly.get(), product));
  EXPECT_EQ(instance, KVOSpecFeature::From(product.get()));
  // The handle still holds Instance.1 from the call above, so finding it empty afterwards shows
  // that a failure clears the output.
  EXPECT_EQ(E_FAIL, factory->GetProductOfPath(PathTo(point).get(), product));
  EXPECT_FALSE(product);
  EXPECT_EQ(E_INVALIDARG, factory->GetProductOfPath(nullptr, product));
}
