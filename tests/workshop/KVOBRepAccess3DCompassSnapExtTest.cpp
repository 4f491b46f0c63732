// The 3D compass dropped on a face: a face of a solid, or what has no orientation, leaves it as it is;
// a face of a surface turns it over, every component's sign flipped, or fails when the axis refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KVOBRepDecode.h"
#include "KVOI3DCompassSnap.h"
#include "KVOMathAxis.h"
#include "KVOMfUpdateEngine.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

namespace {
std::string Cell(KVOSpecFeature* f, const char* kind, int n) {
  return std::string(kind) + ":(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
}

// Each component, its sign bit included, so that -0.0 is told from 0.0.
std::string Spelled(const KVOMathPoint& p) {
  auto one = [](double v) {
    return (std::signbit(v) ? "-" : "+") + std::to_string(std::fabs(v)).substr(0, 3);
  };
  return one(p.x) + " " + one(p.y) + " " + one(p.z);
}

std::string Spelled(const KVOMathAxis& axis) {
  KVOMathPoint u, v, w;
  axis.GetDirections(u, v, w);
  return Spelled(u) + " | " + Spelled(v) + " | " + Spelled(w);
}
}  // namespace

TEST(KVOBRepAccess3DCompassSnapExt, AFaceThatCannotTellItsSideTurnsTheCompassOver) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* plane = b.Plane(b.Set("Geometry", false), "Plane.1", 0.0);
  KVOMfUpdateEngine::Update(b.Part());
  KVOIBRepAccess_var solidFace = KVOBRepAccessOf(pad, Cell(pad, "Face", 1).c_str(), 2);
  KVOIBRepAccess_var surfaceFace = KVOBRepAccessOf(plane, Cell(plane, "Face", 1).c_str(), 2);
  KVOBaseUnknown_var plain(new KVOObject("NoOrientation"));
  KVOI3DCompassSnap_var snap(surfaceFace.get());
  ASSERT_TRUE(snap) << "a face answers the compass";

  const char* const upright = "+1.0 +0.0 +0.0 | +0.0 +1.0 +0.0 | +0.0 +0.0 +1.0";
  const KVOMathAxis flat({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0});  // its directions span no space
  struct Case {
    const char* what;
    KVOBaseUnknown* object;
    KVOMathAxis axis;
    HRESULT result;
    std::string after;
  };
  const Case cases[] = {
      {"no orientation", plain.get(), KVOMathAxis(), S_OK, upright},
      {"no object", nullptr, KVOMathAxis(), S_OK, upright},
      {"a face of a solid", solidFace.get(), KVOMathAxis(), S_OK, upright},
      {"a face of a surface", surfaceFace.get(), KVOMathAxis(), S_OK,
       "+1.0 +0.0 +0.0 | -0.0 -1.0 -0.0 | -0.0 -0.0 -1.0"},
      {"directions refused", surfaceFace.get(), flat, E_FAIL, Spelled(flat)},
  };
  for (const Case& c : cases) {
    KVOMathAxis axis = c.axis;
    EXPECT_EQ(c.result, snap->Snap(c.object, nullptr, &axis)) << c.what;
    EXPECT_EQ(c.after, Spelled(axis)) << c.what;
  }
  EXPECT_EQ(S_OK, snap->Snap(surfaceFace.get(), nullptr, nullptr)) << "no axis";
}
