/*
 * Builds the reorder dialog and reports which position is chosen. InitPanel has to come first
 * because it creates the controls; SetLoc then fills the location field and unlocks OK. Where the
 * modeler offers the choice, a combo triggers SelectPosition, which sends the father command a
 * notification that carries no position, so the value is read with GetSelectedPosition. Without
 * the combo the position is After.
 */
#include "KVOZukReorderPanel.h"

#include "KVODlgCombo.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVOGofLevelManager.h"
#include "KVOInsertPanelFields.h"
#include "KVOMsgCatalog.h"
#include "KVOZukReorderNotifPosition.h"

KVO_IMPLEMENT_CLASS(KVOZukReorderPanel, Implementation, KVOFrmDialog)

namespace {
constexpr unsigned int kFrameStyle = 0x80000;
constexpr unsigned int kComboStyle = 0x40000;
const char* const kCatalog = "KVOZukReorderPanel";

// The combo's lines, in the order of the positions they stand for.
const struct {
  const char* key;
  const char* fallback;
} kPositions[] = {{"After", "After:"}, {"Before", "Before:"}, {"Inside", "Inside:"}};
constexpr int kPositionCount = 3;
}  // namespace

KVOZukReorderPanel::KVOZukReorderPanel() : KVOFrmDialog("Insert", KVOInsertPanelStyle) {}

KVOZukReorderPanel::~KVOZukReorderPanel() = default;

void KVOZukReorderPanel::InitPanel(const KVOUnicodeString& movedElement) {
  KVOMsgCatalog catalog;
  const bool loaded = SUCCEEDED(catalog.LoadMsgCatalog(kCatalog));
  if (loaded) SetTitle(catalog.GetCatalogMsg("PanTitle.Title"));
  auto* label = new KVODlgLabel(this, "labReo");
  label->SetGridConstraints(0, 0, 1, 1, 0);
  if (loaded) label->SetTitle(catalog.GetCatalogMsg("labReo_Title"));
  _moved = KVOMakeInsertPanelField(this, "ftrreo", 0);
  _moved->SetText(movedElement);
  if (KVOGofLevelManager::GOF_REORDER_POSITION()) {
    auto* frame = new KVODlgFrame(this, "IdComboFrame", kFrameStyle);
    frame->SetGridConstraints(1, 0, 1, 1, 0);
    _position = new KVODlgCombo(frame, "Position", kComboStyle);
    _position->SetVisibleTextWidth(5);
    // Filled even when the catalog did not load, with the fallback texts: a missing line would
    // shift the indexes that GetSelectedPosition casts to positions.
    for (const auto& line : kPositions)
      _position->SetLine(catalog.GetCatalogMsg(line.key, nullptr, 0, line.fallback));
  } else {
    auto* after = new KVODlgLabel(this, "labafter");
    after->SetGridConstraints(1, 0, 1, 1, 0);
  }
  _location = KVOMakeInsertPanelField(this, "ftrafter", 1);
  SetDefaultButton(DefaultCancel);
  Show();
  // There is no location yet, so OK stays disabled until SetLoc brings one.
  SetOKSensitivity(Disabled);
  if (_position) {
    _notification = KVOClassHandle<KVOZukReorderNotifPosition>(new KVOZukReorderNotifPosition);
    AddAnalyseNotificationCB(_position, _position->GetComboSelectNotification(),
                             KVO_COMMAND_METHOD(KVOZukReorderPanel::SelectPosition));
    AddAnalyseNotificationCB(_position, _position->GetComboModifyNotification(),
                             KVO_COMMAND_METHOD(KVOZukReorderPanel::SelectPosition));
  }
}

void KVOZukReorderPanel::SetLoc(const KVOUnicodeString& location) {
  if (!_location) return;
  _location->AddLine(location);
  // Judged on the whole field, not on the line just added: an empty line after a filled one leaves
  // OK enabled.
  SetOKSensitivity(_location->GetText().IsEmpty() ? Disabled : Enabled);
}

KVODruReorderPosition KVOZukReorderPanel::GetSelectedPosition() const {
  const int line = _position ? _position->GetSelect() : 0;
  return line >= 0 && line < kPositionCount ? static_cast<KVODruReorderPosition>(line) : KVODruReorderAfter;
}

void KVOZukReorderPanel::SetPosition(KVODruReorderPosition& position) {
  const int line = static_cast<int>(position);
  if (_position && line >= 0 && line < kPositionCount) _position->SetSelect(line, 1);
}

void KVOZukReorderPanel::SelectPosition(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // The one notification made in InitPanel is sent again for each choice; it exists only together
  // with the combo.
  if (_notification) SendNotification(GetFather(), _notification.get());
}
