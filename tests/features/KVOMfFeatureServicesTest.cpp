// The smaller feature services: duplication, constraint subscriptions, profiles, user-feature
// elements, contextual parts, warnings, providers, inserted volumes and validated selections.
#include <gtest/gtest.h>

#include <string>

#include "KVOEventSubscriber.h"
#include "KVOGofBRepSelSetServices.h"
#include "KVOGofGlobalDispatcher.h"
#include "KVOGofProviderServices.h"
#include "KVOGofSpecificationServices.h"
#include "KVOGofWarning.h"
#include "KVOIASketchBasedShape.h"
#include "KVOICstChanged.h"
#include "KVOICstSubscribe.h"
#include "KVOIDruGlobalDispatcher.h"
#include "KVOIFeaturize.h"
#include "KVOIMfContextualPart.h"
#include "KVOIPrtHole.h"
#include "KVOIUdfFeatureInstancePrivate.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOQueryByName.h"
#include "KVOSpecContainer.h"
#include "ORVIXPart.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
// The way back from U: it turns an interface pointer into the feature behind it, so results can be
// compared with the sample's own pointers or read by alias.
KVOSpecFeature* F(KVOBaseUnknown* o) {
  return KVOSpecFeature::From(o);
}

struct Sample {
  // Members are initialised in the order they are declared, and each uses the ones above it. The
  // builder must stay first, and moving a feature above its inputs would pass an unset pointer.
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  // Hole() runs while the sample is still being built and reads b, body and pad, so this member
  // has to stay below all three.
  KVOSpecFeature* hole = Hole();
  KVOSpecFeature* gs = b.Set("GS", false);
  KVOSpecFeature* p1 = b.Point(gs, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(gs, "P2", 1, 0, 0);
  KVOSpecFeature* cst = b.Constraint(gs, "Distance.1", p1, p2);

  KVOSpecFeature* Hole() {
    KVOSpecFeature* h = b.Add(body, "Hole", "Hole.1");
    // The hole gets a sketch of its own, Sketch.2, so a test can tell the hole's profile from the
    // pad's, which is Sketch.1.
    h->SetFeatureAttr("Profile", b.Sketch(body, "Sketch.2"));
    // With the pad as its main input the hole follows the pad in the body's chain. The test of
    // inserted volumes relies on this to tell the input of the boolean from an earlier feature.
    KVOMfModel::SetMainInput(h, pad);
    return h;
  }
};
}  // namespace

TEST(KVOMfFeatureServices, InterfacesAreAnsweredByTheTypesTheyConcern) {
  Sample s;
  KVOSpecFeature* udf = s.b.Add(s.body, "UserFeature", "UserFeature.1");
  // Each row names a feature that must answer the interface and one that must not; a null in the
  // last place means that the row makes no claim about who does not.
  struct Case {
    const char* itf;
    KVOSpecFeature* yes;
    KVOSpecFeature* no;
  };
  const Case cases[] = {
      {"KVOIPrtHole", s.hole, s.pad},
      {"KVOIASketchBasedShape", s.pad, s.p1},
      {"KVOICstChanged", s.p1, s.cst},
      {"KVOICstSubscribe", s.cst, s.p1},
      {"KVOIUdfFeatureInstancePrivate", udf, s.pad},
      {"KVOIMfContextualPart", s.b.Part(), s.body},
      {"ORVIXPart", s.b.Part(), s.pad},
      {"KVOIFeaturize", s.p1, nullptr},
      {"KVOIDruGlobalDispatcher", s.gs, nullptr},
  };
  for (const Case& c : cases) {
    // The interface is looked up by its name as text, so a misspelt name in the table fails here
    // at run time and not when compiling.
    EXPECT_TRUE(KVOAnswersInterface(U(c.yes), c.itf)) << c.itf;
    if (c.no) {
      EXPECT_FALSE(KVOAnswersInterface(U(c.no), c.itf)) << c.itf;
    }
  }
}

