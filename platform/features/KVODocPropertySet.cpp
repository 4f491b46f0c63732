/*
 * Works directly on the set of its name in the document's header and keeps no copy, so each call
 * looks the set up again. Names and values are stored apart: the list of names says which
 * properties exist, and a value is there only for those given one. Both defining and reading a
 * value rely on HasProperty for that distinction.
 */
#include "KVODocPropertySet.h"

#include <algorithm>

#include "KVODocument.h"

KVO_IMPLEMENT_CLASS(KVODocPropertySet, Implementation, KVOBaseUnknown)

namespace {
bool IsPropertyName(const char* name) {
  return name && *name && std::char_traits<char>::length(name) <= KVODocumentHeader::kMaxText;
}
}  // namespace

KVODocPropertySet::KVODocPropertySet(KVODocument* document, std::string name)
    : _document(document), _name(std::move(name)) {}

KVODocPropertySet::~KVODocPropertySet() = default;

int KVODocPropertySet::HasProperty(const char* name) {
  const auto& sets = _document->GetHeader().propertySets;
  auto set = sets.find(_name);
  if (!name || set == sets.end()) return 0;
  const auto& names = set->second.names;
  return std::find(names.begin(), names.end(), name) != names.end() ? 1 : 0;
}

HRESULT KVODocPropertySet::SetProperty(const char* name) {
  if (!IsPropertyName(name)) return E_INVALIDARG;
  if (HasProperty(name)) return S_OK;
  // What a document keeps is what its file can be read back with.
  auto& sets = _document->EditHeader().propertySets;
  // Tested before the lookup below, which would create the missing set. A set that already exists
  // can still grow when the document is full.
  if (!sets.count(_name) && sets.size() >= KVODocumentHeader::kMaxSets) return E_FAIL;
  KVODocumentHeader::PropertySet& set = sets[_name];
  if (set.names.size() >= KVODocumentHeader::kMaxProperties) return E_FAIL;
  set.names.push_back(name);
  return S_OK;
}

HRESULT KVODocPropertySet::RemoveProperty(const char* name) {
  if (!HasProperty(name)) return E_FAIL;
  auto& sets = _document->EditHeader().propertySets;
  KVODocumentHeader::PropertySet& set = sets[_name];
  std::erase(set.names, std::string(name));
  set.values.erase(name);
  // An emptied set goes too, so that it does not count towards the limit on sets.
  if (set.names.empty()) sets.erase(_name);
  return S_OK;
}

HRESULT KVODocPropertySet::define_property(const char* name, const CORBAAny& value) {
  KVOUnicodeString text;
  // The length limit concerns text values alone, and is tested before SetProperty so that a
  // refused value does not leave a new name behind.
  if ((value >>= text) && text.str().size() > KVODocumentHeader::kMaxValueText) return E_INVALIDARG;
  if (FAILED(SetProperty(name))) return E_INVALIDARG;
  KVODocumentHeader::PropertySet& set = _document->EditHeader().propertySets[_name];
  // An empty value drops the stored one but keeps the name: the property stays defined and reads
  // back as an empty value.
  if (value.IsEmpty())
    set.values.erase(name);
  else
    set.values[name] = value;
  return S_OK;
}

HRESULT KVODocPropertySet::get_property_value(const char* name, CORBAAny& value) {
  if (!HasProperty(name)) return E_FAIL;
  // HasProperty has just found the set, so at() does not throw here.
  const KVODocumentHeader::PropertySet& set = _document->GetHeader().propertySets.at(_name);
  auto it = set.values.find(name);
  value = it == set.values.end() ? CORBAAny() : it->second;
  return S_OK;
}
