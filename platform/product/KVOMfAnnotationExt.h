#pragma once
// A 3D annotation of the part ("GraphicalAnnotation"): shown with its dimension, not as geometry. One
// that shows a dimension (its "Dimension" attribute, a parameter) is displayed as that dimension is.
#include "KVOIDimDimensionStyle.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOMfExtension.h"

class KVOMfAnnotationExt : public KVOIDimGraphicalAnnotation,
                           public KVOIDimDimensionStyle,
                           public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetDisplay(int& displayed) override;
  HRESULT SetDisplay(const unsigned char& displayed) override;
};
