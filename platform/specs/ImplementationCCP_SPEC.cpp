/*
 * Binds removal of features to their container through KVOICutAndPastable. BoundaryRemove gathers
 * what would go, Remove takes such a list, and both leave the work to KVOSpecCCPBase.
 */
#include "ImplementationCCP_SPEC.h"

#include "KVOSpecCCPBase.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(ImplementationCCP_SPEC, DataExtension, KVOBaseUnknown, "SpecContainer")
KVO_TIE(KVOICutAndPastable, ImplementationCCP_SPEC)

KVOListPtrKVOFormat ImplementationCCP_SPEC::ListRemoveFormats() {
  return KVOSpecCCPBase::RemoveFormats();
}

int ImplementationCCP_SPEC::BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill,
                                           const KVOListValKVOBaseUnknown_var* chosen,
                                           const KVOFormat*) const {
  if (chosen) {
    KVOBaseUnknown* container = ExtendedObject();
    for (int i = 1; i <= chosen->Size(); ++i) {
      KVOSpecFeature* f = KVOSpecFeature::From((*chosen)[i].get());
      // Compared as KVOBaseUnknown pointers, the type ExtendedObject answers, so features of other
      // containers are skipped.
      if (f && static_cast<KVOBaseUnknown*>(f->GetContainer()) == container)
        KVOSpecCCPBase::AddRemovalBoundary(f, toFill);
    }
  }
  // Entries already in the list on entry count too, so the answer can be 1 even with null chosen.
  return toFill.Size() > 0 ? 1 : 0;
}

int ImplementationCCP_SPEC::Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat*) {
  return KVOSpecCCPBase::RemoveListed(toRemove);
}
