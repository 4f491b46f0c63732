/*
 * Turns what a navigation gives into plain strings, so that a test can compare a whole list at
 * once, and provides fixed elements to be listed.
 */
#include "KVONavigationTestTree.h"

#include <memory>

#include "KVOIAlias.h"

KVO_IMPLEMENT_CLASS(KVONavigationTestProvider, Implementation, KVOBaseUnknown)

std::vector<std::string> KVONavigationTestLabels(const KVOListValKVOBaseUnknown_var* children) {
  std::vector<std::string> labels;
  // The list must not be null here; KVONavigationTestChildren checks that before it calls.
  for (const KVOBaseUnknown_var& child : *children) {
    KVOINavigateObject_var navigation(child.get());
    std::unique_ptr<KVOListValKVOUnicodeString> texts(navigation ? navigation->GetIdentificators() : nullptr);
    KVOIAlias_var alias(child.get());
    // Indices start at 1. A null or empty list of texts falls back to the alias.
    labels.push_back(texts && texts->Size() ? (*texts)[1].str() : alias ? alias->GetAlias().str() : "null");
  }
  return labels;
}

std::vector<std::string> KVONavigationTestChildren(KVOBaseUnknown* object) {
  KVOINavigateObject_var navigation(object);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation ? navigation->GetChildren() : nullptr);
  if (!children) return {"(none)"};
  return KVONavigationTestLabels(children.get());
}

HRESULT KVONavigationTestProvider::GetChildren(KVOBaseUnknown*, KVOListPtrKVOBaseUnknown** list) {
  ++_calls;
  // The caller's pointer is left untouched, so it must be set beforehand; the call still counts.
  if (_elements.empty()) return S_OK;
  *list = new KVOListPtrKVOBaseUnknown;
  for (KVOBaseUnknown* element : _elements) {
    if (element) element->AddRef();  // the caller's
    (*list)->Append(element);
  }
  return S_OK;
}
