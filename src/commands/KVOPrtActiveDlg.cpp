/*
 * Activates or deactivates the selected features, with a panel when the change reaches beyond the
 * selection. The constructor collects and decides: it sorts the selection into features to change,
 * those aggregated under them and what depends on either, then ends with a warning, applies the
 * change at once or builds the panel. The panel's two boxes choose which lists OnOK changes, and
 * Highlight follows the same choice. A transaction opened before the first change goes to an undo
 * command in Finish, or is closed empty.
 */
#include "KVOPrtActiveDlg.h"

#include <cstring>
#include <unordered_set>
#include <vector>

#include "GetActivityParameter.h"
#include "KVODiaNoEngine.h"
#include "KVODlgCheckButton.h"
#include "KVODlgFrame.h"
#include "KVODlgLabel.h"
#include "KVODlgPushButton.h"
#include "KVODlgSelectorList.h"
#include "KVOError.h"
#include "KVOFrmEditor.h"
#include "KVOFrmNotify.h"
#include "KVOGofActivityServices.h"
#include "KVOGofSetServices.h"
#include "KVOGofSpecificationServices.h"
#include "KVOIAlias.h"
#include "KVOICkeRelation.h"
#include "KVOIHYXTool.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOINavigateObject.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtPart.h"
#include "KVOISketch.h"
#include "KVOISketchElement.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecAttrKey.h"
#include "KVOIStructureAnalyse.h"
#include "KVOIUdfFeatureUser.h"
#include "KVOIUserResultPrivate.h"
#include "KVOMcoReplaceObject.h"
#include "KVOMsgCatalog.h"
#include "KVOPrtActiveMultiSel.h"
#include "KVOPrtUpdateCom.h"
#include "KVOUndoCommand.h"
#include "KVOWoxActionServices.h"
#include "KVOZOLTCSOAnalyse.h"
#include "KVOZOLTForHL.h"
#include "KVOZOLTNotify.h"
#include "KVOZOLTPathAnalyse.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOPrtActiveDlg, Implementation, KVOFrmDialog)

namespace {
const char* const kCatalog = "KVOPrtActiveDlg";
constexpr unsigned int kStyle = 0x1000c00;
constexpr unsigned int kFrameStyle = 0x80000;
constexpr unsigned int kWarningStyle = 0x100200;
constexpr unsigned kActFlags = KVOWoxActionServices::Perform | KVOWoxActionServices::Journal;
// Classes whose children are taken as their own rather than as aggregated features.
const char* const kOwnChildren[] = {
    "KVOQuv_FlangeSurf_Fillet", "KVOQuv_Web", "HYXSplit", "BIWRidge", "HYXTrim", "HYXCurvePar"};

// The pointer by which objects are compared throughout this code, instead of comparing handles; an
// empty handle gives null.
KVOBaseUnknown* Key(const KVOBaseUnknown_var& object) {
  return object ? object->GetImpl(0) : nullptr;
}

using KeySet = std::unordered_set<KVOBaseUnknown*>;

KeySet KeysOf(const KVOListValKVOBaseUnknown_var& list) {
  KeySet keys;
  for (const KVOBaseUnknown_var& o : list) keys.insert(Key(o));
  return keys;
}

// Keeps the first of each object, in order.
void RemoveDuplicates(KVOListValKVOBaseUnknown_var& list) {
  KeySet seen;
  KVOListValKVOBaseUnknown_var kept;
  for (const KVOBaseUnknown_var& o : list)
    if (seen.insert(Key(o)).second) kept.Append(o);
  list = kept;
}

// Filters by key and keeps the order of what remains. The kept elements are gathered apart, so the
// list is not changed while it is being walked.
void RemoveMembers(KVOListValKVOBaseUnknown_var& list, const KeySet& members) {
  KVOListValKVOBaseUnknown_var kept;
  for (const KVOBaseUnknown_var& o : list)
    if (!members.count(Key(o))) kept.Append(o);
  list = kept;
}

// An activity driven by a relation or locked cannot be changed here.
bool IsActivityLocked(KVOBaseUnknown* feature) {
  // A feature whose activity parameter cannot be reached counts as not locked, so it stays among
  // those to change.
  KVOISpecAttrAccess_var access(feature);
  KVOICkeParm_var parameter;
  if (!access || FAILED(GetActivityParameter(access.get(), parameter)) || !parameter) return false;
  if (parameter->IsLocked()) return true;
  KVOBaseUnknown_var relation;
  // A driving object locks the activity only when it is a relation; one of another kind does not.
  return SUCCEEDED(parameter->GetDrivingRelation(relation)) && KVOICkeRelation_var(relation) != nullptr;
}

// True for subtypes of the kind as well, unlike IsExactly, which compares the type's own name.
// Both answer false for what is no specification object.
bool IsKindOf(KVOBaseUnknown* object, const char* kind) {
  KVOISpecObject_var spec(object);
  return spec && spec->IsSubTypeOf(kind);
}

bool IsExactly(KVOBaseUnknown* object, const char* type) {
  KVOISpecObject_var spec(object);
  const char* own = spec ? spec->GetType() : nullptr;
  return own && std::strcmp(own, type) == 0;
}

bool UIActivePathHoldsASketch() {
  const KVOPathElement active = KVOZOLTServices::UIActivePath();
  KVOClassHandle<KVOZOLTPathAnalyse> analyse(new KVOZOLTPathAnalyse(&active));
  return analyse->Search(IID_KVOISketch) != nullptr;
}

KVOUnicodeString Title(bool activating) {
  const char* key = activating ? "Activate" : "Deactivate";
  return KVOMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, key);
}

