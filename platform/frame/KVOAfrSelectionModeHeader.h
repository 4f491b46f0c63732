#pragma once
// The header that puts the frame's selection into a mode (0, 1 or 2), with the cursor of that mode
// shown or not.
#include "KVOCommandHeader.h"

class KVOAfrSelectionModeHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOAfrSelectionModeHeader(const KVOString& name, const KVOString& library, int mode);
  ~KVOAfrSelectionModeHeader() override;

  int GetMode() const { return _mode; }
  void SetModeCursor(int on) { _modeCursor = on; }
  int GetModeCursor() const { return _modeCursor; }

 private:
  int _mode;
  int _modeCursor = 0;
};
