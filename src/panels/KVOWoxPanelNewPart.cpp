/*
 * Asks for the name of a new part and, when options are on, for the design settings that go with
 * it. The constructor builds the controls, fills them from the settings and shows the panel. OK
 * checks the name, applies the options to the existing document and to the settings, then opens
 * the part window; a refused name or unreachable settings leave the panel open. Cancelling, or
 * closing the window, closes the editor and removes the document. When it is done, the panel hides
 * itself and requests a delayed destruction.
 */
#include "KVOWoxPanelNewPart.h"

#include "KVOApplicationFrame.h"
#include "KVOCheck.h"
#include "KVODlgCheckButton.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVODocument.h"
#include "KVODocumentServices.h"
#include "KVOFrmEditor.h"
#include "KVOIAlias.h"
#include "KVOIBasicTool.h"
#include "KVOICutAndPastable.h"
#include "KVOIDescendants.h"
#include "KVOIDruGeometricalSet.h"
#include "KVOIDruOrderedGeometricalSet.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOIMechanicalRootFactory.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtManagement.h"
#include "KVOIPrtPart.h"
#include "KVOISysSettingController.h"
#include "KVOInit.h"
#include "KVOInstantiateComponent.h"
#include "KVOMsgCatalog.h"
#include "KVOOmbAutoSaveManager.h"
#include "KVOPartEdit.h"
#include "KVOSettingInfo.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTNotify.h"

namespace {
constexpr const char* kCatalog = "KVOWoxPanelNewPart";
constexpr const char* kController = "KVOZukPartInfrastructureSettingCtrl";
constexpr unsigned int kStyle = 0x40E00;
constexpr unsigned int kFrameStyle = 0x80001;

using Read = KVOIDruPartInfrastructureSettingAtt;

KVOIDruProPartInfrastructureSettingAtt_var SettingsToWrite() {
  void* out = nullptr;
  KVOIDruProPartInfrastructureSettingAtt_var settings;
  // Any answer but S_OK gives a null handle, which ApplyOptions takes as a reason to stop before
  // it changes anything.
  if (KVOInstantiateComponent(kController, IID_KVOIDruProPartInfrastructureSettingAtt, &out) == S_OK)
    settings.Attach(static_cast<KVOIDruProPartInfrastructureSettingAtt*>(out));  // takes over the reference
  return settings;
}

bool HasFather(const KVOISpecObject_var& feature) {
  KVOISpecObject_var father;
  father.Attach(feature->GetFather());  // handed over with one reference
  return bool(father);
}

int ChildCount(const KVOISpecObject_var& feature) {
  KVOListValKVOISpecObject_var children;
  if (KVOIDescendants_var below = feature.get()) below->GetDirectChildren("KVOISpecObject", children);
  return children.Size();
}

// False when there are no settings or the read fails; value then says nothing, which is why
// callers combine the result with value by "&&".
bool ReadFlag(Read* settings, HRESULT (Read::*read)(unsigned char&), unsigned char& value) {
  return settings && SUCCEEDED((settings->*read)(value));
}

// A setting the administrator locked cannot be changed here; one whose lock cannot be read neither.
bool IsChangeable(Read* settings, HRESULT (Read::*info)(KVOSettingInfo&)) {
  KVOSettingInfo read;
  if (!settings || FAILED((settings->*info)(read))) return false;
  return read.GetLock() != 'r' && read.GetLock() != 'R';
}

// The null test lets callers pass a check box that was not built, as _hybridBody and _displayPanel
// are not at some interface levels.
void SetState(KVODlgCheckButton* button, bool checked) {
  if (button) button->SetState(checked ? KVODlgCheckButton::Checked : KVODlgCheckButton::Unchecked);
}

// A check box that was not built reads as unchecked.
bool IsChecked(const KVODlgCheckButton* button) {
  return button && button->IsChecked();
}

void BusyCursor() {
  if (KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame()) frame->SetBusyCursor();
}

// The part of the document's root part container.
KVOIPrtContainer_var PartContainerOf(KVODocument* document) {
  KVOInit_var init(document ? static_cast<KVOBaseUnknown*>(static_cast<KVOIProviders*>(document)) : nullptr);
  return KVOIPrtContainer_var(init ? init->GetRootContainer("KVOIPrtContainer") : nullptr);
}

// Errors of the update that follows a model change leave the part as it is.
void UpdateIfItWas(const KVOISpecObject_var& part, bool upToDate) {
  // Only a part that was up to date before the change is updated again; one that was not is left
  // for a later update.
  if (!upToDate || !part) return;
  try {
    part->Update();
  } catch (...) {
  }
}
}  // namespace

