/*
 * Updates given constraints in list order and keeps the block's mode in the attribute BlocMode,
 * read as 2 while unset.
 */
#include "KVOMfBlocExt.h"

#include "KVOICst.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBlocExt, CodeExtension, KVOBaseUnknown, "Bloc", "Sketch")
KVO_BOA(KVOIBloc, KVOMfBlocExt)

HRESULT KVOMfBlocExt::UpdateConstraints(const KVOListValKVOBaseUnknown_var& constraints, KVOIDomain* domain) {
  // A copy: an update may call out to code that changes the caller's list.
  const KVOListValKVOBaseUnknown_var held(constraints);
  for (int i = 1; i <= held.Size(); ++i) {
    KVOISpecObject_var constraint(held[i].get());
    // Entries that are null or no constraint are skipped without an error.
    if (constraint && KVOICst_var(held[i].get())) constraint->Update(domain);
  }
  return S_OK;
}

int KVOMfBlocExt::GetMode() {
  return Feature()->GetIntegerAttr("BlocMode", 2);
}

HRESULT KVOMfBlocExt::SetMode(int mode) {
  // No upper bound is checked, only the sign.
  if (mode < 0) return E_INVALIDARG;
  return Feature()->SetIntegerAttr("BlocMode", mode);
}
