#pragma once
// What the external-views extension of a document's root answers: its views, the list attribute
// "Views", and the object for its tree node, its representative.
#include "KVOIDocumentExternalViews.h"
#include "KVOMfExtension.h"

class KVOMfExternalViewsExt : public KVOIDocumentExternalViews, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetExternalViews(KVOListValKVOBaseUnknown_var& views) override;
  HRESULT GetNodeObject(KVOBaseUnknown** node) override;
};
