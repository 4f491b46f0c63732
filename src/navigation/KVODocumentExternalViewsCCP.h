#pragma once
// Copy, cut and delete of the "External Views" node: removing it takes the external-views feature it
// stands for.
#include "ObjectCCP_SPEC.h"

class KVO_EXPORT KVODocumentExternalViewsCCP : public ObjectCCP_SPEC {
  KVO_DECLARE_CLASS
 public:
  static KVOBaseUnknown* CreateItself();

  // Appends the external-views feature; the chosen objects and the format are not consulted. Answers 0
  // whether it appended or not: callers look at the list.
  int BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill, const KVOListValKVOBaseUnknown_var* chosen,
                     const KVOFormat* format) override;
};
