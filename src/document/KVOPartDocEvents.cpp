// The part document's handlers of its document's events: they keep display, tree, current feature,
// visibility, views, body names and headers in step with modifications that bypass the notifiers.
#include <cstring>
#include <vector>

#include "KVOAfrGetEditorFromDocument.h"
#include "KVOCCPNotification.h"
#include "KVODelete.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOGofSetServices.h"
#include "KVOI2DConstraint.h"
#include "KVOIAlias.h"
#include "KVOIApplicativeUndo.h"
#include "KVOICkeParm.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDruGeometricalFeatureWithASet.h"
#include "KVOIDruScanServices.h"
#include "KVOIMf3DAxisSystem.h"
#include "KVOIMf3DAxisSystemManager.h"
#include "KVOIMfInput.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOIMfViewManager.h"
#include "KVOIModelEvents.h"
#include "KVOIModelFather.h"
#include "KVOIParmEvents.h"
#include "KVOIPartGraph.h"
#include "KVOIPersistStorage.h"
#include "KVOIProduct.h"
#include "KVOIProperty.h"
#include "KVOIQXNotifier.h"
#include "KVOIRedrawEvent.h"
#include "KVOISketch.h"
#include "KVOISketchElement.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIUIActivate.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOIZOLTRestore.h"
#include "KVOKeySetOstrel.h"
#include "KVOMathAxis.h"
#include "KVOMechPartActivate.h"
#include "KVOMfBRepServices.h"
#include "KVOModify.h"
#include "KVOModifyShowAttribut.h"
#include "KVOMsgCatalog.h"
#include "KVONotificationDispatcher.h"
#include "KVOPartDoc.h"
#include "KVOPrtUpdateCom.h"
#include "KVOPrtUpdateSettings.h"
#include "KVORestoreGeometricalData.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNotification.h"
#include "KVOUpdateUI.h"
#include "KVOWoxFollowedState.h"
#include "KVOWoxSwitchViewForTool.h"
#include "KVOZOLTLinkStatusPanel.h"
#include "KVOZOLTServices.h"

namespace {
// Null and any notification other than a KVOSpecNotification give an empty list, so the handlers'
// loops over the objects do nothing. KVO lists count from 1 to Size(), here and in the loops
// below.
KVOListValKVOBaseUnknown_var ObjectsOf(KVONotification* notification) {
  auto* spec = dynamic_cast<KVOSpecNotification*>(notification);
  return spec ? spec->GetPath() : KVOListValKVOBaseUnknown_var();
}

// A null document stays null, so callers may pass on what Document() answers without testing it
// first.
KVOBaseUnknown* Unknown(KVODocument* document) {
  return document ? static_cast<KVOIProviders*>(document) : nullptr;
}

void Redraw(KVOBaseUnknown* object) {
  if (KVOIRedrawEvent_var redraw = object) redraw->Redraw();
}

// The father's reference is taken over by Attach. A plain assignment would count it a second time
// and the father would never be freed. Null when the object is not a spec object or has no father.
KVOISpecObject_var FatherOf(KVOBaseUnknown* object) {
  KVOISpecObject_var spec(object), father;
  if (spec) father.Attach(spec->GetFather());
  return father;
}

KVOUnicodeString Text(const char* key) {
  return KVOMsgCatalog::BuildMessage("OstrelNLS", key);
}

// Compares implementations because two interface pointers on one object can differ. Null equals
// nothing, not even null, so a part without an external reference body matches no object in
// Restore.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl(0) == b->GetImpl(0);
}

bool IsCurrentAxisSystem(KVOBaseUnknown* object) {
  KVOIMf3DAxisSystem_var axis(object);
  return axis && axis->IsCurrent();
}

void SetAlias(KVOBaseUnknown* object, const KVOUnicodeString& name) {
  if (KVOIAlias_var alias = object) alias->SetAlias(name);
}

void Dispatch(KVOBaseUnknown* object, KVONotification& notification) {
  if (KVOIModelEvents_var events = object) events->Dispatch(notification);
}

void SetEditorPart(KVOFrmEditor* editor, const KVOBaseUnknown_var& part) {
  if (KVOIZOLTCmdHeaderManager_var manager = static_cast<KVOBaseUnknown*>(editor)) manager->SetPart(part);
}

