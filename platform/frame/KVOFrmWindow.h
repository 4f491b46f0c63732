#pragma once
// A document window of the frame, on one editor (held weakly: the editor may close first).
// Events on the window, without notification: WINDOW_ACTIVATED when it becomes its layout's current
// window (also sent on the layout, with the window as sender), DeactivatedEvent when it stops being
// it, ClosedEvent once its layout let it go.
// What the user does to the window itself (close, maximize, minimize, restore, resize, move) goes out
// on the window as the event of that notification's kind, with the notification (SendWindowNotification).
// Other libraries extend windows by the late type "KVOFrmWindow" (a displayer, KVOIDruDisplayer, for
// one), which every kind of window answers.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVODlgNotification.h"
#include "KVOHandle.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOFrmEditor;
class KVOFrmLayout;
class KVOViewer;

class KVOFrmWindow : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOFrmWindow(const KVOString& name, KVOFrmEditor* editor);
  ~KVOFrmWindow() override;
  KVOFrmWindow(const KVOFrmWindow&) = delete;
  KVOFrmWindow& operator=(const KVOFrmWindow&) = delete;

  static KVOCallbackEvent WINDOW_ACTIVATED();
  static KVOCallbackEvent DeactivatedEvent();
  static KVOCallbackEvent ClosedEvent();

  const KVOString& GetName() const { return _name; }
  // The window's title; the name until one is given.
  void SetBaseName(const KVOUnicodeString& title) { _title = title; }
  const KVOUnicodeString& GetBaseName() const { return _title; }
  KVOFrmEditor* GetEditor() const;
  void SetImmersive(int immersive) { _immersive = immersive != 0; }
  int IsImmersive() const { return _immersive ? 1 : 0; }

  // The layout that holds the window, or null.
  KVOFrmLayout* GetLayout() const { return _layout; }
  // The viewer the window shows, or null for a window that shows none.
  virtual KVOViewer* GetViewer() const { return nullptr; }

  // The frame deletes the window: its layout lets it go (ClosedEvent). Every deletion runs this, so a
  // class that must hear of its window's end overrides it and calls it last. Nothing for a window in
  // no layout.
  virtual void DeleteWindow();
  // A new window like this one, on the same editor, with its title and immersive flag, in no layout
  // and held by nobody yet.
  virtual KVOFrmWindow* DuplicateWindow();

  // Sends one of the window events above.
  void Announce(KVOCallbackEvent event);

  // The kinds of what the user does to the window.
  static constexpr const char* WindClose = KVODlgNotification::WindowClose;
  static constexpr const char* WindMaximize = "KVODlgWindMaximizeNotification";
  static constexpr const char* WindMinimize = "KVODlgWindMinimizeNotification";
  static constexpr const char* WindRestore = "KVODlgWindRestoreNotification";
  static constexpr const char* WindSize = "KVODlgWindSizeNotification";
  static constexpr const char* WindMove = "KVODlgWindMoveNotification";
  // One notification of each kind, held by the window; null for another kind.
  KVONotification* GetWindowNotification(const char* kind);
  KVONotification* GetWindCloseNotification() { return GetWindowNotification(WindClose); }
  KVONotification* GetWindMaximizeNotification() { return GetWindowNotification(WindMaximize); }
  KVONotification* GetWindMinimizeNotification() { return GetWindowNotification(WindMinimize); }
  KVONotification* GetWindRestoreNotification() { return GetWindowNotification(WindRestore); }
  KVONotification* GetWindSizeNotification() { return GetWindowNotification(WindSize); }
  KVONotification* GetWindMoveNotification() { return GetWindowNotification(WindMove); }
  // As the user: sends the notification of that kind as the event of its name. E_INVALIDARG for
  // another kind.
  HRESULT SendWindowNotification(const char* kind);

 protected:
  // Copies what DuplicateWindow keeps onto a copy made by a class of its own.
  void CopyInto(KVOFrmWindow& copy) const;

 private:
  friend class KVOFrmLayout;
  KVOString _name;
  KVOUnicodeString _title;
  KVOBaseUnknown_WR _editor;
  KVOFrmLayout* _layout = nullptr;
  bool _immersive = false;
  std::vector<KVOClassHandle<KVODlgNotification>> _notifications;
};
