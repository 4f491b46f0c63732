#pragma once
// The application's frame: its main window is the parent of panels and notice boxes. The first frame
// made is the one GetFrame answers until it goes.
//
// It holds the command headers of the commands that other libraries bring (their commands, not on this
// machine, are KVOForeignCommands) and the program's own headers the frame starts it by (made through
// the program's creation functions), and the visualisation's contextual manager.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"

class KVOCommandHeader;
class KVODialog;
class KVOVisContextualManager;

class KVOApplicationFrame : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOApplicationFrame();
  // The main window goes with the frame, and with it the dialogs still made on it.
  ~KVOApplicationFrame() override;
  KVOApplicationFrame(const KVOApplicationFrame&) = delete;
  KVOApplicationFrame& operator=(const KVOApplicationFrame&) = delete;

  static KVOApplicationFrame* GetFrame();
  KVODialog* GetMainWindow() const { return _main; }
  // The main window of the frame, or null without one.
  static KVODialog* GetFrameMainWindow();

  // The busy cursor is shown until the next idle moment; here it only counts.
  void SetBusyCursor() { ++_busyCursors; }
  int GetBusyCursorCount() const { return _busyCursors; }

 private:
  KVODialog* _main;  // holds its creation reference
  std::vector<KVOClassHandle<KVOCommandHeader>> _headers;
  KVOClassHandle<KVOVisContextualManager> _contextual;
  int _busyCursors = 0;
};
