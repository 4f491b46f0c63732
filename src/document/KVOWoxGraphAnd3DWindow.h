#pragma once
// The edit window of a part: a specification tree and a 3D viewer on one object, for one named view.
// A window kept by the window manager tells it when the frame lets it go.
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOIWoxWindowManager.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxGraphAnd3DWindow : public KVOFrmNavigGraphicWindow, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  // Document-edit form: no manager; the display name is read from the view.
  KVOWoxGraphAnd3DWindow(const KVOString& name, const KVOBaseUnknown_var& object, KVOFrmEditor* editor,
                         const KVOUnicodeString& view, const IID& visuIID);
  // Manager form, on the current editor.
  KVOWoxGraphAnd3DWindow(const KVOIWoxWindowManager_var& manager, const KVOBaseUnknown_var& object,
                         const KVOUnicodeString& displayName, const IID& visuIID,
                         const KVOUnicodeString& view);
  ~KVOWoxGraphAnd3DWindow() override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // A null handle disconnects the window: it then reports nothing when it goes.
  void ConnectToWindowManager(const KVOIWoxWindowManager_var& manager);
  KVOIWoxWindowManager_var GetWindowManager() const { return _manager; }

  // The title is left alone; the identifier is taken from the view only when takeIdentifier is not 0.
  void SetViewName(const KVOUnicodeString& view, int takeIdentifier);
  // With keepTitle 0 the title becomes "<part name> : <display name>".
  void UpdateViewNames(const KVOUnicodeString& view, int keepTitle);
  const KVOUnicodeString& GetDisplayName() const { return _displayName; }
  KVOBaseUnknown_var GetObject() const { return _object.Get(); }

  // Makes the window the current window of the current layout.
  void Activate();
  // Every viewer rebuilds the shown object's representation.
  void RefreshVisu();
  // The document's name without its kind suffix; empty once the object or its document is gone.
  virtual KVOUnicodeString GetPartName();

 private:
  void OnClosed(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOIWoxWindowManager_var _manager;
  KVOBaseUnknown_WR _object;
  KVOUnicodeString _displayName;
};
