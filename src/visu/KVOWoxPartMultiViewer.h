#pragma once
// The view a part shows: one fixed view for a single window, or MfUnsetView while every window shows
// the part in its own view. Kept with the part feature, not saved.
#include "KVOBaseUnknown.h"
#include "KVOUnicodeString.h"

class KVOWoxPartMultiViewer : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxPartMultiViewer();
  ~KVOWoxPartMultiViewer() override;

  // Mode 1 also refreshes the part's representations when the view changes.
  void SetView(const KVOUnicodeString& view, int mode);
  void ResetView();
  const KVOUnicodeString& GetView();
  void SetViewToRestore(unsigned char flag);
  unsigned char IsViewToRestore();

 private:
  KVOUnicodeString _view;
  unsigned char _viewToRestore = 0;
};
