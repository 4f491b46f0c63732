/*
 * Runs once: it turns the feature into a path seen from the UI-active object, selects that path,
 * makes it active and asks the feature's edit interface for an edition command. Each step depends
 * on the one before, so a missing editor, path or edit interface ends the work early without an
 * error.
 */
#include "KVOPrtCmdEditComponent.h"

#include "KVOCSO.h"
#include "KVOExtIEdit.h"
#include "KVOFrmEditor.h"
#include "KVOIBuildPath.h"
#include "KVOIEdit.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_CLASS(KVOPrtCmdEditComponent, Implementation, KVOCommand)

KVOPrtCmdEditComponent::KVOPrtCmdEditComponent(KVOISpecObject_var feature)
    : KVOCommand(nullptr, "KVOPrtCmdEditComponent", KVOCommandModeExclusive), _feature(std::move(feature)) {
  RequestStatusChange(ActivationRequest);
}

KVOPrtCmdEditComponent::~KVOPrtCmdEditComponent() = default;

KVOStatusChangeRC KVOPrtCmdEditComponent::Activate(KVOCommand*, KVONotification*) {
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    KVOCSO* selection = editor->GetCSO();
    selection->Empty();
    // A copy: starting the edition changes the editor's own.
    KVOPathElement uiActive = editor->GetUIActiveObject();
    KVOIBuildPath_var builder(_feature);
    KVOPathElement* made = nullptr;
    KVOClassHandle<KVOPathElement> path;
    // Without a builder, or when extraction fails, the handle stays empty and no edition starts,
    // though the selection has already been emptied.
    if (builder && SUCCEEDED(builder->ExtractPathElement(&uiActive, &made)))
      path.Attach(made);  // handed over with one reference
    if (path) {
      selection->AddElement(path.get());
      if (KVOIEdit_var edit = KVOIEdit_var(_feature)) {
        editor->SetActivePath(*path.get());
        KVOClassHandle<KVOCommand> edition;
        edition.Attach(edit->Activate(path.get()));  // the caller's reference
        if (edition) {
          // An adapter of this kind is told to deactivate when the edition ends. For other
          // implementations the active path goes back at once to the activable part of the path
          // copied earlier.
          if (auto* adapter = KVOImplAs<KVOExtIEdit>(edit.get())) {
            adapter->DeactivateOnEnd();
          } else {
            KVOClassHandle<KVOPathElement> activable;
            activable.Attach(uiActive.GetSubPath("KVOIUIActivate"));  // made with one reference
            if (activable) editor->SetActivePath(*activable.get());
          }
        }
      }
    }
  }
  // Outside the editor test, so the command goes even when nothing could be started.
  RequestDelayedDestruction();
  return KVOStatusChangeRCCompleted;
}