// Runs update on the features under a new driver, reporting errors in the update panel.
void UpdateFeatures(const KVOListValKVOBaseUnknown_var& features) {
  // The creation's result is not looked at: the pointer starts null, so a failed creation shows as
  // a null driver and the update is skipped. The report is asked for after Run, since it tells
  // what that run met.
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  KVOClassHandle<KVOUpdateUI> driver(made);
  if (!driver) return;
  for (int i = 1; i <= features.Size(); ++i) driver->AddElement(features[i]);
  driver->SetUpdateStopArg(0);
  driver->SetProgressArg(0);
  driver->SetUpdateAllArg(0);
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->Run();
  driver->CreateReport(KVOUpdateUI::PanelReport);
}
}  // namespace

KVOIPrtPart_var KVOPartDoc::EventPart(bool usable) {
  KVOBaseUnknown* container = GetRootContainer("KVOIPrtContainer");
  if (!container) return KVOIPrtPart_var();
  // With usable, a container without persistent storage, or whose storage state is not 0, counts
  // as having no part, and the handlers that ask this way return before touching anything.
  if (usable) {
    KVOIPersistStorage_var storage(container);
    if (!storage || storage->GetStorageState() != 0) return KVOIPrtPart_var();
  }
  KVOIPrtContainer_var parts(container);
  KVOISpecObject_var part = parts ? parts->GetPart() : KVOISpecObject_var();
  return KVOIPrtPart_var(part.get());
}

KVOFrmEditor* KVOPartDoc::Editor() {
  KVODocument* document = Document();
  return document ? KVOAfrGetEditorFromDocument(static_cast<KVOIProviders*>(document)) : nullptr;
}

KVOBaseUnknown_var KVOPartDoc::UIActivable(KVOFrmEditor* editor) {
  KVOBaseUnknown_var found;
  // The search hands its result back as void*, so it must be cast to the interface that was asked
  // for, KVOIUIActivate, before it becomes a KVOBaseUnknown. Without an editor, or when the search
  // fails, the answer is a null handle.
  void* out = nullptr;
  if (editor && SUCCEEDED(editor->GetUIActiveObject().Search(IID_KVOIUIActivate, &out)) && out)
    found.Attach(static_cast<KVOIUIActivate*>(out));  // the search handed over one reference
  return found;
}

void KVOPartDoc::CollectTools(const KVOBaseUnknown_var& descendants, KVOListValKVOBaseUnknown_var& tools,
                              KVOListValKVOBaseUnknown_var& scans) {
  // The descendants are those at every depth already: collecting again under each of them would list
  // a tool once more for every tool above it, which grows exponentially with the nesting of sets.
  KVOIDescendants_var under(descendants.get());
  // Both lists are only appended to, so on this return they keep whatever the caller had in them.
  if (!under) return;
  KVOListValKVOISpecObject_var found;
  under->GetAllChildren("KVOIBasicTool", found);
  for (int i = 1; i <= found.Size(); ++i) {
    tools.Append(KVOBaseUnknown_var(found[i].get()));
    KVOListValKVOISpecObject_var withSets;
    if (KVOIDescendants_var inside = found[i].get())
      inside->GetAllChildren("KVOIDruGeometricalFeatureWithASet", withSets);
    // A feature that can keep a set may have none, and a set that cannot list descendants is of no
    // use to the callers, so only a set that passes both tests is added, right after the tool it
    // was found under.
    for (int j = 1; j <= withSets.Size(); ++j) {
      KVOISpecObject_var set;
      KVOIDruGeometricalFeatureWithASet_var holder(withSets[j].get());
      if (holder && SUCCEEDED(holder->GetSet(set)) && KVOIDescendants_var(set.get()))
        tools.Append(KVOBaseUnknown_var(set.get()));
    }
  }
  KVOListValKVOISpecObject_var scanned;
  under->GetAllChildren("KVOIDruScanServices", scanned);
  for (int i = 1; i <= scanned.Size(); ++i) scans.Append(KVOBaseUnknown_var(scanned[i].get()));
}

