/*
 * Keeps on the part a state and a message, which DiagnoseMembers works out or SetDiagnosis
 * imposes, and which GetDiagnosis hands back without computing anything. Before either writer has
 * run, the answer is state 0. The sheet-metal test comes first, and once the part is broken the
 * backup features are not examined.
 */
#include "KVOEPartBrokenManage.h"

#include <cstring>

#include "KVOEnv.h"
#include "KVOGofBackUp.h"
#include "KVOGofSetServices.h"
#include "KVOIAlias.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOIShmCaution.h"
#include "KVOMsgCatalog.h"
#include "KVOUILevelManager.h"
#include "KVOUlvaneInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOEPartBrokenManage, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIDruPartBrokenManage, KVOEPartBrokenManage)

namespace {
constexpr const char* kCatalog = "KVOQXSaveLoadError";

// The whole type name must match, and an object that gives no type name is not taken for a backup
// feature.
bool IsBackUp(KVOBaseUnknown* member) {
  const char* type = member->IsA();
  return type &&
         (!std::strcmp(type, "FeatureBackUpGeoElem3D") || !std::strcmp(type, "FeatureBackUpMechaElem"));
}

// A backup feature may stay in no set, or in an ordered solid body.
bool IsAcceptable(KVOBaseUnknown* member) {
  KVOISpecObject_var root;
  // A failed query counts as no set, so the member passes.
  if (FAILED(KVOGofSetServices::GetRootSet(member, root, nullptr)) || !root) return true;
  // Compared with S_OK because S_FALSE is also a success code, which SUCCEEDED would let through.
  return KVOGofSetServices::IsAnOrderedSet(root.get(), 0) == S_OK &&
         KVOGofSetServices::IsASolidBody(root.get());
}
}  // namespace

KVOUnicodeString KVOEPartBrokenManage::Message(const char* key, KVOBaseUnknown* named) {
  KVOIAlias_var alias(named);
  KVOMsgCatalog catalog;
  if (!alias || FAILED(catalog.LoadMsgCatalog(kCatalog))) return KVOUnicodeString();
  const KVOUnicodeString name = alias->GetAlias();
  return catalog.GetCatalogMsg(key, &name, 1);
}

HRESULT KVOEPartBrokenManage::DiagnoseMembers(const std::vector<KVOBaseUnknown*>& members) {
  KVOBaseUnknown* part = ExtendedObject();
  if (KVOUlvaneInternalServices::SheetMetal(part) && !KVOIShmCaution_var(part)) {
    _state = 1;
    _message = Message("ERR_0003", part);
  }
  // A diagnosis left by an earlier call or by SetDiagnosis stops here too, so the members cannot
  // replace its message.
  if (_state != 0) return S_OK;
  // Set, the backup features do not break the part: it opens as an ordinary part.
  const bool editBroken = KVOGetEnvOnce("EDIT_BROKEN_PART") != nullptr;
  for (KVOBaseUnknown* member : members) {
    if (!member || !IsBackUp(member) || IsAcceptable(member)) continue;
    // Without the backup startup level, an offending backup feature gives ERR_0009. With it, only
    // a managed one counts, as ERR_0012; an unmanaged one gets no key and leaves the part as it
    // was.
    const char* key = !KVOUILevelManager::IRD_BACKUP_STARTUP() ? "ERR_0009"
                      : KVOGofBackUp::IsManaged(member)        ? "ERR_0012"
                                                               : nullptr;
    if (!key || editBroken) continue;
    _state = 1;
    _message = Message(key, member);
  }
  return S_OK;
}

HRESULT KVOEPartBrokenManage::GetDiagnosis(unsigned& state, KVOUnicodeString& message) {
  state = _state;
  message = _message;
  return S_OK;
}

void KVOEPartBrokenManage::SetDiagnosis(unsigned state, const KVOUnicodeString& message) {
  _state = state;
  _message = message;
}