KVOWoxPanelNewPart::KVOWoxPanelNewPart(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document,
                                       int options)
    : KVOFrmDialog(KVOApplicationFrame::GetFrameMainWindow(), "KVOWoxPanelNewPart", kStyle),
      _documentEdit(documentEdit),
      _editor(editor),
      _document(document),
      _options(options ? 1 : 0) {
  SetDefaultButton(DefaultCancel);
  auto* frame = new KVODlgFrame(this, "FramePartnumber", kFrameStyle);
  frame->SetGridConstraints(0, 0, 1, 1, 15);
  auto* label = new KVODlgLabel(frame, "Partnumber");
  _nameEditor = new KVODlgEditor(frame, "editor");
  if (_options) {
    label->SetGridConstraints(1, 0, 1, 1, 2);
    // BuildOptions must run first: ReadSettings sets the state of the controls it makes and relies
    // on _orderedSet being there.
    BuildOptions(frame);
    ReadSettings();
  } else {
    label->SetGridConstraints(1, 0, 1, 1, 126);
  }
  _nameEditor->SetGridConstraints(1, 1, 1, 1, 6);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), KVO_COMMAND_METHOD(KVOWoxPanelNewPart::OnOK));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOWoxPanelNewPart::OnCancel));
  // Closing the window counts as cancelling, so the document is removed in that case too.
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOWoxPanelNewPart::OnCancel));
  // This box exists only with options on and at an interface level that shows it.
  if (_hybridBody)
    AddAnalyseNotificationCB(_hybridBody, _hybridBody->GetChkBModifyNotification(),
                             KVO_COMMAND_METHOD(KVOWoxPanelNewPart::OnHybridModified));
  KVOUnicodeString name(_document ? _document->GetDisplayName() : std::string());
  // A display name "Part1.KVOPart" is offered as "Part1". Only one of the two suffixes is taken
  // out, ".KVOShape" when the name contains it.
  name.ReplaceAll(name.str().find(".KVOShape") != std::string::npos ? ".KVOShape" : ".KVOPart", "");
  _nameEditor->SetText(name, 1);
  Show();
}

KVOWoxPanelNewPart::~KVOWoxPanelNewPart() = default;

KVOString KVOWoxPanelNewPart::GetResourceFilename(int level) const {
  // Level 0 is this panel's own catalog. The base class counts from its own 0, so level 1 here is
  // asked of it as level 0.
  return level == 0 ? KVOString(kCatalog) : KVOFrmDialog::GetResourceFilename(level - 1);
}

// The file name check must pass for the bare name and for the name with its suffix. An empty name,
// or one such as "a:b", is refused before either check runs.
bool KVOWoxPanelNewPart::IsAcceptedName(const KVOUnicodeString& name, const char* suffix) {
  const std::string& text = name.str();
  return !text.empty() && text.find_first_of(":!") == std::string::npos &&
         SUCCEEDED(KVODocumentServices::CheckFileName(name)) &&
         SUCCEEDED(KVODocumentServices::CheckFileName(name + suffix));
}

void KVOWoxPanelNewPart::TellRefusedName() {
  const KVOUnicodeString text = KVOMsgCatalog::BuildMessage(
      kCatalog, "WrongPartName", nullptr, 0,
      "The part name must not contain the character ':' or '!'.\nIt must not be void.");
  const KVOUnicodeString title =
      KVOMsgCatalog::BuildMessage("KVOZOLTNotify", "TitleError", nullptr, 0, "Error");
  new KVOZOLTNotify(text, title, 0x10000000);  // the box ends itself once the user closed it
}

