#pragma once
// A plain header of the part workbench, offered in contexts 8 and 16 from its construction on.
#include "KVOCommandHeader.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtDefaultHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOPrtDefaultHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                      void* argument, int state);
  ~KVOPrtDefaultHeader() override;

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;
};
