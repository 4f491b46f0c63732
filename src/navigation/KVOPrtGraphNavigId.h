#pragma once
// The navigation base of the program's features: the extension object is the tree's interface itself,
// and its node shows the navigated object's alias. What lies under the node is left to derived classes.
#include "KVOINavigateObject.h"

class KVO_EXPORT KVOPrtGraphNavigId : public KVOINavigateObject {
 public:
  KVOPrtGraphNavigId();
  KVOPrtGraphNavigId(const KVOPrtGraphNavigId& other);
  KVOPrtGraphNavigId& operator=(const KVOPrtGraphNavigId& other);
  ~KVOPrtGraphNavigId() override;

  // One text: the alias, or "no name" for an object that has none.
  KVOListValKVOUnicodeString* GetIdentificators() override;

 protected:
  // The navigated object: the one this extension extends. No reference added.
  KVOBaseUnknown* Navigated() { return GetImpl(0); }
  // False, with "no name" in name, when the object answers no alias.
  static bool AliasOf(KVOBaseUnknown* object, KVOUnicodeString& name);
};
