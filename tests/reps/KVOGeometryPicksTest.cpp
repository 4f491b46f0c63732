// Picks on geometry and bodies decode into the features and B-Rep elements they show; highlights and rep
// paths of those elements reach the reps of their cells through the bodies that show them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCallOnExit.h"
#include "KVOCell.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOGeoSurface.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIGeometricalElement.h"
#include "KVOIHYXTool.h"
#include "KVOIMfViewResult.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOPickPath.h"
#include "KVORepPath.h"
#include "KVORepsTestObjects.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOViewer.h"

namespace {
// An element of a path by its alias, or its late type when it has none, or its class.
std::string NameOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return object ? object->GetMetaObject()->GetName() : "null";
  return f->GetAlias().IsEmpty() ? std::string(f->GetType()) : f->GetAlias().str();
}

// A path, top first, each element followed by its brothers in brackets.
std::string Spelled(const KVOPathElement& path) {
  KVOPathElement walk(path);
  std::string out;
  for (int i = 1; i <= walk.GetSize(); ++i) {
    KVOBaseUnknown* e = walk.GetElement(i);
    out += (out.empty() ? "" : "/") + NameOf(e);
    walk.FindElement(e);
    for (int b = 1; b <= walk.GetBrotherCount(); ++b) out += "[" + NameOf(walk.GetBrotherElement(b)) + "]";
  }
  return out;
}

// The objects the reps of a rep path show, root first.
std::string Shown(const KVORepPath& reps) {
  std::string out;
  for (int i = 0; i < reps.Size(); ++i)
    out += (i ? "/" : "") + NameOf(reps.GetRep(i)->GetIdentificator().GetId());
  return out;
}

// A body of a pad rounded by a fillet, whose faces turn about an axis, shown from the part in a viewer.
struct RoundPart {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
  KVOViewer viewer{"Main"};
  RoundPart() {
    KVOMfModel::SetMainInput(fillet, pad);
    b.SetCurrent(fillet);
    b.Part()->Update();
    viewer.SetRoot(Unk(b.Part()), IID_KVOI3DGeoVisu);
    viewer.GetRootRep();
  }
  std::string RoundFace() { return CellName(fillet, "Face", 1); }
  // The name a pick gives the rep of a cell of the feature's result as the body shows it.
  std::string CellName(KVOSpecFeature* maker, const char* kind, int n) {
    KVOIMfViewResult_var results(Unk(fillet));
    KVOBody_var body(results->GetResultObject(MfDefault3DView));
    const std::string name =
        std::string(kind) + ":(F" + std::to_string(maker->GetId()) + ";" + std::to_string(n) + ")";
    KVOCell_var cell(body->FindCell(name.c_str()));
    return cell ? std::string(kind) + "." + std::to_string(cell->GetBraskId()) : "none";
  }
  // Updates the part and shows it again, as after the features a test added.
  void Show() {
    b.Part()->Update();
    viewer.SetRoot(Unk(b.Part()), IID_KVOI3DGeoVisu);
    viewer.GetRootRep();
  }
  // A pad and a pocket after it in the body, shown; the pad.
  KVOSpecFeature* PadAndPocket(KVOSpecFeature* body) {
    KVOSpecFeature* pad = b.Pad(body, "Pad.2", b.Sketch(body, "Sketch.2"));
    b.Pocket(body, "Pocket.2", b.Sketch(body, "Sketch.3"));
    Show();
    return pad;
  }
  KVOGraphicPathElement Pick(const std::vector<std::string>& names, int context = 0) {
    KVOGraphicPathElement path;
    EXPECT_EQ(S_OK, viewer.PickByName(names, path, context));
    return path;
  }
};

// The features in their order, then the leaf when there is one.
void AddToPath(KVOPathElement& path, std::initializer_list<KVOSpecFeature*> features,
               KVOBaseUnknown* leaf = nullptr) {
  for (KVOSpecFeature* f : features) path.AddChildElement(Unk(f));
  if (leaf) path.AddChildElement(leaf);
}
}  // namespace

