#pragma once
// The navigation of mechanical features and constraints that have none more specific: no children.
// Derived navigations, here and in other libraries, build their children with the protected helpers,
// each appending to the list it is given.
#include "KVOPrtGraphNavigId.h"

class KVOISpecAttrKey;

class KVO_EXPORT KVOPrtGraphNavig : public KVOPrtGraphNavigId {
  KVO_DECLARE_CLASS
 public:
  KVOPrtGraphNavig();
  KVOPrtGraphNavig(const KVOPrtGraphNavig& other);
  KVOPrtGraphNavig& operator=(const KVOPrtGraphNavig& other);
  ~KVOPrtGraphNavig() override;

  // The creation function of the binding: a new instance, without references.
  static KVOBaseUnknown* CreateItself();

  // A new empty list.
  KVOListValKVOBaseUnknown_var* GetChildren() override;

 protected:
  // What the document's navigation providers add under the navigated object, provider by provider,
  // each in its own order; nulls and failing providers add nothing.
  void AddProvidedElement(KVOListValKVOBaseUnknown_var& list);
  // The object the navigated feature's attribute of that name, or of that key, designates, if any.
  void AddSpecAttribute(KVOListValKVOBaseUnknown_var& list, KVOUnicodeString name);
  void AddSpecAttribute(KVOListValKVOBaseUnknown_var& list, KVOISpecAttrKey* key);
  // The navigated feature's direct children of that type, in order.
  void AddAggregatedElement(KVOListValKVOBaseUnknown_var& list, const char*& type);
};
