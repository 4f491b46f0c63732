#pragma once
// One property set of a document, by name, as KVOIProperty (the rules of that interface): it reads and
// writes the set the document keeps (KVODocumentHeader), which a save writes. A set is kept once it holds
// a property. It holds the document.
#include <string>

#include "KVOHandle.h"
#include "KVOIProperty.h"

class KVODocument;

class KVODocPropertySet : public KVOIProperty {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVODocPropertySet, KVOBaseUnknown, KVOIProperty)
 public:
  KVODocPropertySet(KVODocument* document, std::string name);
  ~KVODocPropertySet() override;

  int HasProperty(const char* name) override;
  HRESULT SetProperty(const char* name) override;
  HRESULT RemoveProperty(const char* name) override;
  HRESULT define_property(const char* name, const CORBAAny& value) override;
  HRESULT get_property_value(const char* name, CORBAAny& value) override;
  int is_property_defined(const char* name) override { return HasProperty(name); }
  HRESULT delete_property(const char* name) override { return RemoveProperty(name); }

 private:
  KVOClassHandle<KVODocument> _document;
  std::string _name;
};