TEST(KVOMechGeomVisuPick, APickDecodesByItsContextAndWhatItMet) {
  RoundPart p;
  struct Case {
    const char* what;
    std::string leaf;
    int context;
    const char* decoded;
  };
  const Case cases[] = {
      // The feature, the face, and beside the face the axis it turns about.
      {"a round face", p.RoundFace(), 0, "Part1/PartBody/Fillet.1/KVORSurImpl[KVOAxisImpl]"},
      {"a round face, no B-Rep element", p.RoundFace(), 3, "Part1/PartBody/Fillet.1"},
      {"a planar face", p.CellName(p.pad, "Face", 1), 0, "Part1/PartBody/Fillet.1/KVORSurImpl"},
      {"an edge", p.CellName(p.pad, "Edge", 1), 0, "Part1/PartBody/Fillet.1/KVOREdgeImpl"},
      {"the body of the result", "KVOGeoBody", 0, "Part1/PartBody/Fillet.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.decoded, Spelled(p.Pick({"Part1", "PartBody", "Fillet.1", c.leaf}, c.context)));
  }
}

TEST(KVOMechGeomVisuPick, TheHighlightOfAPickedFaceGoesThroughTheMainSolidToTheFacesOwnLeaf) {
  RoundPart p;
  const std::string face = p.RoundFace();
  KVOGraphicPathElement path = p.Pick({"Part1", "PartBody", "Fillet.1", face});
  for (bool highlight : {true, false}) {
    KVORepPath reps;
    EXPECT_EQ(
        S_OK, highlight ? p.viewer.Highlight(path, reps) : [&] {
          KVOI3DGeoVisu_var visu(Unk(p.b.Part()));
          KVOPathElement walk(path);
          walk.InitToTopElement();
          return visu->BuildRepPath(walk, reps);
        }());
    EXPECT_EQ("Part1/PartBody/Fillet.1/KVOGeoBody/KVOGeoCell", Shown(reps));
    ASSERT_EQ(5, reps.Size());
    // The leaf the body's bag shows, not a rep of the cell's own.
    EXPECT_EQ(face, "Face." + std::to_string(reps.GetLowestRep()->GetBraskId()));
    EXPECT_EQ(1, reps.GetRep(3)->GetChildren()->Locate(reps.GetLowestRep()) > 0);
  }
}

TEST(KVOMechGeomVisuPick, APublicationAtTheLeafOfAPathIsLeftOut) {
  RoundPart p;
  KVOGraphicPathElement path = p.Pick({"Part1", "PartBody", "Fillet.1", p.RoundFace()});
  KVORepPath without;
  ASSERT_EQ(S_OK, p.viewer.Highlight(path, without));
  KVOSpecFeature* publication =
      p.b.Document()->GetSpecContainerImpl()->CreateFeature("PrdPublication", "Pub");
  path.AddChildElement(Unk(publication));
  KVORepPath with;
  EXPECT_EQ(S_OK, p.viewer.Highlight(path, with));
  EXPECT_EQ(Shown(without), Shown(with));
  EXPECT_EQ(without.GetLowestRep(), with.GetLowestRep());
}

TEST(KVOMechGeomVisuPick, FacesOfRevolutionBringTheirExtremityThenTheirAxis) {
  RoundPart p;
  KVOGeoContainer* geo = p.b.Document()->GetGeometricContainerImpl();
  auto* body = dynamic_cast<KVOGeoBody*>(p.fillet->GetResult()->GetImpl(0));
  ASSERT_NE(nullptr, body);
  struct Case {
    const char* surface;
    const char* brothers;
  };
  const Case cases[] = {{"Sphere", "[KVOExtremityImpl]"},
                        {"Cylinder", "[KVOAxisImpl]"},
                        {"Cone", "[KVOExtremityImpl][KVOAxisImpl]"},
                        {"Torus", "[KVOExtremityImpl][KVOAxisImpl]"},
                        {"Revolution", "[KVOExtremityImpl][KVOAxisImpl]"},
                        {"Plane", ""}};
  int n = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    const std::string name = "Face:(F" + std::to_string(p.fillet->GetId()) + ";" + std::to_string(++n) + ")";
    const int kind = KVOGeoSurface::KindOf(c.surface);
    geo->CreateCell(body, 2, name, c.surface, KVOMathBox(),
                    kind < 0 ? nullptr : geo->CreateSurface(kind, {5, 5, 5}, {0, 0, 1}, 2, 1));
    KVOListValKVOBaseUnknown_var faces =
        KVOBRepDecode(name.c_str(), KVOIGeometricalElement_var(Unk(p.fillet)).get());
    ASSERT_EQ(1, faces.Size());
    KVOPathElement path(faces[1].get());
    path.FindElement(faces[1].get());
    KVOMechGeomVisu::AddSurfaceElements(faces[1].get(), path);
    EXPECT_EQ(std::string("KVORSurImpl") + c.brothers, Spelled(path));
  }
}

