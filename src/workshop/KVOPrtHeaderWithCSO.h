#pragma once
// A header available while the current selection set holds at least its minimum count of objects;
// unavailable without a selection set.
#include "KVOCommandHeaderWithCSO.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtHeaderWithCSO : public KVOCommandHeaderWithCSO {
  KVO_DECLARE_CLASS
 public:
  KVOPrtHeaderWithCSO(const KVOString& name, const KVOString& library, const KVOString& className,
                      void* argument, int minimumCount);
  ~KVOPrtHeaderWithCSO() override;

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;
  void CheckSelection(KVOCSO* selection) override;

 private:
  int _minimumCount;
};
