/*
 * Lists the features whose attributes refer to an object, filtered by the interface they answer.
 * Both public forms end in one helper, which takes the list from the feature itself and copies the
 * matching entries into a new list.
 */
#include "KVOMmSpecRelations.h"

#include "KVODictionary.h"
#include "KVOISpecAttrKey.h"
#include "KVOQueryByName.h"
#include "KVOSpecFeature.h"

namespace {
KVOListValKVOBaseUnknown_var* Pointing(KVOBaseUnknown* object, const IID& iid, const char* attribute) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return nullptr;
  KVOListValKVOBaseUnknown_var all;
  f->ListPointingObjects(all, attribute);
  // An iid without a registered name matches nothing, so the list comes back empty unless
  // IID_KVOBaseUnknown was asked for.
  const char* name = KVODictionary::InterfaceName(iid);
  auto* out = new KVOListValKVOBaseUnknown_var;
  for (KVOBaseUnknown_var& p : all)
    if (iid == IID_KVOBaseUnknown || (name && KVOAnswersInterface(p.get(), name))) out->Append(p);
  return out;
}
}  // namespace

KVOListValKVOBaseUnknown_var* KVOMmSpecRelations::GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                                      KVOMmLinkType) {
  return Pointing(object, iid, nullptr);
}

KVOListValKVOBaseUnknown_var* KVOMmSpecRelations::GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                                      KVOISpecAttrKey* key) {
  // A null attribute name means "through any attribute" to Pointing, so a key without a name must
  // stop here instead of listing everything.
  const char* name = key ? key->GetName() : nullptr;
  return name && *name ? Pointing(object, iid, name) : nullptr;
}
