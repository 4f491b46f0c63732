/*
 * Lists the features an update left in error, with their diagnosis, and lets the user edit,
 * deactivate, isolate, delete or upgrade them. Fill builds the rows, _errorFeatures and
 * _representatives in one common order; Select turns the selected rows into _selection, sets the
 * buttons and highlights, and the actions then work from _selection. Deleting, deactivating and
 * isolating go through LeaveWith, which gives the old selector back before the command starts.
 * Editing keeps the panel open, and upgrading runs an update of its own and then ends the panel.
 */
#include "KVOPrtUpdatePanErr.h"

#include "KVOCSO.h"
#include "KVOCommandHeader.h"
#include "KVODlgCheckButton.h"
#include "KVODlgContextualMenu.h"
#include "KVODlgEditor.h"
#include "KVODlgFrame.h"
#include "KVODlgMultiList.h"
#include "KVODlgPushButton.h"
#include "KVOExtIEdit.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOGofActivityServices.h"
#include "KVOHSO.h"
#include "KVOIBasicTool.h"
#include "KVOIBreak.h"
#include "KVOIEdit.h"
#include "KVOIExtension.h"
#include "KVOIIsolate.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMfBRep.h"
#include "KVOIOsmExtension.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIRepresentative.h"
#include "KVOISO.h"
#include "KVOISketch.h"
#include "KVOISketchElement.h"
#include "KVOISpecVersion.h"
#include "KVOISynchronize.h"
#include "KVOIUpdateError.h"
#include "KVOIUpgrade.h"
#include "KVOMsgCatalog.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOPrtUpdatePanErrItem.h"
#include "KVOQueryByName.h"
#include "KVOUpdateErrorText.h"
#include "KVOUpdateUI.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTPathAnalyse.h"
#include "KVOZOLTServices.h"
#include "KVOZukWorkshopServices.h"

KVO_IMPLEMENT_CLASS(KVOPrtUpdatePanErr, Implementation, KVOFrmDialog)

int KVOPrtUpdatePanErr::_textWidth = 40;

namespace {
constexpr unsigned int kPanelStyle = 0x1001800;
constexpr unsigned int kFrameStyle = 0x80000;
constexpr unsigned int kListStyle = 0x40000;
constexpr unsigned int kEditorStyle = 0x4080000;
constexpr unsigned int kMenuStyle = 0x20000;
const char* const kCatalog = "KVOPrtUpdatePanErr";

KVOCommandHeader* Header(const char* name) {
  return KVOCommandHeader::GetHeaderFromList(name);
}

// "Isolate" is preferred; "2DIsolate" serves where the first is not in the header list.
KVOCommandHeader* IsolateHeader() {
  KVOCommandHeader* header = Header("Isolate");
  return header ? header : Header("2DIsolate");
}

// The object a representative stands for; the representative itself when it stands for none.
KVOBaseUnknown_var RepresentedBy(const KVOBaseUnknown_var& representative) {
  // The way back from what Fill does: Fill stores the representative of an extension, and this
  // finds the object behind it. Attach takes over the reference received; a plain assignment would
  // add one that nobody releases.
  if (KVOIRepresentative_var rep = representative) {
    void* out = nullptr;
    if (SUCCEEDED(rep->QueryRepresented(IID_KVOBaseUnknown, &out)) && out) {
      KVOBaseUnknown_var represented;
      represented.Attach(static_cast<KVOBaseUnknown*>(out));  // handed over with one reference
      return represented;
    }
  }
  return representative;
}

void EndErrorDisplay(const KVOBaseUnknown_var& representative) {
  // The display was started on the feature, not on its representative, so it has to be ended on
  // the represented object.
  if (KVOIUpdateError_var error = RepresentedBy(representative)) error->EndErrorDisplay();
}

int Sensitivity(int on) {
  return on ? KVODialog::Enabled : KVODialog::Disabled;
}
}  // namespace

