#pragma once
// The command selector that hosts the update error panel while it is open. It takes the place of the
// frame's default selector and of the current editor's, so that the commands the user starts from the
// panel run under it, and gives the selector it replaced back when the panel closes: it then hides
// the panel and goes, both by delayed destruction. At most one is installed at a time.
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandSelector.h"
#include "KVOInterface.h"

class KVOFrmEditor;
class KVOPrtUpdatePanErr;
class KVOUpdateUI;

class KVO_EXPORT KVOPrtUpdateCommandSelector : public KVOCommandSelector {
  KVO_DECLARE_CLASS
 public:
  // Installs itself as the frame's default selector and the current editor's.
  KVOPrtUpdateCommandSelector();
  ~KVOPrtUpdateCommandSelector() override;

  // Answers nothing: the selector only hosts.
  static KVOPrtUpdateCommandSelector* CreateItself() { return nullptr; }
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

  // Replaces the hosted panel (hidden, then destroyed) by a new one on the driver's errors.
  void InitWith(const KVOUpdateUI* driver);
  // Always S_OK; does nothing once the selector was given back or its editor closed.
  HRESULT RestoreOldSelector();
  KVOCommandSelector* GetOldSelector() const;
  KVOPrtUpdatePanErr* GetPanel() const;

  // The selector that was the default before any error panel was installed: the default one itself
  // when it is no update selector; null when there is none.
  static KVOCommandSelector* GetTopCommandSelector();
  // Closes the error panel of an earlier run; E_FAIL when no update selector is installed.
  static HRESULT SetOldSelectorAsDefault();

 private:
  // An editor closing takes its panel along (it shows that editor's features) and gives the frame
  // its default selector back.
  void _OnEditorClose(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                      KVOSubscriberData data, KVOCallback callback);
  KVOFrmEditor* Editor() const;
  void CloseEditorPart();
  void DestroyPanel();

  KVOBaseUnknown_WR _panel;
  KVOBaseUnknown_WR _oldSelector;
  // The editor may go without closing first.
  KVOBaseUnknown_WR _editor;
  KVOBaseUnknown_WR _layout;
  bool _givenBack = false;
};