HRESULT KVOPartDoc::DisconnectChild(KVOBaseUnknown* child, KVOBaseUnknown* ownerEvents) {
  if (!child) return E_FAIL;
  // The owner's events and the fathers' record are two separate links. When the child keeps no
  // record, detaching it from the owner alone already counts as success, and only having neither
  // is a failure.
  KVOIModelEvents_var owner(ownerEvents);
  if (owner) owner->DeconnectFrom(child);
  KVOIModelFather_var record(child);
  if (!record) return owner ? S_OK : E_FAIL;
  // Walked on a copy: letting a father go moves the fathers after it up one place.
  int count = 0;
  KVOBaseUnknown** given = nullptr;
  // With fathers F1, F2, F3, removing F1 moves F2 to the first place, and a walk by index would go
  // on with F3 and skip F2. The handles also keep each father referenced until it has been
  // detached.
  std::vector<KVOBaseUnknown_var> fathers;
  if (SUCCEEDED(record->GetFathers(count, given)) && given)
    for (int i = 0; i < count && given[i]; ++i) fathers.emplace_back(given[i]);
  KVOIModelEvents_var childEvents(child);
  // The dispatcher only serves as a test: without one on the child, the fathers' events are left
  // alone. The fathers are taken out of the child's record in either case.
  KVONotificationDispatcher* dispatcher = childEvents ? childEvents->GetDispatcher() : nullptr;
  for (const KVOBaseUnknown_var& father : fathers) {
    if (KVOIModelEvents_var events = father.get(); events && dispatcher) events->DeconnectFrom(child);
    record->RemoveFather(father->GetImpl(0));
  }
  return S_OK;
}

void KVOPartDoc::FollowPart(const KVOIPrtPart_var& part, const KVOListValKVOBaseUnknown_var& objects) {
  // At most one recorded state exists. A modification that follows another without an undo or redo
  // between them replaces the state, so Replay compares with what stood before the latest
  // modification.
  delete _followedState;
  _followedState = new KVOWoxFollowedState;
  KVOWoxFollowedState& followed = *_followedState;
  const KVOBaseUnknown_var partObject(part.get());
  // On the part itself the current feature and the feature list are followed, on the tools and
  // scans below it the feature list and the visibility. The attribute names Replay tests for must
  // match the keys followed here, or a change is found but not reported.
  if (KVOISpecAttrAccess_var access = partObject.get()) {
    followed.AddSpecAttFollowed(partObject, KVOKeySetOstrel::GetKeyMechanicalPartCurrentFeature(access));
    followed.AddSpecAttFollowed(partObject, KVOKeySetOstrel::GetKeyMechanicalFeature_FtrList(access));
  }
  KVOListValKVOBaseUnknown_var tools, scans;
  CollectTools(partObject, tools, scans);
  for (int i = 1; i <= tools.Size(); ++i) {
    const KVOBaseUnknown_var& tool = tools[i];
    if (KVOISpecAttrAccess_var access = tool.get()) {
      followed.AddSpecAttFollowed(tool, KVOKeySetOstrel::GetKeyMechanicalFeature_FtrList(access));
      // Solid bodies are left out of the on/off display status and of the current view. Other
      // tools get both, the view only when they have a "CurView" attribute. GetAttrKey hands over
      // a reference, hence the Attach.
      if (!(KVOGofSetServices::IsABody(tool.get()) && KVOGofSetServices::IsASolidBody(tool.get()))) {
        followed.AddSpecAttFollowed(tool, KVOKeySetOstrel::GetKeyMechanicalToolVisuOnOff(access));
        KVOISpecAttrKey_var view;
        view.Attach(access->GetAttrKey("CurView"));
        if (view) followed.AddSpecAttFollowed(tool, view);
      }
    }
    followed.AddVisPropFollowed(tool);
  }
  for (int i = 1; i <= scans.Size(); ++i) {
    if (KVOISpecAttrAccess_var access = scans[i].get())
      followed.AddSpecAttFollowed(scans[i], KVOKeySetOstrel::GetKeyMechanicalFeature_FtrList(access));
    followed.AddVisPropFollowed(scans[i]);
  }
  // Must come last, as it works on the entries added above: the objects the modification takes out
  // are themselves announced by Retire and need no comparison later.
  followed.RemoveFollowedOf(&objects);
}

