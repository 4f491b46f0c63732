#pragma once
// The edit window of a part: a specification tree and a 3D viewer on one object, for one named view.
// It republishes what the user does to it (close, maximize, minimize, restore, resize, move) as six
// events on the current layout's callback manager, refreshes its document's part graph whenever a
// window of the layout is activated, and a window kept by a window manager tells it when it goes.
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOIWoxWindowManager.h"
#include "KVOInterface.h"

class KVODocument;

class KVO_EXPORT KVOWoxGraphAnd3DWindow : public KVOFrmNavigGraphicWindow, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  // Document-edit form: no manager; the display name is read from the view; the viewer is left as the
  // frame attached it.
  KVOWoxGraphAnd3DWindow(const KVOString& name, const KVOBaseUnknown_var& object, KVOFrmEditor* editor,
                         const KVOUnicodeString& view, const IID& visuIID);
  // Manager form, on the current editor: the viewer shows the object through the view's identifier
  // and the document's camera.
  KVOWoxGraphAnd3DWindow(const KVOIWoxWindowManager_var& manager, const KVOBaseUnknown_var& object,
                         const KVOUnicodeString& displayName, const IID& visuIID,
                         const KVOUnicodeString& view);
  ~KVOWoxGraphAnd3DWindow() override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  static KVOCallbackEvent WOX_WINDOW_CLOSED();
  static KVOCallbackEvent WOX_WINDOW_MAXIMIZED();
  static KVOCallbackEvent WOX_WINDOW_MINIMIZED();
  static KVOCallbackEvent WOX_WINDOW_RESTORED();
  static KVOCallbackEvent WOX_WINDOW_RESIZED();
  static KVOCallbackEvent WOX_WINDOW_MOVED();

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

  // A kept window reports its view to its manager before it goes.
  void DeleteWindow() override;
  // On the same object and view, with the title, immersive flag, viewpoint and interactive sets of this
  // one. A copy of a kept window shares its manager but is not kept by it.
  KVOFrmWindow* DuplicateWindow() override;

  // Hands the command to the document's part edit, which starts it on its next window; nothing for a
  // document edited otherwise.
  static void SetDefaultCommandOnEditor(KVODocument* document, KVOString& command);

  void WindowActivated(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

 protected:
  void MethodForDuplicateWindow(KVOFrmWindow* copy);

 private:
  void Initialize();
  void ApplyCamera(KVOViewer* viewer);
  void WndNotificationToEvents(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void AddCallbacks();
  void RemoveCallbacks();
  void AddAnalysis();
  void RemoveAnalysis();

  KVOCallback _activation = 0;
  // The six window-state subscriptions on the window itself, by code.
  KVOCallback _analyses[6] = {};
  // The layout that subscription is on, which may go first.
  KVOBaseUnknown_WR _activationLayout;
  KVOIWoxWindowManager_var _manager;
  KVOBaseUnknown_WR _object;
  KVOUnicodeString _displayName;
  // Only a window its manager keeps reports its removal: a copy's report would remove the kept one's
  // view, or close every other window when the view is the current one.
  bool _reportsRemoval = false;
};
