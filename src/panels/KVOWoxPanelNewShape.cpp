/*
 * Asks for the name of a new shape and then opens its window or gives the document up. The
 * constructor builds the frame, wires the notifications and shows the panel, so control comes back
 * through the callbacks. OK puts a typed name through the rule shared with the new part panel, and
 * a refused name leaves the panel open.
 */
#include "KVOWoxPanelNewShape.h"

#include "KVOApplicationFrame.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVODocument.h"
#include "KVOPartEdit.h"
#include "KVOWoxPanelNewPart.h"

namespace {
constexpr const char* kCatalog = "KVOWoxPanelNewShape";

void BusyCursor() {
  if (KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame()) frame->SetBusyCursor();
}
}  // namespace

KVOWoxPanelNewShape::KVOWoxPanelNewShape(KVOPartEdit* documentEdit, KVOFrmEditor* editor,
                                         KVODocument* document)
    : KVOFrmDialog(KVOApplicationFrame::GetFrameMainWindow(), "KVOWoxPanelNewShape", 0x40E00),
      _documentEdit(documentEdit),
      _editor(editor),
      _document(document) {
  SetDefaultButton(DefaultCancel);
  auto* frame = new KVODlgFrame(this, "FrameShapenumber", 0x80001);
  frame->SetGridConstraints(0, 0, 1, 1, 15);
  (new KVODlgLabel(frame, "Shapenumber"))->SetGridConstraints(1, 0, 1, 1, 126);
  _nameEditor = new KVODlgEditor(frame, "editor");
  _nameEditor->SetGridConstraints(1, 1, 1, 1, 6);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), KVO_COMMAND_METHOD(KVOWoxPanelNewShape::OnOK));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOWoxPanelNewShape::OnCancel));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOWoxPanelNewShape::OnCancel));
  // The suffix is stripped for display, so "Shape1.KVOShape" is offered as "Shape1"; a null
  // document gives an empty field.
  KVOUnicodeString name(_document ? _document->GetDisplayName() : std::string());
  name.ReplaceAll(".KVOShape", "");
  _nameEditor->SetText(name);
  Show();
}

KVOWoxPanelNewShape::~KVOWoxPanelNewShape() = default;

KVOString KVOWoxPanelNewShape::GetResourceFilename(int level) const {
  // Level 0 is this panel's own catalog; the base class is asked one level lower, so its level 0
  // answers level 1 here.
  return level == 0 ? KVOString(kCatalog) : KVOFrmDialog::GetResourceFilename(level - 1);
}

void KVOWoxPanelNewShape::OnOK(KVOCommand*, KVONotification*, KVOCommandClientData) {
  BusyCursor();
  if (_documentEdit && _editor) {
    const KVOUnicodeString name = _nameEditor->GetLine(0);
    // An empty name skips the rule and is passed on as it is. A refusal returns before Close, so
    // the user can type another.
    if (!name.IsEmpty() && !KVOWoxPanelNewPart::IsAcceptedName(name, ".KVOShape"))
      return KVOWoxPanelNewPart::TellRefusedName();
    _documentEdit->CreatePartWindow(_editor, name);
  }
  Close();
}

void KVOWoxPanelNewShape::OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData) {
  KVOWoxPanelNewPart::GiveUp(this, _document);
}

void KVOWoxPanelNewShape::Close() {
  // Destruction is delayed because OnOK, a callback of this very panel, is still running here.
  SetVisibility(Hidden);
  RequestDelayedDestruction();
}
