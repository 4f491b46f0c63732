/*
 * Finds what a scene graph shows under a screen area and reports it as pick paths. Pick checks its
 * arguments, turns the pixel and size into an area and lets an AreaWalk go down from the root rep.
 * The walk carries the current path and placement along, projects the geometry of the reps it
 * meets and stores hits. Pick then sorts these for a click and turns them into paths until the
 * list takes no more.
 */
#include "KVOAreaPick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOPickPath.h"
#include "KVOPickPathList.h"
#include "KVOSurfacicRep.h"
#include "KVOViewProjection.h"
#include "KVOViewer.h"

namespace {
// One rep met by the walk. The point and normal are in the rep's own coordinates, and matrix
// places them in the scene; depth serves to order the hits of a click. The rep pointers are plain
// ones, so the scene must not change before Pick has built its paths.
struct Hit {
  std::vector<KVORep*> reps;
  KVOMathPointf point, normal;
  KVO4x4Matrix matrix;
  double depth;
};

// Holds the state of one pick: the projection and area stay fixed, while the path grows and
// shrinks with the recursion and the hits pile up.
class AreaWalk {
 public:
  AreaWalk(KVOViewer& viewer, double x0, double y0, double x1, double y1)
      : _projection(viewer.GetMainViewpoint(), viewer.GetSupport().GetWidth(),
                    viewer.GetSupport().GetHeight()),
        _x0(x0),
        _y0(y0),
        _x1(x1),
        _y1(y1),
        _cx((x0 + x1) / 2),
        _cy((y0 + y1) / 2) {}

  void Walk(KVORep* rep, const KVO4x4Matrix& placement, int depth) {
    // Bags cannot hold their ancestors, so only a very deep graph stops here.
    if (!rep || rep->IsDead() || (rep->GetShowMode() & 1) || depth > 256) return;
    // The rep joins the path before Meet, as Add copies the path as it stands and a hit must end
    // with its own rep. The pop at the end gives siblings the same parent path.
    _path.push_back(rep);
    Meet(*rep, placement);
    if (const KVOListPtrKVORep* children = rep->GetChildren()) {
      auto* bag = dynamic_cast<const KVO3DBagRep*>(rep);
      // A bag's matrix applies to what it holds, so placements multiply from the root down; other
      // reps with children pass theirs on unchanged.
      const KVO4x4Matrix placed = bag ? placement * bag->GetMatrix() : placement;
      // The list counts from 1, and a null entry ends it.
      for (int i = 1; i <= children->Size(); ++i) {
        KVORep* child = (*children)[i];
        if (!child) break;
        Walk(child, placed, depth + 1);
      }
    }
    _path.pop_back();
  }
  std::vector<Hit>& Hits() { return _hits; }

 private:
  struct Screen {
    double x, y, depth;
  };
  // Places the point first, as the projection works from scene coordinates. On false, s must not
  // be used.
  bool Project(const KVO4x4Matrix& placement, const KVOMathPointf& local, Screen& s) const {
    const KVOMathPointf p = placement.Apply(local);
    return _projection.Project(p.x, p.y, p.z, s.x, s.y, s.depth);
  }
  bool Inside(double x, double y) const { return x >= _x0 && x <= _x1 && y >= _y0 && y <= _y1; }
  void Add(const KVOMathPointf& point, const KVOMathPointf& normal, const KVO4x4Matrix& placement,
           double depth) {
    _hits.push_back({_path, point, normal, placement, depth});
  }

  void Meet(const KVORep& rep, const KVO4x4Matrix& placement) {
    if (auto* face = dynamic_cast<const KVOSurfacicRep*>(&rep))
      MeetFace(*face, placement);
    else if (auto* line = dynamic_cast<const KVO3DLineRep*>(&rep))
      MeetLine(line->GetPoints(), placement);
    else if (auto* dot = dynamic_cast<const KVO3DPointRep*>(&rep))
      MeetPoint(dot->GetPoint(), placement);
  }

