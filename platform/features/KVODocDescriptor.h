#pragma once
// The descriptor of a document: its property sets by name (KVODocumentHeader::propertySets), each handed
// out as a KVODocPropertySet on the set of that name. It holds the document.
#include "KVOHandle.h"
#include "KVOIStorageProperty.h"

class KVODocument;

class KVODocDescriptor : public KVOIStorageProperty {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVODocDescriptor, KVOBaseUnknown, KVOIStorageProperty)
 public:
  explicit KVODocDescriptor(KVODocument* document);
  ~KVODocDescriptor() override;

  // E_INVALIDARG, set null, also for a name a document cannot keep (KVODocumentHeader::IsSetName).
  HRESULT GetPropertySet(const char* name, KVOBaseUnknown*& set) override;

 private:
  KVOClassHandle<KVODocument> _document;
};
