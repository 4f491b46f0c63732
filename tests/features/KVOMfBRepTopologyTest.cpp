// Where the faces of a result meet, which side of a face holds material, B-Rep features and accesses
// with the kind and cells of what they designate, and what the modeler's B-Rep dump writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOFace.h"
#include "KVOGofBrepDump.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfBRep.h"
#include "KVOIMfRedge.h"
#include "KVOIOrientation.h"
#include "KVOMfTopoServices.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTrace.h"

namespace {
// Tests the topology of an updated box and the ways to designate its faces, edges and vertices.
// Cells are found by a name built from the feature's id and a number, and the same name serves for
// B-Rep features stored under the pad and for accesses made directly. The tests check that these
// ways agree on kind and cell, and follow a face from the pad to later results such as a pocket.
// The box must be updated before a cell is looked up, since cells come from the feature's result.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
// Builds a cell name from the kind, the feature's id and the cell's number: edge 2 of a feature
// with id 7 is "Edge:(F7;2)". Nothing checks that such a cell exists.
std::string Name(KVOSpecFeature* f, const char* kind, int n) {
  return std::string(kind) + ":(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
}
// Gives a null handle when the feature has no result body, so callers assert on the cell before
// using it.
KVOCell_var CellOf(KVOSpecFeature* f, const char* kind, int n) {
  KVOBody_var body(f->GetResult());
  return body ? KVOCell_var(body->FindCell(Name(f, kind, n).c_str())) : KVOCell_var();
}

// A pad updated: its box has faces 1 to 6 at x low, x high, y low, y high, z low, z high.
struct Pad {
  // The builder is ready here although it is declared further down, because members are
  // initialised before the constructor body runs. The update comes last so that both the pad and
  // the plane have a result.
  Pad() {
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    plane = b.Plane(b.Set("Geometry", false), "Plane.1", 0.0);
    KVOMfUpdateEngine::Update(b.Part());
  }
  // A B-Rep feature of the given late type under the pad, designating the named cell of its result.
  KVOSpecFeature* BRep(const char* lateType, const std::string& name) {
    KVOSpecFeature* f = b.Add(pad, lateType, "");
    f->SetFeatureAttr("Master", pad);
    f->SetStringAttr("Name", name);
    return f;
  }
  KVOPartBuilder b;
  KVOSpecFeature* pad;
  KVOSpecFeature* plane;
};

// Turns a kind into a word so that a failed comparison prints "face" or "edge" instead of a
// number.
std::string KindName(KVOBRepElementKind kind) {
  switch (kind) {
    case KVOBRepFace:
      return "face";
    case KVOBRepEdge:
      return "edge";
    case KVOBRepVertex:
      return "vertex";
    case KVOBRepNoElement:
      break;
  }
  return "none";
}
}  // namespace

TEST(KVOMfBRepTopology, TwoFacesMeetAtTheOneEdgeTheyBothBound) {
  Pad p;
  struct Case {
    int first, second, edge;  // 0: they do not meet
  };
  // The order of the two faces does not matter: 3 with 5 and 5 with 1 both find their edge. Faces
  // 1 and 2 are x low and x high, which never touch, so their expected edge is 0 and the text
  // compared is "none".
  const Case cases[] = {
      {3, 5, 1}, {4, 6, 4}, {5, 1, 5}, {2, 3, 10}, {6, 2, 8}, {1, 2, 0},  // opposite faces
      {4, 4, 0},                                                          // a face with itself
  };
  for (const Case& c : cases) {
    KVOCell_var a = CellOf(p.pad, "Face", c.first), b = CellOf(p.pad, "Face", c.second);
    ASSERT_TRUE(a && b);
    KVOCell_var edge = KVOMfTopoServices::GetCommonEdge(KVOFace_var(a).get(), KVOFace_var(b).get());
    const std::string expected = c.edge ? Name(p.pad, "Edge", c.edge) : "none";
    EXPECT_EQ(expected, edge ? edge->GetCellName() : "none") << c.first << " and " << c.second;
  }
}

