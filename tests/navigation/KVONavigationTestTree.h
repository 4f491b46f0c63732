#pragma once
// What the navigation tests share: the texts a list of tree children shows, and a navigation provider
// of the test's own that a document keeps like any other.
#include <string>
#include <vector>

#include "KVOINavigateObject.h"
#include "KVOINavigateProvider.h"
#include "KVOSpecFeature.h"

inline KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The first text of each child's node (its navigation, else its alias), "null" for an empty entry.
std::vector<std::string> KVONavigationTestLabels(const KVOListValKVOBaseUnknown_var* children);
// The children the object's navigation gives, as labels; {"(none)"} for a null list.
std::vector<std::string> KVONavigationTestChildren(KVOBaseUnknown* object);

// Gives under every object the elements it was made with, in order, each with a reference for the
// caller; null entries are passed on as they are. It lists nothing when given nothing.
class KVONavigationTestProvider : public KVOINavigateProvider {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVONavigationTestProvider, KVOBaseUnknown, KVOINavigateProvider)
 public:
  explicit KVONavigationTestProvider(std::vector<KVOBaseUnknown*> elements)
      : _elements(std::move(elements)) {}
  HRESULT GetChildren(KVOBaseUnknown* object, KVOListPtrKVOBaseUnknown** list) override;
  int GetCalls() const { return _calls; }

 private:
  std::vector<KVOBaseUnknown*> _elements;
  int _calls = 0;
};
