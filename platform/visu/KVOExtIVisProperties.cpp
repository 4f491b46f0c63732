/*
 * Answers reads, writes and resets of vis properties for one object. The many entry points narrow
 * down to the three ...PropertiesAtt methods, which check their arguments and, while the owner
 * search is on, may hand the work to a property owner. A read tries the object's own value, then
 * the owner, then the standard value; a write or reset asks the owner first and touches the own
 * values in _own when there is none. ForEachType spreads a request for type 11 over the single
 * types.
 */
#include "KVOExtIVisProperties.h"

KVO_IMPLEMENT_CLASS(KVOExtIVisProperties, Implementation, KVOBaseUnknown)

namespace {
// Indexed by property type, so the order must follow the numbers of KVOVisPropertyType; the extra
// last entry serves type 11.
const char* const kPropertyNames[KVOVPAllPropertyType + 1] = {"Color", "Opacity",  "Symbol",    "LineType",
                                                              "Width", "AsmLevel", "Layer",     "Show",
                                                              "Pick",  "LowInt",   "Rendering", "All"};

// Runs each for one type, or for types 0 to 10 when type 11 is asked. The first failure stops the
// loop, and what earlier types did stays done. A single standard answer marks the whole result:
// ten own values and one standard value give KVO_VIS_STANDARD_VALUE_ONLY.
template <class F>
HRESULT ForEachType(KVOVisPropertyType type, F each) {
  if (type != KVOVPAllPropertyType) return each(type);
  HRESULT result = S_OK;
  for (int t = 0; t < KVOVPAllPropertyType; ++t) {
    HRESULT hr = each(static_cast<KVOVisPropertyType>(t));
    if (FAILED(hr)) return hr;
    if (hr == KVO_VIS_STANDARD_VALUE_ONLY) result = hr;
  }
  return result;
}
}  // namespace

// The two upper bounds differ: type 11 is accepted as a property type, while KVOVPGeomTypeCount
// itself is already out of range for a geometry type.
bool KVOExtIVisProperties::ValidArguments(int type, int geomType) {
  return type >= 0 && type <= KVOVPAllPropertyType && geomType >= 0 && geomType < KVOVPGeomTypeCount;
}

HRESULT KVOExtIVisProperties::ReadOwn(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                      int geomType) const {
  auto it = _own.find({type, geomType});
  // Without an entry the caller's values stay untouched, so ReadOne can go on to the next source.
  if (it == _own.end()) return E_FAIL;
  values.CopyProperty(it->second, type);
  return S_OK;
}

void KVOExtIVisProperties::StoreOwn(const KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                    int geomType) {
  // Goes through a fresh set so that the entry holds this one property, not whatever else the
  // caller's values carry.
  KVOVisPropertiesValues one;
  one.CopyProperty(values, type);
  _own[{type, geomType}] = one;
}

void KVOExtIVisProperties::EraseOwn(KVOVisPropertyType type, int geomType) {
  _own.erase({type, geomType});
}

// The action tells GetPropertyOwner whether the owner is wanted for a read, a set or a reset, so a
// derived class may answer differently for each.
KVOIVisPropertiesAbstract_var KVOExtIVisProperties::Owner(int action, int geomType, unsigned index) {
  KVOIVisPropertiesAbstract_var owner;
  owner.Attach(GetPropertyOwner(action, geomType, index));  // handed over with one reference
  return owner;
}

HRESULT KVOExtIVisProperties::ReadOne(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                                      unsigned index, int mode) {
  // An own value wins over the owner. Color set here and width not: color comes from _own, width
  // from the owner if there is one.
  if (SUCCEEDED(ReadOwn(values, type, geomType))) return S_OK;
  if (_ownerSearch)
    if (KVOIVisPropertiesAbstract_var owner = Owner(KVOVPRead, geomType, index))
      return owner->GetPropertiesAtt(values, type, geomType, index, mode);
  HRESULT hr = GetStandardProperties(values, type, geomType);
  return FAILED(hr) ? hr : KVO_VIS_STANDARD_VALUE_ONLY;
}

HRESULT KVOExtIVisProperties::GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                               int geomType, unsigned index, int mode) {
  if (!ValidArguments(type, geomType)) return E_INVALIDARG;
  // The split comes before the owner search, so a read of type 11 may find some types here and ask
  // the owner for the others, one by one.
  return ForEachType(type, [&](KVOVisPropertyType t) { return ReadOne(values, t, geomType, index, mode); });
}

HRESULT KVOExtIVisProperties::SetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                               int geomType, unsigned index, int mode) {
  if (!ValidArguments(type, geomType)) return E_INVALIDARG;
  // Unlike a read, a write goes to the owner as a whole, type 11 included, and then stores nothing
  // in _own.
  if (_ownerSearch)
    if (KVOIVisPropertiesAbstract_var owner = Owner(KVOVPSet, geomType, index))
      return owner->SetPropertiesAtt(values, type, geomType, index, mode);
  return ForEachType(type, [&](KVOVisPropertyType t) {
    // Type 11 stores what the values carry; a single type must be carried.
    if (!values.IsSet(t)) return type == KVOVPAllPropertyType ? S_OK : E_INVALIDARG;
    // With type 11 and values that carry color and width, two entries are written and the other
    // nine types are skipped.
    StoreOwn(values, t, geomType);
    return S_OK;
  });
}

