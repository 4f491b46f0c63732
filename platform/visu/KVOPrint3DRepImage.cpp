/*
 * Draws a tree of reps into an RGB image in software, with a depth buffer. The constructor walks
 * the tree with Bounds to find its box and sets a parallel viewpoint to frame it; RenderFormat
 * walks the tree again with Renderer, which projects triangles, segments and points and plots
 * their pixels. Walk gives each visitor a rep, its placement and the state handed down from above,
 * which for Renderer is the colours. The framing is computed at construction, while the tree is
 * read anew at each render.
 */
#include "KVOPrint3DRepImage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVORasterImage.h"
#include "KVOSurfacicRep.h"
#include "KVOViewProjection.h"

KVO_IMPLEMENT_CLASS(KVOPrint3DRepImage, Implementation, KVOBaseUnknown)

namespace {
struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(Vec a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec a) {
  return std::sqrt(Dot(a, a));
}
// A vector of zero or non-finite length gives the zero vector instead of a division by zero; a
// triangle with such a normal gets the lowest light.
Vec Unit(Vec a) {
  double l = Length(a);
  return l > 0 && std::isfinite(l) ? a * (1 / l) : Vec{};
}
KVOMathPointf To(Vec v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// A placement: rotation columns and translation, as a bag's matrix holds them.
struct Placement {
  double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  Vec Apply(Vec p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // The result applies inner first, then this placement. The missing fourth row counts as 0 0 0 1,
  // so the outer translation enters column 3 only: an outer shift of 5 in x around an inner shift
  // of 2 gives 5 + 1 * 2 = 7.
  Placement Then(const KVO4x4Matrix& inner) const {
    Placement r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) {
        double v = j == 3 ? m[i][3] : 0;
        for (int k = 0; k < 3; ++k) v += m[i][k] * inner.Get(k, j);
        r.m[i][j] = v;
      }
    return r;
  }
};

struct Colour {
  unsigned char rgb[3];
};

Colour IndexColour(int index) {
  static const Colour table[] = {{{255, 255, 255}}, {{255, 0, 0}},   {{0, 255, 0}},   {{0, 0, 255}},
                                 {{255, 255, 0}},   {{0, 255, 255}}, {{255, 0, 255}}, {{0, 0, 0}}};
  // An index outside 0 to 7 falls back to entry 0, white.
  return index >= 0 && index < 8 ? table[index] : table[0];
}

// On failure colour is left untouched. Components are capped before they are narrowed, since 256
// would otherwise wrap to 0.
bool ColourOf(const KVOVisPropertiesValues& values, Colour& colour) {
  unsigned r = 0, g = 0, b = 0;
  if (FAILED(values.GetColor(r, g, b))) return false;
  colour = {{static_cast<unsigned char>(std::min(r, 255u)), static_cast<unsigned char>(std::min(g, 255u)),
             static_cast<unsigned char>(std::min(b, 255u))}};
  return true;
}

// The colour for a geometry type: the rep's own, else its global one, else what its bags passed down.
struct Inherited {
  bool set[KVOVPGeomTypeCount] = {};
  Colour colour[KVOVPGeomTypeCount] = {};
};

// The state is taken by value, so changes reach this rep and what it holds but not its siblings. A
// global colour here replaces even a type's colour set higher up: under a bag with red lines, a
// rep whose global colour is blue draws blue lines.
Inherited Pass(const KVORep& rep, Inherited inherited) {
  Colour global;
  bool hasGlobal = ColourOf(rep.GetGraphicAttributes(KVOVPGlobalType), global);
  for (int type = 0; type < KVOVPGeomTypeCount; ++type) {
    Colour own;
    if (ColourOf(rep.GetGraphicAttributes(type), own))
      inherited.colour[type] = own, inherited.set[type] = true;
    else if (hasGlobal)
      inherited.colour[type] = global, inherited.set[type] = true;
  }
  return inherited;
}

// Visits a rep and, depth first, what it holds as its bags place it. visit(rep, placement, state)
// answers the state its children get. Hidden and dead reps are passed over with what they hold.
template <class State, class Visit>
void Walk(const KVORep* rep, const Placement& placement, const State& state, int depth, Visit& visit) {
  // Bags cannot hold their ancestors, so only a very deep graph stops here.
  if (!rep || rep->IsDead() || (rep->GetShowMode() & 1) || depth > 256) return;
  State inner = visit(*rep, placement, state);
  const KVOListPtrKVORep* children = rep->GetChildren();
  if (!children) return;
  auto* bag = dynamic_cast<const KVO3DBagRep*>(rep);
  // A bag's matrix places its children only; the bag itself was visited with the outer placement.
  // Children of a rep that is not a bag keep the placement unchanged.
  Placement placed = bag ? placement.Then(bag->GetMatrix()) : placement;
  for (int i = 1; i <= children->Size(); ++i) {
    const KVORep* child = (*children)[i];
    if (!child) break;
    Walk(child, placed, inner, depth + 1, visit);
  }
}

class Renderer {
 public:
  Renderer(KVORasterImage& image, const KVO3DViewpoint& viewpoint)
      : _image(image),
        _w(image.GetWidth()),
        _h(image.GetHeight()),
        _depth(static_cast<size_t>(_w) * _h, std::numeric_limits<double>::infinity()),
        _projection(viewpoint, _w, _h) {
    _projection.GetSight(_forward.x, _forward.y, _forward.z);
  }

  // Draws one rep; answers the colours what it holds inherits.
  Inherited operator()(const KVORep& rep, const Placement& placement, const Inherited& inherited) {
    Inherited colours = Pass(rep, inherited);
    if (auto* face = dynamic_cast<const KVOSurfacicRep*>(&rep)) {
      Colour c = colours.set[KVOVPMesh] ? colours.colour[KVOVPMesh] : Colour{{200, 200, 200}};
      const std::vector<float>& v = face->GetVertices();
      const std::vector<int>& t = face->GetTriangles();
      auto vertex = [&](int i) { return placement.Apply({v[3 * i], v[3 * i + 1], v[3 * i + 2]}); };
      // Written as i + 2 < size so that an incomplete last triple is dropped and an empty list
      // does not wrap an unsigned subtraction.
      for (size_t i = 0; i + 2 < t.size(); i += 3)
        Triangle(vertex(t[i]), vertex(t[i + 1]), vertex(t[i + 2]), c);
    } else if (auto* line = dynamic_cast<const KVO3DLineRep*>(&rep)) {
      const float* p = line->GetPoints();
      // A colour from the properties, own or inherited, wins over the rep's colour index.
      Colour c = colours.set[KVOVPLine] ? colours.colour[KVOVPLine] : IndexColour(line->GetColorIndex());
      Segment(placement.Apply({p[0], p[1], p[2]}), placement.Apply({p[3], p[4], p[5]}), c);
    } else if (auto* point = dynamic_cast<const KVO3DPointRep*>(&rep)) {
      const float* p = point->GetPoint();
      Colour c = colours.set[KVOVPPoint] ? colours.colour[KVOVPPoint] : IndexColour(point->GetColorIndex());
      Dot3(placement.Apply({p[0], p[1], p[2]}), c);
    }
    return colours;
  }

 private:
  // Screen position (pixels, y downwards) and depth along the sight; false behind the eye.
  bool Project(Vec p, double& x, double& y, double& z) const {
    return _projection.Project(p.x, p.y, p.z, x, y, z);
  }

  bool Plot(int x, int y, double z, const Colour& c, double bias) {
    if (x < 0 || y < 0 || x >= _w || y >= _h) return false;
    double& stored = _depth[static_cast<size_t>(y) * _w + x];
    // A smaller depth is nearer. The bias helps only in this test and the true depth is stored:
    // over a face at 10, a line at 10.005 with a bias of about 0.01 compares as 9.995 and is
    // drawn, storing 10.005.
    if (z - bias >= stored) return false;
    stored = z;
    unsigned char* pixel = _image.PixelAt(x, y);
    pixel[0] = c.rgb[0], pixel[1] = c.rgb[1], pixel[2] = c.rgb[2];
    return true;
  }

  // Flat shading: a face seen edge-on is darker than one seen square.
  void Triangle(Vec a, Vec b, Vec c, Colour colour) {
    double ax, ay, az, bx, by, bz, cx, cy, cz;
    // A triangle with one corner behind the eye is left out whole, not cut.
    if (!Project(a, ax, ay, az) || !Project(b, bx, by, bz) || !Project(c, cx, cy, cz)) return;
    // Twice the signed area on screen. Its sign follows the winding, and dividing by it below
    // makes the weights positive inside for both windings; zero would leave nothing to divide by.
    double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    // The absolute value lights both sides alike. Light runs from 0.35 edge-on to 1 square, so a
    // component of 200 comes out between 70 and 200.
    double light = 0.35 + 0.65 * std::abs(Dot(Unit(Cross(b - a, c - a)), _forward));
    Colour shaded;
    for (int i = 0; i < 3; ++i)
      shaded.rgb[i] = static_cast<unsigned char>(std::lround(colour.rgb[i] * light));
    // The box is bounded by the image before it is made whole numbers: a face may reach far off.
    auto column = [&](double v) { return static_cast<int>(std::clamp(v, 0.0, _w - 1.0)); };
    auto row = [&](double v) { return static_cast<int>(std::clamp(v, 0.0, _h - 1.0)); };
    // A face wholly left of the image still gives x0 = x1 = 0; the weight test below rejects those
    // pixels.
    int x0 = column(std::floor(std::min({ax, bx, cx}))), x1 = column(std::ceil(std::max({ax, bx, cx})));
    int y0 = row(std::floor(std::min({ay, by, cy}))), y1 = row(std::ceil(std::max({ay, by, cy})));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        double px = x + 0.5, py = y + 0.5;
        // Weights of the three corners at the pixel's centre. For corners (0,0), (4,0) and (0,4)
        // the area is 16, and pixel (0,0), centred at (0.5,0.5), gets wa = 12 / 16 = 0.75, wb = 2
        // / 16 = 0.125 and wc = 0.125.
        double wa = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
        double wb = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
        double wc = 1 - wa - wb;
        // A weight of exactly 0 is kept, so a centre on an edge shared by two faces is not left as
        // a hole.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        Plot(x, y, wa * az + wb * bz + wc * cz, shaded, 0);
      }
  }

  // Lines and points lying on a face are drawn over it.
  double Bias(double z) const { return 1e-3 * std::max(1.0, std::abs(z)); }

  void Segment(Vec a, Vec b, Colour colour) {
    double ax, ay, az, bx, by, bz;
    // Clip alters the ends in place and must come before the step count, which would otherwise be
    // huge for a far end.
    if (!Project(a, ax, ay, az) || !Project(b, bx, by, bz) || !Clip(ax, ay, az, bx, by, bz)) return;
    // One step per pixel along the longer axis leaves no gaps: (0,0) to (10,4) takes 10 steps and
    // 11 plots. A segment of no length plots one pixel.
    int n = static_cast<int>(std::ceil(std::max(std::abs(bx - ax), std::abs(by - ay))));
    for (int i = 0; i <= n; ++i) {
      double t = n ? static_cast<double>(i) / n : 0;
      double z = az + (bz - az) * t;
      Plot(static_cast<int>(std::floor(ax + (bx - ax) * t)), static_cast<int>(std::floor(ay + (by - ay) * t)),
           z, colour, Bias(z));
    }
  }

  // Keeps the part of a segment over the image and a pixel around it (Liang and Barsky), so that one
  // reaching far off is drawn where it shows.
  bool Clip(double& ax, double& ay, double& az, double& bx, double& by, double& bz) const {
    const double dx = bx - ax, dy = by - ay, dz = bz - az;
    const double p[4] = {-dx, dx, -dy, dy};
    // The distance from the first end to each border, negative when outside it. With _w at 100 and
    // x from -51 to 149, the left border gives -50 / -200 = 0.25 for t0 and the right one 152 /
    // 200 = 0.76 for t1, so x is cut to -1 and 101.
    const double q[4] = {ax + 1, _w + 1 - ax, ay + 1, _h + 1 - ay};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
      // Parallel to this border: the segment is wholly beyond it or not limited by it, and there
      // is nothing to divide by.
      if (p[i] == 0) {
        if (q[i] < 0) return false;
        continue;
      }
      double r = q[i] / p[i];
      if (p[i] < 0)
        t0 = std::max(t0, r);
      else
        t1 = std::min(t1, r);
      if (t0 > t1) return false;
    }
    // Both new ends are computed from the old first end, which the next line overwrites.
    const double x = ax, y = ay, z = az;
    ax = x + t0 * dx, ay = y + t0 * dy, az = z + t0 * dz;
    bx = x + t1 * dx, by = y + t1 * dy, bz = z + t1 * dz;
    return true;
  }

