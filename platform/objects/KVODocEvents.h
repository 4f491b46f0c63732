#pragma once
// The events by which a document tells its subscribers of modifications that bypass the feature
// modeler, dispatched on the document's callback manager. Around an undo or redo step, each document
// the step changes hears BeforeModificationEvent once the step is certain to run, with the objects the
// step takes out of the model (what it made, for an undo; what it deleted, for a redo), and
// AfterUndoRedoEvent once the step ran, with the objects that came back. Both carry a
// KVOSpecNotification whose path lists those objects. The paste, update and redraw events are the
// copy-paste's, the link update's and the renaming's to send.
//
// FeatureDeletionEvent is the model's own: a feature that has a father is about to leave the model,
// with everything under it, still in place; the path holds it. The undo engines of the document's
// editors hear it, to log what an undo of the deletion needs; so they hear ActivityChangeEvent.
//
// Every document answers KVOIDocEvents with these names, through this code extension.
#include "KVOCallbackManager.h"
#include "KVOIDocEvents.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVODocEvents : public KVOIDocEvents {
  KVO_DECLARE_CLASS
 public:
  KVOCallbackEvent GetAfterUndoRedoEventName() override { return AfterUndoRedoEvent(); }
  KVOCallbackEvent GetBeforeModificationEventName() override { return BeforeModificationEvent(); }
  KVOCallbackEvent GetUpdateAfterEventName() override { return UpdateAfterEvent(); }
  KVOCallbackEvent GetPasteEventName() override { return PasteEvent(); }
  KVOCallbackEvent GetRedrawPartNodesEventName() override { return RedrawPartNodesEvent(); }

  static KVOCallbackEvent AfterUndoRedoEvent() { return "KVODocAfterUndoRedo"; }
  static KVOCallbackEvent BeforeModificationEvent() { return "KVODocBeforeModification"; }
  static KVOCallbackEvent UpdateAfterEvent() { return "KVODocUpdateAfterEvent"; }
  static KVOCallbackEvent PasteEvent() { return "KVODocPaste"; }
  static KVOCallbackEvent RedrawPartNodesEvent() { return "KVODocRedrawPartNodes"; }
  static KVOCallbackEvent FeatureDeletionEvent() { return "KVODocFeatureDeletion"; }
  // The model's own too: a feature's activity is about to change; the path holds it.
  static KVOCallbackEvent ActivityChangeEvent() { return "KVODocActivityChange"; }

  // Dispatches event on document with a KVOSpecNotification of objects; nothing for a null document,
  // nor when no one subscribed to the event.
  static void Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event,
                       const KVOListValKVOBaseUnknown_var& objects);
  // Dispatches event on document with the notification; nothing for a null document.
  static void Dispatch(KVOBaseUnknown* document, KVOCallbackEvent event, KVONotification* notification);
};
