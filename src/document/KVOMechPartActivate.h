#pragma once
// What makes a part the UI-active object of its editor: the part workbench and its default command, the
// part's contextual menu, the constraint display, update header, header manager and local axis system
// bound to the part while it is active, the warning of a broken part, the editor's drag source and drop
// target, and the order the part is put back in when a sketch of it stops being edited. It carries the
// flag that a drag started in the part is under way (set by the part editor's drag source until the
// drop or the cancel).
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOExtIUIActivate.h"
#include "KVOIPrtPart.h"
#include "KVOISketch.h"
#include "KVOInterface.h"

class KVOFrmEditor;

class KVO_EXPORT KVOMechPartActivate : public KVOExtIUIActivate, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartActivate();
  ~KVOMechPartActivate() override;

  // The activation object of a part, null for anything else.
  static KVOMechPartActivate* OfPart(KVOBaseUnknown* object);

  // Extended once: later requests answer the same menu.
  KVOCmdContainer* GetContextualMenu() override;
  HRESULT UIActivate(KVOPathElement& path) override;
  HRESULT UIDeactivate() override;
  // Made once, on the editor of the part's document, and let go when that editor closes.
  KVOCCPDropSource* GetDropSource() override;
  KVOFrmDropTarget* GetDropTarget() override;

  void SetDragInProgress(int value) { _dragInProgress = value; }
  int IsDragInProgress() const { return _dragInProgress; }

  // Whether a warning of a broken part left the command set "PartComparisonTopic" pushed.
  static int IsPartComparisonPushed();

 private:
  KVOIPrtPart_var Part();
  void SendToolConstraints(int mode);
  void RefreshSupports(const KVOISpecObject_var& current);
  void WarnIfBroken(KVOFrmEditor* editor);
  void LeaveSketch(const KVOIPrtPart_var& part, const KVOISketch_var& now, const KVOISketch_var& left);
  void OnEditorEvent(KVOCallbackEvent event, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnSelectionSetActivated(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                               KVOCallback);
  void OnEditorClosed(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData data,
                      KVOCallback);
  void WatchEditorClose(KVOFrmEditor* editor);

  KVOCmdContainer* _menuExtended = nullptr;  // the base's menu once extended
  int _dragInProgress = 0;
  // Where the activation subscribed, so that the deactivation leaves those and not whichever layout and
  // editor are current by then.
  KVOBaseUnknown_WR _layout, _editor;
  // The editor the drag source and drop target were made on, and the layout told of its closing.
  KVOBaseUnknown_WR _dropEditor, _dropLayout;
};
