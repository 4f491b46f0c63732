/*
 * Merges what several icon providers say about one object: the icons compete and the last usable
 * one wins, while the masks add up. Both entry points list the providers from the object at each
 * call and share one search for the winning icon.
 */
#include "KVOZukIconProviders.h"

#include <vector>

#include "KVOGofProviderServices.h"
#include "KVOGraphNode.h"
#include "KVOIIconProvider.h"

namespace {
KVOListValKVOBaseUnknown_var ProvidersOf(KVOBaseUnknown* object) {
  KVOListValKVOBaseUnknown_var providers;
  if (object) KVOGofProviderServices::ListProvidersFromObject(object, IID_KVOIIconProvider, providers);
  return providers;
}

// Runs to the end instead of stopping at the first hit: the answers "A", empty, "B" give "B", and
// "A", empty give "A".
bool LastIcon(const KVOListValKVOBaseUnknown_var& providers, KVOBaseUnknown* object, KVOUnicodeString& name) {
  bool found = false;
  for (int i = 1; i <= providers.Size(); ++i) {
    KVOIIconProvider_var provider(providers[i].get());
    // A fresh string for each provider, so one that fails cannot alter the name already found.
    KVOUnicodeString icon;
    if (provider && SUCCEEDED(provider->GetIconName(object, icon)) && !icon.IsEmpty()) {
      name = icon;
      found = true;
    }
  }
  return found;
}
}  // namespace

bool KVOZukIconProviders::GetIconName(KVOBaseUnknown* object, KVOUnicodeString& name) {
  return LastIcon(ProvidersOf(object), object, name);
}

void KVOZukIconProviders::Decorate(KVOBaseUnknown* object, KVOIGraphNode* node, KVOUnicodeString& icon) {
  if (!node) return;
  const KVOListValKVOBaseUnknown_var providers = ProvidersOf(object);
  if (LastIcon(providers, object, icon)) node->SetIconName(icon);
  // A provider whose icon lost, or that gave none, still contributes its masks.
  for (int i = 1; i <= providers.Size(); ++i) {
    KVOIIconProvider_var provider(providers[i].get());
    std::vector<KVOIconMask> masks;
    if (!provider || FAILED(provider->GetMasks(object, masks))) continue;
    for (const KVOIconMask& mask : masks) {
      KVOUnicodeString valid = KVOGraphNode::isPixmapNameValid(mask.name);
      if (!valid.IsEmpty()) node->AddMask(valid, mask.values[0], mask.values[1], mask.values[2]);
    }
  }
}