// The active path is taken once, at construction, and every later highlight of this panel is made
// against it.
KVOPrtUpdatePanErr::KVOPrtUpdatePanErr(KVOUpdateUI* driver)
    : KVOFrmDialog("KVOPrtUpdatePanErr", kPanelStyle),
      _path(KVOZOLTServices::UIActivePath()),
      _driver(driver) {
  _filter.AddExcludedObject(KVOBaseUnknown_var(KVOZOLTServices::UIActiveObject()));
  _filter.AddRefusedInterface(&IID_KVOIBasicTool);
  for (const IID* iid :
       {&IID_KVOIEdit, &IID_KVOIMechanicalProperties, &IID_KVOIIsolate, &IID_KVOIBreak, &IID_KVOIUpgrade,
        &IID_KVOISynchronize, &IID_KVOISketchElement, &IID_KVOIPrtBooleanOperation})
    _filter.AddAcceptedInterface(iid);
  // This interface is looked up by name at run time and accepted only if the dictionary knows it.
  // Its identifier is a member because the filter is given its address, which then stays good as
  // long as the panel.
  if (SUCCEEDED(QueryDicoIIDNameByName("KVOIFunctionalBody", _functionalBody)))
    _filter.AddAcceptedInterface(&_functionalBody);
  _filter.AddLateType("2DDatum");
  _filter.AddLateType("PrivateSet");
  _highlighter.SetType(KVOZOLTForHL::CSO);

  KVOMsgCatalog catalog;
  if (SUCCEEDED(catalog.LoadMsgCatalog(kCatalog))) {
    KVOUnicodeString title = catalog.GetCatalogMsg("PanErrTitle");
    KVOBaseUnknown_var first;
    // The title ends with the alias of the first element given to the driver, when there is one.
    if (_driver && SUCCEEDED(_driver->GetElement(first, 1)))
      title += KVOUpdateErrorText::AliasOf(first.get());
    SetTitle(title);
    SetCancelTitle(catalog.GetCatalogMsg("PanCancelTitle"));
  }

  auto* frame1 = new KVODlgFrame(this, "frame01", kFrameStyle);
  frame1->SetGridConstraints(0, 0, 1, 1, 0);
  _list = new KVODlgMultiList(frame1, "UpdateList", kListStyle);
  _list->SetVisibleLineCount(4);
  _list->SetVisibleColumnCount(2);
  KVOListValKVOUnicodeString titles;
  titles.Append(catalog.GetCatalogMsg("Col1Title"));
  titles.Append(catalog.GetCatalogMsg("Col2Title"));
  _list->SetColumnTitles(titles);
  _list->SetColumnTextWidth(0, 8);
  // With the starting _textWidth of 40 this column gets 30 and the first one 8, a little less than
  // the editor below them.
  _list->SetColumnTextWidth(1, _textWidth - 10);
  _list->SetGridConstraints(0, 0, 1, 1, 0);
  _editor = new KVODlgEditor(frame1, "UpdateEditor", kEditorStyle);
  _editor->SetVisibleTextHeight(4);
  _editor->SetVisibleTextWidth(_textWidth);
  _editor->SetGridConstraints(1, 0, 1, 1, 0);
  auto* frame2 = new KVODlgFrame(this, "frame02", kFrameStyle);
  frame2->SetGridConstraints(0, 1, 1, 1, 0);
  // Counted up by each button made, by reference in the lambda: the five buttons take rows 0 to 4
  // and the check box, placed afterwards, row 5.
  int row = 0;
  auto button = [frame2, &row](const char* name) {
    auto* b = new KVODlgPushButton(frame2, name);
    b->SetGridConstraints(row++, 0, 1, 1, 0);
    return b;
  };
  _edit = button("_push_edit");
  _inactive = button("_push_inactive");
  _isolate = button("_push_isolate");
  _delete = button("_push_delete");
  _upgrade = button("_push_upgrade");
  _upgradeAll = new KVODlgCheckButton(frame2, "_upgrade_all");
  _upgradeAll->SetGridConstraints(row, 0, 1, 1, 0);
  EnableButtons(0, 0, 0, 0);
  // Shown by Select only when a selected feature is not of the current version.
  _upgrade->SetVisibility(Hidden);
  _upgradeAll->SetVisibility(Hidden);
  _upgradeAll->SetState(KVODlgCheckButton::Checked);

  Show();
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnClose));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnClose));
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(),
                           KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnSelect));
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(),
                           KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnActivateRow));
  const struct {
    KVODlgPushButton* button;
    KVOCommandMethod method;
  } pushes[] = {{_edit, KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnEdit)},
                {_delete, KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnDelete)},
                {_inactive, KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnDeactivate)},
                {_isolate, KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnIsolate)},
                {_upgrade, KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnUpgrade)}};
  for (const auto& p : pushes)
    AddAnalyseNotificationCB(p.button, p.button->GetPushBActivateNotification(), p.method);
  if (KVOCommandHeader* undo = Header("Undo")) {
    // An undo can take away the features listed, so its start closes the panel. The header is kept
    // so that the destructor can remove the callback, which must not outlive the panel.
    _undo = undo;
    AddCallback(undo, KVOCommandHeader::CommandStarted(),
                KVO_CALLBACK_METHOD(KVOPrtUpdatePanErr::OnUndoStarted));
  }
  _menu = new KVODlgContextualMenu(_list, "ContextualMenu_", kMenuStyle);
  AddAnalyseNotificationCB(_menu, _menu->GetVisibilityNotification(),
                           KVO_COMMAND_METHOD(KVOPrtUpdatePanErr::OnMenu));
  // Known before the list is filled, so the first row selected is previewed as every later one.
  _comparison = KVOUpdateComparisonPreview::CurrentComparison();
  if (_comparison) {
    const KVOUpdateComparisonPreview::Sets other = KVOUpdateComparisonPreview::CurrentWindowSets(1);
    _otherCSO = KVOClassHandle<KVOCSO>(other.cso);
    _otherHSO = KVOClassHandle<KVOHSO>(other.hso);
    _otherISO = KVOClassHandle<KVOISO>(other.iso);
  }
  // Comes last because it selects the first row, and Select uses the buttons, the text editor and
  // the comparison sets made above.
  Fill();
}