TEST(KVOMechGeomVisuPick, ALawWithoutResultHasNoRepPath) {
  RoundPart p;
  KVOSpecFeature* set = p.b.Set("GS.1", false);
  KVOSpecFeature* law = p.b.Add(set, "HYXLaw", "Law.1");
  KVOI3DGeoVisu_var visu(Unk(law));
  ASSERT_TRUE(!!visu);
  KVOPathElement path(Unk(law));
  path.FindElement(Unk(law));
  KVORepPath reps;
  reps.AddRep(p.viewer.GetRootRep());
  EXPECT_EQ(E_FAIL, visu->BuildHighlightLook(path, reps));
  EXPECT_EQ(0, reps.Size());
}

// A file may name as the operand of an operation a hidden body that holds it: what shows the operation
// then leads back to the feature whose tool holds it. Each object is looked at once, so the walk ends
// and no rep comes twice.
TEST(KVOMechGeomVisuPick, TheCellPathsOfABodyEndWhereWhatShowsAnObjectLeadsBackToIt) {
  RoundPart p;
  KVOSpecFeature* tool = p.b.Add(p.pad, "MechanicalTool", "Body.3");
  KVOSpecFeature* add = p.b.Add(tool, "Add", "Add.1");
  ASSERT_EQ(S_OK, add->DeclareAttribute("OperatedBody", tk_component, 0, 1));
  ASSERT_EQ(S_OK, add->SetFeatureAttr("OperatedBody", p.b.MainBody(), 1));
  p.b.MainBody()->DeclareAttribute("VisuOnOff", tk_integer);
  p.b.MainBody()->SetIntegerAttr("VisuOnOff", 0);
  KVOPathElement path;
  AddToPath(path, {p.b.Part(), p.b.MainBody(), p.fillet, p.pad});
  path.FindElement(Unk(p.fillet));
  for (bool highlight : {true, false}) {
    SCOPED_TRACE(highlight ? "highlight" : "rep path");
    KVOI3DGeoVisu_var visu(Unk(p.fillet));
    KVORepPath reps;
    if (highlight)
      visu->BuildHighlightLook(path, reps);
    else
      visu->BuildRepPath(path, reps);
    for (int i = 0; i < reps.Size(); ++i)
      for (int j = i + 1; j < reps.Size(); ++j)
        EXPECT_NE(reps.GetRep(i), reps.GetRep(j)) << i << " and " << j;
  }
}

TEST(KVOMechToolVisuPath, AnElementOfASetNestedInABodyGoesThroughTheSetsRepOnce) {
  RoundPart p;
  KVOSpecFeature* set = p.b.Set("GS.1", false, p.b.MainBody());
  KVOSpecFeature* point = p.b.Point(set, "Point.1", 1, 2, 3);
  p.Show();
  KVOPathElement path;
  AddToPath(path, {p.b.Part(), p.b.MainBody(), set, point});
  KVORepPath reps;
  EXPECT_EQ(S_OK, p.viewer.Highlight(path, reps));
  EXPECT_EQ("Part1/PartBody/GS.1/Point.1", Shown(reps));
}

// In the unfolded view a support set has no body envelope, so no auxiliary bag: a set nested in an
// ordered body whose children cannot be listed adds nothing for it, and the path keeps the body's rep.
TEST(KVOMechToolVisuPath, ANestedSetWithoutAuxiliaryBagAddsNothingToTheOrderedBodysPath) {
  RoundPart p;
  KVOSpecFeature* body = p.b.Add(p.b.Part(), "HybridBody", "Body.2");
  KVOSpecFeature* support = p.b.Add(body, "HYXWSupportSet", "Support.1");
  KVOIUnfoldedGeoVisu_var visu(Unk(body));
  ASSERT_TRUE(!!visu);
  KVORep* own = visu->GiveRep();
  KVOPathElement path;
  AddToPath(path, {p.b.Part(), body, support});
  for (bool highlight : {true, false}) {
    SCOPED_TRACE(highlight ? "highlight" : "rep path");
    KVORepPath reps;
    EXPECT_EQ(S_OK, highlight ? visu->BuildHighlightLook(path, reps) : visu->BuildRepPath(path, reps));
    ASSERT_EQ(own ? 1 : 0, reps.Size());
    if (own) {
      EXPECT_EQ(own, reps.GetRep(0));
    }
  }
}

