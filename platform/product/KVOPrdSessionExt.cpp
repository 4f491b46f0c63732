/*
 * Turns session requests on a product into requests to the load mode of the document it shows.
 * Mode changes go through ChangeMode, which finds that load mode with KVOPrdWorkModeServices,
 * while the part itself comes from KVOPrdRootProduct.
 */
#include "KVOPrdSessionExt.h"

#include "KVOMfLoadModeString.h"
#include "KVOPrdRootProduct.h"
#include "KVOPrdWorkModeServices.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdSessionExt, CodeExtension, KVOBaseUnknown, "Product")
KVO_BOA(KVOIProductInSession, KVOPrdSessionExt)
KVO_BOA(KVOIProductContext, KVOPrdSessionExt)

namespace {
// KVOILoadMode's answer 1 (refused) is a failure here.
HRESULT ChangeMode(KVOBaseUnknown* product, const char* name, int force) {
  KVOILoadMode_var loadMode = KVOPrdWorkModeServices::LoadModeOf(product);
  if (!loadMode) return E_FAIL;
  KVOUnicodeString mode(name);
  // Compared with S_OK because 1 is a success code to FAILED, so that test would let a refusal
  // through.
  return loadMode->ChangeMode(mode, force ? 1 : 0) == S_OK ? S_OK : E_FAIL;
}
}  // namespace

HRESULT KVOPrdSessionExt::ActivateShapeRep(int index, int activate, KVOBaseUnknown* reserved) {
  if (index != 1 || reserved) return E_INVALIDARG;
  if (!KVOPrdRootProduct::DocumentShown(Feature())) return E_FAIL;
  // Deactivating changes no mode and succeeds once a shown document is found.
  return activate ? ChangeMode(ExtendedObject(), KVOMfLoadModeString::EditMode, 0) : S_OK;
}

HRESULT KVOPrdSessionExt::GetShapeRepInSession(KVOBaseUnknown_var& rep, int& count, int loadedOnly) {
  rep = NULL_var;
  count = 0;
  if (!KVOPrdRootProduct::DocumentShown(Feature())) return E_FAIL;
  KVOILoadMode_var loadMode = KVOPrdWorkModeServices::LoadModeOf(ExtendedObject());
  // A part container that is not loaded gives S_OK with count 0, which tells it apart from a
  // product that shows nothing (E_FAIL). Without a load mode this test is skipped.
  if (loadedOnly && loadMode && loadMode->TestContainer("KVOPrtCont") != S_OK) return S_OK;
  KVOSpecFeature* part = KVOPrdRootProduct::ShownPart(Feature());
  if (!part) return E_FAIL;
  rep = static_cast<KVOISpecObject*>(part);
  count = 1;
  return S_OK;
}

HRESULT KVOPrdSessionExt::SetWorkMode(int mode, int force) {
  // The numbers of the work modes a product context is put in.
  static constexpr const char* kModes[] = {nullptr, KVOMfLoadModeString::ProdMode,
                                           KVOMfLoadModeString::EditMode};
  // Keeps the array index in range: 1 is ProdMode, 2 is EditMode, and slot 0 is a null name.
  if (mode < 1 || mode > 2) return E_INVALIDARG;
  return ChangeMode(ExtendedObject(), kModes[mode], force);
}
