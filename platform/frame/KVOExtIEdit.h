#pragma once
// The edit interface of the features the user edits from the tree or a panel (sketches, pads and
// pockets): Activate starts a KVOEditCommand on the path in the current editor's selector and gives it
// with a reference for the caller (the edition holds its own until it ends); null without a path or a
// selector of the current editor. DeactivateOnEnd applies to the last edition it started.
#include "KVOBaseUnknown_WR.h"
#include "KVOIEdit.h"

class KVOExtIEdit : public KVOIEdit {
  KVO_DECLARE_CLASS
 public:
  KVOCommand* Activate(KVOPathElement* path) override;
  KVODlgFrame* GetInPanelEditor() override { return nullptr; }
  KVODlgFrame* GetPanelItem(KVODialog*, KVOString) override { return nullptr; }
  // E_FAIL when the last edition is gone or none was started.
  HRESULT DeactivateOnEnd();

 private:
  KVOBaseUnknown_WR _last;
};
