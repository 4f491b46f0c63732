#pragma once
// The views of a body or set: it knows every declared view (KVOMfViewDefs) and remembers the one it
// shows, the default 3D view until another is set.
#include "KVOIMfViewManager.h"

class KVOMfViewManagerExt : public KVOIMfViewManager {
  KVO_DECLARE_CLASS
 public:
  int IsViewDefined(const KVOUnicodeString& view) override;
  // E_INVALIDARG for a view that is not declared; the current view stays.
  HRESULT SetCurrentView(const KVOUnicodeString& view) override;
  HRESULT GetCurrentView(KVOUnicodeString& view) override;
  HRESULT GetViewNames(KVOListValKVOUnicodeString& views) override;

 private:
  KVOUnicodeString _current;
};