KVOUnicodeString Alias(const KVOBaseUnknown_var& object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias() : KVOUnicodeString();
}

// What depends on the feature, nearest first: the mechanical features whose attributes designate it,
// and theirs in turn.
template <class Add>
void ListDependants(const KVOBaseUnknown_var& feature, Add add) {
  // The start is marked as visited, so a cycle leading back to it does not list it as its own
  // dependant.
  KeySet visited{Key(feature)};
  std::vector<KVOBaseUnknown_var> next{feature};
  // The vector grows while it is walked, which makes this a breadth-first search: if A is used by
  // B and C, and B by D, the order is B, C, D. The index stays valid when push_back moves the
  // storage, as an iterator would not.
  for (std::size_t i = 0; i < next.size(); ++i) {
    KVOISpecObject_var spec(next[i]);
    KVOListValKVOBaseUnknown_var keys;
    if (!spec || FAILED(spec->ListPointingAttributes(nullptr, keys))) continue;
    for (const KVOBaseUnknown_var& k : keys) {
      KVOISpecAttrKey_var key(k);
      KVOISpecObject_var owner;
      if (key) owner.Attach(key->GetOwner());
      KVOBaseUnknown_var user(owner.get());
      // The part designates its current feature without depending on it.
      if (!user || KVOIPrtPart_var(user) || !visited.insert(Key(user)).second) continue;
      // A user without mechanical properties is not listed, yet it is still followed, since
      // mechanical features may depend on it.
      next.push_back(user);
      if (KVOIMechanicalProperties_var(user)) add(user);
    }
  }
}

// Runs the work; a platform error is shown and flushed and the command goes on with what it has.
template <class Work>
void Guarded(Work work) {
  // An error ends the work at the point where it was thrown; what the work did before that is not
  // undone here.
  KVOTry {
    work();
  }
  KVOCatch(KVOError, error) {
    new KVOZOLTNotify(error);
    error->Flush();
  }
  KVOEndTry;
}
}  // namespace

KVOPrtActiveDlg::KVOPrtActiveDlg(KVOString* argument)
    : KVOFrmDialog("Active", kStyle), _highlighter(std::make_unique<KVOZOLTForHL>(KVOZOLTForHL::HSO)) {
  RequestStatusChange(ActivationRequest);
  // Opened before anything is changed, so that the changes made later can be handed over as one
  // undo step.
  if (KVODiaNoEngine* engine = KVODiaNoEngine::GetNoEngine()) _transaction = engine->NewTransaction(0);
  if (argument) _argument = *argument;
  CollectSelection();
  // Without an argument the first selected feature sets the direction for all: if it is active,
  // everything is deactivated, otherwise activated.
  if (_argument.IsEmpty() && _selected.Size() > 0) {
    int active = 0;
    if (KVOGofActivityServices::ActivityStatus(_selected[1].get(), active) == S_OK) {
      _argument = KVOString(active ? "Inactive" : "Active");
      // CollectSelection filtered this list while the direction was still unknown, so features
      // already in the wanted state are dropped only now.
      FilterByActivity(_aggregated);
    }
  }
  SetTitle(Title(Activating()));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnClose));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnClose));
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnOK));
  // Nothing changeable is left, for instance when each selected feature is locked: the user is
  // told and the command ends without a panel.
  if (_selected.Size() == 0) {
    ShowWarning();
    CloseTransaction();
    RequestDelayedDestruction();
    return;
  }
  ComputeImpacts();
  // For sets the aggregated features are changed in any case, so they need not be listed as
  // impacted too.
  if (_setSelection) RemoveMembers(_impacted, KeysOf(_aggregated));
  // No panel when there is nothing to choose: no dependants, and either no aggregated features or
  // a selection of sets, whose aggregated features go along without asking.
  if (_impacted.Size() == 0 && _aggregatedImpacted.Size() == 0 &&
      (_aggregated.Size() == 0 || _setSelection)) {
    ChangeActivity(_selected);
    if (_setSelection) ChangeActivity(_aggregated);
    Finish();
    RequestDelayedDestruction();
    return;
  }
  // Nothing the panel could name: the change goes as the panel would have proposed it.
  if (_shown.Size() == 0) {
    ApplyAtOnce();
    return;
  }
  BuildPanel();
}