void KVOPartDoc::Retire(const KVOListValKVOBaseUnknown_var& objects) {
  // The mode is 0 only while the deletions are announced and goes back to 1 on the same objects at
  // the end. A return added between the two calls would leave them in mode 0.
  auto undoDelete = [&objects](int mode) {
    for (int i = 1; i <= objects.Size(); ++i)
      if (KVOIWoxVisuLife_var life = objects[i].get()) life->SetUndoDeleteMode(mode);
  };
  undoDelete(0);
  KVODocument* document = Document();
  for (int i = 1; i <= objects.Size(); ++i) {
    // The inner handle is null for an object that is not a scanned feature, which makes the outer
    // one null too, so only scanned features have their descendants detached.
    KVOIDescendants_var scanned(KVOIDruScanServices_var(objects[i].get()).get());
    if (!scanned) continue;
    KVOListValKVOISpecObject_var under;
    scanned->GetAllChildren("KVOIModelEvents", under);
    for (int j = 1; j <= under.Size(); ++j) DisconnectChild(under[j].get(), objects[i].get());
  }
  // A second pass over the list, so that the descendants of all scanned features are already
  // disconnected when the first deletion is announced.
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOBaseUnknown* object = objects[i].get();
    // An object is told of its deletion by one way only: through its notifier when it has one,
    // otherwise by a KVODelete sent on its model events. Doing both would announce it twice.
    if (KVOIQXNotifier_var notifier = object) {
      notifier->IAmDeleted();
    } else if (KVOIModelEvents_var events = object) {
      KVODelete deletion(object->GetImpl(0));
      events->Dispatch(deletion);
    }
    KVOMfBRepServices::RazAllImpactedSelObjects(Unknown(document), object);
    // Tested while the object can still say that it is the current axis system. Once set, the flag
    // is not cleared by these handlers.
    if (IsCurrentAxisSystem(object)) _axisSystemTouched = 1;
  }
  undoDelete(1);
}

void KVOPartDoc::OnBeforeModification(KVOCallbackEvent, void*, KVONotification* notification,
                                      KVOSubscriberData, KVOCallback) {
  KVOIPrtPart_var part = EventPart(true);
  if (!part) return;
  if (KVOIWoxModifyShowTransaction_var show = part.get())
    show->SetModifyShowMode(MWoxModifyShowPendingWithoutGraphics);
  const KVOListValKVOBaseUnknown_var objects = ObjectsOf(notification);
  // The state is recorded before anything is retired, because Retire sends notifications and
  // disconnects children, and Replay needs the state from before that.
  FollowPart(part, objects);
  Retire(objects);
}