// Two of the check boxes are built only when the level test passes, so code that uses _hybridBody
// or _displayPanel must allow for null.
void KVOWoxPanelNewPart::BuildOptions(KVODialog* frame) {
  const bool levels = KVOUILevelManager::IRD_NEWPART_PANEL();
  if (levels) _hybridBody = new KVODlgCheckButton(frame, "CheckHybridBody");
  _openBody = new KVODlgCheckButton(frame, "CheckOpenBody");
  _orderedSet = new KVODlgCheckButton(frame, "CheckOGS");
  auto* spacer = new KVODlgLabel(frame, "dumb");
  spacer->SetTitle(KVOUnicodeString("    "));
  auto* spacer1 = new KVODlgLabel(frame, "dumb1");
  spacer1->SetTitle(KVOUnicodeString("   "));
  if (levels) _displayPanel = new KVODlgCheckButton(frame, "CheckDisplayPanel");
  // A row is used up only by a control that exists: all six take rows 2 to 7, and without the two
  // level-dependent boxes the other four take rows 2 to 5.
  int row = 2;
  for (KVODialog* control :
       std::initializer_list<KVODialog*>{_hybridBody, _openBody, _orderedSet, spacer, spacer1, _displayPanel})
    if (control) control->SetGridConstraints(row++, 0, 2, 1, 6);
}

void KVOWoxPanelNewPart::ReadSettings() {
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  // Without settings the boxes keep the state they were built with.
  if (!settings) return;
  Read* s = settings.get();
  // A locked setting still shows its value in the box; only changing it is prevented.
  auto enable = [s](KVODlgCheckButton* button, HRESULT (Read::*info)(KVOSettingInfo&)) {
    if (button) button->SetSensitivity(IsChangeable(s, info) ? Enabled : Disabled);
  };
  enable(_openBody, &Read::GetCreateGeometricalSetModeInfo);
  enable(_orderedSet, &Read::GetCreateOrderedGeometricalSetModeInfo);
  enable(_displayPanel, &Read::GetNewPartPanelModeInfo);
  enable(_hybridBody, &Read::GetHybridDesignModeInfo);
  unsigned char value = 0;
  SetState(_openBody, ReadFlag(s, &Read::GetCreateGeometricalSetMode, value) && value);
  SetState(_orderedSet, ReadFlag(s, &Read::GetCreateOrderedGeometricalSetMode, value) && value);
  // The box is the reverse of the setting: it is checked when the panel mode is 0, just as
  // ApplyOptions stores 0 when it is checked.
  if (_displayPanel) SetState(_displayPanel, ReadFlag(s, &Read::GetNewPartPanelMode, value) && !value);
  const bool hybrid = ReadFlag(s, &Read::GetHybridDesignMode, value) && value;
  SetState(_hybridBody, hybrid);
  // An ordered set lives in a hybrid body only.
  if (!_hybridBody || !hybrid) _orderedSet->SetSensitivity(Disabled);
}

void KVOWoxPanelNewPart::OnHybridModified(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (_orderedSet) _orderedSet->SetSensitivity(IsChecked(_hybridBody) ? Enabled : Disabled);
}

void KVOWoxPanelNewPart::OnOK(KVOCommand*, KVONotification*, KVOCommandClientData) {
  BusyCursor();
  // Without the edit object or the editor no part window can be opened, so the panel just goes
  // away.
  if (!_documentEdit || !_editor) return Close();
  const KVOUnicodeString name = _nameEditor ? _nameEditor->GetLine(0) : KVOUnicodeString();
  // The panel is not closed here, so the user can correct the name and press OK again.
  if (!IsAcceptedName(name, ".KVOPart")) return TellRefusedName();
  // The options are applied before the window is created, so the window opens on a part that
  // already has its final bodies and sets.
  if (_options && !ApplyOptions()) return;
  unsigned char saving = 0;
  KVOOmbAutoSaveManager* autoSave = KVOOmbAutoSaveManager::GetAutoSaveManager();
  if (SUCCEEDED(autoSave->GetAutoSaveStatus(saving)) && saving) autoSave->StoreCurrentDocInitContext(1);
  _documentEdit->CreatePartWindow(_editor, name);
  Close();
}

