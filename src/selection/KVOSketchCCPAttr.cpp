/*
 * Counts the shape features that point at the sketch through attribute links and turns that count
 * into the show value, the one property it sets before writing.
 */
#include "KVOSketchCCPAttr.h"

#include <memory>

#include "KVOIShapeFeatureBody.h"
#include "KVOISpecObject.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxCCPGraphicAttribute.h"
#include "KVOMmSpecRelations.h"
#include "KVOVisPropertiesValues.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchCCPAttr, CodeExtension, KVOBaseUnknown, "Sketch")
KVO_TIE(KVOIWoxCCPGraphicAttribute, KVOSketchCCPAttr)

namespace {
constexpr int kShown = 0;
constexpr int kHidden = 1;
}  // namespace

HRESULT KVOSketchCCPAttr::SetGraphicAttributes() {
  KVOBaseUnknown* sketch = GetImpl(0);
  KVOIVisProperties_var properties(sketch);
  if (!properties) return S_OK;
  int users = 0;
  // An object that is no spec object has no links to count, so users stays 0 and it is shown.
  if (KVOISpecObject_var(sketch)) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> pointing(
        KVOMmSpecRelations::GetPointingElements(sketch, IID_KVOIShapeFeatureBody, KVOMmAttributeLink));
    // A null list counts as no user. Counts of 0 and 2 both give kShown; 1 gives kHidden.
    users = pointing ? pointing->Size() : 0;
  }
  KVOVisPropertiesValues values;
  values.SetShowAttr(users == 1 ? kHidden : kShown);
  properties->SetPropertiesAtt(values, KVOVPShow, 0, 0, 0);
  return S_OK;
}
