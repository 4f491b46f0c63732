#include "KVOMmSpecRelations.h"

#include "KVODictionary.h"
#include "KVOQueryByName.h"
#include "KVOSpecFeature.h"

KVOListValKVOBaseUnknown_var* KVOMmSpecRelations::GetPointingElements(KVOBaseUnknown* object, const IID& iid,
                                                                      KVOMmLinkType) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return nullptr;
  KVOListValKVOBaseUnknown_var all;
  f->ListPointingObjects(all, nullptr);
  const char* name = KVODictionary::InterfaceName(iid);
  auto* out = new KVOListValKVOBaseUnknown_var;
  for (KVOBaseUnknown_var& p : all)
    if (iid == IID_KVOBaseUnknown || (name && KVOAnswersInterface(p.get(), name))) out->Append(p);
  return out;
}
