#pragma once
// What every adapter of graphic properties of one geometry type shares: colour, show and pick kept
// with the object (KVOGraphicPropertiesStore), whatever kind of extension derives from the adapter,
// and their migration to the object's vis properties.
#include "KVOBaseUnknown.h"
#include "KVOVisPropertiesValues.h"

class KVOGraphicPropertiesStore;

template <int Geom>
class KVOExtIGraphicProperties : public virtual KVOBaseUnknown {
 public:
  virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue);
  virtual int GetColor(unsigned& red, unsigned& green, unsigned& blue);
  virtual HRESULT SetShowMode(int mode);
  virtual int GetShowMode();
  virtual HRESULT SetPickMode(int mode);
  virtual int GetPickMode();
  // Copies the values set here into the object's vis properties of this geometry type, the mode passed
  // on; E_FAIL when the object has no vis properties.
  virtual HRESULT MigrateToVisProperties(int mode);

 protected:
  KVOGraphicPropertiesStore* Store();
  // SetValue of every kind: values holds what the kind adds, read from other; colour, show and pick are
  // read too before anything is written, as other may be this object's own interface. A colour other
  // does not set is unset here too.
  template <class Interface>
  HRESULT TakeValues(Interface& other, KVOVisPropertiesValues values) {
    unsigned red = 0, green = 0, blue = 0;
    if (other.GetColor(red, green, blue)) values.SetColor(red, green, blue);
    values.SetShowAttr(other.GetShowMode());
    values.SetPickAttr(other.GetPickMode());
    Keep(values);
    return S_OK;
  }

 private:
  void Keep(const KVOVisPropertiesValues& values);
};
