#pragma once
// The navigation provider that a document's external-view container registers: under any object of the
// document it gives the navigation of the "External Views" node, when the document's first root has
// external views.
#include "KVOINavigateProvider.h"

class KVO_EXPORT KVOExtViewNavigateProviderExt : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Appends at most one entry, making the list when *list is null, and answers 0; *list is left as it
  // was when there is nothing to give.
  HRESULT GetChildren(KVOBaseUnknown* object, KVOListPtrKVOBaseUnknown** list);
};
