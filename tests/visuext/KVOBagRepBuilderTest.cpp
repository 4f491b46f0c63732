/*
 * Tests how a bag builder fills and empties a 3D bag of reps. A test visualisation builds a bag, a
 * face or an error according to the "Build" attribute of its feature, so a test picks an outcome
 * by writing a number before the first build. The tests take the bag out of the builder in a
 * handle, add or remove objects, then compare the 0 or 1 the builder answers with the bag's
 * children and with the rep the object still holds.
 */
#include <stdexcept>

#include "KVO3DBagRepWithToleranceScale.h"
#include "KVOBagRepBuilder.h"
#include "KVOError.h"
#include "KVOExtIVisu.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOSurfacicRep.h"
#include "KVOVisuTestModel.h"

namespace {
// Features whose visualisation builds what their attribute "Build" says.
const char* const kChildType = "KVOTestBagChild";
// Features with no visualisation at all.
const char* const kPlainType = "KVOTestBagPlain";
enum Build { BuildsABag = 0, BuildsAFace = 1, RaisesAPlatformError = 2, ThrowsSomethingElse = 3 };

class KVOTestBagChildVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override {
    // The attribute is read at build time, so it must be set before a builder first asks for the
    // rep.
    switch (KVOSpecFeature::From(GetVisuObject())->GetIntegerAttr("Build")) {
      case BuildsAFace:
        return new KVOSurfacicRep;
      case RaisesAPlatformError:
        // Relies on KVOThrow leaving the method: if it returned, control would run on into the
        // runtime_error below.
        KVOThrow(new KVOError(KVOUnicodeString("no rep")));
      case ThrowsSomethingElse:
        throw std::runtime_error("no rep");
    }
    // Reached for BuildsABag and for any number without a case, such as an attribute left at 0.
    return new KVO3DBagRep;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestBagChildVisu, DataExtension, KVOExtIVisu, "KVOTestBagChild")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOTestBagChildVisu)

struct BagModel {
  // Constructed before the body below runs, so the test types are made known after the part exists
  // but before Child can add a feature of either.
  KVOPartBuilder b;
  BagModel() {
    KVOEnsureTestTypes("KVOBagRepBuilderTest",
                       {{kChildType, "MechanicalFeature"}, {kPlainType, "MechanicalFeature"}});
  }
  KVOSpecFeature* Child(int build, const char* type = kChildType) {
    KVOSpecFeature* f = b.Add(b.MainBody(), type, "Child");
    f->SetIntegerAttr("Build", build);
    return f;
  }
  KVOBaseUnknown* Geometry() { return b.Document()->GetGeometricContainerImpl()->CreateBody(0); }
};

// The rep the object's own visualisation holds, without building one.
KVORep* HeldRep(KVOBaseUnknown* object) {
  KVOI3DGeoVisu_var visu(object);
  return visu ? visu->GetRep() : nullptr;
}

// A null rep counts as not in the bag, which lets a caller pass the result of HeldRep unchecked
// for an object that has none.
bool InBag(KVO3DBagRep* bag, KVORep* rep) {
  const KVOListPtrKVORep* children = bag->GetChildren();
  return rep && children->Locate(rep) != 0;
}
}  // namespace

TEST(KVOBagRepBuilder, AddsARepOnlyForAShownLiveObjectThatHasOne) {
  BagModel m;
  KVOSpecFeature* hidden = m.Child(BuildsABag);
  hidden->SetProperty("NoDisplay");
  struct Case {
    const char* what;
    KVOBaseUnknown* object;
    int added;
  };
  const Case cases[] = {
      {"nothing", nullptr, 0},
      {"an object kept out of the display", Unk(hidden), 0},
      {"an object without a visualisation", Unk(m.Child(BuildsABag, kPlainType)), 0},
      {"an object whose build raises a platform error", Unk(m.Child(RaisesAPlatformError)), 0},
      {"a feature", Unk(m.Child(BuildsABag)), 1},
      {"bare geometry", m.Geometry(), 1},
  };
  KVOBagRepBuilder builder(IID_KVOI3DGeoVisu);
  KVOClassHandle<KVO3DBagRep> bag(builder.GetBag());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.added, builder.AddChildRep(c.object));
    // For the rows expecting 0 this also holds when the object has no rep, since InBag then
    // answers false.
    EXPECT_EQ(c.added == 1, InBag(bag.get(), HeldRep(c.object)));
  }
  // The hidden feature could have built a bag, so no rep here means it was turned down before any
  // build.
  EXPECT_EQ(nullptr, HeldRep(Unk(hidden)));
  // One for the feature and one for the bare geometry; the four other rows left nothing behind.
  EXPECT_EQ(2, bag->GetChildren()->Size());
}

