#pragma once
// The adapter base of KVOIUIActivate. It keeps the workshop and default-command names its class sets,
// the contextual menu it builds on first request (an "EditTranslation" item, the anchor others add
// after), the document, and the drag source and drop target it is given (each held). UIActivate and
// UIDeactivate only follow the active flag: the path is not kept, as it holds the object this adapter
// extends.
#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOIUIActivate.h"

class KVO_EXPORT KVOExtIUIActivate : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIUIActivate();
  ~KVOExtIUIActivate() override;

  void SetWorkshop(const KVOString& name) { _workshop = name; }
  void SetDefaultCommand(const KVOString& name) { _defaultCommand = name; }
  virtual KVOString GetWorkshop() { return _workshop; }
  virtual KVOString GetDefaultCommand() { return _defaultCommand; }
  // Owned by the adapter.
  virtual KVOCmdContainer* GetContextualMenu();
  virtual HRESULT UIActivate(KVOPathElement& path);
  virtual HRESULT UIDeactivate();
  virtual int IsActive() { return _active ? 1 : 0; }
  // Undo works on the editor's whole engine.
  virtual int GetGlobalUndo() { return 1; }
  // Held weakly: null once the document is gone.
  virtual KVOBaseUnknown* GetDocument() { return _document.Raw(); }
  virtual void SetDocument(KVOBaseUnknown* document) { _document = document; }
  virtual void SetDropSource(KVOCCPDropSource* source);
  virtual KVOCCPDropSource* GetDropSource();
  virtual void SetDropTarget(KVOFrmDropTarget* target);
  virtual KVOFrmDropTarget* GetDropTarget();
  // The path stays as the frame gave it.
  virtual HRESULT ChangePathToActivate(KVOPathElement* path);

 private:
  KVOString _workshop, _defaultCommand;
  KVOCmdContainer* _menu = nullptr;  // holds its creation reference
  KVOBaseUnknown_WR _document;
  KVOBaseUnknown_var _dropSource, _dropTarget;
  bool _active = false;
};
