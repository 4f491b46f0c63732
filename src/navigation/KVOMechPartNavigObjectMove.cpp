/*
 * Guards the fixed entries under a part and leaves the actual move to the base class. CheckMove
 * starts with the base's position test, which must succeed before the two children are read from
 * the list; MoveChild repeats the whole check with a message of its own that it discards.
 */
#include "KVOMechPartNavigObjectMove.h"

#include "KVOIAlias.h"
#include "KVOINavigateObjectMove.h"
#include "KVOIPrtPart.h"
#include "KVOMsgCatalog.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigObjectMove, CodeExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOINavigateObjectMove, KVOMechPartNavigObjectMove)

namespace {
bool StaysInPlace(KVOBaseUnknown* object) {
  // An object that is not a KVOSpecFeature is not held back here.
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f && (f->IsSubTypeOf("RelationSet"_kind) || f->IsSubTypeOf("ParameterSet"_kind) ||
               f->IsSubTypeOf("KVORXNSet"_kind));
}

HRESULT Refuse(KVOBaseUnknown* named, KVOUnicodeString& message) {
  if (KVOIAlias_var alias = named) message += alias->GetAlias();
  message +=
      KVOMsgCatalog::BuildMessage("KVOReorderChildren", "WarningMessage", nullptr, 0, " cannot be reordered");
  return E_FAIL;
}
}  // namespace

HRESULT KVOMechPartNavigObjectMove::CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children,
                                              KVOUnicodeString& message) {
  if (FAILED(KVOMechNavigObjectMove::CheckMove(from, to, children))) return E_INVALIDARG;
  KVOIPrtPart_var part(GetImpl(0));
  // Without a KVOIPrtPart the position test is the only one applied.
  if (!part) return S_OK;
  KVOBaseUnknown* moved = children[from].get();
  KVOBaseUnknown* target = children[to].get();
  if (StaysInPlace(moved)) return Refuse(moved, message);
  if (StaysInPlace(target)) return Refuse(target, message);
  KVOListValKVOBaseUnknown_var planes;
  part->ListReferencePlanes(planes);
  for (const KVOBaseUnknown_var& plane : planes) {
    if (!plane) continue;
    if (plane->IsEqual(moved)) return Refuse(plane.get(), message);
    // Dropping onto a plane names the moved object, whereas dropping onto a set names the set.
    if (plane->IsEqual(target)) return Refuse(moved, message);
  }
  return S_OK;
}

HRESULT KVOMechPartNavigObjectMove::MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children) {
  KVOUnicodeString refusal;
  if (HRESULT rc = CheckMove(from, to, children, refusal); FAILED(rc)) return rc;
  return KVOMechNavigObjectMove::MoveChild(from, to, children);
}
