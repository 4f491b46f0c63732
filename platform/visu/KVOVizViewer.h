#pragma once
// What every viewer offers, whatever it shows: the support it draws on and the picks in an area of it.
#include "KVOMathPoint2Df.h"
#include "KVOSupport.h"
#include "KVOTypes.h"

class KVOPickPathList;

class KVOVizViewer {
 public:
  virtual ~KVOVizViewer() = default;
  virtual KVOSupport& GetSupport() = 0;
  // The reps shown under an area of the support, as pick paths appended to list: style 0 a click in the
  // square of width by height centred on the pixel, style 2 the rectangle from it.
  virtual HRESULT Pick(KVOPickPathList& list, int style, const KVOMathPoint2Df& pixel, float width,
                       float height) = 0;
};