// The switch is read once per process: each state is tried in a process started with it.
TEST(KVOMechToolVisuPath, TheSwitchKeepsTheBooleanOperationOfAPickedBodyInItsPath) {
  const char* const name = "KVOWoxKeepBoolenInPath";
  const char* inherited = std::getenv(name);
  KVOCallOnExit restore([name, saved = std::string(inherited ? inherited : ""), was = inherited != nullptr] {
    if (was)
      setenv(name, saved.c_str(), 1);
    else
      unsetenv(name);
  });
  struct Case {
    const char* value;  // null: undefined
    const char* decoded;
  };
  const Case cases[] = {{nullptr, "Part1/PartBody/Body.2"}, {"1", "Part1/PartBody/Add.1/Body.2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "undefined");
    if (c.value)
      setenv(name, c.value, 1);
    else
      unsetenv(name);
    KVOExpectInFreshProcess([&c]() -> std::string {
      RoundPart p;
      KVOSpecFeature* body = p.b.Body("Body.2");
      p.b.Pad(body, "Pad.2", p.b.Sketch(body, "Sketch.2"));
      p.b.Boolean(p.b.MainBody(), "Add", "Add.1", body);
      p.b.SetCurrent(p.b.MainBody());
      p.Show();
      KVOGraphicPathElement path;
      if (FAILED(p.viewer.PickByName({"Part1", "PartBody", "Body.2"}, path))) return "no pick";
      const std::string decoded = Spelled(path);
      return decoded.rfind(c.decoded, 0) == 0 ? "" : decoded;
    });
  }
}

// A shape feature below the geometry's feature in a path is highlighted through the cells of the
// result that shows it, each rep once; a deactivated one is highlighted nowhere.
TEST(KVOMechGeomVisuPick, AShapeFeatureBelowGoesThroughTheCellsOfTheResultUnlessDeactivated) {
  struct Case {
    const char* what;
    bool active;
    HRESULT answer;
  };
  const Case cases[] = {{"active", true, S_OK}, {"deactivated", false, E_FAIL}};
  for (const Case& c : cases)
    for (bool highlight : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (highlight ? ", highlight" : ", rep path"));
      RoundPart p;
      if (!c.active) {
        ASSERT_EQ(S_OK, KVOMfModel::SetActivity(p.pad, false));
      }
      KVOPathElement path;
      AddToPath(path, {p.b.Part(), p.b.MainBody(), p.fillet, p.pad});
      path.FindElement(Unk(p.fillet));
      KVOI3DGeoVisu_var visu(Unk(p.fillet));
      KVORepPath reps;
      EXPECT_EQ(c.answer, highlight ? visu->BuildHighlightLook(path, reps) : visu->BuildRepPath(path, reps));
      if (!c.active) {
        EXPECT_EQ(0, reps.Size());
        continue;
      }
      KVOBody_var body(KVOIMfViewResult_var(Unk(p.fillet))->GetResultObject(MfDefault3DView));
      KVOListValKVOBaseUnknown_var cells;
      body->GetAllCells(cells, -1);
      ASSERT_LT(0, cells.Size());
      // The fillet's rep, the body's bag, then the leaf of each cell.
      ASSERT_EQ(2 + cells.Size(), reps.Size());
      EXPECT_EQ(visu->GetRep(), reps.GetRep(0));
      EXPECT_EQ(KVOIdentityOf(body.get()), KVOIdentityOf(reps.GetRep(1)->GetIdentificator().GetId()));
      for (int i = 2; i < reps.Size(); ++i) {
        EXPECT_TRUE(!!KVOCell_var(reps.GetRep(i)->GetIdentificator().GetId())) << i;
        for (int j = i + 1; j < reps.Size(); ++j)
          EXPECT_NE(reps.GetRep(i), reps.GetRep(j)) << i << " and " << j;
      }
    }
}