  void Dot3(Vec p, Colour colour) {
    double x, y, z;
    // The margin keeps a dot whose centre is just outside but whose square reaches in, and bounds
    // the values before they become whole numbers.
    if (!Project(p, x, y, z) || x < -2 || y < -2 || x > _w + 2 || y > _h + 2) return;
    int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) Plot(cx + dx, cy + dy, z, colour, Bias(z));
  }

  KVORasterImage& _image;
  // Declared before _depth and _projection, which are built from them. The depths start infinite,
  // so the first finite one at a pixel passes.
  int _w, _h;
  std::vector<double> _depth;
  KVOViewProjection _projection;
  Vec _forward;  // for the shading
};

// The box around what a rep draws, as its bags place it.
struct Bounds {
  Vec low, high;
  bool any = false;
  void Add(Vec p) {
    // Non-finite points are ignored, or one of them could spoil the whole box.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    low = any ? Vec{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)} : p;
    high = any ? Vec{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)} : p;
    any = true;
  }
  // Nothing is handed down here; the bool only fills the state that Walk requires.
  bool operator()(const KVORep& rep, const Placement& placement, bool) {
    auto add = [&](const float* p) { Add(placement.Apply({p[0], p[1], p[2]})); };
    if (auto* face = dynamic_cast<const KVOSurfacicRep*>(&rep)) {
      const std::vector<float>& v = face->GetVertices();
      for (size_t i = 0; i + 2 < v.size(); i += 3) add(&v[i]);
    } else if (auto* line = dynamic_cast<const KVO3DLineRep*>(&rep)) {
      add(line->GetPoints());
      add(line->GetPoints() + 3);
    } else if (auto* point = dynamic_cast<const KVO3DPointRep*>(&rep)) {
      add(point->GetPoint());
    }
    return true;
  }
};
}  // namespace