TEST(KVOBagRepBuilder, OneChildThatCannotBeBuiltDoesNotStopTheOthers) {
  BagModel m;
  KVOBagRepBuilder builder(IID_KVOI3DGeoVisu);
  KVOClassHandle<KVO3DBagRep> bag(builder.GetBag());
  EXPECT_EQ(1, builder.AddChildRep(Unk(m.Child(BuildsABag))));
  // The failing child sits between two good ones, so the next line shows the builder still works
  // after an absorbed error.
  EXPECT_EQ(0, builder.AddChildRep(Unk(m.Child(RaisesAPlatformError))));
  EXPECT_EQ(1, builder.AddChildRep(Unk(m.Child(BuildsAFace))));
  EXPECT_EQ(2, bag->GetChildren()->Size());
  // Only the platform's errors are absorbed: anything else is the letter's envelope's to catch.
  EXPECT_THROW(builder.AddChildRep(Unk(m.Child(ThrowsSomethingElse))), std::runtime_error);
  // The exception left AddChildRep before anything was put in the bag, so the two earlier children
  // are still the only ones.
  EXPECT_EQ(2, bag->GetChildren()->Size());
}

TEST(KVOBagRepBuilder, RemovingAChildDestroysOnlyAFaceRep) {
  BagModel m;
  KVOBaseUnknown* feature = Unk(m.Child(BuildsABag));
  KVOBaseUnknown* face = Unk(m.Child(BuildsAFace));
  KVOBaseUnknown* plain = Unk(m.Child(BuildsABag, kPlainType));
  KVOBagRepBuilder builder(IID_KVOI3DGeoVisu);
  KVOClassHandle<KVO3DBagRep> bag(builder.GetBag());
  builder.AddChildRep(feature);
  builder.AddChildRep(face);
  // Taken while the children are still in place: the checks below question both reps after they
  // have left the bag.
  KVOClassHandle<KVORep> featureRep(HeldRep(feature)), faceRep(HeldRep(face));

  EXPECT_EQ(0, builder.RemoveChildRep(nullptr));
  EXPECT_EQ(0, builder.RemoveChildRep(plain));
  // A second builder on the same bag but for another visualisation interface: it finds nothing to
  // remove for the feature, and the count stays at 2.
  KVOBagRepBuilder otherView(bag.get(), IID_KVOIUnfoldedGeoVisu);
  EXPECT_EQ(0, otherView.RemoveChildRep(feature));
  EXPECT_EQ(2, bag->GetChildren()->Size());

  EXPECT_EQ(1, builder.RemoveChildRep(feature));
  EXPECT_FALSE(InBag(bag.get(), featureRep.get()));
  // A rep that is not a face is only detached; the face rep below is dead after the same call.
  EXPECT_FALSE(featureRep->IsDead());
  EXPECT_EQ(1, builder.RemoveChildRep(face));
  EXPECT_FALSE(InBag(bag.get(), faceRep.get()));
  EXPECT_TRUE(faceRep->IsDead());
}

TEST(KVOBagRepBuilder, EmptyingDestroysTheRepsOfBareGeometryAndDetachesTheOthers) {
  BagModel m;
  KVOBaseUnknown* feature = Unk(m.Child(BuildsABag));
  KVOBaseUnknown* geometry = m.Geometry();
  KVOBagRepBuilder builder(IID_KVOI3DGeoVisu);
  KVOClassHandle<KVO3DBagRep> bag(builder.GetBag());
  builder.AddChildRep(geometry);
  builder.AddChildRep(feature);
  KVOClassHandle<KVORep> featureRep(HeldRep(feature)), geometryRep(HeldRep(geometry));

  // The answer is 1 although two children were in the bag: it reports success, not a count.
  EXPECT_EQ(1, builder.RemoveAllChildren());
  EXPECT_EQ(0, bag->GetChildren()->Size());
  EXPECT_FALSE(featureRep->IsDead());
  // The feature's visualisation keeps the very rep it had, so emptying the bag costs the feature
  // nothing.
  EXPECT_EQ(featureRep.get(), HeldRep(feature));
  EXPECT_TRUE(geometryRep->IsDead());
  EXPECT_TRUE(bag->GetBoundingElement().IsInfinite());
}

TEST(KVOBagRepBuilder, WithoutABagEveryOperationAnswersZero) {
  BagModel m;
  KVOBaseUnknown* feature = Unk(m.Child(BuildsABag));
  KVOBagRepBuilder builder(nullptr, IID_KVOI3DGeoVisu);
  EXPECT_EQ(0, builder.AddChildRep(feature));
  EXPECT_EQ(0, builder.RemoveChildRep(feature));
  EXPECT_EQ(0, builder.RemoveAllChildren());
  // No rep was built either: without a bag the builder gives up before asking the feature for one.
  EXPECT_EQ(nullptr, HeldRep(feature));
}

TEST(KVOBagRepBuilder, TheBagOutlivesItsBuilder) {
  BagModel m;
  KVOClassHandle<KVO3DBagRep> bag;
  {
    KVOBagRepBuilder builder(IID_KVOI3DGeoVisu, 0.25f);
    // The handle takes the bag inside the block, so the bag already has another owner when the
    // builder goes.
    bag = KVOClassHandle<KVO3DBagRep>(builder.GetBag());
    builder.AddChildRep(Unk(m.Child(BuildsABag)));
  }
  // Passing a scale to the builder is what yields this derived bag; the cast would give null for a
  // plain KVO3DBagRep.
  auto* scaled = dynamic_cast<KVO3DBagRepWithToleranceScale*>(bag.get());
  ASSERT_NE(nullptr, scaled);
  EXPECT_FLOAT_EQ(0.25f, scaled->GetToleranceScale());
  EXPECT_FALSE(bag->IsDead());
  EXPECT_EQ(1, bag->GetChildren()->Size());
}
