#pragma once
// A startup: the prototype that features of one late type are made from, with the attributes each new
// instance starts with (declared, not valued).
#include <string>
#include <vector>

#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOISpecObject.h"

class KVOSpecStartUp : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  struct AttributeDecl {
    std::string name;
    int kind;
    int elementKind;
  };
  KVOSpecStartUp(std::string lateType, std::vector<AttributeDecl> attributes)
      : _type(std::move(lateType)), _attributes(std::move(attributes)) {}

  const char* GetType() const { return _type.c_str(); }
  // A new feature of the startup's type in the feature container, named by the instance name, without
  // father; null when the object is no feature container of a model.
  KVOISpecObject_var Instanciate(const char* name, KVOBaseUnknown* container);

 private:
  std::string _type;
  std::vector<AttributeDecl> _attributes;
};

// The startup of a late type in a feature container, for instances answering iid (KVOISpecObject or
// a base of it); null for an unknown type, another interface or an object that is no feature
// container. The catalog name is accepted as the modeler's callers give it; the stand-in's types all
// come from its standard catalogs.
KVOClassHandle<KVOSpecStartUp> FindStartUp(KVOBaseUnknown* container, const IID& iid, const char* startUpType,
                                           const char* catalogName);
