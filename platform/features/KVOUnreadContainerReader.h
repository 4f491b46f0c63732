#pragma once
// The object modeler's own listener of the load mode of a document it read in part: a container the
// load mode names is read then, when it was left unread.
#include "KVOILoadModeListener.h"

class KVOUnreadContainerReader : public KVOILoadModeListener {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOUnreadContainerReader, KVOBaseUnknown, KVOILoadModeListener)
 public:
  HRESULT OnContainer(KVOBaseUnknown* document, KVOBaseUnknown* container) override;
  HRESULT OnModeChange(KVOBaseUnknown*, const KVOUnicodeString&, const KVOUnicodeString&) override {
    return S_OK;
  }
  HRESULT OnValues(KVOBaseUnknown*, std::intptr_t, std::intptr_t) override { return S_OK; }
};
