// A boolean operation's attribute application refreshes its brother bodies, whose own refresh may come
// back to the operation: it ends, and each brother is refreshed once.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "KVOCallOnExit.h"

#include "KVOExtIVisuChildren.h"
#include "KVOFeatureCatalog.h"
#include "KVOMechGeomVisu.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxGeomVisu.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
const char* const kEchoedBoolean = "KVORepsEchoedAdd";
KVOSpecFeature* g_boolean = nullptr;  // while a test runs
std::map<KVOBaseUnknown*, int>& Refreshed() {
  static std::map<KVOBaseUnknown*, int> refreshed;
  return refreshed;
}

int WhileEchoing(KVOBaseUnknown*, const IID*) {
  return g_boolean ? 1 : 0;
}

// A body letter whose attribute refresh reaches the boolean operation again, as a body's refresh of its
// solids may.
class KVORepsEchoLetter : public KVOQXVisu {
 public:
  explicit KVORepsEchoLetter(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}
  KVORep* BuildRep() override { return new KVO3DBagRep; }
  int ModifyRep(const KVONotification& n) override {
    if (!dynamic_cast<const KVOWoxModifyAttribute*>(&n)) return KVOQXVisu::ModifyRep(n);
    ++Refreshed()[GetImpl(0)];
    KVOWoxModifyAttribute back(Unk(g_boolean), KVOWoxChildrenType0);
    if (KVOWoxGeomVisu* operation = EnvelopeOf<KVOWoxGeomVisu>(g_boolean)) operation->ModifyRep(back);
    return 1;
  }
};

class KVORepsEchoBody : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVORepsEchoBody() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVORepsEchoLetter(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsEchoBody, DataExtension, KVOWoxToolVisuAbstract, "MechanicalTool")
KVO_TIE_CHAINED_IF(KVOI3DGeoVisu, KVORepsEchoBody, &WhileEchoing)

// The operation shows the bodies of its attribute "Brothers" beside its rep.
class KVORepsBrothers : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString&) override {
    if (!before || !after) return E_FAIL;
    DropList(before);
    DropList(after);
    *after = new KVOListValKVOBaseUnknown_var;
    for (KVOSpecFeature* brother : KVOSpecFeature::From(ExtendedObject())->GetFeatureListAttr("Brothers"))
      (*after)->Append(KVOBaseUnknown_var(Unk(brother)));
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsBrothers, CodeExtension, KVOBaseUnknown, "KVORepsEchoedAdd")
KVO_BOA(KVOIVisuChildren, KVORepsBrothers)
}  // namespace

TEST(KVOMechGeomVisu, ABooleanRefreshEndsAndRefreshesEachBrotherBodyOnce) {
  if (!KVOFeatureCatalog::IsKnown(kEchoedBoolean)) {
    const std::string file = KVOTestTempDir() + "/KVORepsBoolean.feat";
    std::ofstream(file) << kEchoedBoolean << " : Add\n";
    std::string error;
    ASSERT_TRUE(KVOFeatureCatalog::Load(file, error)) << error;
  }
  KVOPartBuilder b;
  KVOSpecFeature* operand = b.Body("Body.2");
  KVOSpecFeature* other = b.Body("Body.3");
  b.Pad(operand, "Pad.2", b.Sketch(operand, "Sketch.2"));
  KVOSpecFeature* add = b.Boolean(b.MainBody(), kEchoedBoolean, "Add.1", operand);
  // A brother listed twice is refreshed once.
  for (KVOSpecFeature* brother : {operand, operand, other}) add->AppendFeatureAttr("Brothers", brother);
  KVOISpecObject_var(Unk(b.Part()))->Update();
  Refreshed().clear();
  g_boolean = add;
  KVOCallOnExit stop([] { g_boolean = nullptr; });
  KVOWoxGeomVisu* envelope = EnvelopeOf<KVOWoxGeomVisu>(add);
  ASSERT_NE(nullptr, envelope);
  envelope->GiveRep();
  Refreshed().clear();
  KVOWoxModifyAttribute refresh(Unk(add), KVOWoxChildrenType0);
  EXPECT_EQ(1, envelope->ModifyRep(refresh));
  EXPECT_EQ((std::map<KVOBaseUnknown*, int>{{Unk(operand)->GetImpl(0), 1}, {Unk(other)->GetImpl(0), 1}}),
            Refreshed());
}