KVOPrint3DRepImage::KVOPrint3DRepImage(KVORep* rep, int width, int height)
    : _rep(rep), _support(width, height) {
  Bounds bounds;
  Walk(rep, Placement(), true, 0, bounds);
  Vec centre = bounds.any ? (bounds.low + bounds.high) * 0.5 : Vec{};
  // Half the diagonal, the radius of a sphere around the box, so that the framing holds from any
  // direction. A box of 2 by 4 by 4 has a diagonal of 6 and a radius of 3.
  double radius = bounds.any ? Length(bounds.high - bounds.low) / 2 : 1;
  // A single point gives radius 0, which the zoom would divide by. The negated test also catches a
  // value that is not a number.
  if (!(radius > 1e-9)) radius = 1;
  Vec sight = Unit({-1, 1, -1});
  _viewpoint.SetProjectionType(KVO3DViewpoint::Parallel);
  // The factor leaves a margin of a tenth: radius 3 gives 1 / 3.3, about 0.303.
  _viewpoint.SetZoom(static_cast<float>(1 / (radius * 1.1)));
  _viewpoint.SetTarget(To(centre));
  _viewpoint.SetSightDirection(To(sight));
  _viewpoint.SetUpDirection({0.f, 0.f, 1.f});
  // The eye stands four radii back from the centre, outside the sphere; in a parallel projection
  // this distance does not change the size drawn.
  _viewpoint.SetOrigin(To(centre - sight * (4 * radius)));
  if (bounds.any) _viewpoint.SetScene(To(centre), static_cast<float>(radius));
}

KVOPrint3DRepImage::~KVOPrint3DRepImage() = default;

KVORasterImage* KVOPrint3DRepImage::RenderFormat(unsigned short format, double) {
  int w = _support.GetWidth(), h = _support.GetHeight();
  // The size is checked before the image and the depth buffer are allocated, as both grow with w *
  // h. The unnamed second argument has no effect.
  if (format != RGB24 || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return nullptr;
  auto* image = new KVORasterImage(w, h, kBackground);
  image->AddRef();  // the caller's reference
  Renderer renderer(*image, _viewpoint);
  // Starts with no placement and no colour set. A null rep ends the walk at once, so the caller
  // gets an image of background only.
  Walk(_rep.get(), Placement(), Inherited(), 0, renderer);
  return image;
}
