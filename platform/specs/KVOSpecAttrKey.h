#pragma once
// The key of one attribute of one feature, handed out by the attribute access and by the listing of
// the attributes that refer to a feature. It keeps its owner alive.
#include <string>

#include "KVOISpecAttrKey.h"
#include "KVOISpecObject.h"

class KVOSpecAttrKey : public KVOISpecAttrKey {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOSpecAttrKey, KVOBaseUnknown, KVOISpecAttrKey)
 public:
  KVOSpecAttrKey(KVOISpecObject* owner, const std::string& name, int kind, int elementKind, int quality);

  const char* GetName() override { return _name.c_str(); }
  int GetType() override { return _kind; }
  int GetListType() override { return _elementKind; }
  int GetQuality() override { return _quality; }
  KVOISpecObject* GetOwner() override;

 private:
  KVOISpecObject_var _owner;
  std::string _name;
  int _kind, _elementKind, _quality;
};