TEST(KVOMfBRepTopology, OnlyFacesMeetAndOnlyInTheBodyLookedIn) {
  Pad p;
  KVOFace_var bottom(CellOf(p.pad, "Face", 5)), side(CellOf(p.pad, "Face", 1));
  // Edge 1 does not answer as a face, so its handle is null and the call gets a null second face.
  // The next line does the same with the first.
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(bottom.get(), KVOFace_var(CellOf(p.pad, "Edge", 1)).get()));
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(nullptr, side.get()));
  // The plane's face does not reach the pad's edges, and the plane's body has no edge.
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(bottom.get(), side.get(), p.plane->GetResult()));
  // The same two faces meet once the body looked in is the one that holds their edge.
  EXPECT_TRUE(KVOMfTopoServices::GetCommonEdge(bottom.get(), side.get(), p.pad->GetResult()));
}

TEST(KVOMfBRepTopology, AFaceOfASolidTellsTheVolumeItBoundsAFaceOfASurfaceCannot) {
  Pad p;
  // The last argument is the dimension of the designated cell: 2 for a face, 1 for an edge.
  KVOIOrientation_var solid(KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 1).c_str(), 2).get());
  ASSERT_TRUE(!!solid);
  KVOBaseUnknown_var volume;
  EXPECT_EQ(S_OK, solid->GetOrientation(volume));
  EXPECT_EQ(p.pad->GetResult(), volume.get());

  KVOIOrientation_var surface(KVOBRepAccessOf(p.plane, Name(p.plane, "Face", 1).c_str(), 2).get());
  ASSERT_TRUE(!!surface);
  // A failure must also clear the handle, which still holds the pad's body from the call above.
  EXPECT_EQ(E_FAIL, surface->GetOrientation(volume));
  EXPECT_FALSE(volume);
  EXPECT_FALSE(KVOIOrientation_var(KVOBRepAccessOf(p.pad, Name(p.pad, "Edge", 1).c_str(), 1).get()));
}

TEST(KVOMfBRepTopology, AnEdgeFeatureDesignatesItsEdgeAndAFaceFeatureIsNoEdgeFeature) {
  Pad p;
  KVOSpecFeature* edge = p.b.Add(p.pad, "FeatureREDGE", "");
  edge->SetFeatureAttr("Master", p.pad);
  edge->SetStringAttr("Name", Name(p.pad, "Edge", 2));
  KVOSpecFeature* face = p.b.Add(p.pad, "FeatureRSUR", "");
  face->SetFeatureAttr("Master", p.pad);
  face->SetStringAttr("Name", Name(p.pad, "Face", 2));
  // The type of the feature decides whether it answers as an edge feature. Both features have a
  // master and a name set in the same way.
  EXPECT_TRUE(KVOIMfRedge_var(U(edge)));
  EXPECT_FALSE(KVOIMfRedge_var(U(face)));
  KVOIMfBRep_var designating(U(edge));
  ASSERT_TRUE(!!designating);
  KVOListValKVOBaseUnknown_var cells;
  EXPECT_EQ(S_OK, designating->GetCellsInGeometry(U(p.pad), cells));
  ASSERT_EQ(1, cells.Size());
  // Comparing pointers shows that the feature gives the very cell of the pad's body, not a copy
  // with the same name.
  EXPECT_EQ(CellOf(p.pad, "Edge", 2).get(), KVOCell_var(cells[1]).get());
}

