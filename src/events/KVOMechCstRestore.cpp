/*
 * Renews a constraint's subscription when it is restored, through the KVOICstSubscribe of the
 * object it extends.
 */
#include "KVOMechCstRestore.h"

#include "KVOICstSubscribe.h"
#include "KVOIZOLTRestore.h"

KVO_IMPLEMENT_EXTENSION(KVOMechCstRestore, DataExtension, KVOBaseUnknown, "ConstraintPRT")
KVO_TIE(KVOIZOLTRestore, KVOMechCstRestore)

HRESULT KVOMechCstRestore::Restore() {
  if (KVOICstSubscribe_var subscribe = GetImpl(0)) subscribe->Subscribe();
  return S_OK;
}
