#pragma once
// The initialisation of a document's external-view container: the document's extensions of the
// container's type, its native format and the navigation provider of the external views, registered
// once per document. Traces go to "KVOPrtEnvTrace".
#include "KVOInterface.h"

class KVO_EXPORT KVOExtViewContInit : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtViewContInit();
  ~KVOExtViewContInit() override;

  static KVOBaseUnknown* CreateItself();

  // The flag is not consulted. A container without a document is left as it is.
  void Init(int destroyExistingData);
  // The document's root container when it answers the named interface (no reference: the document owns
  // it), or null.
  KVOBaseUnknown* GetRootContainer(const char* interfaceName);
};
