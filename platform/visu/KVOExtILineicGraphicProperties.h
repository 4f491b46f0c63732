#pragma once
// The adapter base of the graphic properties of curves. The values live with the object
// (KVOGraphicPropertiesStore), whatever kind of extension derives from this base; a tie of
// KVOILineicGraphicProperties forwards each operation to the one of the same name.
#include "KVOILineicGraphicProperties.h"

class KVOGraphicPropertiesStore;

class KVOExtILineicGraphicProperties : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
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
  virtual HRESULT SetValue(KVOILineicGraphicProperties* other);
  // Copies the values set here into the object's vis properties of curves, the mode passed on;
  // E_FAIL when the object has no vis properties.
  virtual HRESULT MigrateToVisProperties(int mode);

 private:
  KVOGraphicPropertiesStore* Store();
};