void KVOPartDoc::Restore(const KVOListValKVOBaseUnknown_var& objects, const KVOIPrtPart_var& part) {
  const KVOUnicodeString partBody = Text("PartBody");
  // The part's three special bodies are fetched once, before the loop, and each restored object is
  // compared with them to decide whether its name must be set again.
  const KVOISpecObject_var mainBody = part->GetMainBody();
  const KVOISpecObject_var external = part->GetExternalReferenceBody();
  const KVOISpecObject_var isolated = part->GetIsolatedExternalReferenceBody();
  KVODocument* document = Document();
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOBaseUnknown* object = objects[i].get();
    // The geometry comes back before the redraw, so that what is drawn is the restored object.
    RestoreGeometricalData(object);
    Redraw(object);
    // Some objects also show through another one: an input and a "VisGrp" object through their
    // father, a product through its reference product, so that one is redrawn as well. The first
    // case that fits is the only one applied.
    if (KVOIMfInput_var(object)) {
      Redraw(FatherOf(object).get());
    } else if (object->GetImpl(0)->IsAKindOf("VisGrp")) {
      Redraw(FatherOf(object).get());
    } else if (object->GetImpl(0)->IsAKindOf("ASMPRODUCT")) {
      if (KVOIProduct_var product = object) Redraw(product->GetReferenceProduct().get());
    } else if (IsCurrentAxisSystem(object)) {
      _axisSystemTouched = 1;
    }
    if (KVOICkeParm_var(object))
      if (KVOIParmEvents_var events = object) events->SendValueChanged();
    // Both questions are asked because an object may answer yes to both. It is then handled as a
    // solid set, and the surface branch takes only those that are surface sets alone.
    const bool surfaceSet = KVOGofSetServices::IsASurfaceSet(object, 0) == S_OK;
    const bool solidSet = KVOGofSetServices::IsASolidSet(object) == S_OK;
    if (surfaceSet && !solidSet) {
      if (KVOIQXNotifier_var notifier = object) notifier->IAmModified(KVOQXModifyInputs);
      if (Same(object, external.get())) SetAlias(object, Text("ExternalReferences"));
      if (Same(object, isolated.get())) SetAlias(object, Text("IsolatedExternalReferences"));
    } else if (solidSet) {
      KVOIAlias_var alias(object);
      // The main body gets the catalog's "PartBody" text whatever its alias is now. Any other
      // solid set is renamed only if it carries that same text, so that two bodies do not share
      // it.
      if (Same(object, mainBody.get())) {
        SetAlias(object, partBody);
      } else if (alias && alias->GetAlias() == partBody) {
        // A body that comes back under the main body's name takes a body's name, with the number of
        // the name the modeler gave it.
        KVOSpecFeature* feature = KVOSpecFeature::From(object);
        // A feature of type "MechanicalTool" with id 3 gives "MechanicalTool.3". The last dot
        // starts the suffix ".3", which is put behind the catalog text for the kind of body.
        // Searching from the end keeps this right when the type itself contains a dot. Without a
        // feature the suffix is empty and the name is the bare catalog text.
        const std::string internal =
            feature ? std::string(feature->GetType()) + "." + std::to_string(feature->GetId())
                    : std::string();
        const size_t dot = internal.rfind('.');
        const std::string suffix = dot == std::string::npos ? std::string() : internal.substr(dot);
        KVOISpecObject_var spec(object);
        const bool mechanical = spec && spec->IsSubTypeOf("MechanicalTool");
        SetAlias(object, KVOUnicodeString(Text(mechanical ? "MechanicalTool" : "HybridBody").str() + suffix));
      }
    }
    KVOMfBRepServices::RazAllImpactedSelObjects(Unknown(document), object);
    if (KVOIZOLTRestore_var restore = object) restore->Restore();
  }
}

void KVOPartDoc::Replay(const KVOListValKVOBaseUnknown_var& objects) {
  // The state must exist: it is dereferenced without a test, and OnUndoRedo calls this only when
  // there is one.
  KVOWoxFollowedState& followed = *_followedState;
  for (int i = 1; i <= followed.GetNbSpecAttFollowed(); ++i) {
    KVOISpecAttrAccess_var access;
    KVOISpecAttrKey_var key;
    KVOListValKVOBaseUnknown_var lost, gained;
    const int changed = followed.GetSpecAttFollowed(i, access, key, lost, gained);
    // An entry without a key gets the empty name, which matches none of the attribute names below
    // and so reports nothing.
    const char* name = key ? key->GetName() : "";
    KVOBaseUnknown* owner = access.get();
    KVOIQXNotifier_var notifier(owner);
    if (changed && !std::strcmp(name, "_FtrList")) {
      // Features that left the list are reported before those that came in. Each is disconnected
      // from the owner only after the notifier has been told of its removal.
      for (int j = 1; j <= lost.Size(); ++j) {
        if (notifier) notifier->IRemove(lost[j].get());
        DisconnectChild(lost[j].get(), owner);
      }
      for (int j = 1; j <= gained.Size(); ++j) {
        // The reverse order of a removal: the feature is connected first, so that the owner
        // already hears its events when the append is announced.
        if (KVOIModelEvents_var events = owner) events->ConnectTo(gained[j]->GetImpl(0));
        if (notifier) notifier->IAppend(gained[j].get());
      }
    } else if (changed && !std::strcmp(name, "CurrentFeature") && gained.Size() > 0 && notifier) {
      // There may have been no current feature before, and the change is then reported with null
      // as the old one. A change that leaves no new current feature is not reported.
      KVOISpecObject_var before(lost.Size() > 0 ? lost[1].get() : nullptr), after(gained[1].get());
      notifier->IChangeCurrent(before.get(), after.get());
    }
    // The display status and the view do not depend on changed: the state's own comparison calls
    // decide whether there is something to report.
    int recorded = 0, current = 0;
    if (!std::strcmp(name, "VisuOnOff") && followed.GetIntegerAttFollowed(i, 0, 0, recorded, current) &&
        notifier)
      notifier->IChangeVisuStatus(current);
    KVOUnicodeString view;
    if (!std::strcmp(name, "CurView") && followed.GetViewAttFollowed(i, 0, 0, view))
      KVOWoxSwitchViewForTool(KVOIMfViewManager_var(owner).get(), view, 1);
  }
  // Whatever object the state hands over here is reported as modified in its geometry, once, after
  // all attributes have been gone through.
  KVOBaseUnknown_var moved;
  if (followed.TakeCurrent(moved) && moved)
    if (KVOIQXNotifier_var notifier = moved.get()) notifier->IAmModified(KVOQXModifyGeometry);
  for (int i = 1; i <= followed.GetNbVisPropFollowed(); ++i) {
    KVOBaseUnknown_var object;
    int show = 0;
    if (!followed.GetVisPropFollowed(i, object, show) || !object) continue;
    // The values read are not used, only the outcome: an object whose show property cannot be read
    // gets no message. An object without visual properties skips this test and is still told.
    if (KVOIVisProperties_var properties = object.get()) {
      KVOVisPropertiesValues values;
      if (properties->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0) == E_FAIL) continue;
    }
    KVOModifyShowAttribut modified(object->GetImpl(0), static_cast<KVOShowAttribut>(show), 0, 1);
    Dispatch(object.get(), modified);
  }
  // A copy, because ResolveFollowed takes a pointer to a list it may change, while objects belongs
  // to the caller, which goes through it again afterwards.
  KVOListValKVOBaseUnknown_var resolved(objects);
  followed.ResolveFollowed(&resolved);
  // The state serves once. A second undo without a modification in between finds null and replays
  // nothing, rather than reporting the same differences again.
  delete _followedState;
  _followedState = nullptr;
}

