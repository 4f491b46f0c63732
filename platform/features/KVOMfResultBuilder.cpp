#include "KVOMfResultBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOGeoSurface.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOMfPlaneGeometry.h"
#include "KVOSpecFeature.h"

namespace {
constexpr int kMostSolids = 16;

std::string CellName(const char* kind, KVOSpecFeature* f, int n) {
  return std::string(kind) + ":(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
}

KVOGeoBody* BodyOf(KVOSpecFeature* f) {
  return f && f->GetResult() ? dynamic_cast<KVOGeoBody*>(f->GetResult()->GetImpl(0)) : nullptr;
}

// The result a feature stands on: its main input's, else the previous active shape feature's in its body.
KVOGeoBody* InputBody(KVOSpecFeature* f) {
  if (KVOGeoBody* b = BodyOf(f->GetFeatureAttr("MainInput"))) return b;
  return nullptr;
}

// The solid-th box of a feature (0 for the first), beside the previous ones along x, its cells numbered on
// from theirs.
void Box(KVOGeoContainer* geo, KVOGeoBody* body, KVOSpecFeature* f, double size, double length, double z0,
         int solid = 0) {
  const double x0 = 2 * size * solid;
  KVOMathPoint lo(x0, 0, z0), hi(x0 + size, size, z0 + length);
  for (int i = 1; i <= 6; ++i) {
    int axis = (i - 1) / 2;
    bool high = (i % 2) == 0;
    KVOMathPoint a = lo, b = hi;
    double* pa = axis == 0 ? &a.x : axis == 1 ? &a.y : &a.z;
    double* pb = axis == 0 ? &b.x : axis == 1 ? &b.y : &b.z;
    *pa = *pb = high ? (axis == 0   ? hi.x
                        : axis == 1 ? hi.y
                                    : hi.z)
                     : (axis == 0   ? lo.x
                        : axis == 1 ? lo.y
                                    : lo.z);
    KVOMathPoint u(axis == 0 ? 0 : 1, axis == 0 ? 1 : 0, 0), v(0, axis == 2 ? 1 : 0, axis == 2 ? 0 : 1);
    // A new support has no reference yet: the cell takes the first.
    geo->CreateCell(body, 2, CellName("Face", f, 6 * solid + i), "Plane", KVOMathBox(a, b),
                    geo->CreatePlane(KVOMathPlane(a, u, v), size));
  }
  // The twelve edges, four along each axis, each where two faces meet.
  for (int i = 1; i <= 12; ++i) {
    const int axis = (i - 1) / 4, corner = (i - 1) % 4;
    KVOMathPoint a = lo, b = hi;
    double* ends[3][2] = {{&a.x, &b.x}, {&a.y, &b.y}, {&a.z, &b.z}};
    const double low[3] = {lo.x, lo.y, lo.z}, high[3] = {hi.x, hi.y, hi.z};
    for (int other = 0, bit = 0; other < 3; ++other) {
      if (other == axis) continue;
      *ends[other][0] = *ends[other][1] = (corner >> bit++) & 1 ? high[other] : low[other];
    }
    geo->CreateCell(body, 1, CellName("Edge", f, 12 * solid + i), "", KVOMathBox(a, b), nullptr);
  }
  for (int i = 1; i <= 8; ++i) {
    KVOMathPoint p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    geo->CreateCell(body, 0, CellName("Vertex", f, 8 * solid + i), "", KVOMathBox(p, p), nullptr);
  }
}

KVOBaseUnknown* Own(KVOGeoBody* body) {
  return static_cast<KVOBody*>(body);
}

// The result's first geometry; the others, when there are several, into further.
KVOBaseUnknown* BuildResult(KVOSpecFeature* f, KVOGeoContainer* geo,
                            std::vector<KVOBaseUnknown_var>& further) {
  if (KVOMfModel::IsContainerLike(f)) {
    // A part shows its main body; a body its last active shape feature; a set has no result of its own.
    if (f->IsSubTypeOf("MechanicalPart"_kind)) {
      KVOSpecFeature* main = f->GetFeatureAttr("MainBody");
      return main ? main->GetResult() : nullptr;
    }
    if (!KVOMfModel::IsBody(f)) return nullptr;
    const auto& children = f->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->IsSubTypeOf("MechanicalShapeFeature"_kind) || (*it)->IsSubTypeOf("BooleanOperation"_kind))
        if ((*it)->GetResult()) return (*it)->GetResult();
    return nullptr;
  }
  if (!f->IsActive()) {
    KVOGeoBody* input = InputBody(f);
    return input ? Own(input) : nullptr;
  }
  double size = f->GetDoubleAttr("Size", 10.0), length = f->GetDoubleAttr("Length", 20.0);
  if (KVOSpecFeature* profile = f->GetFeatureAttr("Profile")) size = profile->GetDoubleAttr("Size", size);
  KVOGeoBody* input = InputBody(f);
  if (f->IsSubTypeOf("Pad"_kind) || (f->IsSubTypeOf("MechanicalFormFeature"_kind) && !input)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    if (input) body->AddBase(input->GetTag());
    Box(geo, body, f, size, length, 0.0);
    // A profile of separate contours ("Solids", 1 by default) makes one solid each; the count comes from
    // the document, so a few at most.
    const int solids = std::clamp(f->GetIntegerAttr("Solids", 1), 1, kMostSolids);
    for (int solid = 1; solid < solids; ++solid) {
      KVOGeoBody* beside = geo->CreateBody(f->GetId());
      Box(geo, beside, f, size, length, 0.0, solid);
      further.emplace_back(Own(beside));
    }
    return Own(body);
  }
  if (f->IsSubTypeOf("MechanicalShapeFeature"_kind) || f->IsSubTypeOf("BooleanOperation"_kind)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    if (input) body->AddBase(input->GetTag());
    if (KVOGeoBody* operand = BodyOf(f->GetFeatureAttr("OperatedBody"))) body->AddBase(operand->GetTag());
    // The faces the feature adds (a pocket's floor and walls, a fillet's round).
    bool round = f->IsSubTypeOf("Hole"_kind) || f->IsSubTypeOf("Fillet"_kind) || f->IsSubTypeOf("Shaft"_kind);
    for (int i = 1; i <= 3; ++i) {
      KVOMathPoint lo(0, 0, -length), hi(size / 2, size / 2, 0);
      // A round face turns about the vertical axis through the middle of what it removes.
      KVOBaseUnknown* support =
          round ? geo->CreateSurface(KVOGeoSurface::Cylinder, KVOMathPoint(size / 4, size / 4, 0),
                                     KVOMathPoint(0, 0, 1), size / 4)
                : nullptr;
      geo->CreateCell(body, 2, CellName("Face", f, i), round ? "Cylinder" : "Plane", KVOMathBox(lo, hi),
                      support);
    }
    for (int i = 1; i <= 2; ++i)
      geo->CreateCell(body, 1, CellName("Edge", f, i), "",
                      KVOMathBox(KVOMathPoint(), KVOMathPoint(size, 0, 0)));
    return Own(body);
  }
  if (f->IsSubTypeOf("HYXGeom"_kind) && !f->GetFeatureListAttr("Inputs").empty()) {
    // A join: the cells of its inputs' results, surfaces, curves and points alike.
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    for (KVOSpecFeature* in : f->GetFeatureListAttr("Inputs"))
      if (KVOGeoBody* joined = BodyOf(in)) body->AddBase(joined->GetTag());
    return Own(body);
  }
  KVOMathPoint origin(f->GetDoubleAttr("X"), f->GetDoubleAttr("Y"), f->GetDoubleAttr("Z"));
  if (f->IsSubTypeOf("GSMPoint"_kind)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    const KVOBaseUnknown_var p(geo->CreatePoint(origin));
    geo->CreateCell(body, 0, CellName("Vertex", f, 1), "", KVOMathBox(origin, origin), p.get());
    return Own(body);
  }
  if (f->IsSubTypeOf("GSMLine"_kind) || f->IsSubTypeOf("GSMAxis"_kind) ||
      f->IsSubTypeOf("FeatureAXIS"_kind)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    KVOMathPoint d(f->GetDoubleAttr("DX", 1.0), f->GetDoubleAttr("DY"), f->GetDoubleAttr("DZ"));
    const KVOBaseUnknown_var line(geo->CreateLine(origin, d, length));
    geo->CreateCell(body, 1, CellName("Edge", f, 1), "", KVOMathBox(origin, origin + d * length), line.get());
    geo->CreateCell(body, 0, CellName("Vertex", f, 1), "", KVOMathBox(origin, origin));
    geo->CreateCell(body, 0, CellName("Vertex", f, 2), "",
                    KVOMathBox(origin + d * length, origin + d * length));
    return Own(body);
  }
  if (f->IsSubTypeOf("AxisSystem"_kind)) {
    // Three axes from the origin.
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    const KVOMathPoint axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
      const KVOBaseUnknown_var axis(geo->CreateLine(origin, axes[i], length));
      geo->CreateCell(body, 1, CellName("Edge", f, i + 1), "", KVOMathBox(origin, origin + axes[i] * length),
                      axis.get());
    }
    geo->CreateCell(body, 0, CellName("Vertex", f, 1), "", KVOMathBox(origin, origin));
    return Own(body);
  }
  // A working support is a grid on a plane.
  if (f->IsSubTypeOf("GSMPlane"_kind) || f->IsSubTypeOf("HYXWSupport"_kind) ||
      f->IsSubTypeOf("HYX3DWSupport"_kind)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    const KVOMathPlane g = f->IsSubTypeOf("GSMPlane"_kind) ? KVOMfPlaneGeometry::Get(f)
                                                           : KVOMathPlane(origin, {1, 0, 0}, {0, 1, 0});
    const KVOBaseUnknown_var plane(geo->CreatePlane(g, size));
    geo->CreateCell(body, 2, CellName("Face", f, 1), "Plane",
                    KVOMathBox(g.origin, g.origin + g.first * size + g.second * size), plane.get());
    return Own(body);
  }
  if (f->IsSubTypeOf("Sketch"_kind)) {
    KVOGeoBody* body = geo->CreateBody(f->GetId());
    for (int i = 1; i <= 4; ++i)
      geo->CreateCell(body, 1, CellName("Edge", f, i), "",
                      KVOMathBox(origin, origin + KVOMathPoint(size, size, 0)));
    for (int i = 1; i <= 4; ++i)
      geo->CreateCell(body, 0, CellName("Vertex", f, i), "", KVOMathBox(origin, origin));
    return Own(body);
  }
  return nullptr;
}
}  // namespace

std::vector<KVOBaseUnknown_var> KVOMfResultBuilder::Build(KVOSpecFeature* f, KVOGeoContainer* geo) {
  std::vector<KVOBaseUnknown_var> results;
  if (!f || !geo) return results;
  std::vector<KVOBaseUnknown_var> further;
  KVOBaseUnknown* first = BuildResult(f, geo, further);
  if (!first) return results;
  results.emplace_back(first);
  results.insert(results.end(), further.begin(), further.end());
  return results;
}
