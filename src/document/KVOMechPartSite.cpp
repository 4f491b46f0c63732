/*
 * Governs when a part can be edited in place and moves the part's current feature to a sketch for
 * the length of its edition. SketchActivated stores the former current feature in
 * _previousCurrent, which doubles as the mark of a running edition: SketchDeactivated needs it
 * set, uses it to give the feature back, then empties it. Deactivating the part empties it as
 * well, and notes in _leftSketch the sketch the editor has UI-active at that moment. Changes of
 * the current feature go through MakeCurrent and are skipped while an undo or redo runs.
 */
#include "KVOMechPartSite.h"

#include "KVODiaNoEngine.h"
#include "KVOError.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOGofSetServices.h"
#include "KVOILinkableObject.h"
#include "KVOIUIActivate.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIUpdateError.h"
#include "KVOIWoxSketchActivation.h"
#include "KVOIZukShowManage.h"
#include "KVOInPlaceSite.h"
#include "KVOWoxActionServices.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartSite, DataExtension, KVOExtInPlaceSite, "MechanicalPart", "KVOPrtCont")
KVO_TIE(KVOInPlaceSite, KVOMechPartSite)
KVO_TIE(KVOIWoxSketchActivation, KVOMechPartSite)

namespace {
// An undo or redo replays the current feature itself: it is left alone meanwhile.
bool MayChangeCurrent() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVODiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  return !engine || !engine->IsUndoRedoRunning();
}

void MakeCurrent(KVOISpecObject* feature) {
  KVOWoxActionServices(feature).SetAsCurrent(KVOWoxActionServices::Perform | KVOWoxActionServices::Journal);
}

bool HasErrors(const KVOISpecObject_var& sketch) {
  KVOListValKVOBaseUnknown_var listed;
  sketch->ListObjectsOfClass("KVOBaseUnknown", listed);
  if (listed.Size() > 0) return true;
  KVOIUpdateError_var updateError(sketch.get());
  KVOError* error = updateError ? updateError->GetUpdateError() : nullptr;
  if (!error) return false;
  error->Release();  // the query handed over one reference
  return true;
}
}  // namespace

int KVOMechPartSite::CanInPlaceActivate() {
  KVOBaseUnknown* self = static_cast<KVOExtInPlaceSite*>(this);
  KVOILinkableObject_var linkable(self);
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOIUdfComparisonWindow_var comparison(layout ? static_cast<KVOBaseUnknown*>(layout->GetCurrentWindow())
                                                : nullptr);
  if (KVOISpecObject_var(self) && linkable && linkable->GetDocument() && comparison) {
    // Starts at 0, so a query that writes nothing counts as not open for editing and the
    // activation is refused.
    unsigned char editing = 0;
    comparison->GetEditState(editing);
    if (!editing) return 0;
  }
  return KVOExtInPlaceSite::CanInPlaceActivate();
}

int KVOMechPartSite::OnUIDeactivate() {
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    const KVOPathElement path(editor->GetUIActiveObject());
    void* out = nullptr;
    // A UI-active object that is no sketch empties _leftSketch, whereas a failed search leaves the
    // sketch noted earlier.
    if (SUCCEEDED(path.Search(IID_KVOIUIActivate, &out)) && out) {
      KVOBaseUnknown_var found;
      found.Attach(static_cast<KVOIUIActivate*>(out));  // the search handed over one reference
      _leftSketch = KVOISketch_var(found.get());
    }
  }
  _previousCurrent = NULL_var;
  return KVOExtInPlaceSite::OnUIDeactivate();
}

unsigned char KVOMechPartSite::IsPartUIActive() {
  KVOPathElement path = KVOZOLTServices::UIActivePath();
  return path.FindElement(static_cast<KVOExtInPlaceSite*>(this)->GetImpl(0)) ? 1 : 0;
}

HRESULT KVOMechPartSite::SketchActivated(const KVOISpecObject_var& sketch) {
  if (_previousCurrent || !sketch) return E_FAIL;
  KVOZOLTServices services(sketch);
  KVOIPrtPart_var part =
      services.Container() ? KVOIPrtPart_var(services.Container()->GetPart().get()) : NULL_var;
  if (!part) return E_FAIL;
  // Read before MakeCurrent, or the sketch itself would be stored and there would be nothing to
  // give back. A sketch that is already current is not set again, which spares a journal entry.
  _previousCurrent = part->GetCurrentFeature();
  if (_previousCurrent != sketch && MayChangeCurrent()) MakeCurrent(sketch);
  if (KVOIZukShowManage_var show = sketch.get()) show->SetTemporaryShow(0, 1);
  return S_OK;
}

HRESULT KVOMechPartSite::SketchDeactivated(const KVOISpecObject_var& sketch) {
  if (!_previousCurrent) return E_FAIL;
  if (sketch) {
    if (MayChangeCurrent()) {
      KVOISpecObject_var father;
      father.Attach(sketch->GetFather());
      // Outside an ordered set the former current feature comes back; inside one the sketch stays
      // current unless it is in error.
      bool outsideOrderedSet = KVOGofSetServices::IsAnOrderedSet(father, 0) != S_OK;
      MakeCurrent(outsideOrderedSet || HasErrors(sketch) ? _previousCurrent.get() : sketch.get());
    }
    // Pairs with the temporary show set in SketchActivated, and runs even when an undo or redo
    // kept the current feature as it was.
    if (KVOIZukShowManage_var show = sketch.get()) show->RestoreShow();
  }
  // A null sketch still ends the edition here, only without restoring anything.
  _previousCurrent = NULL_var;
  return S_OK;
}