void KVOPartDoc::OnUndoRedo(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                            KVOCallback) {
  KVOIPrtPart_var part = EventPart(true);
  if (!part) return;
  const KVOListValKVOBaseUnknown_var objects = ObjectsOf(notification);
  KVOFrmEditor* editor = Editor();
  KVOIPrtPart_var uiActive(UIActivable(editor).get());
  // Restoring comes before the editor, the axis system and Replay, which all work with the objects
  // that have just come back.
  Restore(objects, part);
  if (uiActive) {
    SetEditorPart(editor, KVOBaseUnknown_var(uiActive.get()));
    if (KVOIPartGraph_var graph = ExtendedObject()) graph->RefreshPartGraph();
  }
  if (_axisSystemTouched) {
    // The axis keeps its default value when the current system is of kind 2 or its kind cannot be
    // read, and the editor is then given that default. With no current axis system the editor is
    // left as it is.
    KVOMathAxis axis;
    KVOISpecObject_var current;
    KVOIMf3DAxisSystemManager_var axes(GetRootContainer("KVOIMf3DAxisSystemManager"));
    if (axes && SUCCEEDED(axes->GetCurrentAxisSystem(current)) && current) {
      int kind = 0;
      KVOIMf3DAxisSystem_var system(current.get());
      if (system && SUCCEEDED(system->GetKind(kind)) && kind != 2) system->GetAxis(axis);
      if (editor) editor->SetCurrentLocalAxisSystem(axis, nullptr, 0);
    }
  }
  if (_followedState) Replay(objects);
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOBaseUnknown* object = objects[i].get();
    // Sketches, their elements and their constraints get no modification message from this loop.
    if (KVOISketch_var(object) || KVOISketchElement_var(object) || KVOI2DConstraint_var(object)) continue;
    // As in Retire, the notifier is preferred and a bare notification is the fallback. The
    // fallback is not sent for objects whose container offers KVOIApplicativeUndo.
    if (KVOIQXNotifier_var notifier = object) {
      notifier->IAmModified(KVOQXModifyInputs);
    } else if (KVOISpecObject_var spec = object) {
      KVOBaseUnknown_var container;
      container.Attach(spec->GetFeatContainer());
      if (container && KVOIApplicativeUndo_var(container.get())) continue;
      KVOModify modified(object->GetImpl(0), IID_KVOBaseUnknown, 1);
      Dispatch(object, modified);
    }
  }
}

