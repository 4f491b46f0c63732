// A scan preview styles a feature's inputs by their kind, puts those the model does not show into the
// interactive set, and gives every input exactly what it had before.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCommandsTestObjects.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOGeoContainer.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIPrtPart.h"
#include "KVOISO.h"
#include "KVOIVisProperties.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOMfModel.h"
#include "KVOMfModelScannerStrategy.h"
#include "KVORep.h"
#include "KVOSpecContainer.h"
#include "KVOTestAliases.h"
#include "KVOUndoRecord.h"
#include "KVOZukScanPreviewServicesObject.h"
#include "KVOZukScanVisu.h"

namespace {
using Services = KVOClassHandle<KVOZukScanPreviewServicesObject>;

// A geometrical set of one input of each kind and a feature made of them, edited in the current editor.
struct Inputs {
  KVOCommandsTestPart p;
  KVOPartBuilder& b = p.b;
  KVOSpecFeature *set, *sketch, *point, *line, *plane, *surface, *join;
  KVOCommandsCurrentEditor current{b.Document()};
  KVOClassHandle<KVOISO> iso{new KVOISO};

  Inputs() {
    set = b.Set("Geometrical Set.1", false);
    sketch = b.Sketch(set, "Sketch.1");
    point = b.Point(set, "Point.1", 0, 0, 0);
    line = b.Line(set, "Line.1", point, b.Point(set, "Point.2", 10, 0, 0));
    plane = b.Plane(set, "Plane.1", 5);
    surface = b.Add(set, "HYXGeom", "Surface.1");
    join = b.Add(set, "HYXGeom", "Join.1");
    for (KVOSpecFeature* in : {sketch, point, line, plane, surface}) join->AppendFeatureAttr("Inputs", in);
    Show();
  }
  // Updates the part and gives every feature its rep, as a viewer shows them.
  void Show() {
    b.Part()->Update();
    for (KVOSpecFeature* f : b.Document()->GetSpecContainerImpl()->AllFeatures())
      if (KVOI3DGeoVisu_var visu = Unk(f)) visu->GiveRep();
  }
  Services For(KVOSpecFeature* f) const {
    return Services(new KVOZukScanPreviewServicesObject(KVOBaseUnknown_var(Unk(f))));
  }
};

void SetOwn(KVOSpecFeature* f, KVOVisPropertyType type, int geomType, int value) {
  KVOVisPropertiesValues values;
  if (type == KVOVPShow) values.SetShowAttr(value);
  if (type == KVOVPPick) values.SetPickAttr(value);
  if (type == KVOVPWidth) values.SetWidth(value);
  KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(values, type, geomType, 0, 0);
}

// What the element shows: colour, line type and width on the geometry type styled, symbol of points,
// opacity of faces, pick and show; "*" after a value the element does not hold itself.
std::string Look(KVOSpecFeature* f, int geomType) {
  KVOIVisProperties_var properties(Unk(f));
  std::ostringstream text;
  auto read = [&](const char* name, KVOVisPropertyType type, int geom) {
    KVOVisPropertiesValues v;
    const HRESULT hr = properties->GetPropertiesAtt(v, type, geom, 0, 0);
    text << (text.tellp() ? " " : "") << name << "=";
    if (FAILED(hr)) {
      text << "?";
      return;
    }
    int value = 0;
    unsigned r = 0, g = 0, bl = 0;
    switch (type) {
      case KVOVPColor:
        v.GetColor(r, g, bl);
        text << r << "," << g << "," << bl;
        break;
      case KVOVPOpacity:
        v.GetOpacity(value), text << value;
        break;
      case KVOVPLineType:
        v.GetLineType(value), text << value;
        break;
      case KVOVPWidth:
        v.GetWidth(value), text << value;
        break;
      case KVOVPSymbol:
        v.GetSymbol(value), text << value;
        break;
      case KVOVPPick:
        v.GetPickAttr(value), text << value;
        break;
      default:
        v.GetShowAttr(value), text << value;
    }
    if (hr != S_OK) text << "*";
  };
  read("colour", KVOVPColor, geomType);
  read("line", KVOVPLineType, geomType);
  read("width", KVOVPWidth, geomType);
  read("symbol", KVOVPSymbol, 4);
  read("opacity", KVOVPOpacity, 1);
  read("pick", KVOVPPick, 0);
  read("show", KVOVPShow, 0);
  return text.str();
}

// The path of a scan's context: through a product when asked, else empty.
KVOClassHandle<KVOPathElement> ContextPath(KVOPartBuilder& b, bool product) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  if (product)
    path->AddChildElement(Unk(b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Product.1")));
  return path;
}

// The value a look gives for the name, "*" of the standard left out.
std::string ValueIn(const std::string& look, const std::string& name) {
  std::istringstream words(look);
  for (std::string w; words >> w;)
    if (w.rfind(name + "=", 0) == 0) {
      std::string value = w.substr(name.size() + 1);
      if (!value.empty() && value.back() == '*') value.pop_back();
      return value;
    }
  return "";
}
}  // namespace

TEST(KVOZukScanPreviewServicesObject, EachKindOfInputIsStyledAndGetsExactlyItsAttributesBack) {
  struct Case {
    const char* name;
    KVOSpecFeature* Inputs::*input;
    int geomType;  // where its line or colour is styled
    bool hidden, selected;
    const char* during;  // name=value pairs; colour=same keeps the colour it had
  } cases[] = {
      {"sketch, style B", &Inputs::sketch, 3, false, false, "width=3 colour=same"},
      {"sketch, style B, selected", &Inputs::sketch, 3, false, true, "width=3 colour=0,255,0"},
      {"sketch, style A", &Inputs::sketch, 3, true, false, "line=2 colour=190,190,0 pick=0 show=0"},
      {"sketch, style A, selected", &Inputs::sketch, 3, true, true, "line=2 colour=0,255,0 pick=0 show=0"},
      {"curve, style B", &Inputs::line, 3, false, false, "width=3 colour=same"},
      {"curve, style B, selected", &Inputs::line, 3, false, true, "width=3 colour=0,255,0"},
      {"curve, style A", &Inputs::line, 3, true, false, "line=2 colour=190,190,0 pick=0 show=0"},
      {"plane, as a curve, style A, selected", &Inputs::plane, 3, true, true,
       "line=2 colour=0,255,0 pick=0 show=0"},
      {"surface, style B", &Inputs::surface, 2, false, false, "line=2 colour=190,190,0"},
      {"surface, style A", &Inputs::surface, 2, true, false,
       "line=2 colour=190,190,0 pick=0 opacity=50 show=0"},
      {"point, style B", &Inputs::point, 4, false, false, "symbol=6 colour=same"},
      {"point, style B, selected", &Inputs::point, 4, false, true, "symbol=6 colour=0,255,0"},
      {"point, style A", &Inputs::point, 4, true, false, "symbol=4 colour=190,190,0 pick=0 show=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs m;
    KVOSpecFeature* input = m.*c.input;
    if (c.hidden) SetOwn(input, KVOVPShow, 0, 1);
    const std::string before = Look(input, c.geomType);
    Services services = m.For(m.join);
    if (c.selected) services->SetSelectedInput(0, KVOBaseUnknown_var(Unk(input)));
    ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
    ASSERT_EQ(S_OK, services->DisplayInputPreview(m.iso.get()));
    const std::string during = Look(input, c.geomType);
    std::istringstream expected(c.during);
    for (std::string pair; expected >> pair;) {
      const std::string name = pair.substr(0, pair.find('='));
      std::string value = pair.substr(pair.find('=') + 1);
      if (value == "same") value = ValueIn(before, name);
      EXPECT_EQ(value, ValueIn(during, name)) << name << " in " << during;
    }
    EXPECT_EQ(0, m.iso->GetSize()) << "the model shows each of them itself";
    ASSERT_EQ(S_OK, services->ResetInputPreview(m.iso.get()));
    EXPECT_EQ(before, Look(input, c.geomType));
  }
}

TEST(KVOZukScanPreviewServicesObject, EachInputIsCodedByWhatTheFeatureDoesWithIt) {
  struct Case {
    const char* name;
    const char* feature;  // the late type of the feature made of two points
    bool ordered, firstHidden, mainInput, product;
    std::vector<int> codes;
  } cases[] = {
      {"plain inputs", "HYXGeom", false, false, false, false, {0, 0}},
      {"a hidden input", "HYXGeom", false, true, false, false, {2, 0}},
      {"every input of a trim is a main one", "HYXTrim", false, false, false, false, {4, 4}},
      {"the main input of a feature that modifies it", "HYXGeom", false, false, true, false, {4, 0}},
      {"an input absorbed in an ordered set", "HYXGeom", true, false, true, false, {5, 0}},
      {"an absorbed input in a product", "HYXGeom", true, false, true, true, {4, 0}},
      {"a hidden trim input in a product", "HYXTrim", false, true, false, true, {6, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs m;
    KVOSpecFeature* where = c.ordered ? m.b.Set("Geometrical Set.2", true) : m.set;
    KVOSpecFeature* a = m.b.Point(where, "A", 0, 0, 1);
    KVOSpecFeature* other = m.b.Point(m.set, "B", 0, 0, 2);
    KVOSpecFeature* f = m.b.Add(where, c.feature, "F");
    if (c.mainInput)
      KVOMfModel::SetMainInput(f, a);
    else
      f->AppendFeatureAttr("Inputs", a);
    f->AppendFeatureAttr("Inputs", other);
    if (c.firstHidden) SetOwn(a, KVOVPShow, 0, 1);
    m.Show();
    Services services = m.For(f);
    KVOClassHandle<KVOPathElement> path = ContextPath(m.b, c.product);
    services->SetSpecificContextForScan(nullptr, path.get());
    ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
    EXPECT_EQ("A B", KVOTestAliases(services->GetInputs()));
    EXPECT_EQ(c.codes, services->GetInputCodes());
    // What the model does not show is in the interactive set for the preview only.
    services->DisplayInputPreview(m.iso.get());
    EXPECT_EQ(c.codes[0] & 1, m.iso->Locate(Unk(a)) ? 1 : 0);
    services->ResetInputPreview(m.iso.get());
    EXPECT_EQ(0, m.iso->GetSize());
  }
}

TEST(KVOZukScanPreviewServicesObject, WhatCannotBePreviewedIsRefused) {
  Inputs m;
  Services services = m.For(m.join);
  ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
  EXPECT_EQ(E_INVALIDARG, services->DisplayInputPreview(nullptr));
  EXPECT_EQ(E_INVALIDARG, services->ResetInputPreview(nullptr));
  Services onNothing(new KVOZukScanPreviewServicesObject(NULL_var));
  EXPECT_EQ(E_INVALIDARG, onNothing->ComputeInputsToVisualize());
  EXPECT_EQ(E_INVALIDARG, onNothing->DisplayInputPreview(m.iso.get()));
  Services onDocument(new KVOZukScanPreviewServicesObject(KVOBaseUnknown_var(m.b.Document())));
  EXPECT_EQ(E_FAIL, onDocument->ComputeInputsToVisualize()) << "no structure to list inputs from";
  EXPECT_EQ(E_INVALIDARG, KVOZukScanPreviewServicesObject::ShowElement(NULL_var, 1));
}

TEST(KVOZukScanPreviewServicesObject, ASecondDisplayKeepsTheAttributesOfTheFirstOriginals) {
  Inputs m;
  const std::string before = Look(m.sketch, 3);
  Services services = m.For(m.join);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  services->DisplayInputPreview(m.iso.get());
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(before, Look(m.sketch, 3));
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(before, Look(m.sketch, 3));
}

// The sketch's own pick state, colour and width come back as they were, also when it held them itself.
TEST(KVOZukScanPreviewServicesObject, ASketchGetsItsOwnPickAndWidthBack) {
  Inputs m;
  SetOwn(m.sketch, KVOVPShow, 0, 1);
  SetOwn(m.sketch, KVOVPPick, 0, 0);
  SetOwn(m.sketch, KVOVPWidth, 3, 5);
  const std::string before = Look(m.sketch, 3);
  EXPECT_EQ("0", ValueIn(before, "pick"));
  Services services = m.For(m.join);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(before, Look(m.sketch, 3));
}

TEST(KVOZukScanPreviewServicesObject, OnlyTheSelectedInputIsPreviewedInSelectedMode) {
  Inputs m;
  const std::string sketch = Look(m.sketch, 3), point = Look(m.point, 4);
  Services services = m.For(m.join);
  services->SetSelectedInput(1, KVOBaseUnknown_var(Unk(m.point)));
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  EXPECT_EQ(sketch, Look(m.sketch, 3));
  EXPECT_EQ("0,255,0", ValueIn(Look(m.point, 4), "colour"));
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(point, Look(m.point, 4));

  services->SetSelectedInput(1, KVOBaseUnknown_var(Unk(m.plane->GetFatherFeature())));
  services->DisplayInputPreview(m.iso.get());
  EXPECT_EQ(point, Look(m.point, 4)) << "a selected input the feature does not take previews nothing";
  services->ResetInputPreview(m.iso.get());
}

// The features a trim holds are previewed with it, each through its own inputs.
TEST(KVOZukScanPreviewServicesObject, TheFeaturesItContainsArePreviewedAndResetWithIt) {
  Inputs m;
  KVOSpecFeature* trim = m.b.Add(m.set, "HYXTrim", "Trim.1");
  trim->AppendFeatureAttr("Inputs", m.surface);
  KVOSpecFeature* inner = m.b.Add(trim, "HYXGeom", "Inner.1");
  inner->AppendFeatureAttr("Inputs", m.point);
  m.Show();
  const std::string point = Look(m.point, 4);
  Services services = m.For(trim);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  EXPECT_EQ("6", ValueIn(Look(m.point, 4), "symbol"));
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(point, Look(m.point, 4));
}

namespace {
// An undoable change whose undo runs what the test gives, while the engine replays.
class DuringReplay : public KVOUndoRecord {
 public:
  explicit DuringReplay(std::function<void()> run) : _run(std::move(run)) {}
  HRESULT Undo() override {
    _run();
    return S_OK;
  }
  HRESULT Redo() override { return S_OK; }

 private:
  std::function<void()> _run;
};
}  // namespace

// A replay must not record the sketch's attributes: a reset during one restores them once it has ended.
TEST(KVOZukScanPreviewServicesObject, ASketchRestyledBeforeAnUndoGetsItsAttributesBackOnceTheUndoEnded) {
  Inputs m;
  SetOwn(m.sketch, KVOVPShow, 0, 1);
  const std::string before = Look(m.sketch, 3);
  Services services = m.For(m.join);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  const std::string during = Look(m.sketch, 3);
  ASSERT_NE(before, during);
  std::string atReset;
  KVODiaNoEngine* engine = m.current.editor->GetNoEngine();
  KVOClassHandle<DuringReplay> record(new DuringReplay([&] {
    services->ResetInputPreview(m.iso.get());
    atReset = Look(m.sketch, 3);
    services = Services();  // its owner lets it go: the restore still waits for the end of the undo
  }));
  ASSERT_EQ(S_OK, engine->Log(record.get()));
  KVOBaseUnknown_WR alive(services.get());
  ASSERT_EQ(S_OK, engine->Undo());
  EXPECT_EQ(during, atReset) << "untouched while the undo ran";
  EXPECT_EQ(before, Look(m.sketch, 3));
  EXPECT_TRUE(alive.IsNull()) << "gone once restored";
}

TEST(KVOZukScanPreviewServicesObject, ASketchRestyledIsRestoredAlsoOnceNoEditorIsCurrent) {
  Inputs m;
  SetOwn(m.sketch, KVOVPShow, 0, 1);
  const std::string before = Look(m.sketch, 3);
  Services services = m.For(m.join);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(m.iso.get());
  ASSERT_NE(before, Look(m.sketch, 3));
  KVOFrmEditor::SetCurrentEditor(nullptr);
  services->ResetInputPreview(m.iso.get());
  EXPECT_EQ(before, Look(m.sketch, 3));
  // Without an editor nothing is restyled at all.
  services->DisplayInputPreview(m.iso.get());
  EXPECT_EQ(before, Look(m.sketch, 3));
  services->ResetInputPreview(m.iso.get());
}

namespace {
// A join of a pad and a plane in a geometrical set (or in a feature of the type given there), with a
// B-Rep reference on a face of each under it.
struct BRepInputs {
  KVOCommandsTestPart p;
  KVOPartBuilder& b = p.b;
  KVOSpecFeature *pad, *set, *plane, *join, *onPad, *onPlane;
  KVOCommandsCurrentEditor current{b.Document()};
  KVOClassHandle<KVOISO> iso{new KVOISO};

  explicit BRepInputs(const char* holder = nullptr) {
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    set = b.Set("Geometrical Set.1", false);
    plane = b.Plane(set, "Plane.1", 5);
    join = b.Add(holder ? b.Add(set, holder, "Holder.1") : set, "HYXGeom", "Join.1");
    join->AppendFeatureAttr("Inputs", pad);
    join->AppendFeatureAttr("Inputs", plane);
    b.Part()->Update();
    onPad = Reference(pad);
    onPlane = Reference(plane);
    for (KVOSpecFeature* f : b.Document()->GetSpecContainerImpl()->AllFeatures())
      if (KVOI3DGeoVisu_var visu = Unk(f)) visu->GiveRep();
  }
  // A reference under the join on the first face of the feature's result.
  KVOSpecFeature* Reference(KVOSpecFeature* on) {
    const std::string face = "Face:(F" + std::to_string(on->GetId()) + ";1)";
    return KVOMfBRepFeatureExt::Create(KVOBRepAccessOf(on, face.c_str(), 2).get(), join);
  }
  KVOGeoContainer* Geometry() const {
    return KVOImplAs<KVOGeoContainer>(b.Document()->FindContainer("BraskGeom"), 0);
  }
  Services For(KVOSpecFeature* f) const {
    return Services(new KVOZukScanPreviewServicesObject(KVOBaseUnknown_var(Unk(f))));
  }
  int Id(KVOSpecFeature* f) const { return static_cast<int>(f->GetId()); }
};
}  // namespace

// What B-Rep references of a feature designate in its inputs is previewed with them: a body made of the
// cell for a reference on a solid, the element the reference shows for one on other geometry.
TEST(KVOZukScanPreviewServicesObject, ReferencesOnItsInputsAddTheirBRepInputs) {
  struct Case {
    const char* name;
    const char* holder;  // the late type of the feature that holds the join, if any
    bool product;
    std::vector<int> codes;
    std::vector<const char*> ids;  // "pad" and "plane": the reference on it
  } cases[] = {
      {"a body for the solid, the element shown for the plane",
       nullptr,
       false,
       {0, 0, 9, 1},
       {"", "", "pad", "plane"}},
      {"under a sheet-metal root, no body for the solid", "SHM_NewRoot", false, {0, 0, 1}, {"", "", "plane"}},
      {"no B-Rep input in a product", nullptr, true, {0, 0}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BRepInputs m(c.holder);
    const size_t before = m.Geometry()->Count();
    Services services = m.For(m.join);
    KVOClassHandle<KVOPathElement> path = ContextPath(m.b, c.product);
    services->SetSpecificContextForScan(nullptr, path.get());
    ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
    EXPECT_EQ(c.codes, services->GetInputCodes());
    std::vector<int> ids;
    for (const char* id : c.ids)
      ids.push_back(std::string(id) == "pad"     ? m.Id(m.onPad)
                    : std::string(id) == "plane" ? m.Id(m.onPlane)
                                                 : 0);
    EXPECT_EQ(ids, services->GetInputIds());
    ASSERT_EQ(static_cast<int>(c.codes.size()), services->GetInputs().Size());
    for (int i = 3; i <= services->GetInputs().Size(); ++i) {
      const KVOBaseUnknown_var& input = services->GetInputs()[i];
      if (c.codes[i - 1] == 9)
        EXPECT_TRUE(KVOBody_var(input)) << "a body made of the pad's face";
      else
        EXPECT_EQ(KVOSpecFeature::From(Unk(m.plane)),
                  KVOSpecFeature::From(KVOIBRepAccess_var(input)->GetFeature().get()));
    }
    services = Services();
    EXPECT_EQ(before, m.Geometry()->Count()) << "no body made for the preview is left in the geometry";
  }
}

TEST(KVOZukScanPreviewServicesObject, AReferenceIntoAFeatureItHoldsOrOnNoInputAddsNothing) {
  BRepInputs m;
  KVOSpecFeature* inner = m.b.Plane(m.join, "Plane.2", 7);
  m.join->AppendFeatureAttr("Inputs", inner);
  KVOSpecFeature* other = m.b.Plane(m.set, "Plane.3", 9);
  m.b.Part()->Update();
  m.Reference(inner);
  m.Reference(other);
  Services services = m.For(m.join);
  ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
  EXPECT_EQ((std::vector<int>{0, 0, 0, 9, 1}), services->GetInputCodes());
}

// The body made for the preview is shown in the interactive set in a rep of its own, and leaves the
// document's geometry at the reset; the model's own geometry stays.
TEST(KVOZukScanPreviewServicesObject, ABodyMadeForThePreviewIsShownThenTakenOutOfTheGeometry) {
  BRepInputs m;
  KVOGeoContainer* geometry = m.Geometry();
  const size_t before = geometry->Count();
  KVOBody_var padResult(m.pad->GetResult());
  Services services = m.For(m.join);
  ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
  const KVOBaseUnknown_var body = services->GetInputs()[3];
  const KVOBaseUnknown_var shown = services->GetInputs()[4];
  ASSERT_TRUE(KVOBody_var(body));
  ASSERT_NE(padResult.get(), KVOBody_var(body).get());
  EXPECT_EQ(before + 2, geometry->Count()) << "the body and its one cell";

  ASSERT_EQ(S_OK, services->DisplayInputPreview(m.iso.get()));
  EXPECT_TRUE(m.iso->Locate(body.get()));
  EXPECT_TRUE(m.iso->Locate(shown.get()));
  KVORep* rep = KVOI3DGeoVisu_var(body)->GetRep();
  ASSERT_TRUE(rep);
  EXPECT_EQ(64, rep->GetInheritanceMode() & 64);
  EXPECT_EQ(2, rep->GetLineType());
  EXPECT_EQ(1, rep->GetPickMode());
  EXPECT_EQ(1, rep->GetHighlightMode());

  ASSERT_EQ(S_OK, services->ResetInputPreview(m.iso.get()));
  EXPECT_EQ(0, m.iso->GetSize());
  EXPECT_FALSE(KVOI3DGeoVisu_var(body)->GetRep()) << "its rep let go";
  EXPECT_EQ(before, geometry->Count());
  EXPECT_TRUE(geometry->Find(padResult->GetPersistentTag())) << "the pad keeps its result";
  KVOListValKVOBaseUnknown_var cells;
  padResult->GetAllCells(cells, 2);
  EXPECT_EQ(6, cells.Size());
}

// A selected reference previews, in green, the input it designates and what it designates there.
TEST(KVOZukScanPreviewServicesObject, ASelectedReferencePreviewsItsFeatureAndItsOwnBRepInput) {
  struct Case {
    const char* name;
    KVOSpecFeature* BRepInputs::*reference;
    KVOSpecFeature* BRepInputs::*designated;
    int geomType;  // where the designated input is coloured
    int own;       // the position of the reference's own B-Rep input
  } cases[] = {
      {"on the pad", &BRepInputs::onPad, &BRepInputs::pad, 2, 3},
      {"on the plane", &BRepInputs::onPlane, &BRepInputs::plane, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BRepInputs m;
    KVOSpecFeature* designated = m.*c.designated;
    const std::string before = Look(designated, c.geomType);
    Services services = m.For(m.join);
    services->SetSelectedInput(1, KVOBaseUnknown_var(Unk(m.*c.reference)));
    ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
    ASSERT_EQ(S_OK, services->DisplayInputPreview(m.iso.get()));
    EXPECT_EQ("0,255,0", ValueIn(Look(designated, c.geomType), "colour"));
    EXPECT_EQ(1, m.iso->GetSize());
    EXPECT_TRUE(m.iso->Locate(services->GetInputs()[c.own].get()));
    ASSERT_EQ(S_OK, services->ResetInputPreview(m.iso.get()));
    EXPECT_EQ(before, Look(designated, c.geomType));
    EXPECT_EQ(0, m.iso->GetSize());
  }
}

// In a scan, a feature that modifies its main input shows in the interactive set those of its inputs it
// absorbed that are hidden, whatever the scan shows.
TEST(KVOZukScanPreviewServicesObject, HiddenInputsTheFeatureAbsorbedAreShownInTheInteractiveSetDuringAScan) {
  struct Case {
    const char* name;
    bool mainInput, hidden, absorbed;
    int code;
  } cases[] = {
      {"its hidden main input", true, true, true, 7},
      {"a hidden input it absorbed", false, true, true, 3},
      {"a shown input it absorbed", false, false, true, 0},
      {"a hidden input it only refers to", false, true, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs m;
    KVOSpecFeature* main = m.b.Point(m.set, "Main", 0, 0, 1);
    KVOSpecFeature* input = c.mainInput ? main : m.b.Point(m.set, "Other", 0, 0, 2);
    KVOSpecFeature* f = m.b.Add(m.set, "HYXGeom", "F");
    KVOMfModel::SetMainInput(f, main);
    if (!c.mainInput) {
      if (c.absorbed)
        f->AppendFeatureAttr("Inputs", input);
      else
        f->SetFeatureAttr("Support", input);
    }
    if (c.hidden) SetOwn(input, KVOVPShow, 0, 1);
    m.Show();
    KVOMfModelScannerStrategy strategy(Unk(m.b.Part()));
    KVOClassHandle<KVOZukScanVisu> scan(new KVOZukScanVisu(&strategy, KVOIPrtPart_var(Unk(m.b.Part()))));
    Services services = m.For(f);
    services->SetSpecificContextForScan(static_cast<KVOBaseUnknown*>(scan.get()), nullptr);
    ASSERT_EQ(S_OK, services->ComputeInputsToVisualize());
    const int at = services->GetInputs().Locate(KVOBaseUnknown_var(Unk(input)));
    ASSERT_NE(0, at);
    EXPECT_EQ(c.code, services->GetInputCodes()[at - 1]);
    services->ResetSpecificContextForScan();
  }
}
