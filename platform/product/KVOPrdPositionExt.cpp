/*
 * Converts between a transformation and a flat list of twelve reals. Reading and writing share one
 * index mapping, Slot, so they cannot disagree on the order. Only a position without a reference
 * object is handled.
 */
#include "KVOPrdPositionExt.h"

#include <cmath>

#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdPositionExt, CodeExtension, KVOBaseUnknown, "Product")
KVO_BOA(KVOIMovable, KVOPrdPositionExt)

namespace {
constexpr const char* kPosition = "Position";
constexpr int kReals = 12;

// Index 5 is m[1][2], as 5 / 3 = 1 and 5 % 3 = 2; indices 9, 10 and 11 are the translation.
double* Slot(KVOMathTransformation& position, int i) {
  if (i < 9) return &position.m[i / 3][i % 3];
  return i == 9 ? &position.t.x : i == 10 ? &position.t.y : &position.t.z;
}
}  // namespace

HRESULT KVOPrdPositionExt::GetPosition(KVOMathTransformation& position, KVOBaseUnknown* reference) {
  if (reference) return E_INVALIDARG;
  KVOSpecFeature* product = Feature();
  const KVOSpecAttribute* a = product ? product->FindAttribute(kPosition) : nullptr;
  KVOMathTransformation read;
  // What is no full position (an attribute of a file written by hand) reads as the identity.
  if (a && a->kind == tk_list && a->elementKind == tk_double && a->reals.size() == kReals)
    for (int i = 0; i < kReals; ++i) *Slot(read, i) = a->reals[i];
  position = read;
  return S_OK;
}

HRESULT KVOPrdPositionExt::SetPosition(const KVOMathTransformation& position, KVOBaseUnknown* reference) {
  KVOSpecFeature* product = Feature();
  if (reference || !product) return E_INVALIDARG;
  KVOMathTransformation given = position;
  // All twelve are checked before the attribute is touched, so a NaN or an infinity leaves the
  // stored position as it was.
  for (int i = 0; i < kReals; ++i)
    if (!std::isfinite(*Slot(given, i))) return E_INVALIDARG;
  if (FAILED(product->DeclareAttribute(kPosition, tk_list, tk_double))) return E_FAIL;
  KVOISpecAttrKey_var key;
  key.Attach(product->GetAttrKey(kPosition));
  // The old list is reset before the twelve writes, because GetPosition takes a list of another
  // size for the identity.
  product->ResetAttribute(key);
  for (int i = 0; i < kReals; ++i) product->SetListDouble(key, *Slot(given, i), 0);
  return S_OK;
}
