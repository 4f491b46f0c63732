/*
 * Decides deletion by comparing the object with the main body found by the inherited MainBodyOf.
 */
#include "KVOMechFeatNoCCPable.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatNoCCPable, CodeExtension, KVOBaseUnknown, "MechanicalTool", "HybridBody")
KVO_TIE(KVOICCPable, KVOMechFeatNoCCPable)

HRESULT KVOMechFeatNoCCPable::CanBeDeleted(const KVOListValKVOBaseUnknown_var&, int& answer,
                                           KVOUnicodeString& msg) {
  KVOBaseUnknown* body = GetImpl(0);
  answer = 1;
  KVOBaseUnknown_var main = MainBodyOf(body);
  // Without a main body there is nothing to protect, so the answer stays 1.
  if (main && main == KVOBaseUnknown_var(body)) Refuse("KVOPrtCCPCmd", "ErrorDeleteMainTool", answer, msg);
  return S_OK;
}