// Changes the model first and the settings mostly afterwards. A changed hybrid choice may replace
// the main body; then sets are added or removed where a box differs from its setting. False is
// returned only when the settings cannot be reached, before any change is made.
bool KVOWoxPanelNewPart::ApplyOptions() {
  KVOIDruPartInfrastructureSettingAtt_var read = KVOWoxObjectQueries::PartInfrastructureSettings();
  KVOIDruProPartInfrastructureSettingAtt_var write = SettingsToWrite();
  KVO_CHECK_MSG(read && write, "ExpressionCheck:NULL");
  if (!read || !write) return false;
  unsigned char value = 0;
  // The old values are kept because they are compared with the boxes below: the difference, not
  // the box alone, decides whether a set is created or removed.
  const bool openBodySetting = ReadFlag(read.get(), &Read::GetCreateGeometricalSetMode, value) && value;
  const bool orderedSetting = ReadFlag(read.get(), &Read::GetCreateOrderedGeometricalSetMode, value) && value;
  // The hybrid value the user changed, -1 when unchanged.
  int hybrid = -1;
  // When the setting cannot be read, hybrid stays -1 and the main body is left alone.
  if (_hybridBody && ReadFlag(read.get(), &Read::GetHybridDesignMode, value) &&
      (value != 0) != IsChecked(_hybridBody)) {
    hybrid = IsChecked(_hybridBody) ? 1 : 0;
    // Written ahead of the body replacement below, whose CreatePartBody call is given no kind of
    // body.
    write->SetHybridDesignMode(static_cast<unsigned char>(hybrid));
  }
  KVOIPrtContainer_var container = PartContainerOf(_document);
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  KVOIPrtPart_var prt(part.get());
  if (hybrid != -1 && prt) {
    // The main body of a fresh part is replaced by one of the new kind: only while it holds nothing
    // but what a new part of its kind holds.
    KVOISpecObject_var body = prt->GetMainBody();
    // With the ordered setting on and hybrid going from 1 to 0, one child is allowed for, so a
    // body with a single child is still replaced. In the other cases a single child is enough to
    // keep the body.
    const int expected = orderedSetting && hybrid == 0 ? 1 : 0;
    KVOIDescendants_var partChildren(part.get());
    KVOIMechanicalRootFactory_var factory(container.get());
    if (body && partChildren && factory && ChildCount(body) == expected) {
      // Asked before the change, since afterwards the answer would no longer tell whether the part
      // was up to date to begin with.
      const bool upToDate = part->IsUpToDate(nullptr);
      // The new body is created at the old one's position, so the order of the part's children is
      // kept.
      const int position = partChildren->GetPosition(body.get());
      KVOISpecObject_var current = prt->GetCurrentFeature();
      KVOISpecObject_var made;
      if (SUCCEEDED(factory->CreatePartBody(made, "", position)) && made) {
        KVOIPrtManagement_var management(part.get());
        if (orderedSetting && management && current) management->SetCurrentFeature(current.get());
        // The new body becomes the main one before the old one is removed, so the part is not left
        // pointing to a removed body.
        if (management) management->SetMainBody(made.get());
        KVOUnicodeString alias;
        if (KVOIAlias_var old = body.get()) alias = old->GetAlias();
        // An old body without an alias passes on the catalog's text instead; if that is empty too,
        // the new body keeps the name it was created with.
        if (alias.IsEmpty()) alias = KVOMsgCatalog::BuildMessage("OstrelNLS", "PartBody", nullptr, 0, "");
        if (KVOIAlias_var named = made.get(); named && !alias.IsEmpty()) named->SetAlias(alias);
        partChildren->RemoveChild(body.get());
        UpdateIfItWas(part, upToDate);
      }
    }
  }
  const bool openBody = IsChecked(_openBody), orderedSet = IsChecked(_orderedSet);
  // True only when hybrid design was switched on in this panel, not when it was on already.
  const bool hybridOn = hybrid == 1;
  // The last condition covers an ordered box that equals its setting while hybrid design was just
  // switched on: nothing differs for the box, yet the ordered set still has to be created.
  if (prt && container &&
      (openBody != openBodySetting || orderedSet != orderedSetting || (hybridOn && orderedSet))) {
    // Asked anew, because the replacement of the main body may have changed the part's state.
    const bool upToDate = part->IsUpToDate(nullptr);
    KVOIMechanicalRootFactory_var factory(container.get());
    KVOIPrtManagement_var management(part.get());
    auto makeCurrent = [&management](const KVOISpecObject_var& set) {
      if (management && set) management->SetCurrentFeature(set.get());
    };
    // A set is created only when the box went from off to on; with the setting already on, none is
    // added.
    if (factory && openBody && !openBodySetting) {
      KVOISpecObject_var set;
      factory->CreateGeometricalSet(set, part.get(), "", 3);
      makeCurrent(set);
    }
    // The ordered set goes into the main body, fetched again here so that a body replaced above is
    // the one used. It is made current after the geometrical set, so it stays the current one when
    // both are created.
    if (factory && orderedSet && IsChecked(_hybridBody) && (!orderedSetting || hybridOn)) {
      KVOISpecObject_var set;
      factory->CreateGeometricalSet(set, prt->GetMainBody().get(), "", 0);
      makeCurrent(set);
    }
    // Of the sets the user no longer wants, the first two go when they hold nothing.
    KVOListValKVOISpecObject_var unwanted, ordered;
    KVOIDescendants_var below(part.get());
    if (below && !openBody && openBodySetting) below->GetAllChildren("KVOIDruGeometricalSet", unwanted);
    if (below && !orderedSet && orderedSetting)
      below->GetAllChildren("KVOIDruOrderedGeometricalSet", ordered);
    // The ordered sets are appended behind the geometrical ones, so geometrical sets use up the
    // limit of two first.
    for (int i = 1; i <= ordered.Size(); ++i) unwanted.Append(ordered[i]);
    // The part's own sets (its external references, its construction) are no sets the user asked for.
    const KVOISpecObject_var own[] = {prt->GetExternalReferenceBody(),
                                      prt->GetIsolatedExternalReferenceBody(), prt->GetSecondReservedBody()};
    auto isOwn = [&own](const KVOISpecObject_var& set) {
      // Implementations are compared, not handles, so the same set is recognised through whichever
      // interface it was reached.
      for (const KVOISpecObject_var& o : own)
        if (o && o->GetImpl(0) == set->GetImpl(0)) return true;
      return false;
    };
    KVOListValKVOBaseUnknown_var removed;
    int collected = 0;
    for (int i = 1; i <= unwanted.Size() && collected < 2; ++i) {
      if (isOwn(unwanted[i])) continue;
      // Counts the sets examined, not those removed: if the first two hold something, an empty
      // third one stays. The part's own sets were passed over without being counted.
      ++collected;
      if (HasFather(unwanted[i]) && ChildCount(unwanted[i]) == 0)
        removed.Append(KVOBaseUnknown_var(unwanted[i].get()));
    }
    // The sets are only gathered in the loop and removed in one call here, so the list being
    // walked is not disturbed.
    if (KVOICutAndPastable_var cut = container.get(); cut && removed.Size()) cut->Remove(removed, nullptr);
    UpdateIfItWas(part, upToDate);
  }
  // The settings are stored even when the document gave no part to change.
  write->SetCreateGeometricalSetMode(openBody ? 1 : 0);
  write->SetCreateOrderedGeometricalSetMode(orderedSet ? 1 : 0);
  // An unchecked box writes nothing, so it does not turn the panel mode back on.
  if (IsChecked(_displayPanel)) write->SetNewPartPanelMode(0);
  // The commit comes last, so it follows all the writes above, including that of the hybrid mode.
  if (KVOISysSettingController_var controller = write.get()) controller->Commit(0);
  return true;
}

void KVOWoxPanelNewPart::OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // The editor is closed before GiveUp removes the document it belongs to.
  if (_editor) _editor->Close();
  GiveUp(this, _document);
}

// Works only on its arguments and accepts a null document, in which case just the panel goes.
void KVOWoxPanelNewPart::GiveUp(KVODialog* panel, KVODocument* document) {
  BusyCursor();
  if (document) {
    int pending = 0;
    // A pending state is reset before the document is removed, and only when there is one.
    if (SUCCEEDED(document->GetPendingState(pending)) && pending) document->ResetPendingState(-1);
    KVODocumentServices::Remove(document, 1);
  }
  panel->SetVisibility(Hidden);
  panel->RequestDelayedDestruction();
}

void KVOWoxPanelNewPart::Close() {
  // Hidden at once but destroyed later: this runs inside the panel's own callbacks, so the object
  // must outlive the call.
  SetVisibility(Hidden);
  RequestDelayedDestruction();
}
