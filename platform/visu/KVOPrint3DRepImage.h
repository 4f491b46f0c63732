#pragma once
// A software rendering of a rep and everything under it: faces as shaded triangles, lines and points,
// each with its colour, hidden by what stands in front of it. No window system and no graphics card
// take part. The viewpoint starts framed on the rep, seen from above, the right and the front in a
// parallel projection; a caller may place it elsewhere before the rendering.
//
// Colours: a face takes the colour of its mesh attributes, else its global ones, else those its bags
// pass down, else light grey; a line or a point its line or point attributes, else its colour index
// (0 white, 1 red, 2 green, 3 blue, 4 yellow, 5 cyan, 6 magenta, 7 black, others white). A hidden rep
// is not drawn, nor anything under it.
#include "KVO3DViewpoint.h"
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOSupport.h"

class KVORasterImage;
class KVORep;

class KVOPrint3DRepImage : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  enum Format { RGB24 = 1 };
  // Sides beyond this are refused: an image is held whole in memory.
  static constexpr int kMaxSide = 4096;
  static constexpr unsigned char kBackground[3] = {40, 48, 64};

  // The image holds a reference on rep, which may be null (an empty image).
  KVOPrint3DRepImage(KVORep* rep, int width, int height);
  ~KVOPrint3DRepImage() override;

  KVO3DViewpoint* GetViewpoint() { return &_viewpoint; }
  KVOSupport* GetSupport() { return &_support; }
  // The rendered image, with one reference for the caller; null for a format other than RGB24 or a
  // side out of 1 to kMaxSide. The second argument is the platform's and passed as 0.
  KVORasterImage* RenderFormat(unsigned short format, double);

 private:
  KVOClassHandle<KVORep> _rep;
  KVO3DViewpoint _viewpoint;
  KVOSupport _support;
};
