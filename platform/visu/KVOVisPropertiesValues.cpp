/*
 * Stores each property kind as a slot with a set mark, a value and a flag, indexed by the kind
 * itself. Color is split: its components live in _rgb while its slot carries the mark and the
 * flag, so copying or comparing it must handle both. The private Set and Get index without a range
 * check; the public methods that take a kind check it, because type 11 is one past the last slot.
 */
#include "KVOVisPropertiesValues.h"

void KVOVisPropertiesValues::Set(KVOVisPropertyType type, int value, int flag) {
  Slot& s = _slots[type];
  s.set = true;
  s.value = value;
  s.flag = flag;
}

HRESULT KVOVisPropertiesValues::Get(KVOVisPropertyType type, int& value) const {
  if (!_slots[type].set) return E_FAIL;
  value = _slots[type].value;
  return S_OK;
}

void KVOVisPropertiesValues::SetColor(unsigned red, unsigned green, unsigned blue, int flag) {
  _rgb[0] = red;
  _rgb[1] = green;
  _rgb[2] = blue;
  // The slot's value stays 0 for color, so comparing color slots compares just the mark and the
  // flag.
  Set(KVOVPColor, 0, flag);
}

HRESULT KVOVisPropertiesValues::GetColor(unsigned& red, unsigned& green, unsigned& blue) const {
  if (!_slots[KVOVPColor].set) return E_FAIL;
  red = _rgb[0];
  green = _rgb[1];
  blue = _rgb[2];
  return S_OK;
}

HRESULT KVOVisPropertiesValues::GetColor(int& red, int& green, int& blue) const {
  unsigned r = 0, g = 0, b = 0;
  // Reading through temporaries keeps the caller's outputs untouched when no color is set.
  if (FAILED(GetColor(r, g, b))) return E_FAIL;
  red = static_cast<int>(r);
  green = static_cast<int>(g);
  blue = static_cast<int>(b);
  return S_OK;
}

void KVOVisPropertiesValues::SetOpacity(unsigned opacity, int flag) {
  Set(KVOVPOpacity, static_cast<int>(opacity), flag);
}

HRESULT KVOVisPropertiesValues::GetOpacity(unsigned& opacity) const {
  int v = 0;
  if (FAILED(Get(KVOVPOpacity, v))) return E_FAIL;
  opacity = static_cast<unsigned>(v);
  return S_OK;
}

HRESULT KVOVisPropertiesValues::GetOpacity(int& opacity) const {
  return Get(KVOVPOpacity, opacity);
}

bool KVOVisPropertiesValues::IsSet(KVOVisPropertyType type) const {
  if (type == KVOVPAllPropertyType) return false;
  return type >= 0 && type < KVOVPAllPropertyType && _slots[type].set;
}

bool KVOVisPropertiesValues::IsEmpty() const {
  for (const Slot& s : _slots)
    if (s.set) return false;
  return true;
}

int KVOVisPropertiesValues::GetFlag(KVOVisPropertyType type) const {
  return type >= 0 && type < KVOVPAllPropertyType ? _slots[type].flag : 0;
}

void KVOVisPropertiesValues::CopyProperty(const KVOVisPropertiesValues& other, KVOVisPropertyType type) {
  if (type == KVOVPAllPropertyType) {
    *this = other;
    return;
  }
  if (type < 0 || type >= KVOVPAllPropertyType) return;
  // An unset slot in other overwrites a set one here, so a copy can also clear a property.
  _slots[type] = other._slots[type];
  if (type == KVOVPColor)
    for (int i = 0; i < 3; ++i) _rgb[i] = other._rgb[i];
}

void KVOVisPropertiesValues::Unset(KVOVisPropertyType type) {
  if (type == KVOVPAllPropertyType) {
    *this = KVOVisPropertiesValues();
    return;
  }
  // For color, _rgb keeps its old components; GetColor and operator== ignore them while the mark
  // is off.
  if (type >= 0 && type < KVOVPAllPropertyType) _slots[type] = Slot();
}

bool KVOVisPropertiesValues::operator==(const KVOVisPropertiesValues& other) const {
  for (int i = 0; i < KVOVPAllPropertyType; ++i)
    if (!(_slots[i] == other._slots[i])) return false;
  if (_slots[KVOVPColor].set)
    for (int i = 0; i < 3; ++i)
      if (_rgb[i] != other._rgb[i]) return false;
  return true;
}
