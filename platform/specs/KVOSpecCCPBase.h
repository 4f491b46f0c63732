#pragma once
// What the copy/paste bases of features (ObjectCCP_SPEC) and of feature containers
// (ImplementationCCP_SPEC) share. Features are removed with their descendants, so a removal boundary
// holds each chosen feature with all its descendants, each once, depth first. Copying is not in the
// stand-in: there is no extract, paste or link format, and those operations take and make nothing.
#include "KVOICutAndPastable.h"

class KVOSpecFeature;

class KVOSpecCCPBase {
 public:
  // The one remove format of the specification modeler, "KVOSpecFormat".
  static KVOListPtrKVOFormat RemoveFormats();
  // Appends the feature and its descendants that the list does not hold yet.
  static void AddRemovalBoundary(KVOSpecFeature* feature, KVOListValKVOBaseUnknown_var& toFill);
  // Removes the listed features in list order, passing over those gone with an earlier one and what is
  // no feature; 1 when every entry is then a feature that has left its model.
  static int RemoveListed(const KVOListValKVOBaseUnknown_var& toRemove);
};
