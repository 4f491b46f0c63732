#pragma once
// The application's frame: its main window is the parent of panels and notice boxes. The first frame
// made is the one GetApplicationFrame answers until it goes.
#include "KVOBaseUnknown.h"

class KVODialog;

class KVOApplicationFrame : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOApplicationFrame();
  // The main window goes with the frame, and with it the dialogs still made on it.
  ~KVOApplicationFrame() override;
  KVOApplicationFrame(const KVOApplicationFrame&) = delete;
  KVOApplicationFrame& operator=(const KVOApplicationFrame&) = delete;

  static KVOApplicationFrame* GetApplicationFrame();
  KVODialog* GetMainWindow() const { return _main; }

 private:
  KVODialog* _main;  // holds its creation reference
};