HRESULT KVOExtIVisProperties::ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index,
                                                 int mode) {
  if (!ValidArguments(type, geomType)) return E_INVALIDARG;
  if (_ownerSearch)
    if (KVOIVisPropertiesAbstract_var owner = Owner(KVOVPReset, geomType, index))
      return owner->ResetPropertiesAtt(type, geomType, index, mode);
  // Erasing an entry that does not exist is no error, so resetting a property that was never set
  // gives S_OK. The next read falls through to the owner or the standard value.
  return ForEachType(type, [&](KVOVisPropertyType t) {
    EraseOwn(t, geomType);
    return S_OK;
  });
}

HRESULT KVOExtIVisProperties::SetProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                            int geomType) {
  // Index 0 and mode 0 stand in for what this short form does not ask. The call is virtual, so
  // overriding the three ...PropertiesAtt methods also changes the short forms.
  return SetPropertiesAtt(values, type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::ResetProperties(KVOVisPropertyType type, int geomType) {
  return ResetPropertiesAtt(type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::GetProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                            int geomType) {
  return GetPropertiesAtt(values, type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::GetStandardProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                    int geomType) {
  if (!ValidArguments(type, geomType)) return E_INVALIDARG;
  // Each case sets its own property in values, so a request for type 11 gathers the eleven
  // standard values in one set.
  return ForEachType(type, [&](KVOVisPropertyType t) {
    switch (t) {
      case KVOVPColor:
        values.SetColor(210, 210, 255, 0);
        break;
      case KVOVPOpacity:
        values.SetOpacity(255, 0);
        break;
      case KVOVPSymbol:
        values.SetSymbol(1);
        break;
      case KVOVPLineType:
        values.SetLineType(1);
        break;
      case KVOVPWidth:
        values.SetWidth(1);
        break;
      case KVOVPAsmLevel:
        values.SetAsmLevel(0);
        break;
      case KVOVPLayer:
        values.SetLayer(0);
        break;
      case KVOVPShow:
        values.SetShowAttr(KVOShow);
        break;
      case KVOVPPick:
        values.SetPickAttr(1);
        break;
      case KVOVPLowInt:
        values.SetLowIntAttr(0);
        break;
      case KVOVPRendering:
        values.SetRenderingAttr(0);
        break;
      // ForEachType does not pass type 11 on, so this is reached by a type added to the
      // enumeration without a standard value here.
      default:
        return E_INVALIDARG;
    }
    return S_OK;
  });
}

HRESULT KVOExtIVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType, int& geomType,
                                                 unsigned& number) {
  geomType = KVOVPGlobalType;
  number = 0;
  return S_OK;
}

HRESULT KVOExtIVisProperties::IsGeomTypeDefined(int&) {
  return E_FAIL;
}

KVOIVisPropertiesAbstract* KVOExtIVisProperties::GetPropertyOwner(int, int, unsigned) {
  return nullptr;
}

HRESULT KVOExtIVisProperties::FindSender(KVOBaseUnknown** sender) {
  // Nulled before the refusal, so the caller does not use an old pointer.
  if (sender) *sender = nullptr;
  return E_NOTIMPL;
}

HRESULT KVOExtIVisProperties::GetPropertyNumber(KVOVisPropertyType, int, unsigned& number) {
  number = 0;
  return S_OK;
}

HRESULT KVOExtIVisProperties::GetGraphicAttributSet(int geomType, KVOVisPropertiesValues& values) {
  // The 0 is a property type known to pass; what is checked here is the geometry type.
  if (!ValidArguments(0, geomType)) return E_INVALIDARG;
  // Neither the owner nor the standard values are asked. Types without an own value are passed
  // over, and the result is S_OK even when none was found.
  for (int t = 0; t < KVOVPAllPropertyType; ++t)
    ReadOwn(values, static_cast<KVOVisPropertyType>(t), geomType);
  return S_OK;
}

HRESULT KVOExtIVisProperties::IsEditableBy(int) {
  return S_OK;
}

HRESULT KVOExtIVisProperties::SetOneProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                             int geomType) {
  // The ...One... methods refuse type 11, since they stand for a single property; other types take
  // the same route as the general methods.
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return SetPropertiesAtt(values, type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::ResetOneProperty(KVOVisPropertyType type, int geomType) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return ResetPropertiesAtt(type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::GetOneProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                             int geomType) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return GetPropertiesAtt(values, type, geomType, 0, 0);
}

HRESULT KVOExtIVisProperties::GetOneStandardProperty(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                     int geomType) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return GetStandardProperties(values, type, geomType);
}

HRESULT KVOExtIVisProperties::SetOnePropertyAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                int geomType, int option) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  // The option travels in the mode argument, with index 0, and matters here just to an owner or an
  // override, as the base storage has no use for it.
  return SetPropertiesAtt(values, type, geomType, 0, option);
}

HRESULT KVOExtIVisProperties::ResetOnePropertyAtt(KVOVisPropertyType type, int geomType, int option) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return ResetPropertiesAtt(type, geomType, 0, option);
}

HRESULT KVOExtIVisProperties::GetOnePropertyAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                int geomType, int option) {
  if (type == KVOVPAllPropertyType) return E_INVALIDARG;
  return GetPropertiesAtt(values, type, geomType, 0, option);
}

const char* KVOExtIVisProperties::GetPropertyName(KVOVisPropertyType type) {
  // The test guards the table index; type 11 passes it and gives "All".
  return type >= 0 && type <= KVOVPAllPropertyType ? kPropertyNames[type] : "";
}

HRESULT KVOExtIVisProperties::IsPropertyDefined(int geomType, KVOVisPropertyType type) {
  if (!ValidArguments(type, geomType) || type == KVOVPAllPropertyType) return E_INVALIDARG;
  // Tells about own values alone: a property that would be read from the owner or the standard
  // values gives E_FAIL.
  return _own.count({type, geomType}) ? S_OK : E_FAIL;
}