  // Adds at most one hit for the face. A triangle that holds the area's centre ends the search at
  // once; the first one with a corner in the area is only remembered, since a later triangle may
  // still hold the centre.
  void MeetFace(const KVOSurfacicRep& face, const KVO4x4Matrix& placement) {
    const std::vector<float>& v = face.GetVertices();
    const std::vector<int>& t = face.GetTriangles();
    bool reached = false;
    KVOMathPointf first[3];
    double firstDepth = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
      KVOMathPointf local[3];
      Screen s[3];
      bool shown = true;
      for (int k = 0; k < 3; ++k) {
        const int n = t[i + k];
        local[k] = KVOMathPointf(v[3 * n], v[3 * n + 1], v[3 * n + 2]);
        shown = shown && Project(placement, local[k], s[k]);
      }
      // The projection stops at the first corner that fails, leaving later entries of s unset, so
      // the triangle has to be dropped here.
      if (!shown) continue;
      const double area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
      // A triangle seen edge-on covers no area on the screen and would make the weights divide by
      // zero.
      if (area == 0) continue;
      // Where the centre of the area falls on the triangle, by its weights there.
      const double wa = ((s[1].x - _cx) * (s[2].y - _cy) - (s[1].y - _cy) * (s[2].x - _cx)) / area;
      // Dividing by the signed area makes the weights positive inside for either turn of the
      // triangle. With corners (0, 0), (10, 0), (0, 10) and centre (2, 3), area is 100 and the
      // weights are 0.5, 0.2 and 0.3.
      const double wb = ((s[2].x - _cx) * (s[0].y - _cy) - (s[2].y - _cy) * (s[0].x - _cx)) / area;
      const double wc = 1 - wa - wb;
      if (wa >= 0 && wb >= 0 && wc >= 0) {
        auto mix = [&](float KVOMathPointf::*c) {
          return static_cast<float>(wa * (local[0].*c) + wb * (local[1].*c) + wc * (local[2].*c));
        };
        Add({mix(&KVOMathPointf::x), mix(&KVOMathPointf::y), mix(&KVOMathPointf::z)},
            KVOAreaPick::Normal(local[0], local[1], local[2]), placement,
            wa * s[0].depth + wb * s[1].depth + wc * s[2].depth);
        return;
      }
      if (!reached && (Inside(s[0].x, s[0].y) || Inside(s[1].x, s[1].y) || Inside(s[2].x, s[2].y))) {
        reached = true;
        std::copy(local, local + 3, first);
        firstDepth = (s[0].depth + s[1].depth + s[2].depth) / 3;
      }
    }
    if (reached)
      Add({(first[0].x + first[1].x + first[2].x) / 3, (first[0].y + first[1].y + first[2].y) / 3,
           (first[0].z + first[1].z + first[2].z) / 3},
          KVOAreaPick::Normal(first[0], first[1], first[2]), placement, firstDepth);
  }

