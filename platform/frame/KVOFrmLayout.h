#pragma once
// The frame's arrangement of document windows, one of them current. The first layout made is the
// current one until it goes. Making a window current makes its editor the current editor (and the
// viewer of a 3D window the current viewer) and sends
// KVOFrmWindow::WINDOW_ACTIVATED on the layout, with the window as sender. Its callback manager is the
// default one (GetDefaultCallbackManager).
#include <vector>

#include "KVOHandle.h"

class KVOCommand;
class KVOFrmWindow;

class KVOFrmLayout : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOFrmLayout();
  // Closes every window.
  ~KVOFrmLayout() override;
  KVOFrmLayout(const KVOFrmLayout&) = delete;
  KVOFrmLayout& operator=(const KVOFrmLayout&) = delete;

  // Null when none.
  static KVOFrmLayout* GetCurrentLayout();
  static void SetCurrentLayout(KVOFrmLayout* layout);

  // Holds the window; E_INVALIDARG for null, E_FAIL when it is in a layout already. The first window
  // added becomes current.
  HRESULT AddWindow(KVOFrmWindow* window);
  // A window the user just opened: held as AddWindow holds it, and made current.
  HRESULT AddNewWindow(KVOFrmWindow* window);
  // The user closes the window: its close notification goes out, then the frame deletes it
  // (DeleteWindow), which lets it go. E_FAIL for a window of another layout.
  HRESULT CloseWindow(KVOFrmWindow* window);
  // E_FAIL for a window of another layout; null makes none current.
  HRESULT SetCurrentWindow(KVOFrmWindow* window);
  KVOFrmWindow* GetCurrentWindow() const { return _current; }
  int GetWindowCount() const { return static_cast<int>(_windows.size()); }
  // From 1; null outside.
  KVOFrmWindow* GetWindow(int index) const;

  // The command the frame's default selector runs, or null.
  static KVOCommand* GetCurrentCommand();

 private:
  friend class KVOFrmWindow;
  // What DeleteWindow does: announces ClosedEvent and lets the window go; the next window (or none)
  // becomes current.
  void RemoveWindow(KVOFrmWindow* window);

  std::vector<KVOHandle<KVOBaseUnknown>> _windows;
  KVOFrmWindow* _current = nullptr;
};
