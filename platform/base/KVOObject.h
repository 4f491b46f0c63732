#pragma once
// A named object: its name is its late type, so bindings made for that name answer its interfaces.
#include <string>

#include "KVOBaseUnknown.h"

class KVOObject : public virtual KVOBaseUnknown {
 public:
  // The late type is declared when first needed (under baseType when given).
  explicit KVOObject(const char* name, const char* baseType = nullptr);
  ~KVOObject() override = default;

  KVOMetaClass* GetMetaObject() const override { return _type; }
  const char* GetName() const { return _type ? _type->GetName() : ""; }

 private:
  KVOMetaClass* _type;
};