  void MeetLine(const float* p, const KVO4x4Matrix& placement) {
    const KVOMathPointf a(p[0], p[1], p[2]), b(p[3], p[4], p[5]);
    Screen sa, sb;
    if (!Project(placement, a, sa) || !Project(placement, b, sb)) return;
    // The part of the segment over the area (Liang and Barsky); none: not met.
    const double dx = sb.x - sa.x, dy = sb.y - sa.y;
    // q is the distance of the start from each side, negative when outside, and d the rate at
    // which the segment moves towards that side. For an area from 0 to 10 both ways and a segment
    // from (-10, 5) to (10, 5), the left side gives t0 = 0.5 and the right t1 = 1.
    const double q[4] = {sa.x - _x0, _x1 - sa.x, sa.y - _y0, _y1 - sa.y};
    const double d[4] = {-dx, dx, -dy, dy};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
      // The segment runs parallel to this side: it is either wholly outside it or not limited by
      // it.
      if (d[i] == 0) {
        if (q[i] < 0) return;
        continue;
      }
      const double r = q[i] / d[i];
      if (d[i] < 0)
        t0 = std::max(t0, r);
      else
        t1 = std::min(t1, r);
      // Leaving here also ensures t0 <= t1, which std::clamp requires below.
      if (t0 > t1) return;
    }
    // The point of that part nearest the centre.
    const double length = dx * dx + dy * dy;
    // A segment seen end-on has no length on the screen, so its start is taken. In the example
    // above, the centre (5, 5) gives t = 300 / 400 = 0.75, which lies within 0.5 to 1.
    double t = length > 0 ? ((_cx - sa.x) * dx + (_cy - sa.y) * dy) / length : 0;
    t = std::clamp(t, t0, t1);
    auto mix = [t](float u, float w) { return static_cast<float>(u + (w - u) * t); };
    Add({mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)}, {0.f, 0.f, 0.f}, placement,
        sa.depth + (sb.depth - sa.depth) * t);
  }

  // The margin of one pixel on each side means an area from 98 to 102 also takes a point at 97 or
  // 103. The screen position is read only once Project has succeeded.
  void MeetPoint(const float* p, const KVO4x4Matrix& placement) {
    const KVOMathPointf local(p[0], p[1], p[2]);
    Screen s;
    // A point is drawn over the pixels around it.
    if (!Project(placement, local, s) || s.x < _x0 - 1 || s.x > _x1 + 1 || s.y < _y0 - 1 || s.y > _y1 + 1)
      return;
    Add(local, {0.f, 0.f, 0.f}, placement, s.depth);
  }

  KVOViewProjection _projection;
  double _x0, _y0, _x1, _y1, _cx, _cy;
  std::vector<KVORep*> _path;
  std::vector<Hit> _hits;
};
}  // namespace

KVOMathPointf KVOAreaPick::Normal(const KVOMathPointf& a, const KVOMathPointf& b, const KVOMathPointf& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
  const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
  const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
  // Written as a negated test so that a length that is not a number also gives the zero normal.
  if (!(l > 0) || !std::isfinite(l)) return {0.f, 0.f, 0.f};
  return {static_cast<float>(nx / l), static_cast<float>(ny / l), static_cast<float>(nz / l)};
}

HRESULT KVOAreaPick::Pick(KVOViewer& viewer, KVOPickPathList& list, int style, const KVOMathPoint2Df& pixel,
                          float width, float height) {
  // The negated comparisons refuse a NaN size as well as zero and negative ones.
  if ((style != Click && style != Rectangle) || !(width > 0) || !(height > 0) || !std::isfinite(pixel.x) ||
      !std::isfinite(pixel.y) || !std::isfinite(width) || !std::isfinite(height))
    return E_INVALIDARG;
  double x0 = pixel.x, y0 = pixel.y;
  // For pixel (100, 50) and size 4 by 4, a click covers 98 to 102 by 48 to 52, a rectangle 100 to
  // 104 by 50 to 54.
  if (style == Click) x0 -= width / 2.0, y0 -= height / 2.0;
  AreaWalk walk(viewer, x0, y0, x0 + width, y0 + height);
  walk.Walk(viewer.GetRootRep(), KVO4x4Matrix(), 0);
  std::vector<Hit>& hits = walk.Hits();
  // The stable sort keeps the order of the graph between hits of equal depth.
  if (style == Click)
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth < b.depth; });
  for (const Hit& h : hits) {
    KVOClassHandle<KVOPickPath> pick(new KVOPickPath);
    for (KVORep* rep : h.reps) pick->AddRep(rep);
    pick->SetViewer(&viewer);
    pick->SetIntersection(h.point, h.normal, h.matrix);
    // A refused path ends the loop but not in failure: the result is still S_OK. For a click, the
    // sort has put the nearest hits in first.
    if (!list.AddPath(pick.get())) break;
  }
  return S_OK;
}
