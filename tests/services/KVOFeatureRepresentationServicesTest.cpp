// What the display asks of the envelopes and letters of the feature representations: the temporary
// face entries of a geometry letter, the view of an envelope, and the solid a body letter follows.
#include <gtest/gtest.h>

#include "KVOCallbackManager.h"
#include "KVOI3DGeoVisu.h"
#include "KVOISolidToolVisu.h"
#include "KVOMechGeomVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNewEvents.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A geometry envelope of the program, with or without its geometry letter.
class TestGeometryEnvelope : public KVOWoxGeomVisuAbstract {
 public:
  explicit TestGeometryEnvelope(int letter) {
    KVOQXVisu* made = letter == 1   ? static_cast<KVOQXVisu*>(new KVOMechGeomVisu(this))
                      : letter == 2 ? static_cast<KVOQXVisu*>(new KVOMechToolVisu(this))
                                    : nullptr;
    if (made) {
      made->AddRef();  // handed over to the envelope
      SetLetter(made);
    }
  }
};
enum { kNoLetter = 0, kGeometryLetter = 1, kOtherLetter = 2 };

KVOVisPropertiesValues Colour(unsigned r, unsigned g, unsigned b) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b);
  return v;
}
KVOVisPropertiesValues Opacity(unsigned a) {
  KVOVisPropertiesValues v;
  v.SetOpacity(a);
  return v;
}
}  // namespace

TEST(KVOWoxGeomVisuAbstract, TemporaryFaceEntriesMergeByFaceAndFeature) {
  KVOPartBuilder b;
  KVOISpecObject_var pad(Unk(b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"))));
  KVOISpecObject_var other(Unk(b.Body("Body.2")));
  KVOClassHandle<TestGeometryEnvelope> envelope(new TestGeometryEnvelope(kGeometryLetter));
  KVOVisPropertiesValues red = Colour(255, 0, 0), half = Opacity(128), blue = Colour(0, 0, 255);
  const KVOUnicodeString face("Face:(Brp:(Pad.1;1))");

  // Colour then opacity of one face of one feature: one entry holding both, of type "all".
  ASSERT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(face, pad, red, KVOVPColor));
  ASSERT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(face, pad, half, KVOVPOpacity));
  // The same face name on another feature is another entry.
  ASSERT_EQ(S_OK, envelope->AddFaceForTemporaryVisProperties(face, other, blue, KVOVPColor));

  KVOVisPropertyType type = KVOVPLayer;
  EXPECT_EQ(S_OK, envelope->RemoveFaceForTemporaryVisProperties(face, pad, type));
  EXPECT_EQ(KVOVPAllPropertyType, type);
  // Removed: a second removal finds nothing and leaves the type alone.
  type = KVOVPLayer;
  EXPECT_EQ(E_FAIL, envelope->RemoveFaceForTemporaryVisProperties(face, pad, type));
  EXPECT_EQ(KVOVPLayer, type);
  EXPECT_EQ(S_OK, envelope->RemoveFaceForTemporaryVisProperties(face, other, type));
  EXPECT_EQ(KVOVPColor, type);
  // An emptied list answers as no list.
  type = KVOVPLayer;
  EXPECT_EQ(E_FAIL, envelope->RemoveFaceForTemporaryVisProperties(face, other, type));
  EXPECT_EQ(KVOVPLayer, type);
}

TEST(KVOWoxGeomVisuAbstract, TemporaryFacesNeedAGeometryLetter) {
  KVOPartBuilder b;
  KVOISpecObject_var body(Unk(b.MainBody()));
  KVOVisPropertiesValues red = Colour(255, 0, 0);
  for (int letter : {kNoLetter, kOtherLetter}) {
    SCOPED_TRACE(letter);
    KVOClassHandle<TestGeometryEnvelope> envelope(new TestGeometryEnvelope(letter));
    EXPECT_EQ(E_FAIL, envelope->AddFaceForTemporaryVisProperties("Face.1", body, red, KVOVPColor));
    KVOVisPropertyType type = KVOVPLayer;
    EXPECT_EQ(E_FAIL, envelope->RemoveFaceForTemporaryVisProperties("Face.1", body, type));
    EXPECT_EQ(KVOVPLayer, type);
  }
  // A geometry letter that holds no entry yet.
  KVOClassHandle<TestGeometryEnvelope> fresh(new TestGeometryEnvelope(kGeometryLetter));
  KVOVisPropertyType type = KVOVPLayer;
  EXPECT_EQ(E_FAIL, fresh->RemoveFaceForTemporaryVisProperties("Face.1", body, type));
  EXPECT_EQ(KVOVPLayer, type);
}