namespace {
// The B-Rep face of a feature's result that the feature made, by its number.
KVOBaseUnknown_var FaceOf(KVOSpecFeature* feature, int n) {
  KVOBody_var result(feature->GetResult());
  const std::string name = "Face:(F" + std::to_string(feature->GetId()) + ";" + std::to_string(n) + ")";
  KVOCell_var cell(result ? result->FindCell(name.c_str()) : NULL_var);
  if (!cell) return NULL_var;
  KVOIBRepAccess_var face = KVOBRepDecode(cell.get(), KVOIGeometricalElement_var(Unk(feature)).get());
  return KVOBaseUnknown_var(face.get());
}
}  // namespace

// A face of a body's first shape is highlighted through the body's main solid, its last shape; support
// sets, tool boxes and visualisation sets leave the path to the adapter, which walks down it as it is.
TEST(KVOMechToolVisuPath, SupportSetsToolBoxesAndVisuSetsLeaveThePathToTheAdapter) {
  struct Case {
    const char* type;
    const char* shown;
  };
  const Case cases[] = {{"MechanicalTool", "Part1/Body.2/Pocket.2/KVOGeoBody/KVOGeoCell"},
                        {"HYXWSupportSet", "Part1/Body.2/Pad.2/KVOGeoBody/KVOGeoCell"},
                        {"ToolBox", "Part1/Body.2/KVOGeoBody/KVOGeoCell"},
                        {"MechanicalVisuSet", "Part1/Body.2/KVOGeoBody/KVOGeoCell"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RoundPart p;
    KVOSpecFeature* body = p.b.Add(p.b.Part(), c.type, "Body.2");
    KVOSpecFeature* pad = p.PadAndPocket(body);
    KVOBaseUnknown_var face = FaceOf(pad, 1);
    ASSERT_TRUE(!!face);
    KVOPathElement path;
    AddToPath(path, {p.b.Part(), body, pad}, face.get());
    KVORepPath reps;
    EXPECT_EQ(S_OK, p.viewer.Highlight(path, reps));
    EXPECT_EQ(c.shown, Shown(reps));
  }
}

// A path the body cannot lead down leaves the rep path empty, with what it held before.
TEST(KVOMechToolVisuPath, APathTheBodyCannotLeadDownEmptiesTheRepPath) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  b.SetCurrent(pad);
  b.Part()->Update();
  KVOBaseUnknown_var face = FaceOf(pad, 1);
  ASSERT_TRUE(!!face);
  KVOPathElement alone(face.get());
  // Never shown, the body has no main solid yet.
  KVOPathElement unshown;
  AddToPath(unshown, {b.Part(), b.MainBody(), pad}, face.get());
  struct Case {
    const char* what;
    const KVOPathElement* path;
  };
  const Case cases[] = {{"a face with nothing above it", &alone},
                        {"a face of solid geometry without main solid", &unshown}};
  KVOI3DGeoVisu_var visu(Unk(b.MainBody()));
  ASSERT_TRUE(!!visu);
  for (const Case& c : cases)
    for (bool highlight : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (highlight ? ", highlight" : ", rep path"));
      KVOClassHandle<KVORep> before(new KVO3DBagRep);
      KVORepPath reps;
      reps.AddRep(before.get());
      EXPECT_EQ(E_FAIL,
                highlight ? visu->BuildHighlightLook(*c.path, reps) : visu->BuildRepPath(*c.path, reps));
      EXPECT_EQ(0, reps.Size());
    }
}

