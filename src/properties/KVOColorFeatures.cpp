/*
 * Recognises, finds and removes the features that carry a face's colour, and tells whether colour
 * or opacity values depart from a standard. The functions keep no state.
 */
#include "KVOColorFeatures.h"

#include "KVOGofVisPropServices.h"
#include "KVOIProperty.h"
#include "LifeCycleObject.h"

bool KVOColorFeatures::IsColorFeature(KVOBaseUnknown* object) {
  KVOIProperty_var property(object);
  return property && property->is_property_defined(kProperty) != 0;
}

KVOISpecObject_var KVOColorFeatures::FindUnder(KVOBaseUnknown* holder, KVOBaseUnknown* face) {
  return KVOGofVisPropServices::FindColorFeatureUnder(holder, face);
}

HRESULT KVOColorFeatures::Remove(KVOBaseUnknown* feature) {
  KVOISpecObject_var spec(feature);
  KVOISpecObject_var father;
  if (spec) father.Attach(spec->GetFather());
  if (father) return father->RemoveComponent(spec.get(), 0);
  // Without a father the object has to remove itself, and one that does not answer LifeCycleObject
  // gives E_FAIL.
  LifeCycleObject_var life(feature);
  if (!life) return E_FAIL;
  life->remove(0);
  return S_OK;
}

bool KVOColorFeatures::Differs(const KVOVisPropertiesValues& values, const KVOVisPropertiesValues& standard,
                               KVOVisPropertyType type) {
  if (type == KVOVPAllPropertyType)
    return Differs(values, standard, KVOVPColor) || Differs(values, standard, KVOVPOpacity);
  if (type == KVOVPColor) {
    unsigned r = 0, g = 0, b = 0, sr = 0, sg = 0, sb = 0;
    // Both reads must succeed, so a colour missing on either side counts as no difference. With
    // both set, (200, 0, 0) against (200, 0, 10) differs through blue alone.
    return SUCCEEDED(values.GetColor(r, g, b)) && SUCCEEDED(standard.GetColor(sr, sg, sb)) &&
           (r != sr || g != sg || b != sb);
  }
  if (type == KVOVPOpacity) {
    unsigned a = 0, sa = 0;
    return SUCCEEDED(values.GetOpacity(a)) && SUCCEEDED(standard.GetOpacity(sa)) && a != sa;
  }
  return false;
}
