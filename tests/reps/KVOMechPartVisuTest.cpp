// The part letter: what the part's rep shows of its content, the 2D-layout provider it registers once,
// and the refreshes it takes itself.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "KVO3DBagRep.h"
#include "KVOAppendConstraint.h"
#include "KVOExtIVisu.h"
#include "KVOGofProviderServices.h"
#include "KVOI3DVisuProvider.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMechPartVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOModify.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOViewer.h"
#include "KVOWoxModify.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
int g_providerQueries = 0;

// The 2D-layout provider of the sibling library, as a test gives it: it shows nothing of its own.
class KVORepsLayoutProvider : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildren(KVOBaseUnknown*, KVOListValKVOBaseUnknown_var** children) {
    ++g_providerQueries;
    *children = new KVOListValKVOBaseUnknown_var;
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsLayoutProvider, DataExtension, KVOBaseUnknown, "KVOW7Mayout_3DVisuProvider")
KVO_TIE(KVOI3DVisuProvider, KVORepsLayoutProvider)

KVOMechPartVisu* PartLetterOf(KVOSpecFeature* part) {
  auto* envelope = EnvelopeOf<KVOWoxVisu>(part);
  return envelope ? dynamic_cast<KVOMechPartVisu*>(envelope->GetLetter()) : nullptr;
}

// How often each object has a rep anywhere under the rep.
void CountReps(KVORep* rep, std::map<std::string, int>& seen) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    if (!child) break;
    if (KVOSpecFeature* f = KVOSpecFeature::From(child->GetIdentificator().GetId()))
      ++seen[f->GetAlias().str()];
    CountReps(child, seen);
  }
}

// A main body of a pad and two pockets, the second after the current feature, a geometrical set of a
// point, and a material put on the part; updated.
struct Model {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket1 = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* pocket2 = b.Pocket(b.MainBody(), "Pocket.2", sketch);
  KVOSpecFeature* gs = b.Set("GS.1", false);
  KVOSpecFeature* point = b.Point(gs, "Point.1", 0, 0, 0);
  KVOSpecFeature* material = b.Add(b.Part(), "PositionedMaterial", "Material.1");
  Model() {
    b.SetCurrent(pocket1);
    KVOISpecObject_var(Unk(b.Part()))->Update();
  }
};
}  // namespace

TEST(KVOMechPartVisu, EachFeatureIsShownOnceAndOnlyThroughWhatHoldsIt) {
  Model m;
  KVOViewer viewer("Main");
  ASSERT_EQ(S_OK, viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu));
  KVORep* rep = viewer.GetRootRep();
  ASSERT_NE(nullptr, rep);
  EXPECT_EQ("PartBody External References Construction GS.1", AliasesShown(rep));
  std::map<std::string, int> seen;
  CountReps(rep, seen);
  // A solid after the current feature shows nowhere, even though the part holds it through its body.
  EXPECT_EQ(0, seen.count("Pocket.2"));
  EXPECT_EQ(0, seen.count("Material.1"));
  EXPECT_EQ(1, seen.count("Point.1"));
  for (const auto& [alias, count] : seen) EXPECT_EQ(1, count) << alias;
}

TEST(KVOMechPartVisu, TheLetterOfThe3DViewRegistersTheLayoutProviderOnceAndTheUnfoldedOneNever) {
  Model m;
  KVOI3DGeoVisu_var visu(Unk(m.b.Part()));
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  ASSERT_NE(nullptr, letter);
  EXPECT_TRUE(letter->GetFlags() & KVOMechPartVisu::LayoutProviderPending);
  const int queries = g_providerQueries;
  for (int build = 0; build < 2; ++build) {
    KVOClassHandle<KVORep> bag(letter->BuildRep());
    bag->Destroy();
  }
  KVOListValKVOBaseUnknown_var providers;
  KVOGofProviderServices::ListProvidersFromObject(Unk(m.b.Part()), IID_KVOI3DVisuProvider, providers);
  EXPECT_EQ(1, providers.Size());
  EXPECT_EQ(queries + 2, g_providerQueries);
  EXPECT_FALSE(letter->GetFlags() & KVOMechPartVisu::LayoutProviderPending);

  Model other;
  auto* envelope = EnvelopeOf<KVOWoxVisu>(other.b.Part());
  KVOMechPartVisu unfolded(envelope, IID_KVOIUnfoldedGeoVisu);
  EXPECT_FALSE(unfolded.GetFlags() & KVOMechPartVisu::LayoutProviderPending);
  KVOClassHandle<KVORep> bag(unfolded.BuildRep());
  bag->Destroy();
  KVOListValKVOBaseUnknown_var none;
  KVOGofProviderServices::ListProvidersFromObject(Unk(other.b.Part()), IID_KVOI3DVisuProvider, none);
  EXPECT_EQ(0, none.Size());
}

TEST(KVOMechPartVisu, ABagCompletedFromOutsideTakesNoFeatureButAnnotations) {
  Model m;
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  letter->CompleteBag(bag.get());
  EXPECT_EQ("", AliasesShown(bag.get()));
  EXPECT_FALSE(letter->GetFlags() & KVOMechPartVisu::FillingOutside);
  bag->Destroy();
}

TEST(KVOMechPartVisu, APlainModificationOfThePartEmptiesTheSetsAuxiliaryBagsAndASubclassDoesNot) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.gs);
  auto* setLetter = dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter());
  ASSERT_NE(nullptr, setLetter);
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  KVOClassHandle<KVO3DBagRep> child(new KVO3DBagRep);
  setLetter->GetAuxiliaryBag()->AddChild(child.get());
  letter->ModifyRep(KVOWoxModify(Unk(m.b.Part())));
  EXPECT_EQ(1, setLetter->GetAuxiliaryBag()->GetChildren()->Size());
  letter->ModifyRep(KVOModify(Unk(m.b.Part())));
  EXPECT_EQ(0, setLetter->GetAuxiliaryBag()->GetChildren()->Size());
  child->Destroy();
}
