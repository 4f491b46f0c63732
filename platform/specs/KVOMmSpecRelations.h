#pragma once
// Relations between features: the features that point to an object through their attributes.
#include "KVOIID.h"
#include "KVOListValKVOBaseUnknown_var.h"

// Features point to each other through their attributes only, so every link type gives the same list.
enum KVOMmLinkType { KVOMmAnyLink = 0, KVOMmAttributeLink = 1, KVOMmAllLinks = 3 };

class KVOISpecAttrKey;

class KVOMmSpecRelations {
 public:
  // A new list (the caller deletes it) of the features pointing to the object that answer iid; null
  // when the object is no feature.
  static KVOListValKVOBaseUnknown_var* GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                           KVOMmLinkType linkType = KVOMmAttributeLink);
  // The same, of the features pointing to the object through the attribute the key names (on any
  // feature, not only on the key's owner); null when the object is no feature or the key is null.
  static KVOListValKVOBaseUnknown_var* GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                           KVOISpecAttrKey* key);
};
