#pragma once
// What a product ("Product") answers of its life in the session: its representation as loaded, and the
// work mode of its context.
#include "KVOIProductContext.h"
#include "KVOIProductInSession.h"
#include "KVOMfExtension.h"

class KVOPrdSessionExt : public KVOIProductInSession, public KVOIProductContext, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT ActivateShapeRep(int index, int activate, KVOBaseUnknown* reserved) override;
  HRESULT GetShapeRepInSession(KVOBaseUnknown_var& rep, int& count, int loadedOnly) override;
  HRESULT SetWorkMode(int mode, int force) override;
};