// A pick on a hybrid body below the ordered geometrical set of status 1 the path has reached gains the
// ordered sets and hybrid bodies between them, top down, before the adapter adds the body; anything else
// is the adapter's alone.
TEST(KVOMechToolVisuPath, AHybridBodyPickedBelowAnOrderedSetGainsTheSetsBetween) {
  struct Case {
    const char* what;
    bool orderedReference;
    int status;
    const char* type;
    const char* decoded;
  };
  const Case cases[] = {
      {"ordered sets and a hybrid body between, a plain set skipped", true, 1, "HybridBody",
       "Part1/Set.1/Set.3/Body.4/Body.5"},
      {"the reference is not ordered", false, 1, "HybridBody", "Part1/Set.1/Body.5"},
      {"the reference is of another status", true, 0, "HybridBody", "Part1/Set.1/Body.5"},
      {"not a hybrid body", true, 1, "MechanicalTool", "Part1/Set.1/Body.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVOPartBuilder b;
    KVOSpecFeature* reference = b.Set("Set.1", c.orderedReference);
    ASSERT_EQ(S_OK, KVOIHYXTool_var(Unk(reference))->SetSetStatus(c.status));
    KVOSpecFeature* plain = b.Set("Set.2", false, reference);
    KVOSpecFeature* ordered = b.Set("Set.3", true, plain);
    KVOSpecFeature* hybrid = b.Add(ordered, "HybridBody", "Body.4");
    KVOSpecFeature* body = b.Add(hybrid, c.type, "Body.5");
    KVOI3DGeoVisu_var visu(Unk(body));
    ASSERT_TRUE(!!visu);
    KVOPathElement path;
    AddToPath(path, {b.Part(), reference});
    EXPECT_EQ(S_OK, visu->DecodeGraphic(KVOPickPath(), path));
    EXPECT_EQ(c.decoded, Spelled(path));
  }
}

// A publication at the leaf of a path leaves the body's rep path as it is without it: through the main
// solid, not through the shape the path names.
TEST(KVOMechToolVisuPath, APublicationAtTheLeafIsLeftOutOfTheBodysPath) {
  RoundPart p;
  KVOSpecFeature* body = p.b.Body("Body.2");
  KVOSpecFeature* pad = p.PadAndPocket(body);
  KVOBaseUnknown_var face = FaceOf(pad, 1);
  ASSERT_TRUE(!!face);
  KVOPathElement path;
  AddToPath(path, {p.b.Part(), body, pad}, face.get());
  KVOI3DGeoVisu_var visu(Unk(body));
  KVORepPath without;
  ASSERT_EQ(S_OK, visu->BuildHighlightLook(path, without));
  path.AddChildElement(Unk(p.b.Document()->GetSpecContainerImpl()->CreateFeature("PrdPublication", "Pub")));
  for (bool highlight : {true, false}) {
    SCOPED_TRACE(highlight ? "highlight" : "rep path");
    KVORepPath with;
    EXPECT_EQ(S_OK, highlight ? visu->BuildHighlightLook(path, with) : visu->BuildRepPath(path, with));
    EXPECT_EQ("Body.2/Pocket.2/KVOGeoBody/KVOGeoCell", Shown(with));
    EXPECT_EQ(without.GetLowestRep(), with.GetLowestRep());
  }
}

// The body a bend operates stands beside it in the display, and its children go into the bend's cell
// paths: a datum no feature absorbs shows through a rep of its own, so it gives no cell of the result and
// neither does the bend; absorbed, the datum gives none either and the bend's cells in the result come.
TEST(KVOMechGeomVisuPick, ADatumBesideAShapeShowsThroughItsOwnRepUnlessAbsorbed) {
  for (bool absorbed : {false, true}) {
    SCOPED_TRACE(absorbed ? "absorbed" : "not absorbed");
    RoundPart p;
    KVOSpecFeature* bend = p.b.Add(p.b.MainBody(), "KVOVyl_Bend", "Bend.1");
    KVOSpecFeature* operated = p.b.Add(p.b.Part(), "HybridBody", "Body.3");
    KVOSpecFeature* datum = p.b.Point(operated, "Point.1", 1, 2, 3);
    if (absorbed) {
      ASSERT_EQ(S_OK, KVOMfModel::SetMainInput(p.b.Point(operated, "Point.2", 1, 2, 4), datum));
    }
    ASSERT_EQ(S_OK, KVOMfModel::SetOperatedBody(bend, operated));
    p.b.Part()->Update();
    KVOPathElement path;
    AddToPath(path, {p.b.Part(), p.b.MainBody(), p.fillet, bend});
    path.FindElement(Unk(p.fillet));
    KVOI3DGeoVisu_var visu(Unk(p.fillet));
    KVORepPath reps;
    EXPECT_EQ(S_OK, visu->BuildHighlightLook(path, reps));
    ASSERT_LT(0, reps.Size());
    EXPECT_EQ(visu->GetRep(), reps.GetRep(0));
    if (!absorbed) {
      EXPECT_EQ(1, reps.Size()) << Shown(reps);
    } else {
      EXPECT_LT(2, reps.Size()) << Shown(reps);
      EXPECT_TRUE(!!KVOCell_var(reps.GetLowestRep()->GetIdentificator().GetId()));
    }
  }
}