KVOPrtUpdatePanErr::~KVOPrtUpdatePanErr() {
  // Done first, while _errorFeatures and the sets of the other window are still held.
  ResetPreviews();
  if (KVOBaseUnknown* undo = _undo.Raw()) RemoveCallbacksOn(undo, KVOCommandHeader::CommandStarted());
  _list = nullptr;
  _editor = nullptr;
}

KVOString KVOPrtUpdatePanErr::GetResourceFilename(int level) const {
  // Level 0 is this panel's own catalog; level 1 asks KVOFrmDialog for its level 0, and so on up.
  return level <= 0 ? KVOString(kCatalog) : KVOFrmDialog::GetResourceFilename(level - 1);
}

void KVOPrtUpdatePanErr::Fill() {
  if (!_driver) return;
  KVOListValKVOBaseUnknown_var features;
  KVOListValKVOUnicodeString names;
  // names runs parallel to features, and the filter set up in the constructor decides which
  // features appear.
  _driver->GetErrorFeatures(features, names, &_filter);
  _representatives.RemoveAll();
  _errorFeatures = features;
  for (const KVOBaseUnknown_var& feature : features) {
    // The feature itself stands in when it is no extension or its base object gives no
    // representative, so both lists keep the same length and order.
    KVOBaseUnknown_var representative = feature;
    if (KVOIExtension_var extension = feature) {
      void* out = nullptr;
      if (SUCCEEDED(extension->QueryBaseObject(IID_KVOIRepresentative, &out)) && out)
        representative.Attach(static_cast<KVOBaseUnknown*>(out));  // handed over with one reference
    }
    _representatives.Append(representative);
  }
  for (int i = 1; i <= features.Size(); ++i) {
    KVOUnicodeString diagnosis = KVOUpdateErrorText::DiagnosisOf(features[i].get());
    // A cell shows the diagnosis on one line; Select puts the text with its line breaks into the
    // editor below.
    diagnosis.ReplaceAll("\n", " ");
    // Rows count from 0 and the value lists from 1: features[1] goes to row 0, and Select reads it
    // back with row + 1.
    _list->SetColumnItem(i - 1, 0, names[i]);
    _list->SetColumnItem(i - 1, 1, diagnosis);
  }
  _list->SetSelect({0});
  // Called directly so that the first error is shown, highlighted and previewed as soon as the
  // panel opens.
  Select(true);
}

