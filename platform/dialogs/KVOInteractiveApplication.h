#pragma once
// The application of an interactive session: it repaints the windows and shows the busy cursor when
// asked. Headless, it counts the requests.
#include "KVOApplication.h"

class KVOInteractiveApplication : public KVOApplication {
  KVO_DECLARE_CLASS
 public:
  KVOInteractiveApplication();
  ~KVOInteractiveApplication() override;

  void UpdateDisplay() { ++_displays; }
  void SetBusyCursor() { ++_busyCursors; }
  int GetDisplayCount() const { return _displays; }
  int GetBusyCursorCount() const { return _busyCursors; }

 private:
  int _displays = 0;
  int _busyCursors = 0;
};
