#pragma once
// A notice box of the frame, on its main window (without a frame, on no window).
#include "KVODlgNotify.h"

class KVOFrmNotify : public KVODlgNotify {
  KVO_DECLARE_CLASS
 public:
  KVOFrmNotify(const char* name, unsigned int style);
  ~KVOFrmNotify() override;
};
