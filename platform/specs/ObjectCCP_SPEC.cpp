/*
 * Answers removal requests for the extended object by handing them to the static helpers of
 * KVOSpecCCPBase. A caller first has BoundaryRemove fill a list, then passes a list to Remove,
 * which works from that list and not from the extended object.
 */
#include "ObjectCCP_SPEC.h"

#include "KVOSpecCCPBase.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(ObjectCCP_SPEC, DataExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet",
                        "ExternalView")
KVO_TIE(KVOICutAndPastable, ObjectCCP_SPEC)

KVOListPtrKVOFormat ObjectCCP_SPEC::ListRemoveFormats() {
  return KVOSpecCCPBase::RemoveFormats();
}

int ObjectCCP_SPEC::BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill, const KVOListValKVOBaseUnknown_var*,
                                   const KVOFormat*) {
  KVOSpecCCPBase::AddRemovalBoundary(KVOSpecFeature::From(ExtendedObject()), toFill);
  // Tells whether the list holds anything after the call, not how many objects were added.
  return toFill.Size() > 0 ? 1 : 0;
}

int ObjectCCP_SPEC::Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat*) {
  return KVOSpecCCPBase::RemoveListed(toRemove);
}
