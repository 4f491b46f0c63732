#include "KVOPrtContInit.h"

#include "KVOILinkableObject.h"
#include "KVOIPrtContainer.h"
#include "KVOQueryByName.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContInit, DataExtension, KVOInit, "KVOPrtCont")
KVO_BOA(KVOInit, KVOPrtContInit)
KVO_TIE(KVOIWoxModifyShowTransaction, KVOPrtContInit)

void KVOPrtContInit::Init(int) {
  KVOILinkableObject_var linkable(GetImpl(0));
  if (linkable && linkable->GetDocument()) _initialized = 1;
}

KVOBaseUnknown* KVOPrtContInit::GetRootContainer(const char* interfaceName) {
  KVOBaseUnknown* container = GetImpl(0);
  return KVOAnswersInterface(container, interfaceName) ? container : nullptr;
}

void KVOPrtContInit::SetModifyShowMode(MWoxModifyShowMode mode) {
  if (mode == MWoxModifyShowPending && _mode != MWoxModifyShowPending) {
    KVOIPrtContainer_var container(GetImpl(0));
    KVOISpecObject_var part = container ? container->GetPart() : NULL_var;
    if (KVOIWoxModifyShowTransaction_var transaction = part.get()) transaction->SetModifyShowMode(mode);
  }
  _mode = mode;
}
