/*
 * Classifies features by their kind and by what stands above them. The HRESULT tests convert the
 * object to a KVOSpecFeature, reject a null result and pass a yes or no through Answer. The root
 * searches share OutermostRoot and differ only in the predicate they hand it.
 */
#include "KVOGofSetServices.h"

#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

namespace {
// S_FALSE is a success code, so SUCCEEDED holds for a no as well; callers must compare with S_OK.
HRESULT Answer(bool yes) {
  return yes ? S_OK : S_FALSE;
}
// A missing SetStatus reads as 0: asked for status 2, such a set gives 0 == 2 and fails, while
// status 0 accepts it unread.
bool StatusMatches(KVOSpecFeature* f, int status) {
  return status == 0 || f->GetIntegerAttr("SetStatus", 0) == status;
}

// The predicate is a plain function pointer, so the lambdas passed in cannot capture anything.
HRESULT OutermostRoot(KVOBaseUnknown* element, KVOISpecObject_var& root, bool (*kind)(KVOSpecFeature*)) {
  root = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(element);
  if (!f) return E_INVALIDARG;
  KVOSpecFeature* found = nullptr;
  // The walk continues to the top, each match replacing the one below it: for a set inside a body,
  // when both kinds are accepted, found is first the set and then the body.
  for (; f; f = f->GetFatherFeature())
    if (kind(f)) found = f;
  if (!found) return E_FAIL;
  root = static_cast<KVOISpecObject*>(found);
  return S_OK;
}
}  // namespace

HRESULT KVOGofSetServices::IsASet(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f));
}

HRESULT KVOGofSetServices::IsASolidSet(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsBody(f));
}

HRESULT KVOGofSetServices::IsASurfaceSet(KVOBaseUnknown* object, int status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsSet(f) && StatusMatches(f, status));
}

// IsSet is not asked here, so an ordered feature that is no set can pass; IsAnOGS demands both.
HRESULT KVOGofSetServices::IsAnOrderedSet(KVOBaseUnknown* object, int status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsOrdered(f) && StatusMatches(f, status));
}

HRESULT KVOGofSetServices::IsAnOGS(KVOBaseUnknown* object, int status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsSet(f) && KVOMfModel::IsOrdered(f) && StatusMatches(f, status));
}

HRESULT KVOGofSetServices::IsAGS(KVOBaseUnknown* object, int status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsSet(f) && !KVOMfModel::IsOrdered(f) && StatusMatches(f, status));
}

HRESULT KVOGofSetServices::IsAGSOrAnOGS(KVOBaseUnknown* object, KVODruSetStatus status) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Answer(KVOMfModel::IsSet(f) && StatusMatches(f, status));
}

HRESULT KVOGofSetServices::IsARootSet(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  KVOSpecFeature* father = f->GetFatherFeature();
  // The father is checked before its type is read, so a set without one answers S_FALSE.
  return Answer((KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f)) && father &&
                father->IsSubTypeOf("MechanicalPart"_kind));
}

int KVOGofSetServices::IsABody(KVOBaseUnknown* object) {
  return KVOMfModel::IsBody(KVOSpecFeature::From(object)) ? 1 : 0;
}

// Tests the MechanicalTool type directly, where IsABody leaves the decision to KVOMfModel::IsBody.
int KVOGofSetServices::IsASolidBody(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && f->IsSubTypeOf("MechanicalTool"_kind) ? 1 : 0;
}

HRESULT KVOGofSetServices::IsUnderSet(KVOBaseUnknown* element, KVOBaseUnknown* set) {
  KVOSpecFeature *e = KVOSpecFeature::From(element), *s = KVOSpecFeature::From(set);
  if (!e || !s) return E_INVALIDARG;
  return Answer(s->IsAncestorOf(e));
}

HRESULT KVOGofSetServices::GetSolidRoot(KVOBaseUnknown* element, KVOISpecObject_var& root) {
  return OutermostRoot(element, root, [](KVOSpecFeature* f) { return KVOMfModel::IsBody(f); });
}

HRESULT KVOGofSetServices::GetRootSet(KVOBaseUnknown* element, KVOISpecObject_var& root, KVOBaseUnknown*) {
  return OutermostRoot(element, root,
                       [](KVOSpecFeature* f) { return KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f); });
}

HRESULT KVOGofSetServices::GetOrderedRoot(KVOBaseUnknown* element, KVOISpecObject_var& root) {
  return OutermostRoot(element, root, [](KVOSpecFeature* f) { return KVOMfModel::IsOrdered(f); });
}