TEST(KVOMfFeatureServices, ProfilesSketchesAndUserFeatureElements) {
  Sample s;
  KVOIPrtHole_var hole(U(s.hole));
  ASSERT_TRUE(hole);
  EXPECT_EQ("Sketch.2", F(hole->GetSketch().get())->GetAlias().str());
  KVOIASketchBasedShape_var shape(U(s.pad));
  EXPECT_EQ(s.sketch, F(shape->GetProfile().get()));
  // A hole positioned without a sketch has none.
  s.hole->SetFeatureAttr("Profile", s.p1);
  // The handle is the one that gave Sketch.2 above. GetSketch therefore reads the profile at each
  // call and checks what it is, as the attribute now holds the point P1 and still no sketch is
  // given.
  EXPECT_TRUE(hole->GetSketch().IsNull());

  KVOSpecFeature* udf = s.b.Add(s.body, "UserFeature", "UserFeature.1");
  s.b.Point(udf, "Inner.1", 0, 0, 0);
  s.b.Point(udf, "Inner.2", 0, 0, 1);
  KVOIUdfFeatureInstancePrivate_var instance(U(udf));
  KVOListValKVOISpecObject_var elements;
  ASSERT_EQ(S_OK, instance->GetElements(elements));
  // The size is asserted first because the next line indexes the list. The list counts from 1, so
  // with two elements, elements[2] is the last one, Inner.2.
  ASSERT_EQ(2, elements.Size());
  EXPECT_EQ("Inner.2", F(elements[2].get())->GetAlias().str());
}

TEST(KVOMfFeatureServices, ConstraintsHearTheirElementsChangeAndResubscribe) {
  Sample s;
  // The constraint has to start up to date, or the change announced below would leave nothing to
  // see.
  s.cst->SetUpToDate(true, 1);
  KVOICstChanged_var changed(U(s.p1));
  EXPECT_EQ(0, changed->IsChanged());
  // The change is announced on the point and lands on the constraint that refers to it: Distance.1
  // goes out of date, and only then does IsChanged on the point turn from 0 to 1. The null
  // argument is accepted.
  EXPECT_EQ(S_OK, changed->Changed(nullptr));
  EXPECT_EQ(0, s.cst->IsUpToDate());
  EXPECT_EQ(1, changed->IsChanged());

  KVOICstSubscribe_var subscribe(U(s.cst));
  EXPECT_EQ(S_OK, subscribe->Subscribe());
  s.p2->remove(0);  // an element leaves the model
  // The constraint is between P1 and P2, so with P2 gone it can no longer subscribe to all of its
  // elements and the call that succeeded above now fails.
  EXPECT_EQ(E_FAIL, subscribe->Subscribe());
}

TEST(KVOMfFeatureServices, DuplicateCopiesTypeValuesReferencesAndProperties) {
  Sample s;
  // Set before the copy is made, so that the copy can be checked for it.
  s.p2->SetProperty("FeatureForColor");
  KVOIFeaturize_var featurize(U(s.p2));
  KVOISpecObject_var copy = featurize->Featurize(MfDuplicateFeature);
  ASSERT_TRUE(copy);
  KVOSpecFeature* d = F(copy.get());
  EXPECT_NE(s.p2, d);
  EXPECT_STREQ("GSMPoint", d->GetType());
  // The copy keeps the alias, so a name does not tell it from the original; only the pointer does.
  EXPECT_EQ(s.p2->GetAlias(), d->GetAlias());
  // The copy belongs to no father until a caller places it, which the end of this test does with
  // AddChild.
  EXPECT_EQ(nullptr, d->GetFatherFeature());
  EXPECT_EQ(1.0, d->GetDoubleAttr("X"));
  EXPECT_EQ(1, d->HasProperty("FeatureForColor"));
  // The copy of a constraint points to the same elements, and they know it.
  KVOISpecObject_var cstCopy = KVOIFeaturize_var(U(s.cst))->Featurize(MfDuplicateFeature);
  KVOSpecFeature* c = F(cstCopy.get());
  ASSERT_EQ(2u, c->GetFeatureListAttr("ConstrainedElements").size());
  // The copied constraint refers to the original P2 and not to a copy of it: references are copied
  // as references.
  EXPECT_EQ(s.p2, c->GetFeatureListAttr("ConstrainedElements")[1]);
  // Counts how often the copy appears among the features that point to P2. The original constraint
  // points there too and is not counted; the result must be exactly 1, so a link recorded twice
  // would fail as a missing one would.
  int pointing = 0;
  for (KVOSpecFeature* p : s.p2->GetPointingFeatures()) pointing += p == c;
  EXPECT_EQ(1, pointing);
  // Placing the copy is the caller's.
  ASSERT_EQ(S_OK, s.gs->AddChild(copy.get(), 0));
  EXPECT_EQ(s.gs, d->GetFatherFeature());

  // A mode of 0 asks for no duplicate and gives a null handle, so callers have to test the result.
  EXPECT_TRUE(featurize->Featurize(0).IsNull());
}

