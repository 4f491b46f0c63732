#pragma once
// The adapter base of the graphic properties of points. The values live with the object
// (KVOGraphicPropertiesStore), whatever kind of extension derives from this base; a tie of
// KVOIPointGraphicProperties forwards each operation to the one of the same name.
#include "KVOIPointGraphicProperties.h"

class KVOGraphicPropertiesStore;

class KVOExtIPointGraphicProperties : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  virtual HRESULT SetColor(unsigned red, unsigned green, unsigned blue);
  virtual int GetColor(unsigned& red, unsigned& green, unsigned& blue);
  virtual HRESULT SetPointType(unsigned pointType);
  virtual unsigned GetPointType();
  virtual HRESULT SetShowMode(int mode);
  virtual int GetShowMode();
  virtual HRESULT SetPickMode(int mode);
  virtual int GetPickMode();
  // Takes every value of other (E_INVALIDARG for null); a colour other does not set is unset here too.
  virtual HRESULT SetValue(KVOIPointGraphicProperties* other);
  // Copies the values set here into the object's vis properties of points, the mode passed on;
  // E_FAIL when the object has no vis properties.
  virtual HRESULT MigrateToVisProperties(int mode);

 private:
  KVOGraphicPropertiesStore* Store();
};