void KVOPrtUpdatePanErr::EnableButtons(int edit, int deactivate, int isolate, int remove) {
  _edit->SetSensitivity(Sensitivity(edit));
  _inactive->SetSensitivity(Sensitivity(deactivate));
  _isolate->SetSensitivity(Sensitivity(isolate));
  _delete->SetSensitivity(Sensitivity(remove));
}

void KVOPrtUpdatePanErr::EndErrorDisplays() {
  for (const KVOBaseUnknown_var& representative : _selection) EndErrorDisplay(representative);
}

// Edit, deactivate, isolate and delete start as allowed, the last three if their header exists,
// and a single row can take one away for the whole selection. Upgrade works the other way round:
// one feature not of the current version is enough to show it. The list is the source, and
// _selection is rebuilt from it each time.
void KVOPrtUpdatePanErr::Select(bool preview) {
  // Walks the old _selection, so it has to run before the list is emptied.
  EndErrorDisplays();
  _selection.RemoveAll();
  if (KVOCSO* cso = KVOZOLTForHL::GetCurrentCSO()) cso->Empty();
  ResetPreviews();
  int remove = Header("Delete") ? 1 : 0;
  int deactivate = Header("PrtInactive") ? 1 : 0;
  int isolate = IsolateHeader() ? 1 : 0;
  // allExtensions stays 1 until a row is no such extension. Isolate is refused only when all of
  // them are, so a mixed selection can still be isolated.
  int edit = 1, upgrade = 0, allExtensions = 1;
  KVOUnicodeString diagnosis;
  const std::vector<int> rows = _list->GetSelect();
  if (rows.empty()) edit = deactivate = isolate = remove = 0;
  for (int row : rows) {
    KVOBaseUnknown_var feature = _errorFeatures[row + 1];
    KVOBaseUnknown_var representative = _representatives[row + 1];
    if (!feature || !representative) {
      // Nothing left to act on: the buttons must not act on the emptied selection.
      EnableButtons(0, 0, 0, 0);
      _upgrade->SetVisibility(Hidden);
      _upgradeAll->SetVisibility(Hidden);
      return;
    }
    if (!KVOIOsmExtension_var(feature)) allExtensions = 0;
    _selection.Append(representative);
    // One B-Rep feature among the rows is enough to refuse Delete for all of them.
    if (KVOIMfBRep_var(feature)) remove = 0;
    if (KVOISpecVersion_var version = feature; version && version->IsCurrentVersion() == 0) upgrade = 1;
    // A feature that reports itself null gets neither error display nor preview. Selected alone it
    // turns every action off; among others it leaves those to the tests below.
    if (!feature->IsNull()) {
      if (KVOIUpdateError_var error = feature) {
        error->StartErrorDisplay();
        // Overwritten by each row, so with several rows the editor shows the diagnosis of the last
        // one that has an error interface.
        diagnosis = KVOUpdateErrorText::DiagnosisOf(feature.get());
      }
      if (preview) Preview(feature);
    } else if (rows.size() == 1) {
      remove = deactivate = isolate = edit = upgrade = 0;
    }
    int status = 0;
    if (KVOGofActivityServices::ActivityStatus(feature.get(), status) != S_OK) deactivate = 0;
    if (!KVOIEdit_var(feature)) edit = 0;
    if (!KVOZukWorkshopServices::IsIsolateAvailable(feature)) isolate = 0;
  }
  if (rows.size() >= 2) edit = 0;
  if (rows.size() == 1) {
    KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
    KVOBaseUnknown* selected = _selection.Size() ? _selection[1].get() : nullptr;
    // The UI-active object cannot be acted on from here. The implementations are compared because
    // two handles on one object can hold different interface pointers.
    if (active && selected && active->GetImpl(0) == selected->GetImpl(0))
      edit = remove = deactivate = isolate = 0;
  }
  _highlighter.Highlight(_selection, &_path);
  _editor->SetText(diagnosis);
  // The headers were only known to exist until now; whether they are available is asked once the
  // new selection is highlighted.
  KVOCommandHeader* removeHeader = Header("Delete");
  if (!removeHeader || !removeHeader->IsAvailable()) remove = 0;
  KVOCommandHeader* isolateHeader = IsolateHeader();
  if (!isolateHeader || !isolateHeader->IsAvailable() || allExtensions) isolate = 0;
  EnableButtons(edit, deactivate, isolate, remove);
  _upgrade->SetVisibility(upgrade ? Shown : Hidden);
  _upgradeAll->SetVisibility(upgrade ? Shown : Hidden);
}

