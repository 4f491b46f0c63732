#pragma once
// Relations between features: the features that point to an object through their attributes.
#include "KVOIID.h"
#include "KVOListValKVOBaseUnknown_var.h"

enum KVOMmLinkType { KVOMmAnyLink = 0, KVOMmAttributeLink = 1 };

class KVOMmSpecRelations {
 public:
  // A new list (the caller deletes it) of the features pointing to the object that answer iid; null
  // when the object is no feature.
  static KVOListValKVOBaseUnknown_var* GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                           KVOMmLinkType linkType = KVOMmAttributeLink);
};
