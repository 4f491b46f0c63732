#pragma once
// The adapter base of surfacic graphic properties. The values live with the object
// (KVOGraphicPropertiesStore), so a code extension made anew per request still reads what an earlier
// one set; a tie of KVOISurfacicGraphicProperties forwards each operation to the one of the same name.
#include "KVOISurfacicGraphicProperties.h"

class KVOGraphicPropertiesStore;

class KVOExtISurfacicGraphicProperties : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  virtual HRESULT SetVisualizationMode(int mode);
  virtual int GetVisualizationMode();
  virtual HRESULT SetIsoparsNumberInU(int number);
  virtual int GetIsoparsNumberInU();
  virtual HRESULT SetIsoparsNumberInV(int number);
  virtual int GetIsoparsNumberInV();
  // Takes every value of other; E_INVALIDARG for null.
  virtual HRESULT SetValue(KVOISurfacicGraphicProperties* other);

 private:
  KVOGraphicPropertiesStore* Store();
};
