#pragma once
// The load mode of a document whose kind brings none of its own. It starts in the edit mode, where
// every container is read, switches to any mode asked for, and on a switch reads the containers the
// new mode needs that were left unread. Which containers each mode reads is the part document's rule:
//   ProdMode       "KVOProdCont"
//   TVRMode        "KVOProdCont", "TVRGeom"
//   BRepMode       "KVOProdCont", "TVRGeom", "KVOMFBRP"
//   LightBRepMode  "KVOProdCont", "TVRGeom", "KVOMFBRP"
//   EditMode       "KVOProdCont", "TVRGeom", "KVOMFBRP", "KVOPrtCont"
#include "KVOILoadMode.h"
#include "KVOMfLoadModeString.h"

class KVODocLoadMode : public KVOILoadMode {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListSupportedModes(KVOListValKVOUnicodeString& modes) override;
  HRESULT GetCurrentMode(KVOUnicodeString& mode) override;
  HRESULT ChangeMode(KVOUnicodeString& mode, unsigned char force) override;
  HRESULT TestContainer(const char* containerType) override;
  // Least form: such a document keeps no listener and tells none.
  HRESULT AddListener(KVOBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT RemoveListener(KVOBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT NotifyContainer(KVOBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT Reserved() override { return E_FAIL; }
  HRESULT NotifyValues(std::intptr_t, std::intptr_t) override { return E_NOTIMPL; }

 private:
  const char* _mode = KVOMfLoadModeString::EditMode;
};
