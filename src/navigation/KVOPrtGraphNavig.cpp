/*
 * Provides the default navigation of a feature, which has no children, and the helpers that
 * derived classes use to fill a list. The helpers append to the list they are given and never
 * clear it, so sources can be combined in the order of the calls. Each works on the navigated
 * object and adds nothing when the interface it needs is missing.
 */
#include "KVOPrtGraphNavig.h"

#include <memory>

#include "KVOError.h"
#include "KVOGofProviderServices.h"
#include "KVOIDescendants.h"
#include "KVOILinkableObject.h"
#include "KVOINavigateProvider.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_META(KVOPrtGraphNavig, OtherExtension, KVOBaseUnknown::MetaObject(),
                   &KVOPrtGraphNavig::CreateItself, "MechanicalFeature", "ConstraintPRT")
KVO_BOA(KVOINavigateObject, KVOPrtGraphNavig)

namespace {
// The attribute's object at index 0, appended when there is one; platform errors leave the list as it
// was.
void AppendHeld(KVOBaseUnknown* feature, KVOListValKVOBaseUnknown_var& list, const char* name,
                KVOISpecAttrKey* givenKey) {
  // A given key is used as it is, and the name is looked up only when there is none; that is why a
  // caller with a key may pass a null name. An attribute that holds no object adds nothing.
  KVOTry {
    KVOISpecAttrAccess_var access(feature);
    if (!access) return;
    KVOHandle<KVOISpecAttrKey> key(givenKey);
    if (!key) key.Attach(access->GetAttrKey(name));  // one reference for us
    if (!key) return;
    KVOISpecObject_var held;
    held.Attach(access->GetSpecObject(key, 0));
    if (held) list.Append(KVOBaseUnknown_var(held.get()));
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
}
}  // namespace

KVOPrtGraphNavig::KVOPrtGraphNavig() = default;
KVOPrtGraphNavig::KVOPrtGraphNavig(const KVOPrtGraphNavig&) = default;
KVOPrtGraphNavig& KVOPrtGraphNavig::operator=(const KVOPrtGraphNavig&) = default;
KVOPrtGraphNavig::~KVOPrtGraphNavig() = default;

KVOBaseUnknown* KVOPrtGraphNavig::CreateItself() {
  return new KVOPrtGraphNavig;
}

KVOListValKVOBaseUnknown_var* KVOPrtGraphNavig::GetChildren() {
  // Even with nothing to show, the caller receives a list of its own to delete, not null.
  return new KVOListValKVOBaseUnknown_var;
}

void KVOPrtGraphNavig::AddProvidedElement(KVOListValKVOBaseUnknown_var& list) {
  KVOBaseUnknown* object = Navigated();
  KVOILinkableObject_var linkable(object);
  // An object that belongs to no document is left without provided children, and no provider is
  // looked up for it.
  if (!linkable || !linkable->GetDocument()) return;
  KVOListValKVOBaseUnknown_var providers;
  if (FAILED(KVOGofProviderServices::ListProvidersFromObject(object, IID_KVOINavigateProvider, providers)))
    return;
  for (const KVOBaseUnknown_var& provider : providers) {
    KVOINavigateProvider_var navigation(provider.get());
    if (!navigation) continue;
    KVOListPtrKVOBaseUnknown* given = nullptr;
    // A provider that fails or gives no list is passed over, and the remaining ones are still
    // asked.
    if (FAILED(navigation->GetChildren(object, &given)) || !given) continue;
    std::unique_ptr<KVOListPtrKVOBaseUnknown> owned(given);
    // The list holds one reference per element: the handle takes its own, then the provider's goes.
    for (KVOBaseUnknown* element : *owned) {
      if (!element) continue;
      list.Append(KVOBaseUnknown_var(element));
      element->Release();
    }
  }
}

void KVOPrtGraphNavig::AddSpecAttribute(KVOListValKVOBaseUnknown_var& list, KVOUnicodeString name) {
  // The name is held by value, so the character pointer stays valid until AppendHeld returns.
  AppendHeld(Navigated(), list, name.CastToCharPtr(), nullptr);
}

void KVOPrtGraphNavig::AddSpecAttribute(KVOListValKVOBaseUnknown_var& list, KVOISpecAttrKey* key) {
  // A null key has to stop here, since AppendHeld would otherwise look up an attribute by the null
  // name.
  if (key) AppendHeld(Navigated(), list, nullptr, key);
}

void KVOPrtGraphNavig::AddAggregatedElement(KVOListValKVOBaseUnknown_var& list, const char*& type) {
  // Only direct children of the given type are added, in the order they are returned. They are
  // gathered in a separate list first, so an error during the search leaves the caller's list
  // unchanged.
  KVOTry {
    KVOIDescendants_var descendants(Navigated());
    if (!descendants) return;
    KVOListValKVOISpecObject_var children;
    descendants->GetDirectChildren(type, children);
    for (const KVOISpecObject_var& child : children) list.Append(KVOBaseUnknown_var(child.get()));
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
}
