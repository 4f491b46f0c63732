/*
 * Makes a new property set object at each request. Two objects for one name still show the same
 * properties, as both work on the header of the one document.
 */
#include "KVODocDescriptor.h"

#include "KVODocPropertySet.h"
#include "KVODocument.h"

KVO_IMPLEMENT_CLASS(KVODocDescriptor, Implementation, KVOBaseUnknown)

KVODocDescriptor::KVODocDescriptor(KVODocument* document) : _document(document) {}

KVODocDescriptor::~KVODocDescriptor() = default;

HRESULT KVODocDescriptor::GetPropertySet(const char* name, KVOBaseUnknown*& set) {
  set = nullptr;
  if (!name || !KVODocumentHeader::IsSetName(name)) return E_INVALIDARG;
  set = static_cast<KVOIProperty*>(new KVODocPropertySet(_document.get(), name));
  set->AddRef();  // the caller's reference
  return S_OK;
}
