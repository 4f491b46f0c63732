/*
 * Builds a part whose features carry working display envelopes, for tests of what gets refreshed.
 * The constructor counts the model as alive, builds the body and the chained set, then has Show
 * fill the children lists of both. After that, a refresh that reaches a geometry letter is noted
 * in one list for the whole process. Models share that list and the count, and a new model clears
 * the list, so records of overlapping models cannot be told apart.
 */
#include "KVOLinearBodyTestModel.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOGofToolForVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOModifyShowAttribut.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxToolVisuAbstract.h"

std::vector<std::string> AliasesOf(const KVOListValKVOBaseUnknown_var* list) {
  std::vector<std::string> out;
  if (list)
    for (const KVOBaseUnknown_var& o : *list) out.push_back(AliasOf(o));
  return out;
}

std::vector<std::string>& RecordedRefreshes() {
  static std::vector<std::string> refreshes;
  return refreshes;
}

namespace {
// The envelopes answer only while a model lives: the other tests of the program see parts without them.
int g_liveModels = 0;
// Both ties below ask this. A counter lets models overlap: with two alive, the end of one leaves 1
// and the envelopes still answer.
int WhileAModelLives(KVOBaseUnknown*, const IID*) {
  return g_liveModels > 0 ? 1 : 0;
}

class KVOTestRecordingLetter : public KVOQXVisu {
 public:
  explicit KVOTestRecordingLetter(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}
  KVORep* BuildRep() override { return new KVO3DBagRep(); }
  int ModifyRep(const KVONotification& notification) override {
    // A show of 1 on Surface.2 is recorded as "Surface.2 KVOModifyShowAttribut 1"; other
    // notifications end after the class name.
    std::string entry = AliasOf(GetImpl(0)) + " " + notification.IsA();
    if (auto* show = dynamic_cast<const KVOModifyShowAttribut*>(&notification))
      entry += " " + std::to_string(show->GetShowAttribut());
    RecordedRefreshes().push_back(entry);
    return 1;
  }
};

class KVOTestGeomVisu : public KVOWoxGeomVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOTestGeomVisu() : KVOWoxGeomVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVOTestRecordingLetter(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestGeomVisu, DataExtension, KVOWoxGeomVisuAbstract, "GeometricalElement3D")
KVO_TIE_IF(KVOI3DGeoVisu, KVOTestGeomVisu, &WhileAModelLives)

class KVOTestBodyVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOTestBodyVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVOMechToolVisu(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestBodyVisu, DataExtension, KVOWoxToolVisuAbstract, "MechanicalTool", "HYXTool")
KVO_TIE_IF(KVOI3DGeoVisu, KVOTestBodyVisu, &WhileAModelLives)
}  // namespace

KVOLinearBodyTestModel::KVOLinearBodyTestModel(int n) {
  // Must come before the Show calls below, which find no envelope while the count is 0.
  ++g_liveModels;
  RecordedRefreshes().clear();
  body = b.MainBody();
  sketch = b.Sketch(body, "Sketch.1");
  pad1 = b.Pad(body, "Pad.1", sketch);
  pad2 = b.Pad(body, "Pad.2", sketch);
  ogs = b.Set("OGS.1", true);
  for (int i = 1; i <= n; ++i) {
    KVOSpecFeature* surface = b.Add(ogs, "HYXGeom", ("Surface." + std::to_string(i)).c_str());
    // The first surface has no main input; with n = 4, Surface.2 to Surface.4 each take the one
    // before.
    if (!chain.empty()) KVOMfModel::SetMainInput(surface, chain.back());
    chain.push_back(surface);
  }
  // Needs n of at least 1, since back() on an empty chain is undefined.
  b.SetCurrent(chain.back());
  Show(body);
  Show(ogs);
}

KVOLinearBodyTestModel::~KVOLinearBodyTestModel() {
  // Members are destroyed after this body, so the count has already dropped when the part itself
  // is taken down.
  --g_liveModels;
}

void KVOLinearBodyTestModel::Show(KVOSpecFeature* tool) {
  KVOI3DGeoVisu_var visu(Unk(tool));
  auto* envelope = visu ? KVOImplAs<KVOWoxToolVisuAbstract>(visu.get()) : nullptr;
  auto* letter = envelope ? dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter()) : nullptr;
  if (!letter) return;
  // The letter's own build fills its lists; the bag it fills is the test's, and what the build showed
  // and sent is forgotten: the tests start with nothing built.
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  letter->BuildBodyRep(bag.get());
  bag->Destroy();
  if (KVOListValKVOBaseUnknown_var* all = letter->GetListOfAllChildren())
    for (const KVOBaseUnknown_var& child : *all)
      if (KVOI3DGeoVisu_var shown(child); shown) shown->UnreferenceRep();
  // Comes last so that it also drops what the build and the loop above recorded.
  RecordedRefreshes().clear();
}