TEST(KVOMfFeatureServices, ContextualPartKeepsTheLinkedReferencesSetting) {
  Sample s;
  KVOIMfContextualPart_var part(U(s.b.Part()));
  EXPECT_EQ(0, part->GetUpdateLinkedExternalReferences());
  // The setting is kept as yes or no: 5 goes in and 1 comes back.
  EXPECT_EQ(S_OK, part->SetUpdateLinkedExternalReferences(5));
  EXPECT_EQ(1, part->GetUpdateLinkedExternalReferences());
  EXPECT_EQ(S_OK, part->SetUpdateLinkedExternalReferences(0));
  EXPECT_EQ(0, part->GetUpdateLinkedExternalReferences());
}

namespace {
// Writes down the kind of each warning in the order received. One warning of kind 4 gives "4", the
// same one delivered twice would give "44", and a notification of another class gives "?".
class WarningListener : public KVOEventSubscriber {
 public:
  void OnWarning(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
    auto* w = dynamic_cast<KVOGofWarning*>(n);
    kinds += w ? std::to_string(w->GetKind()) : "?";
  }
  std::string kinds;
};
}  // namespace

TEST(KVOGofGlobalDispatcher, WarningsReachTheListenersOfTheirDispatcher) {
  Sample s;
  WarningListener listener, other;
  KVOIDruGlobalDispatcher_var dispatcher(U(s.p1));
  ASSERT_TRUE(dispatcher);
  listener.AddCallback(dispatcher.get(), KVOGofGlobalDispatcher::WarningEvent(),
                       KVO_CALLBACK_METHOD(WarningListener::OnWarning));
  // This listener subscribes to P2 while the warning is about P1, so it has to stay silent.
  other.AddCallback(U(s.p2), KVOGofGlobalDispatcher::WarningEvent(),
                    KVO_CALLBACK_METHOD(WarningListener::OnWarning));
  {
    // Subscribed through the marker interface, warned through the feature: the same publisher.
    KVOClassHandle<KVOGofWarning> warning(new KVOGofWarning(4, U(s.p1)));
    EXPECT_EQ(S_OK, KVOGofGlobalDispatcher::WarnListenersFromSpecifiedWarning(warning.get()));
  }
  EXPECT_EQ("4", listener.kinds);
  EXPECT_EQ("", other.kinds);

  // A missing warning is an invalid argument, while a warning that names no object is well formed
  // but has no publisher to send it, and so gives E_FAIL.
  EXPECT_EQ(E_INVALIDARG, KVOGofGlobalDispatcher::WarnListenersFromSpecifiedWarning(nullptr));
  KVOClassHandle<KVOGofWarning> orphan(new KVOGofWarning(4, nullptr));
  EXPECT_EQ(E_FAIL, KVOGofGlobalDispatcher::WarnListenersFromSpecifiedWarning(orphan.get()));
}

