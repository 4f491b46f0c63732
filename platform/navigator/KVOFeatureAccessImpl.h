#pragma once
// An object that gives access to a feature seen through a B-Rep object, and hangs under its parent: its
// path is its parent's followed by itself (null when the parent gives none).
#include "KVOIAscendant.h"
#include "KVOIFeatureAccess.h"
#include "KVOIPathAccess.h"
#include "KVOObject.h"

class KVOFeatureAccessImpl : public KVOObject,
                             public KVOIFeatureAccess,
                             public KVOIAscendant,
                             public KVOIPathAccess {
  KVO_OWN_INTERFACES(KVOFeatureAccessImpl, KVOBaseUnknown, KVOIFeatureAccess, KVOIAscendant, KVOIPathAccess)
 public:
  KVOFeatureAccessImpl(KVOBaseUnknown* feature, KVOBaseUnknown* brepObject, KVOBaseUnknown* parent);

  KVOBaseUnknown_var GetFeature() override { return _feature; }
  KVOBaseUnknown_var GetBRepObject(const char* interfaceName) override;
  unsigned char GetShowState() override { return _show; }
  HRESULT SetShowState(unsigned char state) override {
    _show = state;
    return S_OK;
  }
  unsigned char GetTreeShowState() override { return _treeShow; }
  HRESULT SetTreeShowState(unsigned char state) override {
    _treeShow = state;
    return S_OK;
  }
  KVOBaseUnknown_var GetParent() override { return _parent; }
  KVOPathElement* GetPath() override;

 private:
  KVOBaseUnknown_var _feature, _brep, _parent;
  unsigned char _show = 1, _treeShow = 1;
};