void KVOPartDoc::OnPaste(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                         KVOCallback) {
  if (!notification) return;
  auto* pasted = dynamic_cast<KVOCCPNotification*>(notification);
  // Another kind of notification gives an empty list, so update turns false and part stays null,
  // and nothing further happens.
  const KVOListValKVOBaseUnknown_var objects = pasted ? pasted->GivePath() : KVOListValKVOBaseUnknown_var();
  bool update = true;
  KVOIPrtPart_var part;
  // The first pasted object alone decides the part. If it is not a spec object there is no part
  // and no update, whatever the others are.
  if (objects.Size() > 0 && KVOISpecObject_var(objects[1].get()))
    part = KVOZOLTServices(objects[1].get()).Part();
  else
    update = false;
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  KVOIPrtPart_var uiActive(active);
  if (!uiActive && KVOISketch_var(active)) update = false;
  // A drop inside the part moves its own features: the drop updates what it moved.
  if (pasted && pasted->GetStatus() == 0 && part)
    if (KVOMechPartActivate* activation = KVOMechPartActivate::OfPart(part.get()))
      if (activation->IsDragInProgress()) update = false;
  // One marked object is enough to hold back the update for the whole paste. "FromQ8ToRk" stays on
  // the object, while "FromQ8ToRk_todelete" is removed here and so holds back this one paste only.
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOIProperty_var properties(objects[i].get());
    if (!properties) continue;
    if (properties->HasProperty("FromQ8ToRk")) update = false;
    if (properties->HasProperty("FromQ8ToRk_todelete")) {
      update = false;
      properties->RemoveProperty("FromQ8ToRk_todelete");
    }
  }
  if (update) {
    KVOListValKVOBaseUnknown_var updated;
    // In update mode 1 the part is updated as a whole. In other modes only the pasted spec objects
    // are, and the rest of the part waits.
    if (KVOPrtUpdateSettings::UpdateMode() == 1)
      updated.Append(KVOBaseUnknown_var(part.get()));
    else
      for (int i = 1; i <= objects.Size(); ++i)
        if (KVOISpecObject_var(objects[i].get())) updated.Append(objects[i]);
    UpdateFeatures(updated);
  }
  if (part && Same(part.get(), uiActive.get()))
    SetEditorPart(KVOFrmEditor::GetCurrentEditor(), KVOBaseUnknown_var(part.get()));
  // The link status panel appears only when no update ran, since an update brings its own report.
  // Without a part there is no failure report to ask, and no panel.
  KVOIMfSynchroFailureReport_var failures(part.get());
  if (!update && failures && failures->GetCount() > 0) {
    auto* panel = new KVOZOLTLinkStatusPanel;
    panel->Build();
    KVOListValKVOBaseUnknown_var reports;
    reports.Append(KVOBaseUnknown_var(part.get()));
    panel->SetReports(reports);
  }
}

void KVOPartDoc::UpdateAfterEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  KVOIPrtPart_var part = EventPart(true);
  if (!part) return;
  // No update is started while a sketch is active in this document's editor, nor in an update mode
  // other than 1. The part is handed to the editor in either case.
  const bool inSketch = KVOISketch_var(UIActivable(Editor()).get());
  if (!inSketch && KVOPrtUpdateSettings::UpdateMode() == 1)
    new KVOPrtUpdateCom(KVOISpecObject_var(part.get()), 0, 0, 0, KVOCommandModeShared);  // goes by itself
  SetEditorPart(KVOFrmEditor::GetCurrentEditor(), KVOBaseUnknown_var(part.get()));
}

void KVOPartDoc::RedrawPartNodes(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
  // Asked without usable: the tree nodes are redrawn after a renaming even when the container's
  // storage state is not 0, where the other handlers would stop.
  KVOIPrtPart_var part = EventPart(false);
  KVOListValKVOBaseUnknown_var features;
  if (!part || FAILED(part->ListFeatures(features))) return;
  for (int i = 1; i <= features.Size(); ++i) Redraw(features[i].get());
}