// A B-Rep element shown below the sketch that supports it but owned by another feature: the sketch
// above it is not what the user edits.
void KVOPrtUpdatePanErr::TrimSketchSupport(KVOPathElement& path) {
  // Nothing is cut when the path holds no B-Rep element, its support is no sketch, or the
  // element's father is that very sketch.
  KVOIMfBRep_var brep(KVOZOLTPathAnalyse(&path).Search(IID_KVOIMfBRep));
  if (!brep) return;
  KVOISketch_var support(brep->GetDesignatedFeature());
  if (!support || path.GetSize() < 2) return;
  const KVOISpecObject_var father = KVOWoxObjectQueries::FatherOf(brep.get());
  if (father && father->GetImpl(0) == support->GetImpl(0)) return;
  // This is the last element but one: in a path of 4, element 3 goes and the leaf stays.
  path.RemoveElement(path.GetElement(path.GetSize() - 1));
}

void KVOPrtUpdatePanErr::Edit() {
  // Previews and the selected objects are cleared and the selection highlighted afresh, so that
  // the editor's set holds just what the panel has selected.
  ResetPreviews();
  KVOZOLTServices::EmptySO();
  _highlighter.Highlight(_selection, &_path);
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOCSO* cso = editor ? editor->GetCSO() : nullptr;
  // Editing needs exactly one element, and it must be a path; otherwise only the text width is
  // stored.
  auto* path = cso && cso->GetSize() == 1 ? dynamic_cast<KVOPathElement*>(cso->GetElement(1)) : nullptr;
  if (path) {
    TrimSketchSupport(*path);
    KVOClassHandle<KVOPathElement> sub;
    // The part of the path that leads to an editable object; its leaf, not that of the whole path,
    // is what gets edited.
    sub.Attach(path->GetSubPath("KVOIEdit"));  // made with one reference
    KVOIEdit_var edit(sub ? sub->GetLeafElement() : nullptr);
    if (edit) {
      editor->SetActivePath(*sub.get(), 1);
      KVOClassHandle<KVOCommand> command;
      command.Attach(edit->Activate(sub.get()));  // the caller's reference
      // Activate may return no command. The edition's end is prepared only when there is one and
      // the object's edit extension is a KVOExtIEdit.
      if (command)
        if (auto* extension = KVOImplAs<KVOExtIEdit>(edit.get())) extension->DeactivateOnEnd();
      // Refreshes buttons and highlight without a preview, which would bring back what
      // ResetPreviews has just removed.
      Select(false);
    }
  }
  StoreTextWidth();
}