TEST(KVOGofProviderServices, ListsTheProvidersOfTheObjectsDocument) {
  Sample s;
  KVOClassHandle<KVOGofWarning> provider(new KVOGofWarning(0, nullptr));  // any component will do
  ASSERT_EQ(S_OK, s.b.Document()->AddProvider(IID_KVOIFeaturize, provider.get()));
  KVOListValKVOBaseUnknown_var providers;
  EXPECT_EQ(S_OK, KVOGofProviderServices::ListProvidersFromObject(U(s.p1), IID_KVOIFeaturize, providers));
  ASSERT_EQ(1, providers.Size());
  // The list is emptied between the calls so that the size of 0 below shows what the second call
  // added.
  providers.RemoveAll();
  // Having no provider for an interface is no error: the answer is S_OK with nothing in the list.
  EXPECT_EQ(S_OK, KVOGofProviderServices::ListProvidersFromObject(U(s.p1), IID_KVOIPrtHole, providers));
  EXPECT_EQ(0, providers.Size());
  // This component is registered as a provider but is not itself an object of the document, so no
  // document can be found from it.
  EXPECT_EQ(E_FAIL,
            KVOGofProviderServices::ListProvidersFromObject(provider.get(), IID_KVOIFeaturize, providers));
  EXPECT_EQ(E_FAIL, KVOGofProviderServices::ListProvidersFromObject(nullptr, IID_KVOIFeaturize, providers));
}

TEST(KVOGofSpecificationServices, ABooleanOnTheInputInsertsTheVolumeOfItsBody) {
  Sample s;
  KVOSpecFeature* body2 = s.b.Body("Body.2");
  KVOSpecFeature* pad2 = s.b.Pad(body2, "Pad.2", s.b.Sketch(body2, "Sketch.3"));
  KVOSpecFeature* add = s.b.Boolean(s.body, "Add", "Add.1", body2);  // works on the hole
  KVOBaseUnknown_var y;
  EXPECT_EQ(S_OK, KVOGofSpecificationServices::IsInputOfInsertAddedVolume(U(s.hole), U(add), y));
  // The volume given is Pad.2, the feature that makes the solid of Body.2, and not the body.
  EXPECT_EQ(pad2, F(y.get()));
  // The pad is further up the chain: the boolean works on the hole, which works on the pad. The
  // handle still holds Pad.2 from the call above, so the null check shows that S_FALSE clears it.
  EXPECT_EQ(S_FALSE, KVOGofSpecificationServices::IsInputOfInsertAddedVolume(U(s.pad), U(add), y));
  EXPECT_TRUE(y.IsNull());
  // The pad is the input of the hole, but the hole is no boolean and inserts no volume.
  EXPECT_EQ(S_FALSE, KVOGofSpecificationServices::IsInputOfInsertAddedVolume(U(s.pad), U(s.hole), y));
  EXPECT_EQ(E_INVALIDARG, KVOGofSpecificationServices::IsInputOfInsertAddedVolume(nullptr, U(add), y));
}

TEST(KVOGofBRepSelSetServices, ValidationUpdatesTheElementsAndGoesOnPastAFailure) {
  Sample s;
  s.p1->GetUpdateBehaviour() = {KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "cannot compute"};
  KVOListValKVOBaseUnknown_var elements;
  // The failing point goes first, so that P2 being up to date afterwards proves that the loop went
  // on past the failure.
  elements.Append(KVOBaseUnknown_var(U(s.p1)));
  elements.Append(KVOBaseUnknown_var(U(s.p2)));
  EXPECT_EQ(E_FAIL, KVOGofBRepSelSetServices::ProcessOnGeometricalElementOK(elements));
  EXPECT_EQ(0, s.p1->IsUpToDate());
  EXPECT_NE(nullptr, s.p1->GetUpdateErrorObject());
  EXPECT_EQ(1, s.p2->IsUpToDate());
  // Putting the default behaviour back lets the same list succeed, so an earlier failure does not
  // block a later validation.
  s.p1->GetUpdateBehaviour() = {};
  EXPECT_EQ(S_OK, KVOGofBRepSelSetServices::ProcessOnGeometricalElementOK(elements));
  EXPECT_EQ(1, s.p1->IsUpToDate());
}
