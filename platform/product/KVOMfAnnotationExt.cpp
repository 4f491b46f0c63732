/*
 * Lets an annotation answer for its display by passing the question to the dimension it shows. The
 * annotation stores no display state of its own: reads and writes both go through the feature in
 * its "Dimension" attribute. The same lookup decides whether the display interface is offered at
 * all.
 */
#include "KVOMfAnnotationExt.h"

namespace {
KVOIDimDimensionStyle_var DimensionOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  KVOSpecFeature* dimension = f ? f->GetFeatureAttr("Dimension") : nullptr;
  // The feature must itself answer the display interface; otherwise the handle is empty, as for a
  // missing attribute.
  return dimension ? KVOIDimDimensionStyle_var(static_cast<KVOISpecObject*>(dimension)) : NULL_var;
}

int ShowsADimension(KVOBaseUnknown* object, const IID*) {
  return DimensionOf(object) ? 1 : 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfAnnotationExt, CodeExtension, KVOBaseUnknown, "GraphicalAnnotation")
KVO_BOA(KVOIDimGraphicalAnnotation, KVOMfAnnotationExt)
KVO_BOA_IF(KVOIDimDimensionStyle, KVOMfAnnotationExt, ShowsADimension)

HRESULT KVOMfAnnotationExt::GetDisplay(int& displayed) {
  // Set first, so that a call that finds no dimension fails with 0 in the output.
  displayed = 0;
  KVOIDimDimensionStyle_var dimension = DimensionOf(static_cast<KVOISpecObject*>(Feature()));
  return dimension ? dimension->GetDisplay(displayed) : E_FAIL;
}

HRESULT KVOMfAnnotationExt::SetDisplay(const unsigned char& displayed) {
  KVOIDimDimensionStyle_var dimension = DimensionOf(static_cast<KVOISpecObject*>(Feature()));
  return dimension ? dimension->SetDisplay(displayed) : E_FAIL;
}