// A drop compares the kind a dragged input designates with the kind of the access it lands on, and a
// replace matches an input by its first cell or by its accesses: all three must agree with the cell.
TEST(KVOMfBRepTopology, ABRepFeatureTellsTheKindAndFirstCellOfWhatItDesignatesAsItsAccessesDo) {
  Pad p;
  struct Case {
    const char* lateType;
    const char* cellKind;
    int n;
    const char* kind;
  };
  // The late type, the kind in the cell's name and the expected word belong together in each row.
  // Changing one alone would make the feature and its accesses disagree.
  const Case cases[] = {
      {"FeatureRSUR", "Face", 4, "face"},
      {"FeatureREDGE", "Edge", 7, "edge"},
      {"FeatureRVERTEX", "Vertex", 3, "vertex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lateType);
    KVOIMfBRep_var brep(U(p.BRep(c.lateType, Name(p.pad, c.cellKind, c.n))));
    ASSERT_TRUE(!!brep);
    EXPECT_EQ(c.kind, KindName(brep->GetElementKind()));
    KVOCell_var cell = CellOf(p.pad, c.cellKind, c.n);
    ASSERT_TRUE(!!cell);
    // Both sides are compared as KVOBaseUnknown pointers, since the feature returns its first cell
    // through that base.
    EXPECT_EQ(static_cast<KVOBaseUnknown*>(cell.get()), brep->GetFirstCell().get());
    KVOListValKVOBaseUnknown_var accesses;
    ASSERT_EQ(S_OK, brep->ListDesignatedObjects(accesses, U(p.pad)));
    ASSERT_EQ(1, accesses.Size());
    KVOIBRepAccess_var access(accesses[1]);
    ASSERT_TRUE(!!access);
    EXPECT_EQ(c.kind, KindName(access->GetElementKind()));
    EXPECT_EQ(cell.get(), KVOCell_var(access->GetCell()).get());
  }
}

TEST(KVOMfBRepTopology, TheKindOfWhatIsDesignatedIsKnownWhenTheCellIsNot) {
  Pad p;
  // The box has six faces, so number 99 names none. The kind must then come from the type of the
  // feature or access, as there is no cell to ask.
  const std::string gone = "Face:(F" + std::to_string(p.pad->GetId()) + ";99)";
  KVOIMfBRep_var face(U(p.BRep("FeatureRSUR", gone)));
  ASSERT_TRUE(!!face);
  EXPECT_EQ("face", KindName(face->GetElementKind()));
  EXPECT_FALSE(face->GetFirstCell());
  EXPECT_EQ("face", KindName(KVOBRepAccessOf(p.pad, gone.c_str(), 2)->GetElementKind()));
  // An axis is a line and its extremity a point, though both are found by a face.
  const std::string side = Name(p.pad, "Face", 1);
  // The name is that of a face, yet the answer is "edge": for these access types the type decides,
  // not the name.
  EXPECT_EQ("edge", KindName(KVOBRepAccessOfType(p.pad, side.c_str(), "KVOAxisImpl")->GetElementKind()));
  EXPECT_EQ("vertex",
            KindName(KVOBRepAccessOfType(p.pad, side.c_str(), "KVOExtremityImpl")->GetElementKind()));
  // An axis feature under the pad designates a line of its own, no cell of the pad.
  KVOIMfBRep_var axis(U(p.b.Add(p.pad, "FeatureAXIS", "Axis")));
  ASSERT_TRUE(!!axis);
  EXPECT_EQ("edge", KindName(axis->GetElementKind()));
  EXPECT_FALSE(axis->GetFirstCell());
}

TEST(KVOMfBRepTopology, AccessesAreTheSameElementInMode5WhicheverResultShowsTheCell) {
  Pad p;
  KVOSpecFeature* pocket = p.b.Pocket(p.b.MainBody(), "Pocket.1", p.b.Sketch(p.b.MainBody(), "Sketch.2"));
  KVOMfUpdateEngine::Update(p.b.Part());
  auto onPad = [&](const char* kind, int n, int dimension) {
    return KVOBRepAccessOf(p.pad, Name(p.pad, kind, n).c_str(), dimension);
  };
  KVOIBRepAccess_var face = onPad("Face", 2, 2);
  // Decoding checks that the pocket's result still shows the pad's face.
  KVOIBRepAccess_var sameFaceOnPocket =
      KVOBRepDecode(CellOf(p.pad, "Face", 2).get(), KVOIGeometricalElement_var(U(pocket)).get());
  ASSERT_TRUE(face && sameFaceOnPocket);
  // The two accesses are different objects, so the comparisons below cannot pass by pointer alone.
  ASSERT_NE(face.get(), sameFaceOnPocket.get());
  struct Case {
    const char* what;
    KVOIBRepAccess_var other;
    int mode5, mode0;
  };
  // Mode 5 asks whether the same cell is designated in the same way, whichever result shows it.
  // Mode 0 also tells the pad's access from the pocket's. The axis of face 2 shares that face's
  // name but is another element in both modes, and a null access equals nothing.
  const Case cases[] = {
      {"itself", face, 1, 1},
      {"the same face through the pocket", sameFaceOnPocket, 1, 0},
      {"another face", onPad("Face", 3, 2), 0, 0},
      {"the axis of that face", KVOBRepAccessOfType(p.pad, Name(p.pad, "Face", 2).c_str(), "KVOAxisImpl"), 0,
       0},
      {"an edge", onPad("Edge", 2, 1), 0, 0},
      {"nothing", KVOIBRepAccess_var(), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mode5, face->IsSameElement(c.other.get(), 5)) << c.what;
    EXPECT_EQ(c.mode0, face->IsSameElement(c.other.get(), 0)) << c.what;
  }
}

TEST(KVOMfBRepTopology, TheDumpWritesALineForEachObjectWhileItsTraceIsOn) {
  Pad p;
  std::vector<std::string> lines;
  // SetSink hands back the sink it replaces, which is put back below. The lambda writes into lines
  // by reference, so it must not stay installed after this test ends.
  KVOTrace::Sink previous = KVOTrace::SetSink([&](const std::string& line) { lines.push_back(line); });
  KVOIBRepAccess_var face = KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 3).c_str(), 2);
  KVOGofBrepDump::DumpOBJ("hBRepAccess ", face.get());
  // With the trace off the dump writes nothing, so the three lines expected below all come from
  // the calls after the override.
  EXPECT_TRUE(lines.empty());
  KVOSetEnvOverride("KVO_TRACE", "GofBrepDump");
  KVOGofBrepDump::DumpOBJ("hBRepAccess ", face.get());
  KVOGofBrepDump::DumpOBJ("hBRepAccess2 ", nullptr);
  KVOGofBrepDump::DumpOBJ("feature ", U(p.pad));
  // The override is removed before the checks, so that later tests in the same run do not trace as
  // well.
  KVORemoveEnvOverride("KVO_TRACE");
  KVOTrace::SetSink(previous);
  // An access is written with its feature's alias and the cell name, a null object as "null", and
  // a feature as "Pad" rather than by its alias Pad.1.
  const std::vector<std::string> expected = {
      "GofBrepDump: hBRepAccess Pad.1 " + Name(p.pad, "Face", 3) + "\n",
      "GofBrepDump: hBRepAccess2 null\n",
      "GofBrepDump: feature Pad\n",
  };
  EXPECT_EQ(expected, lines);
}

