/*
 * Builds the part that the visualisation tests share, and adds an extension that answers which
 * objects a feature shows before and after its own representation. The model's constructor
 * registers the late types first, then creates features of them and fills the "Before" and "After"
 * lists that the extension later reads back. A listing also adds the view it was asked for to one
 * process-wide vector. The constructor empties that vector, so a test sees the views listed since
 * the latest model was built.
 */
#include "KVOVisuTestModel.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "KVOExtIVisuChildren.h"
#include "KVOFeatureCatalog.h"
#include "KVOIMf3DBehavior.h"
#include "KVOMetaClass.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"

const char* const kShownBesideType = "KVOTestShownBeside";
const char* const kVisibleType = "KVOTestVisible";

std::vector<std::string>& ListingViews() {
  static std::vector<std::string> views;
  return views;
}

namespace {
// What another library's feature answers: the objects it shows before and after its own rep.
class KVOTestBesideChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override {
    // Checked before anything is recorded or allocated, so a refused call leaves no entry in
    // ListingViews().
    if (!before || !after) return E_FAIL;
    ListingViews().push_back(view.str());
    KVOSpecFeature* f = dynamic_cast<KVOSpecFeature*>(ExtendedObject());
    *before = ListOf(f, "Before");
    *after = ListOf(f, "After");
    return S_OK;
  }

 private:
  // The list is allocated here and handed out through the caller's pointers; the extension keeps
  // no reference to it and does not delete it. An attribute without entries gives an empty list,
  // not a null one.
  static KVOListValKVOBaseUnknown_var* ListOf(KVOSpecFeature* f, const char* name) {
    auto* list = new KVOListValKVOBaseUnknown_var;
    for (KVOSpecFeature* e : f->GetFeatureListAttr(name)) list->Append(Var(e));
    return list;
  }
};
// The literal has to stay equal to kShownBesideType: the model creates its features by that
// constant, and the extension is attached by this name.
KVO_IMPLEMENT_EXTENSION(KVOTestBesideChildren, CodeExtension, KVOBaseUnknown, "KVOTestShownBeside")
KVO_BOA(KVOIVisuChildren, KVOTestBesideChildren)
}  // namespace

void KVOEnsureTestTypes(const char* catalog,
                        std::initializer_list<std::pair<const char*, const char*>> types) {
  // Only the types the catalogs do not hold already, whichever of them the shipped catalog came to hold.
  std::vector<std::pair<const char*, const char*>> missing;
  for (const auto& type : types)
    if (!KVOFeatureCatalog::IsKnown(type.first)) missing.push_back(type);
  // A second model in the same process finds both types known and stops here, without writing or
  // loading a file again.
  if (missing.empty()) return;
  const std::string file = KVOTestTempDir() + "/" + catalog + ".feat";
  {
    // The inner block closes the stream, which flushes the file before Load reads it. A line
    // reads, for example, "KVOTestShownBeside : Pad".
    std::ofstream out(file);
    for (const auto& [name, base] : missing) out << name << " : " << base << "\n";
  }
  std::string error;
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

bool IsAShape(KVOSpecFeature* f) {
  KVOIMf3DBehavior_var behaviour(Unk(f));
  // Zero counts as a shape too; a negative answer, or a feature without the behaviour, does not.
  return behaviour && behaviour->IsAShape() >= 0;
}

std::string AliasOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f ? f->GetAlias().str() : "";
}

KVOVisuTestModel::KVOVisuTestModel() {
  // Has to come before the first Add of a late type below.
  KVOEnsureTestTypes("KVOVisuTest", {{kShownBesideType, "Pad"}, {kVisibleType, "GSMPoint"}});
  ListingViews().clear();
  part = b.Part();
  partBody = b.MainBody();
  sketch1 = b.Sketch(partBody, "Sketch.1");
  pad1 = b.Pad(partBody, "Pad.1", sketch1);
  beside = b.Add(partBody, kShownBesideType, "Beside.1");
  besidePoint = b.Add(beside, "GSMPoint", "Point.After");
  besideSet = b.Set("Set.Before", false, beside);
  // Lies under the same feature as the two listed objects but goes in neither list, which
  // separates being a child from being shown beside it.
  besideOther = b.Add(beside, "GSMPoint", "Point.Under");
  beside->AppendFeatureAttr("Before", besideSet);
  beside->AppendFeatureAttr("After", besidePoint);
  body2 = b.Body("Body.2");
  pad2 = b.Pad(body2, "Pad.2", nullptr);
  add1 = b.Boolean(partBody, "Add", "Add.1", body2);
  pad3 = b.Pad(partBody, "Pad.3", nullptr);
  shm = b.Add(pad3, "ShmTool", "ShmTool.1");
  pad4 = b.Pad(shm, "Pad.4", nullptr);
  sheetRoot = b.Add(shm, "SHM_NewRoot", "SheetRoot.1");
  solid = b.Add(partBody, "Solid", "Solid.1");
  solid->SetFeatureAttr("ResultOf", pad1);
  solidPoint = b.Add(solid, "GSMPoint", "Point.OfSolid");
  body3 = b.Body("Body.3");
  body3->SetIntegerAttr("Ordered", 0);
  pad5 = b.Pad(body3, "Pad.5", nullptr);
  // The nesting is OGS.1 > OGS.2 > Body.4, GS.3 and Point.OGS, with GS.5 directly under OGS.1.
  ogs1 = b.Set("OGS.1", true);
  ogs2 = b.Set("OGS.2", true, ogs1);
  body4 = b.Add(ogs2, "MechanicalTool", "Body.4");
  gs3 = b.Set("GS.3", false, ogs2);
  ogsPoint = b.Point(ogs2, "Point.OGS", 0, 0, 0);
  hyx2 = b.Add(ogsPoint, "HYXGeom", "HYX.2");
  gs5 = b.Set("GS.5", false, ogs1);
  gs4 = b.Set("GS.4", false);
  gsPoint = b.Point(gs4, "Point.GS", 1, 0, 0);
  hyx1 = b.Add(gsPoint, "HYXGeom", "HYX.1");
  pointOnPoint = b.Add(gsPoint, "GSMPoint", "Point.OnPoint");
  slave = b.Add(gsPoint, "GSMPoint", "Point.Slave");
  // This master lies in another branch, under Pad.3's ShmTool, while the slave's father is
  // Point.GS. For the next slave, master and father are the same point.
  slave->SetFeatureAttr("Master", sheetRoot);
  slaveOfPoint = b.Add(gsPoint, "GSMPoint", "Point.SlaveOfPoint");
  slaveOfPoint->SetFeatureAttr("Master", gsPoint);
}