// Closes a transaction that is still held; after Finish or OnClose the number is 0 and nothing
// happens.
KVOPrtActiveDlg::~KVOPrtActiveDlg() {
  CloseTransaction();
}

// Any other argument, "InactiveFromErrorPanel" included, makes ChangeActivity deactivate.
bool KVOPrtActiveDlg::Activating() const {
  // The one rule for both the title and the change: only "Active" activates.
  return _argument.str() == "Active";
}

// Only hides the dialog; the transaction is left to OnClose or the destructor.
KVOStatusChangeRC KVOPrtActiveDlg::Cancel(KVOCommand*, KVONotification*) {
  SetVisibility(Hidden);
  return 0;
}

// Level 0 is this class's own catalog; higher levels move down by one for the base class, so level
// 2 here is its level 1.
KVOString KVOPrtActiveDlg::GetResourceFilename(int level) const {
  return level == 0 ? KVOString(kCatalog) : KVOFrmDialog::GetResourceFilename(level - 1);
}

// Fills _selected, _aggregated and _shown from the current selection. Sets are looked for only
// when no other mechanical feature was found, so a mixed selection is treated as one of features
// and its sets are ignored.
void KVOPrtActiveDlg::CollectSelection() {
  KVOZOLTCSOAnalyse::CSODump();
  KVOListValKVOBaseUnknown_var found;
  KVOZOLTCSOAnalyse::CSOSearch(found, IID_KVOIMechanicalProperties);
  // Sets answer the mechanical interface too, but a selection of sets is one of its own.
  KVOListValKVOBaseUnknown_var features;
  for (const KVOBaseUnknown_var& element : found)
    if (!KVOIHYXTool_var(element)) features.Append(element);
  found = features;
  if (found.Size() == 0) {
    KVOZOLTCSOAnalyse::CSOSearch(found, IID_KVOIHYXTool);
    if (found.Size() > 0) _setSelection = 1;
  } else if (found.Size() == 1) {
    _singleFeature = 1;
  }
  // _setSelection must be settled before this walk, because AddElement reads it to sort the
  // children of sets.
  for (const KVOBaseUnknown_var& element : found) AddElement(element.get(), false, false);
  FilterByActivity(_aggregated);
  RemoveDuplicates(_selected);
  RemoveDuplicates(_shown);
  // Locked features are gathered first and then removed from both lists, so that _shown does not
  // name a feature that will not be changed.
  KeySet locked;
  for (const KVOBaseUnknown_var& f : _selected)
    if (IsActivityLocked(f.get())) locked.insert(Key(f));
  RemoveMembers(_selected, locked);
  RemoveMembers(_shown, locked);
}

