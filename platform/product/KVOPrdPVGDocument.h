#pragma once
// The stand-in's document of a cached graphic stream: what stands in a path for a document that is
// shown from its stream. Create makes one, with one reference for the caller, for a document that holds
// a stream; E_FAIL, null, for one that holds none, E_INVALIDARG for what is no document. It keeps its
// document alive.
#include "KVOIPVGDocument.h"

class KVOPrdPVGDocument : public KVOIPVGDocument {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOPrdPVGDocument, KVOBaseUnknown, KVOIPVGDocument)
 public:
  static HRESULT Create(KVOBaseUnknown* document, KVOIPVGDocument** made);

  HRESULT GetDocument(KVOBaseUnknown_var& document) override;

 private:
  explicit KVOPrdPVGDocument(KVOBaseUnknown* document) : _document(document) {}
  KVOBaseUnknown_var _document;
};