KVOListValKVOBaseUnknown_var KVOPrtUpdatePanErr::Represented() const {
  // Same size and order as _selection, since a representative that stands for nothing is taken
  // itself.
  KVOListValKVOBaseUnknown_var represented;
  for (const KVOBaseUnknown_var& representative : _selection)
    represented.Append(RepresentedBy(representative));
  return represented;
}

// The order matters: giving the selector back hides the panel, which empties the current
// selection, so the highlight has to follow for the command started next to find its objects.
// Delete and Isolate pass _selection itself by reference, one more reason for keep to hold the
// panel to the end.
void KVOPrtUpdatePanErr::LeaveWith(const KVOListValKVOBaseUnknown_var& highlighted) {
  // The selector asks for this panel's end; it goes after this callback, not during it.
  KVOClassHandle<KVOPrtUpdatePanErr> keep(this);
  ResetPreviews();
  KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
  KVOZOLTServices::EmptySO();
  _highlighter.Highlight(highlighted, &_path);
}

void KVOPrtUpdatePanErr::StartWithArgument(KVOCommandHeader* header, const char* argument) {
  if (!header) return;
  // A copy, since SetArgument changes the header's own string. It is put back after the start so
  // that the next start from elsewhere gets the usual argument; the command has to take its
  // argument during StartCommand.
  const KVOString kept = *header->GetPtrArgument();
  header->SetArgument(KVOString(argument));
  header->StartCommand();
  header->SetArgument(kept);
}

void KVOPrtUpdatePanErr::Delete() {
  // Ended here too because LeaveWith reaches HidePanel only through an installed update selector.
  EndErrorDisplays();
  LeaveWith(_selection);
  if (KVOCommandHeader* header = Header("Delete")) header->StartCommand();
  StoreTextWidth();
}

void KVOPrtUpdatePanErr::Deactivate() {
  // The command gets the represented objects, whereas Delete and Isolate work on the
  // representatives shown.
  LeaveWith(Represented());
  StartWithArgument(Header("PrtInactive"), "InactiveFromErrorPanel");
  StoreTextWidth();
}

void KVOPrtUpdatePanErr::Isolate() {
  LeaveWith(_selection);
  StartWithArgument(IsolateHeader(), "IsolateFromErrorPanel");
  StoreTextWidth();
}

void KVOPrtUpdatePanErr::Upgrade() {
  // The panel's members are still read after the report, so it is held until the method returns.
  KVOClassHandle<KVOPrtUpdatePanErr> keep(this);
  const int all = _upgradeAll->GetState() == KVODlgCheckButton::Checked ? 1 : 0;
  for (const KVOBaseUnknown_var& representative : _selection)
    if (KVOISpecVersion_var version = RepresentedBy(representative)) version->Upgrade("Current", all);
  KVOUpdateUI* driver = nullptr;
  KVOUpdateUI::CreateUpdateUI(driver);
  if (driver) {
    // A new driver, not _driver, so that the update covers the upgraded objects and not those of
    // the run that opened the panel.
    KVOClassHandle<KVOUpdateUI> upgrade(driver);
    upgrade->SetAction(KVOUpdateUI::UpdateAction);
    for (const KVOBaseUnknown_var& object : Represented()) upgrade->AddElement(object);
    upgrade->Run();
    upgrade->CreateReport(KVOUpdateUI::PanelReport);
  }
  StoreTextWidth();
  RequestDelayedDestruction();
}

void KVOPrtUpdatePanErr::Close() {
  // Giving the selector back asks for the panel's destruction, while the width and the window are
  // still needed afterwards.
  KVOClassHandle<KVOPrtUpdatePanErr> keep(this);
  KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
  StoreTextWidth();
  Hide();
}