// Files the element in _aggregated or _selected, then does the same for its children, depth first.
// An element without an activity is not filed, but its children are still walked.
void KVOPrtActiveDlg::AddElement(KVOBaseUnknown* element, bool aggregated, bool belowSet) {
  KVOBaseUnknown_var walked(element);
  // An element picked inside a sketch stands for the whole sketch, unless the user is working in a
  // sketch or the command comes from the error panel.
  if (_argument.str() != "InactiveFromErrorPanel" && !UIActivePathHoldsASketch())
    if (KVOISketchElement_var sketchElement = KVOISketchElement_var(walked)) {
      KVOISketch_var sketch;
      if (SUCCEEDED(sketchElement->GetSketch(sketch)) && sketch) walked = KVOBaseUnknown_var(sketch.get());
    }
  KVOBaseUnknown_var activity;
  if (SUCCEEDED(KVOGofActivityServices::ActivityInterface(walked.get(), activity))) {
    (aggregated ? _aggregated : _selected).Append(walked);
    // The stand-in's activity interface is always the mechanical one, never a knowledge activable.
    if (!belowSet) _shown.Append(walked);
  }
  // For a boolean operation the walk goes on from the body it operates, so that body's features
  // are reached through the operation.
  KVOBaseUnknown_var below = walked;
  if (KVOIPrtBooleanOperation_var boolean = KVOIPrtBooleanOperation_var(walked))
    if (KVOIMechanicalTool_var body = KVOIMechanicalTool_var(boolean->GetOperatedBody().get()))
      below = KVOBaseUnknown_var(body.get());
  // The walk stops here: the element itself is already filed, but nothing below a sketch, a user
  // feature, a user result or a locked feature is taken.
  if (KVOISketch_var(below) || KVOIUdfFeatureUser_var(below) || KVOIUserResultPrivate_var(below) ||
      IsActivityLocked(below.get()))
    return;
  KVOINavigateObject_var navigation(below);
  if (!navigation) return;
  KVOListValKVOBaseUnknown_var* children = navigation->GetChildren();  // the caller's list
  if (!children) return;
  // The flags come from the direct parent and are not passed further down. By default children are
  // aggregated and left out of _shown; the listed types make them selected but still not shown,
  // and a set in a selection of sets makes them both selected and shown.
  bool childAggregated = true, childBelowSet = true;
  if (IsKindOf(below.get(), "ASSYFEATEXT")) childAggregated = false;
  for (const char* name : kOwnChildren)
    if (IsExactly(below.get(), name)) childAggregated = false;
  if (_setSelection && KVOGofSetServices::IsAGSOrAnOGS(below.get()) == S_OK)
    childAggregated = childBelowSet = false;
  for (const KVOBaseUnknown_var& child : *children) AddElement(child.get(), childAggregated, childBelowSet);
  delete children;
}

// Drops from the list what is selected already or needs no change. It must not be given _selected
// itself, which the first step would empty.
void KVOPrtActiveDlg::FilterByActivity(KVOListValKVOBaseUnknown_var& list) const {
  RemoveMembers(list, KeysOf(_selected));
  const bool activating = Activating();
  const bool deactivating = _argument.str() == "Inactive" || _argument.str() == "InactiveFromErrorPanel";
  KVOListValKVOBaseUnknown_var kept;
  for (const KVOBaseUnknown_var& f : list) {
    int active = 0;
    const HRESULT status = KVOGofActivityServices::ActivityStatus(f.get(), active);
    // S_FALSE drops the feature. A failed status does not: the feature then has only the lock and
    // type tests left to pass.
    if (status == S_FALSE) continue;
    // When activating, active features drop out, and when deactivating, inactive ones. While the
    // argument is still empty both flags are false and the state is not looked at.
    if (status == S_OK && ((activating && active) || (deactivating && !active))) continue;
    if (IsActivityLocked(f.get()) || IsKindOf(f.get(), "SpdShell")) continue;
    kept.Append(f);
  }
  list = kept;
}

void KVOPrtActiveDlg::ListImpacted(const KVOListValKVOBaseUnknown_var& from,
                                   KVOListValKVOBaseUnknown_var& impacted) const {
  KeySet seen;
  // One set of keys serves all the starting elements, so a feature depending on two of them is
  // listed once, at its first place.
  auto add = [&](const KVOBaseUnknown_var& f) {
    if (seen.insert(Key(f)).second) impacted.Append(f);
  };
  for (const KVOBaseUnknown_var& element : from) {
    // Imports, sketch elements and elements without a structure analysis are not searched for
    // dependants.
    if (KVOIMechanicalImportInternal_var(element) || KVOISketchElement_var(element) ||
        !KVOIStructureAnalyse_var(element))
      continue;
    ListDependants(element, add);
  }
  // An added volume goes with the feature it is inserted in, after what depends on that feature.
  const KVOListValKVOBaseUnknown_var found = impacted;
  for (const KVOBaseUnknown_var& element : found) {
    if (!IsKindOf(element.get(), "Add")) continue;
    KVOIInputDescription_var inputs(element);
    KVOISpecObject_var input;
    if (!inputs || FAILED(inputs->GetMainInput(input)) || !input) continue;
    KVOBaseUnknown_var inserted;
    if (KVOGofSpecificationServices::IsInputOfInsertAddedVolume(input.get(), element.get(), inserted) !=
            S_OK ||
        !inserted)
      continue;
    ListDependants(inserted, add);
    add(inserted);
  }
  // Comes last, so that the features brought in by added volumes are filtered as well.
  FilterByActivity(impacted);
}

