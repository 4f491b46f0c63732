#include "KVOPrtContInit.h"

#include "KVOIContainer.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOILinkableObject.h"
#include "KVOIPrtContainer.h"
#include "KVOQueryByName.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContInit, DataExtension, KVOInit, "KVOPrtCont")
KVO_BOA(KVOInit, KVOPrtContInit)
KVO_TIE(KVOIWoxModifyShowTransaction, KVOPrtContInit)

void KVOPrtContInit::Init(int) {
  KVOILinkableObject_var linkable(GetImpl(0));
  if (!linkable || !linkable->GetDocument()) return;
  _initialized = 1;
  // The part is diagnosed from what its container holds, before anything shows it.
  KVOIPrtContainer_var container(GetImpl(0));
  KVOIDruPartBrokenManage_var diagnosis(container ? container->GetPart().get() : nullptr);
  KVOIContainer_var members(container.get());
  if (!diagnosis || !members) return;
  KVOListValKVOBaseUnknown_var listed;
  members->ListMembersHere("KVOISpecObject", listed);
  std::vector<KVOBaseUnknown*> raw;
  for (int i = 1; i <= listed.Size(); ++i) raw.push_back(listed[i].get());
  diagnosis->DiagnoseMembers(raw);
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
