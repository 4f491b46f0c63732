#pragma once
// What the adapters of edge and curve graphic properties share: the same operations on the values of
// one geometry type, kept with the object (KVOGraphicPropertiesStore).
#include "KVOBaseUnknown.h"

class KVOGraphicPropertiesStore;

template <class Interface, int Geom>
class KVOExtICurveGraphicProperties : public virtual KVOBaseUnknown {
 public:
  virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue);
  virtual int GetColor(unsigned& red, unsigned& green, unsigned& blue);
  virtual HRESULT SetThickness(unsigned thickness);
  virtual unsigned GetThickness();
  virtual HRESULT SetLineType(unsigned lineType);
  virtual unsigned GetLineType();
  virtual HRESULT SetShowMode(int mode);
  virtual int GetShowMode();
  virtual HRESULT SetPickMode(int mode);
  virtual int GetPickMode();
  // Takes every value of other (E_INVALIDARG for null); a colour other does not set is unset here too.
  virtual HRESULT SetValue(Interface* other);
  // Copies the values set here into the object's vis properties of this geometry type, the mode passed
  // on; E_FAIL when the object has no vis properties.
  virtual HRESULT MigrateToVisProperties(int mode);

 private:
  KVOGraphicPropertiesStore* Store();
};