void KVOPrtActiveDlg::ComputeImpacts() {
  KVOTry {
    ListImpacted(_selected, _impacted);
    ListImpacted(_aggregated, _aggregatedImpacted);
    RemoveMembers(_aggregatedImpacted, KeysOf(_aggregated));
  }
  KVOCatch(KVOError, error) {
    // After an error both lists are emptied instead of being used half filled; the command then
    // goes on with the selected and aggregated features alone.
    _impacted.RemoveAll();
    _aggregatedImpacted.RemoveAll();
    new KVOZOLTNotify(error);
    error->Flush();
  }
  KVOEndTry;
}

void KVOPrtActiveDlg::ChangeActivity(const KVOListValKVOBaseUnknown_var& list) {
  const bool activating = Activating();
  // One guard covers the whole list: an error on the third of five features leaves the last two
  // unchanged, while the caller's next list is still processed.
  Guarded([&] {
    for (const KVOBaseUnknown_var& f : list) {
      KVOWoxActionServices action(f.get());
      activating ? action.Activate(kActFlags) : action.Deactivate(kActFlags);
    }
    // The rest concerns the activation of a list holding a single solid body: when the current
    // feature is one of that body's shape features, the body itself is made current.
    if (!activating || list.Size() != 1) return;
    KVOIMf3DBehavior_var behaviour(list[1]);
    KVOIMechanicalTool_var body(list[1]);
    if (!behaviour || FAILED(behaviour->IsASolid()) || !body) return;
    KVOISpecObject_var current = KVOZOLTServices(list[1].get()).CurrentFeature();
    KVOListValKVOISpecObject_var features;
    body->GetShapeFeatures(features);
    for (const KVOISpecObject_var& f : features)
      if (current && f.get() == current.get()) KVOWoxActionServices(list[1].get()).SetAsCurrent(kActFlags);
  });
}

// Can be called repeatedly, since the number is cleared each time. Only an empty transaction is
// committed here; one with changes must first be handed over by Finish.
void KVOPrtActiveDlg::CloseTransaction() {
  KVODiaNoEngine* engine = KVODiaNoEngine::GetNoEngine();
  // Nothing was done in it: it is closed without making a step.
  if (engine && _transaction && engine->IsTransactionEmpty(_transaction))
    engine->CommitTransaction(_transaction, _transaction);
  _transaction = 0;
}

void KVOPrtActiveDlg::Finish() {
  KVODiaNoEngine* engine = KVODiaNoEngine::GetNoEngine();
  // A transaction with changes goes to the undo command, and clearing the number keeps
  // CloseTransaction from touching it afterwards.
  if (engine && _transaction && !engine->IsTransactionEmpty(_transaction)) {
    // A child of the dialog, which ends it.
    (new KVOUndoCommand(this))->AddTransaction(_transaction);
    _transaction = 0;
  }
  CloseTransaction();
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  // No update is started while a sketch is the active object.
  if (KVOISketch_var(active)) return;
  // Runs by itself, as it is made.
  new KVOPrtUpdateCom(KVOISpecObject_var(), 1, 0, KVOIPrtPart_var(active) ? 1 : 0, KVOCommandModeShared);
}

// Changes all four lists without asking, then ends the command.
void KVOPrtActiveDlg::ApplyAtOnce() {
  ChangeActivity(_selected);
  ChangeActivity(_aggregated);
  ChangeActivity(_impacted);
  ChangeActivity(_aggregatedImpacted);
  Finish();
  RequestDelayedDestruction();
}

