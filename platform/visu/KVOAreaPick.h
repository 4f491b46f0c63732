#pragma once
// A pick over an area of a viewer's support, as a click or a rectangle selection makes it: every rep
// shown that draws something (a face, a line, a point) under the area gives a pick path from the root
// rep down to it, with where the pick met it, the rep's placement and the viewer. Hidden reps, and what
// they hold, are passed over.
// - Style 0, a click: the area is the square of the given side centred on the pixel; the paths come
//   nearest the eye first.
// - Style 2, a rectangle: the area goes from the pixel (its top left corner) over the width and height
//   given; the paths come in the order of the scene graph, depth first.
// A face is met where the area's centre falls on one of its triangles, else at the centre of the first
// triangle the area reaches; a line at its point nearest the centre; a point where it is.
#include "KVOMathPointf.h"
#include "KVOTypes.h"

class KVOMathPoint2Df;
class KVOPickPathList;
class KVOViewer;

class KVOAreaPick {
 public:
  static constexpr int Click = 0;
  static constexpr int Rectangle = 2;

  // E_INVALIDARG for another style or an area of no size; S_OK otherwise, the paths appended to list up to
  // its limit.
  // The unit normal of a triangle, by its turn a, b, c; zero for a flat one.
  static KVOMathPointf Normal(const KVOMathPointf& a, const KVOMathPointf& b, const KVOMathPointf& c);

  static HRESULT Pick(KVOViewer& viewer, KVOPickPathList& list, int style, const KVOMathPoint2Df& pixel,
                      float width, float height);
};
