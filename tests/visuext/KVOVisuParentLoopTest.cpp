/*
 * Tests that upward walks over visualisation parents stop when those parents form a loop. Each
 * case names a walk (visibility, path or representative), runs it on its own LoopModel and
 * compares the answer as text. The helpers turn result codes, paths and outputs into strings so
 * that one table can hold all the cases. A walk without a stop would hang the test rather than
 * fail a comparison.
 */
#include <functional>
#include <string>

#include "KVOIMechanicalVisu.h"
#include "KVOIPathAccess.h"
#include "KVOIVisuRepresentative.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOVisuTestModel.h"

namespace {
// Two results, each standing for a point that lies under the other, as a damaged document can hold
// them: the visualisation parents then run Point.1, Point.2, Point.1, ... and never reach the part.
struct LoopModel {
  KVOPartBuilder b;
  KVOSpecFeature *point1, *point2, *under, *solid;
  LoopModel() {
    KVOSpecFeature* result1 = b.Add(b.Set("GS.1", false), "Solid", "Solid.1");
    point1 = b.Add(result1, "GSMPoint", "Point.1");
    KVOSpecFeature* result2 = b.Add(point1, "Solid", "Solid.2");
    point2 = b.Add(result2, "GSMPoint", "Point.2");
    // Closes the loop, which needs both points to exist: Point.1 lies under Solid.1, which stands
    // for Point.2, and Point.2 lies under Solid.2, which stands for Point.1.
    result1->SetFeatureAttr("ResultOf", point2);
    result2->SetFeatureAttr("ResultOf", point1);
    under = b.Add(point1, "GSMPoint", "Point.Under");
    solid = b.Add(point1, "GSMSolid", "Solid.Under");
  }
};

std::string Code(HRESULT hr) {
  switch (hr) {
    case S_OK:
      return "S_OK";
    case S_FALSE:
      return "S_FALSE";
    case E_FAIL:
      return "E_FAIL";
  }
  return "other";
}

std::string Visibility(KVOSpecFeature* f) {
  KVOIMechanicalVisu_var visu(Unk(f));
  return visu ? Code(visu->Is3DVisible()) : "(no visu)";
}

std::string Path(KVOSpecFeature* f) {
  KVOIPathAccess_var access(Unk(f));
  if (!access) return "(no path access)";
  KVOClassHandle<KVOPathElement> path;
  path.Attach(access->GetPath());  // handed over with one reference
  if (!path) return "(null)";
  std::string names;
  // Elements count from 1 and run from the part down to the feature.
  for (int i = 1; i <= path->GetSize(); ++i) {
    if (i > 1) names += '/';
    names += AliasOf(path->GetElement(i));
  }
  return names;
}

// The answer and whether both outputs were left null.
std::string Representative(KVOSpecFeature* f) {
  KVOIVisuRepresentative_var visu(Unk(f));
  if (!visu) return "(no representative)";
  KVOBaseUnknown *representative = Unk(f), *body = Unk(f);  // both must be overwritten
  HRESULT hr = visu->GetRepresentative(&representative, &body, KVOUnicodeString(MfDefault3DView));
  // Both outputs start non-null, so one the call left untouched would be reported as given.
  const bool nulls = !representative && !body;
  KVOBaseUnknown_var held, heldBody;
  held.Attach(representative);  // handed over with one reference
  heldBody.Attach(body);
  return Code(hr) + (nulls ? ", nothing given" : ", something given");
}
}  // namespace

TEST(KVOVisuParentLoop, WalksUpALoopOfVisualisationParentsEndWithABoundedAnswer) {
  struct Case {
    const char* what;
    std::function<std::string(LoopModel&)> walk;
    std::string expected;
  };
  const Case cases[] = {
      {"visibility of a point in the loop", [](LoopModel& m) { return Visibility(m.point1); }, "E_FAIL"},
      {"visibility of a point under the loop", [](LoopModel& m) { return Visibility(m.under); }, "E_FAIL"},
      {"path of a point under the loop, each parent once", [](LoopModel& m) { return Path(m.under); },
       "Part1/Point.2/Point.1/Point.Under"},
      {"representative of a solid under the loop", [](LoopModel& m) { return Representative(m.solid); },
       "E_FAIL, nothing given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoopModel m;
    EXPECT_EQ(c.expected, c.walk(m));
  }
}
