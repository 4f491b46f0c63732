/*
 * Puts up a small dialog with a label and an editor side by side in a frame, and hands out the
 * text typed there.
 */
#include "KVOPrdTypeDlg.h"

#include "KVOApplicationFrame.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"

namespace {
constexpr const char* kName = "KVOPrdTypeDlg";
constexpr unsigned int kStyle = 3584;
constexpr unsigned int kFrameStyle = 0x80001;
constexpr int kAttachedToAllSides = 15;
constexpr int kLabelJustification = 126;
constexpr int kEditorJustification = 6;
}  // namespace

KVOPrdTypeDlg::KVOPrdTypeDlg() : KVODlgDialog(KVOApplicationFrame::GetFrameMainWindow(), kName, kStyle) {
  SetDefaultButton(DefaultCancel);
  auto* frame = new KVODlgFrame(this, "FramePartnumber", kFrameStyle);
  // The frame fills the dialog's single cell, so it grows with the dialog.
  frame->SetGridConstraints(0, 0, 1, 1, kAttachedToAllSides);
  auto* label = new KVODlgLabel(frame, "Partnumber");
  label->SetGridConstraints(1, 0, 1, 1, kLabelJustification);
  _editor = new KVODlgEditor(frame, "editor");
  _editor->SetGridConstraints(1, 1, 1, 1, kEditorJustification);
  // Column 1 holds the editor, so extra width goes to the text and not to the label.
  frame->SetGridColumnResizable(1);
}

KVOPrdTypeDlg::~KVOPrdTypeDlg() {
  // Only clears the pointer; the editor was created as a child of the frame and is not deleted
  // here.
  _editor = nullptr;
}

KVOString KVOPrdTypeDlg::GetResourceFilename(int level) const {
  return level == 0 ? KVOString(kName) : KVODlgDialog::GetResourceFilename(level - 1);
}

KVOUnicodeString KVOPrdTypeDlg::GetPartNumber() const {
  // Reads the first line, numbered 0; without an editor the answer is an empty text.
  return _editor ? _editor->GetLine(0) : KVOUnicodeString();
}
