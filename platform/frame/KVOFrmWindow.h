#pragma once
// A document window of the frame, on one editor (held weakly: the editor may close first).
// Events on the window, without notification: ActivatedEvent when it becomes its layout's current
// window, DeactivatedEvent when it stops being it, ClosedEvent when its layout lets it go.
// Other libraries extend windows by the late type "KVOFrmWindow" (a displayer, KVOIDruDisplayer, for
// one), which every kind of window answers.
#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOFrmEditor;
class KVOFrmLayout;

class KVOFrmWindow : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOFrmWindow(const KVOString& name, KVOFrmEditor* editor);
  ~KVOFrmWindow() override;
  KVOFrmWindow(const KVOFrmWindow&) = delete;
  KVOFrmWindow& operator=(const KVOFrmWindow&) = delete;

  static KVOCallbackEvent ActivatedEvent();
  static KVOCallbackEvent DeactivatedEvent();
  static KVOCallbackEvent ClosedEvent();

  const KVOString& GetName() const { return _name; }
  void SetTitle(const KVOUnicodeString& title) { _title = title; }
  const KVOUnicodeString& GetTitle() const { return _title; }
  KVOFrmEditor* GetEditor() const;

  // The layout that holds the window, or null.
  KVOFrmLayout* GetLayout() const { return _layout; }

  // Sends one of the window events above.
  void Announce(KVOCallbackEvent event);

 private:
  friend class KVOFrmLayout;
  KVOString _name;
  KVOUnicodeString _title;
  KVOBaseUnknown_WR _editor;
  KVOFrmLayout* _layout = nullptr;
};