void KVOPrtActiveDlg::BuildPanel() {
  const bool activating = Activating();
  auto* inactiveFrame = new KVODlgFrame(this, "InactiveFrame", kFrameStyle);
  inactiveFrame->SetGridConstraints(0, 0, 1, 1, 0);
  auto* selectionLabel = new KVODlgLabel(inactiveFrame, "SelectionLabel");
  selectionLabel->SetGridConstraints(0, 0, 1, 1, 0);
  auto* deleted = new KVODlgSelectorList(inactiveFrame, "DeletedFeatures");
  deleted->SetVisibleLineCount(1);
  deleted->SetGridConstraints(0, 1, 1, 1, 0);
  // A single feature is shown by its alias. Several are shown as a count, so three give "3"
  // followed by the catalog's text, with a button that opens the list of names.
  if (_shown.Size() == 1) {
    deleted->SetLine(Alias(_shown[1]));
  } else {
    deleted->SetLine(KVOUnicodeString(std::to_string(_shown.Size())) +
                     KVOMsgCatalog::BuildMessage(kCatalog, "Elements", nullptr, 0, " elements"));
    auto* multi = new KVODlgPushButton(inactiveFrame, "ActiveMultiSel");
    multi->SetIconName("I_MultiSel");
    multi->SetGridConstraints(0, 2, 1, 1, 0);
    AddAnalyseNotificationCB(multi, multi->GetPushBActivateNotification(),
                             KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnMultiSel));
  }
  auto* impactedFrame = new KVODlgFrame(this, "ImpactedFrame", kFrameStyle);
  impactedFrame->SetGridConstraints(1, 0, 1, 1, 0);
  _impactCheck = new KVODlgCheckButton(impactedFrame, activating ? "ImpactCheck2" : "ImpactCheck1");
  _impactCheck->SetGridConstraints(0, 0, 1, 1, 0);
  _aggregatedCheck =
      new KVODlgCheckButton(impactedFrame, activating ? "AggregatedCheck2" : "AggregatedCheck1");
  _aggregatedCheck->SetGridConstraints(1, 0, 1, 1, 0);
  // Only the label for the current direction is made. The other pointer stays null, which is why
  // the handlers test both before use.
  KVODlgLabel*& warning = activating ? _activationWarning : _deactivationWarning;
  warning = new KVODlgLabel(impactedFrame, activating ? "ZukImpactAggregatedIcon" : "ZukImpactIcon");
  warning->SetIconName("I_Warning");
  warning->SetGridConstraints(0, 1, 1, 1, 0);

  _impactCheck->SetState(KVODlgCheckButton::Checked);
  if (_deactivationWarning) _deactivationWarning->SetVisibility(Hidden);
  // Without dependants in either list the impact box has nothing to offer, so it is unchecked and
  // disabled.
  if (_impacted.Size() == 0 && _aggregatedImpacted.Size() == 0) {
    _impactCheck->SetState(KVODlgCheckButton::Unchecked);
    _impactCheck->SetSensitivity(Disabled);
  } else if (_singleFeature && !activating) {
    KVOIInputDescription_var description(_selected[1]);
    int type = 0;
    if (description && SUCCEEDED(description->GetFeatureType(type)) && type == 1) {
      KVOMcoReplaceObject replace(_selected[1].get());
      KVOPathElement* path = nullptr;
      if (SUCCEEDED(replace.GetPossibleForReplacePath(1, path)) && path) {
        KVOClassHandle<KVOPathElement> held;
        held.Attach(path);  // handed over with one reference
        if (SUCCEEDED(replace.SetForReplacePath(path, 0)) && replace.NumberNotReplacedElements(0) == 0) {
          _impactCheck->SetState(KVODlgCheckButton::Unchecked);
          _deactivationWarning->SetVisibility(Shown);
          _deactivationWarning->SetIconName("I_PRDReplace");
        }
      }
    }
  }
  if (_aggregated.Size() > 0) {
    _aggregatedCheck->SetState(KVODlgCheckButton::Checked);
    // The features of a selected set go with it, so the box stays checked and cannot be changed.
    if (_setSelection) _aggregatedCheck->SetSensitivity(Disabled);
  } else {
    _aggregatedCheck->SetState(KVODlgCheckButton::Unchecked);
    _aggregatedCheck->SetSensitivity(Disabled);
  }
  if (_activationWarning) _activationWarning->SetVisibility(Hidden);
  AddAnalyseNotificationCB(_impactCheck, _impactCheck->GetChkBModifyNotification(),
                           KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnImpactCheck));
  AddAnalyseNotificationCB(_aggregatedCheck, _aggregatedCheck->GetChkBModifyNotification(),
                           KVO_COMMAND_METHOD(KVOPrtActiveDlg::OnAggregatedCheck));
  Show();
}

