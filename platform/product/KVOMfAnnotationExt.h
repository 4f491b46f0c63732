#pragma once
// A 3D annotation of the part ("GraphicalAnnotation"): shown with its dimension, not as geometry.
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOMfExtension.h"

class KVOMfAnnotationExt : public KVOIDimGraphicalAnnotation, public KVOMfExtension {
  KVO_DECLARE_CLASS
};
