/*
 * Keeps one set of vis-property values per geometry type in an extension of the object. Reads fall
 * back to a shared table of defaults without storing them, so what was set stays distinct from
 * what was not. Migration relies on this to write just the set values.
 */
#include "KVOGraphicPropertiesStore.h"

#include "KVOIVisProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOGraphicPropertiesStore, DataExtension, KVOBaseUnknown)

namespace {
// The same standard as the vis properties answer.
const KVOVisPropertiesValues& Defaults() {
  static const KVOVisPropertiesValues values = [] {
    KVOVisPropertiesValues v;
    v.SetColor(210, 210, 255);
    v.SetOpacity(255);
    v.SetSymbol(1);
    v.SetLineType(1);
    v.SetWidth(1);
    v.SetShowAttr(0);
    v.SetPickAttr(1);
    return v;
  }();
  return values;
}
}  // namespace

// The true argument asks for the extension to be made when the object has none.
KVOGraphicPropertiesStore* KVOGraphicPropertiesStore::Of(KVOBaseUnknown* object) {
  if (!object) return nullptr;
  return dynamic_cast<KVOGraphicPropertiesStore*>(object->GetImpl(0)->GetExtension(MetaObject(), true));
}

// An index outside the array falls back to slot 0: with -1 or KVOVPGeomTypeCount the caller shares
// that slot.
KVOVisPropertiesValues& KVOGraphicPropertiesStore::Values(int geomType) {
  return _values[geomType > 0 && geomType < KVOVPGeomTypeCount ? geomType : 0];
}

int KVOGraphicPropertiesStore::GetColor(int geomType, unsigned& red, unsigned& green, unsigned& blue) {
  if (SUCCEEDED(Values(geomType).GetColor(red, green, blue))) return 1;
  Defaults().GetColor(red, green, blue);
  return 0;
}

// A type without a case below, such as a colour, answers 0; GetColor serves colours.
int KVOGraphicPropertiesStore::Get(int geomType, KVOVisPropertyType type) {
  KVOVisPropertiesValues one;
  one.CopyProperty(Values(geomType).IsSet(type) ? Values(geomType) : Defaults(), type);
  int value = 0;
  switch (type) {
    case KVOVPOpacity:
      one.GetOpacity(value);
      break;
    case KVOVPSymbol:
      one.GetSymbol(value);
      break;
    case KVOVPLineType:
      one.GetLineType(value);
      break;
    case KVOVPWidth:
      one.GetWidth(value);
      break;
    case KVOVPShow:
      one.GetShowAttr(value);
      break;
    case KVOVPPick:
      one.GetPickAttr(value);
      break;
    default:
      break;
  }
  return value;
}

// Vis properties are looked up first, so an object without them gives E_FAIL even when nothing is
// set.
HRESULT KVOGraphicPropertiesStore::MigrateToVisProperties(int geomType, int mode) {
  KVOIVisProperties_var properties(GetImpl(0));
  if (!properties) return E_FAIL;
  KVOVisPropertiesValues values = Values(geomType);
  if (values.IsEmpty()) return S_OK;
  return properties->SetPropertiesAtt(values, KVOVPAllPropertyType, geomType, 0, mode);
}
