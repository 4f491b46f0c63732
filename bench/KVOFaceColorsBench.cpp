// N faces shown by a geometrical set, each with a colour feature of its own: the colours the set tells
// the modeler for them, without and with a tag table, and each face's colour read through its selection
// object. Beside them, the floor: a bare loop that reads the node colour of each cell. Each should grow
// linearly, and the set's answer stay within a few bare loops.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpBucketTable.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVOFeatureCatalog.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGeometricalElement.h"
#include "KVOIQXProperties.h"
#include "KVOIVisProperties.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOQXGeometryWithProperties.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
// The program's envelope of the benchmark's set, with its body letter.
class KVOBenchFaceSetVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOBenchFaceSetVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVOMechToolVisu(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(KVOBenchFaceSetVisu, DataExtension, KVOWoxToolVisuAbstract, "KVOBenchFaceSet")
KVO_TIE(KVOI3DGeoVisu, KVOBenchFaceSetVisu)

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A set of its own type, so that its envelope is the one above, holding the join that shows the cells of
// N planes and a line kept in another set; each face of the join has a colour feature with its own colour and
// opacity.
struct FaceSet {
  KVOPartBuilder b;
  KVOSpecFeature* set = nullptr;
  KVOSpecFeature* join = nullptr;
  std::vector<KVOIBRepAccess_var> faces;
  KVOListValKVOBaseUnknown_var cells;

  explicit FaceSet(int n) {
    std::string error;
    const std::string catalog = "/tmp/KVOFaceColorsBench.feat";
    std::ofstream(catalog) << "KVOBenchFaceSet : HYXTool\n";
    if (!KVOFeatureCatalog::LoadStandard(error) || !KVOFeatureCatalog::Load(catalog, error)) return;
    set = b.Add(b.Part(), "KVOBenchFaceSet", "Faces");
    join = b.Add(set, "HYXGeom", "Join");
    KVOSpecFeature* inputs = b.Set("Inputs", false);
    for (int i = 1; i <= n; ++i)
      join->AppendFeatureAttr("Inputs", b.Plane(inputs, ("Plane." + std::to_string(i)).c_str(), double(i)));
    // A wire among the surfaces makes the join a surface of mixed cells, which shows mesh colours.
    join->AppendFeatureAttr(
        "Inputs", b.Line(inputs, "Line", b.Point(inputs, "From", 0, 0, 0), b.Point(inputs, "To", 1, 0, 0)));
    b.SetCurrent(join);
    b.Part()->Update();
    KVOBody_var(join->GetResult())->GetAllCells(cells, 2);
    KVOIGeometricalElement_var element(Unk(join));
    KVOVisPropertiesValues values;
    for (int i = 1; i <= cells.Size(); ++i) {
      KVOCell_var cell(cells[i]);
      KVOSpecFeature* colour = b.Add(join, "FeatureRSUR", ("Colour." + std::to_string(i)).c_str());
      colour->SetFeatureAttr("Master", join);
      colour->SetStringAttr("Name", cell->GetCellName());
      colour->SetProperty("FeatureForColor");
      values.SetColor(i % 256, 0, 0, 0);
      values.SetOpacity(200, 0);
      KVOIVisProperties_var(Unk(colour))->SetPropertiesAtt(values, KVOVPAllPropertyType, KVOVPMesh, 0, 0);
      faces.push_back(KVOBRepDecode(cells[i].get(), element.get()));
    }
    // What the set's representation shows, built by its letter: the join.
    KVOI3DGeoVisu_var visu(Unk(set));
    auto* letter = static_cast<KVOMechToolVisu*>(KVOImplAs<KVOWoxToolVisuAbstract>(visu.get())->GetLetter());
    KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
    letter->BuildBodyRep(bag.get());
    bag->Destroy();
  }

  // Made once per size and kept to the end: building them takes far longer than what is measured, and
  // they go with the process.
  static FaceSet& Of(int n) {
    static auto* made = new std::map<int, FaceSet*>;
    FaceSet*& set = (*made)[n];
    if (!set) set = new FaceSet(n);
    return *set;
  }
};

void SetColours(benchmark::State& state, bool withTable) {
  FaceSet& s = FaceSet::Of(static_cast<int>(state.range(0)));
  KVOIQXProperties_var properties(Unk(s.set));
  for (auto _ : state) {
    KVORawCollPV* list = nullptr;
    KVOBrpBucketTable* table = withTable ? new KVOBrpBucketTable(s.cells.Size()) : nullptr;
    HRESULT hr = properties ? properties->GetGeometriesWithProperties(&list, 1, 0, 0, table) : E_FAIL;
    const int records = list ? list->Size() : 0;
    for (int i = 1; i <= records; ++i) delete static_cast<KVOQXGeometryWithProperties*>((*list)[i]);
    delete list;
    delete table;
    if (FAILED(hr) || records != s.cells.Size()) state.SkipWithError("not one record a face");
  }
  state.SetComplexityN(state.range(0));
}

void BM_SetColoursWithoutTagTable(benchmark::State& state) {
  SetColours(state, false);
}

void BM_SetColoursWithTagTable(benchmark::State& state) {
  SetColours(state, true);
}

void BM_FaceColoursThroughSelectionObjects(benchmark::State& state) {
  FaceSet& s = FaceSet::Of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int coloured = 0;
    for (const KVOIBRepAccess_var& face : s.faces) {
      KVOIVisProperties_var properties(face.get());
      KVOVisPropertiesValues values;
      if (properties && properties->GetPropertiesAtt(values, KVOVPColor, KVOVPMesh, 0, 0) == S_OK) ++coloured;
    }
    if (coloured != static_cast<int>(s.faces.size())) state.SkipWithError("a face without its colour");
  }
  state.SetComplexityN(state.range(0));
}

// The floor: the node colour of each cell the join shows.
void BM_BareNodeColourLoop(benchmark::State& state) {
  FaceSet& s = FaceSet::Of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int read = 0;
    for (int i = 1; i <= s.cells.Size(); ++i) {
      KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(s.cells[i].get());
      KVOVisPropertiesValues values;
      if (node && SUCCEEDED(KVOGofColorOnNodeServices::GetColorOnNode(node.get(), nullptr, values))) ++read;
      ++read;
    }
    benchmark::DoNotOptimize(read);
  }
  state.SetComplexityN(state.range(0));
}
}  // namespace

BENCHMARK(BM_SetColoursWithoutTagTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SetColoursWithTagTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FaceColoursThroughSelectionObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BareNodeColourLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