TEST(KVOMfBRepTopology, OnlyFacesAnswerAsFaces) {
  Pad p;
  struct Case {
    const char* kind;
    int n;
    bool face;
  };
  const Case cases[] = {{"Face", 1, true}, {"Face", 6, true}, {"Edge", 3, false}, {"Vertex", 2, false}};
  for (const Case& c : cases) {
    KVOCell_var cell = CellOf(p.pad, c.kind, c.n);
    ASSERT_TRUE(!!cell) << c.kind << c.n;
    EXPECT_EQ(c.face, !!KVOFace_var(cell)) << c.kind << c.n;
  }
}

// A node is named from the cells it bounds: an edge from its two faces, a vertex from its three edges.
TEST(KVOMfBRepTopology, ANodesParentsAreTheNodesOfTheCellsItBoundsEachWithItsCell) {
  Pad p;
  struct Case {
    const char* kind;
    int n;
    const char* parentKind;
    std::vector<int> parents;
  };
  // Edge 1 lies between faces 3 and 5, the pair for which GetCommonEdge gives edge 1. A face is
  // where the naming starts, so it has no parents.
  const Case cases[] = {
      {"Edge", 1, "Face", {3, 5}},
      {"Edge", 12, "Face", {2, 4}},
      {"Vertex", 1, "Edge", {1, 6, 10}},
      {"Face", 2, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + std::to_string(c.n));
    KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(CellOf(p.pad, c.kind, c.n).get());
    ASSERT_TRUE(node);
    ASSERT_EQ(1, node->GetNbAssociatedObjects());
    EXPECT_EQ(KVOBaseUnknown_var(CellOf(p.pad, c.kind, c.n)).get(), node->GetAssociatedObject(1));
    // Objects and parents are counted from 1, and a number outside the range gives null rather
    // than an error.
    EXPECT_EQ(nullptr, node->GetAssociatedObject(2));
    ASSERT_EQ(static_cast<int>(c.parents.size()), node->GetNbParents());
    for (int i = 1; i <= node->GetNbParents(); ++i) {
      KVOBrpObject* parent = node->GetParent(i);
      ASSERT_TRUE(parent);
      EXPECT_TRUE(parent->GetCreatingScope());
      // The parents count from 1 and the expected vector from 0, hence the shift: for edge 12,
      // parent 1 is compared with entry 0, which is face 2.
      EXPECT_EQ(Name(p.pad, c.parentKind, c.parents[i - 1]), parent->GetCellName());
    }
    EXPECT_EQ(nullptr, node->GetParent(0));
    EXPECT_EQ(nullptr, node->GetParent(node->GetNbParents() + 1));
  }
}