TEST(KVOWoxVisu, AnEnvelopeOnNoPartShowsTheDefaultView) {
  // The part's view cannot be read: the default 3D view, whatever the envelope's own view.
  KVOClassHandle<KVOWoxGeomVisuAbstract> envelope(
      new KVOWoxGeomVisuAbstract(IID_KVOI3DGeoVisu, "TestUnfolded"));
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), envelope->GetView());
  EXPECT_EQ(KVOUnicodeString("TestUnfolded"), envelope->GetCurrentInMultiView());
  KVOClassHandle<KVOWoxGeomVisuAbstract> standard(new KVOWoxGeomVisuAbstract);
  EXPECT_EQ(KVOUnicodeString(MfDefault3DView), standard->GetCurrentInMultiView());
  EXPECT_EQ(IID_KVOI3DGeoVisu, standard->GetVisuIID());
  EXPECT_EQ(nullptr, standard->GetLetter());
}

namespace {
// A body envelope of the program with its body letter, on the bodies of these tests.
class TestBodyVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  TestBodyVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {
    auto* letter = new KVOMechToolVisu(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(TestBodyVisu, DataExtension, KVOWoxToolVisuAbstract, "MechanicalTool")
KVO_TIE(KVOI3DGeoVisu, TestBodyVisu)

// What the update engine tells the followers of a feature.
void Updated(KVOSpecFeature* f) {
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()})
    if (KVOCallbackManager* m = f->GetCallbackManager(false)) m->DispatchCallbacks(event, nullptr);
}
}  // namespace

TEST(KVOMechToolVisu, TheLetterFollowsTheMainSolidItIsGivenAndForgetsItOnNull) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* first = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* second = b.Pad(b.MainBody(), "Pad.2", sketch);
  KVOI3DGeoVisu_var visu(Unk(b.MainBody()));
  ASSERT_TRUE(visu);
  auto* letter = dynamic_cast<KVOMechToolVisu*>(dynamic_cast<KVOWoxVisu*>(visu->GetImpl(1))->GetLetter());
  ASSERT_NE(nullptr, letter);
  KVOISolidToolVisu_var perView(Unk(b.MainBody()));
  ASSERT_TRUE(perView);
  auto mainSolid = [&] {
    KVOBaseUnknown_var solid;
    perView->GetMainSolid(solid, KVOUnicodeString(MfDefault3DView));
    return KVOSpecFeature::From(solid);
  };

  // MfUnsetView stands for the envelope's own view.
  KVOMechToolVisu::SetMainSolidInView(letter, Unk(first), KVOUnicodeString(MfUnsetView));
  EXPECT_EQ(first, mainSolid());
  Updated(first);
  EXPECT_EQ(2, letter->GetSolidEventCount());

  KVOMechToolVisu::SetMainSolidInView(letter, Unk(second), KVOUnicodeString(MfDefault3DView));
  EXPECT_EQ(second, mainSolid());
  Updated(first);  // no longer followed
  EXPECT_EQ(2, letter->GetSolidEventCount());
  Updated(second);
  EXPECT_EQ(4, letter->GetSolidEventCount());

  KVOMechToolVisu::SetMainSolidInView(letter, NULL_var, KVOUnicodeString(MfUnsetView));
  EXPECT_EQ(nullptr, mainSolid());
  Updated(second);
  EXPECT_EQ(4, letter->GetSolidEventCount());
}
