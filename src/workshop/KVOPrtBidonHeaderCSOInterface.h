#pragma once
// A plain header that borrows the resources of the selection-interface header.
#include "KVOCommandHeader.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtBidonHeaderCSOInterface : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOPrtBidonHeaderCSOInterface(const KVOString& name, const KVOString& library, const KVOString& className,
                                void* argument, int state);
  ~KVOPrtBidonHeaderCSOInterface() override;

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;
};