TEST(KVOMfBRepTopology, TheFacesAnEdgeWasNamedFromMeetAtThatEdge) {
  Pad p;
  KVOClassHandle<KVOBrpObject> edge = KVOBrpObject::OfCell(CellOf(p.pad, "Edge", 7).get());
  ASSERT_TRUE(edge && edge->GetNbParents() == 2);
  // Goes back the other way: the two parents' cells are taken as faces, and the edge they share
  // must be the one the node was made from.
  KVOFace_var first(edge->GetParent(1)->GetAssociatedObject(1)),
      second(edge->GetParent(2)->GetAssociatedObject(1));
  KVOCell_var common = KVOMfTopoServices::GetCommonEdge(first.get(), second.get());
  ASSERT_TRUE(!!common);
  EXPECT_EQ(Name(p.pad, "Edge", 7), common->GetCellName());
}

TEST(KVOMfBRepTopology, AnAccessHasEquivalentsOnEachResultThatShowsItsCell) {
  Pad p;
  KVOSpecFeature* pocket = p.b.Pocket(p.b.MainBody(), "Pocket.1", p.b.Sketch(p.b.MainBody(), "Sketch.2"));
  KVOMfUpdateEngine::Update(p.b.Part());
  KVOIBRepAccess_var face = KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 2).c_str(), 2);
  KVOIBRepAccess_var axis = KVOBRepAccessOfType(p.pad, Name(p.pad, "Face", 2).c_str(), "KVOAxisImpl");
  struct Case {
    const char* what;
    // A plain pointer that holds no reference. The handles face and axis above keep the accesses
    // alive while the cases run.
    KVOIBRepAccess* access;
    KVOSpecFeature* on;
    HRESULT hr;
    KVOSpecFeature* designated;  // of the one equivalent; null for none
  };
  // With no feature given, the equivalent is looked for on the access's own feature. The plane's
  // result does not show the pad's face, so that case fails and the list stays empty.
  const Case cases[] = {
      {"on its own feature", face.get(), nullptr, S_OK, p.pad},
      {"on the pocket built on it", face.get(), pocket, S_OK, pocket},
      {"on a plane that does not show it", face.get(), p.plane, E_FAIL, nullptr},
      {"an axis stays an axis", axis.get(), pocket, S_OK, pocket},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVOListPtrKVOIBRepAccess equivalents;
    ASSERT_EQ(c.hr, c.access->GetEquivalents(c.on, 5, equivalents));
    ASSERT_EQ(c.designated ? 1 : 0, equivalents.Size());
    if (!c.designated) continue;
    KVOIBRepAccess* equivalent = equivalents[1];
    EXPECT_EQ(U(c.designated), static_cast<KVOBaseUnknown*>(equivalent->GetFeature().get()));
    EXPECT_EQ(1, c.access->IsSameElement(equivalent, 5));
    EXPECT_EQ(c.access->GetElementKind(), equivalent->GetElementKind());
    // Comparing the types catches an axis that comes back as its face: both carry the same cell
    // name.
    EXPECT_EQ(KVOSpecFeature::From(c.access)->GetType(),
              std::string(KVOSpecFeature::From(equivalent)->GetType()));
    // The list holds plain pointers and frees nothing, so the caller releases each equivalent it
    // was given.
    equivalent->Release();  // the reference the list was given
  }
}