void KVOPrtUpdatePanErr::HidePanel() {
  if (KVOCSO* cso = KVOZOLTForHL::GetCurrentCSO()) cso->Empty();
  EndErrorDisplays();
  SetVisibility(Hidden);
}

void KVOPrtUpdatePanErr::StoreTextWidth() {
  // Kept one below the width read and shared by all panels: 41 read gives 40, so the next panel
  // opens with an editor of 40 and a second column of 30.
  if (_editor) _textWidth = _editor->GetVisibleTextWidth() - 1;
}

bool KVOPrtUpdatePanErr::EditorSets(KVOUpdateComparisonPreview::Sets& sets) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  // Without an editor the sets stay as they were, and the callers then neither show nor reset a
  // preview.
  if (!editor) return false;
  sets = {editor->GetCSO(), editor->GetHSO(), editor->GetISO()};
  return true;
}

KVOUpdateComparisonPreview::Sets KVOPrtUpdatePanErr::OtherSide() const {
  return {_otherCSO.get(), _otherHSO.get(), _otherISO.get()};
}

void KVOPrtUpdatePanErr::ResetPreviews() {
  KVOUpdateComparisonPreview::Sets sets;
  if (!_comparison || !EditorSets(sets)) return;
  // Goes through every listed feature, not just the selected ones, so that previews of an earlier
  // selection go too.
  for (const KVOBaseUnknown_var& feature : _errorFeatures)
    KVOUpdateComparisonPreview::Reset(feature.get(), sets, _comparison.get(), OtherSide());
}

void KVOPrtUpdatePanErr::Preview(const KVOBaseUnknown_var& feature) {
  KVOUpdateComparisonPreview::Sets sets;
  if (!_comparison || !EditorSets(sets)) return;
  KVOUpdateComparisonPreview::Show(feature.get(), sets, _comparison.get(), OtherSide());
}

void KVOPrtUpdatePanErr::OnClose(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Close();
}
void KVOPrtUpdatePanErr::OnSelect(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Select(true);
}
void KVOPrtUpdatePanErr::OnActivateRow(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // Edit works from _selection, which must first be rebuilt for the row just activated.
  Select(true);
  Edit();
}
void KVOPrtUpdatePanErr::OnEdit(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Edit();
}
void KVOPrtUpdatePanErr::OnDelete(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Delete();
}
void KVOPrtUpdatePanErr::OnDeactivate(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Deactivate();
}
void KVOPrtUpdatePanErr::OnIsolate(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Isolate();
}
void KVOPrtUpdatePanErr::OnUpgrade(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Upgrade();
}
void KVOPrtUpdatePanErr::OnUndoStarted(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                       KVOCallback) {
  Close();
}

void KVOPrtUpdatePanErr::OnMenu(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // The same notification comes when the menu opens and when it closes; the flag, turned each
  // time, tells which. The first call is an opening.
  _menuToggle = !_menuToggle;
  if (!_menuToggle) {
    // The items were for that opening only.
    while (_menu->GetChildCount()) {
      // The first child is taken each time because removing the father shortens the list. Delayed
      // destruction alone would leave the count as it is, and the loop would not end.
      KVOCommand* item = _menu->GetChild(1);
      item->SetFather(nullptr);
      item->RequestDelayedDestruction();
    }
    return;
  }
  // The items act on what is selected, so the selection is brought up to date before they are
  // made; with no row selected the menu stays empty.
  Select(true);
  if (_list->GetSelect().empty()) return;
  for (const char* name :
       {"CenterGraph", "ReframeOnHSO", "ParentChildren", "KVOUdfFeatStructForCompOneShotHdr"}) {
    // This item is offered only when a comparison is open.
    if (!_comparison && std::string(name) == "KVOUdfFeatStructForCompOneShotHdr") continue;
    // A command whose header is not in the list simply gets no item.
    if (KVOCommandHeader* header = Header(name)) new KVOPrtUpdatePanErrItem(_menu, name, header);
  }
}
