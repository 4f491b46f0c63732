/*
 * Gathers the user features of a part container into a list, in model order.
 */
#include "KVOMfUdfFactoryExt.h"

#include "KVOKind.h"
#include "KVOSpecContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOMfUdfFactoryExt, CodeExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_BOA(KVOIUdfFactoryPrivate, KVOMfUdfFactoryExt)

KVOListValKVOBaseUnknown_var* KVOMfUdfFactoryExt::GetUserFeatures() {
  // Allocated before the container is tested, so another kind of object gives an empty list, not
  // null. The caller receives ownership.
  auto* features = new KVOListValKVOBaseUnknown_var;
  if (auto* container = dynamic_cast<KVOSpecContainer*>(ExtendedObject()))
    for (KVOSpecFeature* f : container->FeaturesInModelOrder())
      if (f->IsSubTypeOf("UserFeature"_kind))
        features->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return features;
}
