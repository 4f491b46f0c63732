#pragma once
// The edit interface of a document's external views (the "ExternalViews" extension of its first root):
// activating it starts the command that edits them; they have no panel of their own.
#include "KVOIEdit.h"

class KVOExternalViewsEdit : public KVOIEdit {
  KVO_DECLARE_CLASS
 public:
  // A new KVOExternalViewsEditCommand on the path; null without a path.
  KVOCommand* Activate(KVOPathElement* path) override;
  KVODlgFrame* GetInPanelEditor() override { return nullptr; }
  KVODlgFrame* GetPanelItem(KVODialog*, KVOString) override { return nullptr; }
};
