#pragma once
// A header whose availability follows the current selection set: whenever the frame wants a fresh
// availability it hands the set to CheckSelection, which answers through BecomeAvailable or
// BecomeUnavailable.
#include "KVOCommandHeader.h"

class KVOCSO;

class KVOCommandHeaderWithCSO : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOCommandHeaderWithCSO(const KVOString& name, const KVOString& library, const KVOString& className,
                          void* argument, int state);
  ~KVOCommandHeaderWithCSO() override;

  // The default: available while the set holds something.
  virtual void CheckSelection(KVOCSO* selection);
  // Asks CheckSelection with the current editor's selection set (null without an editor).
  void RefreshAvailability();
  // The same for every living header of this kind.
  static void RefreshAll();

 protected:
  explicit KVOCommandHeaderWithCSO(const KVOCommandHeader* original);
};
