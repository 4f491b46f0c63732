/*
 * Searches, cuts, merges and names selection paths by walking them from the leaf upward. A walk
 * uses the position stored in the path itself, so the methods that walk their own path reset it
 * first, and two walks on one path object must not be nested. Methods that build a new path work
 * on a copy or clone and leave their source as it was.
 */
#include "KVOZOLTPathAnalyse.h"

#include <cstring>

#include "KVOEnv.h"
#include "KVOIAlias.h"
#include "KVOIBuildPath.h"
#include "KVOIPathAccess.h"
#include "KVOInterfaceCast.h"
#include "KVOWoxRefreshObject.h"

KVO_IMPLEMENT_CLASS(KVOZOLTPathAnalyse, Implementation, KVOPathElement)

namespace {
KVOUnicodeString TextOf(KVOBaseUnknown* element) {
  if (KVOIAlias_var alias = element) return alias->GetAlias();
  return KVOUnicodeString("IsA") + KVOUnicodeString(element->GetImpl()->IsA());
}
}  // namespace

KVOZOLTPathAnalyse::KVOZOLTPathAnalyse(const KVOPathElement* path) {
  if (path) KVOPathElement::operator=(*path);
}

KVOZOLTPathAnalyse::~KVOZOLTPathAnalyse() = default;

KVOBaseUnknown_var KVOZOLTPathAnalyse::GetLeaf() {
  InitToLeafElement();
  return KVOBaseUnknown_var(NextFatherElement());
}

KVOBaseUnknown_var KVOZOLTPathAnalyse::Search(const IID& iid) {
  void* found = nullptr;
  KVOBaseUnknown_var element;
  if (KVOPathElement::Search(iid, &found) == S_OK)
    element.Attach(KVOUnknownOfInterface(iid, found));  // takes over the search's reference
  return element;
}

// Compares the class name as text, so an element of a derived class does not match.
KVOBaseUnknown_var KVOZOLTPathAnalyse::SearchA(const char* className) {
  if (!className) return NULL_var;
  InitToLeafElement();
  while (KVOBaseUnknown* element = NextFatherElement())
    if (std::strcmp(element->GetImpl()->IsA(), className) == 0) return KVOBaseUnknown_var(element);
  return NULL_var;
}

HRESULT KVOZOLTPathAnalyse::CreateMergedPath(const KVOPathElement* first, const KVOPathElement* second,
                                             KVOPathElement** out) {
  if (!first || !second || !out) return E_FAIL;
  KVOBaseUnknown* top = first->GetTopElement();
  // FindElement leaves the walk at the shared element, so what follows lies above it. With first
  // T/X and second A/B/T/C, B and then A are added, giving A/B/T/X; C is dropped.
  KVOPathElement above(*second);
  if (!top || !above.FindElement(top)) return E_FAIL;
  KVOPathElement* merged = first->Clone();
  // Each step up goes above what was added before it, so the second path's order is kept.
  while (KVOBaseUnknown* element = above.NextFatherElement()) merged->AddFatherElement(element, nullptr);
  *out = merged;
  return S_OK;
}

// Cuts a clone from the leaf until the wanted element is its leaf: A/B/C/D asked for B loses D and
// C and gives A/B. An element held twice is found at its deepest place.
HRESULT KVOZOLTPathAnalyse::GetSubPath(const KVOBaseUnknown* element, KVOPathElement*& out) {
  out = Clone();
  KVOBaseUnknown* wanted = KVOWoxImplOf(element);
  while (wanted && out->GetSize() > 0) {
    if (out->GetLeafElement()->GetImpl() == wanted) {
      out->InitToLeafElement();
      return S_OK;
    }
    out->RemoveLeafElement();
  }
  out->Release();
  out = nullptr;
  return E_FAIL;
}

// For the path Part/Body/Pad and an empty name, level -1 gives "Part\Body\Pad", level 2 gives
// "Body\Pad", and level 0 adds nothing.
HRESULT KVOZOLTPathAnalyse::PathName(KVOUnicodeString& name, int level) {
  InitToLeafElement();
  int count = 0;
  while (KVOBaseUnknown* element = NextFatherElement()) {
    if (level >= 0 && count > level) break;
    if (count != level) {
      if (count >= 1) name = KVOUnicodeString("\\") + name;
      name = TextOf(element) + name;
    }
    ++count;
  }
  return S_OK;
}

void KVOZOLTPathAnalyse::Dump() {
  if (!KVODevelopmentStage()) return;
  KVOUnicodeString name;
  PathName(name, -1);
}

HRESULT KVOZOLTPathAnalyse::FromElemToPath(const KVOBaseUnknown* element, const KVOPathElement* context,
                                           KVOPathElement*& out) {
  KVOBaseUnknown* impl = KVOWoxImplOf(element);
  if (!impl) return E_FAIL;
  HRESULT hr = S_OK;
  KVOIBuildPath_var builder(impl);
  // E_FAIL means "no path from this route": try the next one.
  if (builder) hr = builder->ExtractPathElement(const_cast<KVOPathElement*>(context), &out);
  // Any result other than E_FAIL, another failure included, is final and goes back to the caller.
  if (builder && hr == E_FAIL) hr = builder->ExtractPathElement(nullptr, &out);
  if (!builder || hr == E_FAIL) {
    KVOIPathAccess_var access(impl);
    KVOPathElement* path = access ? access->GetPath() : nullptr;
    if (!path) {
      path = new KVOPathElement(impl);
      path->AddRef();  // the caller's reference
    }
    out = path;
    hr = S_OK;
  }
  // The trace walks a temporary copy, so the path handed out keeps its own position.
  if (out) KVOZOLTPathAnalyse(out).Dump();
  return hr;
}
