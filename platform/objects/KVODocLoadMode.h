#pragma once
// The load mode of a document whose kind brings none of its own. It starts in the edit mode, where
// every container is read, switches to any mode asked for, and on a switch reads the containers the
// new mode needs that were left unread. Its listeners hear of every switch asked for, after the
// containers were read, and are held until they are removed or the document goes. RemoveListener
// answers 0 when the object was listed, 1 when it was not. Which containers each mode reads is the part
// document's rule:
//   ProdMode       "KVOProdCont"
//   TVRMode        "KVOProdCont", "TVRGeom"
//   BRepMode       "KVOProdCont", "TVRGeom", "KVOMFBRP"
//   LightBRepMode  "KVOProdCont", "TVRGeom", "KVOMFBRP"
//   EditMode       "KVOProdCont", "TVRGeom", "KVOMFBRP", "KVOPrtCont"
#include <functional>
#include <vector>

#include "KVOILoadMode.h"
#include "KVOMfLoadModeString.h"

class KVOILoadModeListener;

class KVODocLoadMode : public KVOILoadMode {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListSupportedModes(KVOListValKVOUnicodeString& modes) override;
  HRESULT GetCurrentMode(KVOUnicodeString& mode) override;
  HRESULT ChangeMode(KVOUnicodeString& mode, unsigned char force) override;
  HRESULT TestContainer(const char* containerType) override;
  HRESULT AddListener(KVOBaseUnknown* listener) override;
  HRESULT RemoveListener(KVOBaseUnknown* listener) override;
  HRESULT NotifyContainer(KVOBaseUnknown* container) override;
  HRESULT Reserved() override { return E_FAIL; }
  HRESULT NotifyValues(std::intptr_t first, std::intptr_t second) override;

 private:
  void Tell(const std::function<void(KVOILoadModeListener*)>& told);

  const char* _mode = KVOMfLoadModeString::EditMode;
  std::vector<KVOBaseUnknown_var> _listeners;
};
