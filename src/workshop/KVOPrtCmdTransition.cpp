/*
 * Runs a one-shot command that requests its activation while it is being built, hands its stored
 * path to the current editor and then requests its own destruction. The static helper extends a
 * path and starts such a command on it.
 */
#include "KVOPrtCmdTransition.h"

#include "KVOFrmEditor.h"
#include "KVOIProduct.h"

KVOPrtCmdTransition::KVOPrtCmdTransition(KVOPathElement path)
    : KVOCommand(nullptr, "KVOPrtCmdTransition", KVOCommandModeShared), _path(path) {
  RequestStatusChange(ActivationRequest, nullptr);
}

KVOPrtCmdTransition::~KVOPrtCmdTransition() = default;

KVOStatusChangeRC KVOPrtCmdTransition::Activate(KVOCommand*, KVONotification*) {
  // Without a current editor nothing is activated, yet the command still ends.
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) editor->SetUIActiveObject(_path);
  RequestDelayedDestruction();
  return KVOStatusChangeRCCompleted;
}

void KVOPrtCmdTransition::ActivateNewProduct(KVOPathElement path, KVOBaseUnknown* product) {
  path.AddChildElement(product);
  KVOBaseUnknown_var shown;
  // The handle stays null when the product does not answer KVOIProduct, and the path then ends at
  // the product.
  if (KVOIProduct_var asProduct = product) asProduct->GetShapeRep(shown, 0);
  if (shown) path.AddChildElement(shown.get());
  new KVOPrtCmdTransition(path);  // ends itself once it ran
}