// Highlights what OnOK would change with the boxes as they stand; the two must combine the lists
// in the same way.
void KVOPrtActiveDlg::Highlight() {
  KVOListValKVOBaseUnknown_var shown = _selected;
  const bool aggregated = _aggregatedCheck->IsChecked();
  const bool impacted = _impactCheck->IsChecked();
  auto append = [&shown](const KVOListValKVOBaseUnknown_var& list) {
    for (const KVOBaseUnknown_var& f : list) shown.Append(f);
  };
  if (aggregated) append(_aggregated);
  if (impacted) append(_impacted);
  // Dependants of aggregated features count only when both boxes are checked: with the aggregated
  // features left alone, nothing happens to what depends on them.
  if (aggregated && impacted) append(_aggregatedImpacted);
  KVOPathElement context = KVOZOLTServices::UIActivePath();
  _highlighter->Highlight(shown, &context);
}

void KVOPrtActiveDlg::OnImpactCheck(KVOCommand*, KVONotification*, KVOCommandClientData) {
  Highlight();
  // The deactivation warning shows while the dependants are left out.
  if (_deactivationWarning) _deactivationWarning->SetVisibility(_impactCheck->IsChecked() ? Hidden : Shown);
}

void KVOPrtActiveDlg::OnAggregatedCheck(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (!_aggregatedCheck->IsChecked()) {
    // The warning appears only if the user could have kept the box checked; a disabled box brings
    // none.
    if (_activationWarning && _aggregatedCheck->GetSensitivity()) _activationWarning->SetVisibility(Shown);
    // With the aggregated features left out only _impacted counts, so when it is empty the impact
    // box has no effect and is disabled. Checking the aggregated box again enables it if those
    // features have dependants.
    if (_impacted.Size() == 0) {
      _impactCheck->SetSensitivity(Disabled);
      if (_deactivationWarning) _deactivationWarning->SetVisibility(Hidden);
    }
  } else {
    if (_activationWarning) _activationWarning->SetVisibility(Hidden);
    if (_aggregatedImpacted.Size() > 0) {
      _impactCheck->SetSensitivity(Enabled);
      if (_deactivationWarning && !_impactCheck->IsChecked()) _deactivationWarning->SetVisibility(Shown);
    }
  }
  Highlight();
}

void KVOPrtActiveDlg::OnOK(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // The boxes exist only once BuildPanel has run.
  if (!_impactCheck || !_aggregatedCheck) return;
  const bool aggregated = _aggregatedCheck->IsChecked();
  const bool impacted = _impactCheck->IsChecked();
  ChangeActivity(_selected);
  if (aggregated) ChangeActivity(_aggregated);
  if (impacted) {
    ChangeActivity(_impacted);
    if (aggregated) ChangeActivity(_aggregatedImpacted);
  }
  Finish();
  RequestDelayedDestruction();
}

// Leaves without changing a feature, so the transaction is closed and no undo step or update is
// made.
void KVOPrtActiveDlg::OnClose(KVOCommand*, KVONotification*, KVOCommandClientData) {
  CloseTransaction();
  RequestDelayedDestruction();
}

void KVOPrtActiveDlg::OnMultiSel(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // The list of names is made at the first click and kept. It starts hidden so that the switch
  // below shows it: the first click shows it, the second hides it.
  if (!_multiSel) {
    KVOListValKVOUnicodeString aliases;
    for (const KVOBaseUnknown_var& f : _shown) aliases.Append(Alias(f));
    _multiSel = new KVOPrtActiveMultiSel(this, aliases);
    _multiSel->SetVisibility(Hidden);
  }
  _multiSel->SetVisibility(_multiSel->GetVisibility() == Shown ? Hidden : Shown);
}

void KVOPrtActiveDlg::ShowWarning() {
  const bool activating = Activating();
  auto* notice = new KVOFrmNotify("WarningPanel", kWarningStyle);
  notice->DisplayBlocked(
      KVOMsgCatalog::BuildMessage(kCatalog, activating ? "WarningMessageActivate" : "WarningMessage"),
      Title(activating));
  // The notice is no child of this dialog, so it is told to end by itself.
  notice->RequestDelayedDestruction();
}

KVOCommand* fctCreateKVOPrtActiveDlg(KVOString* argument) {
  // The work may already be over when this returns: without a panel to show, the constructor has
  // requested the command's destruction.
  return new KVOPrtActiveDlg(argument);
}