TEST(KVOMfBRepTopology, AnAccessWhoseFeatureIsGoneHasNoEquivalentsOfItsOwn) {
  Pad p;
  KVOSpecContainer* breps = p.b.Document()->GetBRepContainerImpl();
  KVOSpecFeature* orphan = breps->CreateFeature("KVORSurImpl", "");
  breps->AddRoot(orphan);
  // This access has a name and the id of a master that does not exist, but no link to a feature.
  // Asked without a feature, it has nothing to look in and raises an error instead of returning a
  // code, so the flag records that the handler ran.
  orphan->SetIntegerAttr("MasterId", 99999);
  orphan->SetStringAttr("Name", Name(p.pad, "Face", 1));
  KVOIBRepAccess_var access(U(orphan));
  ASSERT_TRUE(!!access);
  KVOListPtrKVOIBRepAccess equivalents;
  bool raised = false;
  KVOTry {
    access->GetEquivalents(nullptr, 5, equivalents);
  }
  KVOCatch(KVOError, e) {
    raised = true;
    e->Flush();
  }
  KVOEndTry;
  EXPECT_TRUE(raised);
  // Given a feature, the name alone finds the cell.
  ASSERT_EQ(S_OK, access->GetEquivalents(p.pad, 5, equivalents));
  ASSERT_EQ(1, equivalents.Size());
  equivalents[1]->Release();
}

TEST(KVOMfBRepTopology, AFunctionalBodyGivesTheCellsOfItsFeaturesACounterpartOnWhatItShows) {
  Pad p;
  struct Case {
    const char* bodyType;
    bool counterpart;
  };
  // The same pad and pocket are built in each kind of body, so the type of the body alone makes
  // the difference.
  const Case cases[] = {
      {"FunctionalSolid", true},
      {"MainFunctionalSetSolid", true},
      {"MechanicalTool", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bodyType);
    KVOSpecFeature* body = p.b.Add(p.b.Part(), c.bodyType, c.bodyType);
    KVOSpecFeature* pad = p.b.Pad(body, "Pad.2", p.b.Sketch(body, "Sketch.3"));
    KVOSpecFeature* pocket = p.b.Pocket(body, "Pocket.2", p.b.Sketch(body, "Sketch.4"));
    KVOMfUpdateEngine::Update(p.b.Part());
    KVOIBRepAccess_var face = KVOBRepAccessOf(pad, Name(pad, "Face", 3).c_str(), 2);
    ASSERT_TRUE(!!face);
    KVOIBRepAccess_var counterpart = face->GetFunctionalCounterpart();
    ASSERT_EQ(c.counterpart, !!counterpart);
    if (!counterpart) continue;
    // The counterpart lies on the pocket, the last feature of the body, although the face was made
    // by the pad. The two still count as the same element in mode 5.
    EXPECT_EQ(U(pocket), static_cast<KVOBaseUnknown*>(counterpart->GetFeature().get()));
    EXPECT_EQ(1, face->IsSameElement(counterpart.get(), 5));
    // A cell no longer shown has none.
    const std::string gone = "Face:(F" + std::to_string(pad->GetId()) + ";99)";
    EXPECT_FALSE(KVOBRepAccessOf(pad, gone.c_str(), 2)->GetFunctionalCounterpart());
  }
  // The first pad lies in the main body, which is not one of the functional types above, so its
  // faces have no counterpart.
  KVOIBRepAccess_var inPartBody = KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 1).c_str(), 2);
  EXPECT_FALSE(inPartBody->GetFunctionalCounterpart());
}
