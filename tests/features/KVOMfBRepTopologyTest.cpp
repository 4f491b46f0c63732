// Where the faces of a result meet, which side of a face holds material, edge features, and what the
// modeler's B-Rep dump writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOEnv.h"
#include "KVOGofBrepDump.h"
#include "KVOIMfBRep.h"
#include "KVOIMfRedge.h"
#include "KVOIOrientation.h"
#include "KVOMfTopoServices.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOTrace.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
std::string Name(KVOSpecFeature* f, const char* kind, int n) {
  return std::string(kind) + ":(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
}
KVOCell_var CellOf(KVOSpecFeature* f, const char* kind, int n) {
  KVOBody_var body(f->GetResult());
  return body ? KVOCell_var(body->FindCell(Name(f, kind, n).c_str())) : KVOCell_var();
}

// A pad updated: its box has faces 1 to 6 at x low, x high, y low, y high, z low, z high.
struct Pad {
  Pad() {
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    plane = b.Plane(b.Set("Geometry", false), "Plane.1", 0.0);
    KVOMfUpdateEngine::Update(b.Part());
  }
  KVOPartBuilder b;
  KVOSpecFeature* pad;
  KVOSpecFeature* plane;
};
}  // namespace

TEST(KVOMfBRepTopology, TwoFacesMeetAtTheOneEdgeTheyBothBound) {
  Pad p;
  struct Case {
    int first, second, edge;  // 0: they do not meet
  };
  const Case cases[] = {
      {3, 5, 1}, {4, 6, 4}, {5, 1, 5}, {2, 3, 10}, {6, 2, 8}, {1, 2, 0},  // opposite faces
      {4, 4, 0},                                                          // a face with itself
  };
  for (const Case& c : cases) {
    KVOCell_var a = CellOf(p.pad, "Face", c.first), b = CellOf(p.pad, "Face", c.second);
    ASSERT_TRUE(a && b);
    KVOCell_var edge = KVOMfTopoServices::GetCommonEdge(a.get(), b.get());
    const std::string expected = c.edge ? Name(p.pad, "Edge", c.edge) : "none";
    EXPECT_EQ(expected, edge ? edge->GetCellName() : "none") << c.first << " and " << c.second;
  }
}

TEST(KVOMfBRepTopology, OnlyFacesMeetAndOnlyInTheBodyLookedIn) {
  Pad p;
  KVOCell_var bottom = CellOf(p.pad, "Face", 5), side = CellOf(p.pad, "Face", 1);
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(bottom.get(), CellOf(p.pad, "Edge", 1).get()));
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(nullptr, side.get()));
  // The plane's face does not reach the pad's edges, and the plane's body has no edge.
  EXPECT_FALSE(KVOMfTopoServices::GetCommonEdge(bottom.get(), side.get(), p.plane->GetResult()));
  EXPECT_TRUE(KVOMfTopoServices::GetCommonEdge(bottom.get(), side.get(), p.pad->GetResult()));
}

TEST(KVOMfBRepTopology, AFaceOfASolidTellsTheVolumeItBoundsAFaceOfASurfaceCannot) {
  Pad p;
  KVOIOrientation_var solid(KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 1).c_str(), 2).get());
  ASSERT_TRUE(!!solid);
  KVOBaseUnknown_var volume;
  EXPECT_EQ(S_OK, solid->GetOrientation(volume));
  EXPECT_EQ(p.pad->GetResult(), volume.get());

  KVOIOrientation_var surface(KVOBRepAccessOf(p.plane, Name(p.plane, "Face", 1).c_str(), 2).get());
  ASSERT_TRUE(!!surface);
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
  EXPECT_TRUE(KVOIMfRedge_var(U(edge)));
  EXPECT_FALSE(KVOIMfRedge_var(U(face)));
  KVOIMfBRep_var designating(U(edge));
  ASSERT_TRUE(!!designating);
  KVOListValKVOBaseUnknown_var cells;
  EXPECT_EQ(S_OK, designating->GetCellsInGeometry(U(p.pad), cells));
  ASSERT_EQ(1, cells.Size());
  EXPECT_EQ(CellOf(p.pad, "Edge", 2).get(), KVOCell_var(cells[1]).get());
}

TEST(KVOMfBRepTopology, TheDumpWritesALineForEachObjectWhileItsTraceIsOn) {
  Pad p;
  std::vector<std::string> lines;
  KVOTrace::Sink previous = KVOTrace::SetSink([&](const std::string& line) { lines.push_back(line); });
  KVOIBRepAccess_var face = KVOBRepAccessOf(p.pad, Name(p.pad, "Face", 3).c_str(), 2);
  KVOGofBrepDump::DumpOBJ("hBRepAccess ", face.get());
  EXPECT_TRUE(lines.empty());
  KVOSetEnvOverride("KVO_TRACE", "GofBrepDump");
  KVOGofBrepDump::DumpOBJ("hBRepAccess ", face.get());
  KVOGofBrepDump::DumpOBJ("hBRepAccess2 ", nullptr);
  KVOGofBrepDump::DumpOBJ("feature ", U(p.pad));
  KVORemoveEnvOverride("KVO_TRACE");
  KVOTrace::SetSink(previous);
  const std::vector<std::string> expected = {
      "GofBrepDump: hBRepAccess Pad.1 " + Name(p.pad, "Face", 3) + "\n",
      "GofBrepDump: hBRepAccess2 null\n",
      "GofBrepDump: feature Pad\n",
  };
  EXPECT_EQ(expected, lines);
}
