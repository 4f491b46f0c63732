/*
 * Handles what happens in the frame when a part becomes, or stops being, the UI-active object.
 * UIActivate announces the part and its tools, hands the part to the update header and the editor,
 * and subscribes to layout and editor events; UIDeactivate takes these back. In between, the
 * events lead to LeaveSketch, which discards or updates the sketch that the part's site recorded
 * as left. Drop source and target follow another life: they are made on demand and dropped when
 * their editor closes. The process-wide flags carry information from one event, or one part, to
 * the next.
 */
#include "KVOMechPartActivate.h"

#include <cstring>

#include "KVOAfrGetEditorFromDocument.h"
#include "KVOAppendConstraint.h"
#include "KVOAppendToolConstraint.h"
#include "KVOCSO.h"
#include "KVOCmdContainer.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOCommandSetCmd.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmEditorNotification.h"
#include "KVOFrmLayout.h"
#include "KVOFrmSelectionSetNotification.h"
#include "KVOGofSetServices.h"
#include "KVOGroupSelectionSetVisuEndOfPath.h"
#include "KVOHSO.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOIBloc.h"
#include "KVOICutAndPastable.h"
#include "KVOIDescendants.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIHYXMaskFactory.h"
#include "KVOIHYXWorkingSupportFactory.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMf3DAxisSystem.h"
#include "KVOIMf3DAxisSystemManager.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtManagement.h"
#include "KVOIRedrawEvent.h"
#include "KVOIUIActivate.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOInPlaceSite.h"
#include "KVOInstantiateComponent.h"
#include "KVOListPtrKVOSelectionSetPath.h"
#include "KVOMathAxis.h"
#include "KVOMechPartSite.h"
#include "KVOMmSpecRelations.h"
#include "KVOModify.h"
#include "KVOMsgCatalog.h"
#include "KVOPSO.h"
#include "KVOPrtUpdateSettings.h"
#include "KVOQXDropSource.h"
#include "KVOQXDropTarget.h"
#include "KVOQXUpdateHeader.h"
#include "KVOSelectionSetPath.h"
#include "KVOSketcherSettings.h"
#include "KVOUILevelManager.h"
#include "KVOUpdateUI.h"
#include "KVOZOLTNotify.h"
#include "KVOZOLTServices.h"
#include "KVOZukConstraintMode.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartActivate, DataExtension, KVOExtIUIActivate, "MechanicalPart")
KVO_TIE(KVOIUIActivate, KVOMechPartActivate)

namespace {
// Process-wide, as every part of the process shares the frame: whether a broken part's warning pushed
// the comparison command set, and whether the last change of the UI-active object came from an undo or
// a redo.
int partComparisonPushed = 0;
int undoRedoActivation = 0;

constexpr int kPersistence = 2;

// Without an engine no undo or redo can be running, so the answer is false.
bool UndoRedoRunning() {
  KVODiaNoEngine* engine = KVODiaNoEngine::GetNoEngine();
  return engine && engine->GetUndoRedoMode();
}

void Redraw(KVOBaseUnknown* object, bool parent) {
  KVOIRedrawEvent_var redraw(object);
  if (!redraw) return;
  redraw->Redraw();
  if (parent) redraw->RedrawParent();
}

void Dispatch(KVOBaseUnknown* through, KVONotification& notification) {
  if (KVOIModelEvents_var events = through) events->Dispatch(notification);
}

void SetEditorPart(KVOFrmEditor* editor, KVOBaseUnknown* part) {
  if (KVOIZOLTCmdHeaderManager_var manager = static_cast<KVOBaseUnknown*>(editor))
    manager->SetPart(KVOBaseUnknown_var(part));
}

// The site interface may be answered by another class, so the implementation's type is checked
// before the cast. The result can be null and callers must test it.
KVOMechPartSite* SiteOf(KVOBaseUnknown* part) {
  KVOInPlaceSite_var site(part);
  KVOBaseUnknown* impl = site ? site->GetImpl(1) : nullptr;
  return impl && impl->IsAKindOf(KVOMechPartSite::MetaObject()) ? dynamic_cast<KVOMechPartSite*>(impl)
                                                                : nullptr;
}

// Runs one update on the element and then asks for its report. A false withVisu only clears the
// visualisation argument; the update itself runs either way.
void Update(const KVOBaseUnknown_var& element, bool withVisu) {
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  KVOClassHandle<KVOUpdateUI> driver(made);
  if (!driver) return;
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->AddElement(element);
  if (!withVisu) driver->SetUpdateVisuArg(0);
  driver->Run();
  driver->CreateReport(KVOUpdateUI::PanelReport);
}

// A sketch is discarded only when it holds nothing: anything else the user drew in it stays.
bool IsEmptySketch(const KVOISketch_var& sketch) {
  return sketch && sketch->GetState() == 1;
}

// The returned list belongs to the caller and is deleted here. A null list counts as nothing
// pointing to the sketch.
bool PointedToBy3DGeometry(KVOBaseUnknown* sketch) {
  KVOListValKVOBaseUnknown_var* pointing =
      KVOMmSpecRelations::GetPointingElements(sketch, IID_KVOI3DGeometricalElement, KVOMmAllLinks);
  const bool pointed = pointing && pointing->Size() > 0;
  delete pointing;
  return pointed;
}

KVOCmdAccess* Starter(const char* name) {
  return new KVOCmdStarter(name, kPersistence);
}
}  // namespace

KVOMechPartActivate::KVOMechPartActivate() {
  SetWorkshop("PrtWks");
  SetDefaultCommand("SelectHeader");
}

KVOMechPartActivate::~KVOMechPartActivate() {
  _menuExtended = nullptr;
}

// Goes through the activation interface to the object that implements it; null when the object has
// no such interface or another class answers it.
KVOMechPartActivate* KVOMechPartActivate::OfPart(KVOBaseUnknown* object) {
  KVOIUIActivate_var activable(object);
  KVOBaseUnknown* impl = activable ? activable->GetImpl(1) : nullptr;
  return impl && impl->IsAKindOf(MetaObject()) ? dynamic_cast<KVOMechPartActivate*>(impl) : nullptr;
}

int KVOMechPartActivate::IsPartComparisonPushed() {
  return partComparisonPushed;
}

KVOIPrtPart_var KVOMechPartActivate::Part() {
  return KVOIPrtPart_var(static_cast<KVOExtIUIActivate*>(this));
}

KVOCmdContainer* KVOMechPartActivate::GetContextualMenu() {
  KVOCmdContainer* menu = KVOExtIUIActivate::GetContextualMenu();
  // The menu is extended once only: a second pass would chain the separators and commands in
  // again. A null menu is not remembered, so a later call tries again.
  if (!menu || _menuExtended) return menu;
  _menuExtended = menu;
  // Read before SetChild replaces the head of the chain; otherwise the inherited entries would be
  // lost.
  KVOCmdAccess* former = menu->GetChild();
  KVOCmdAccess* first = new KVOCmdSeparator("Separator1", kPersistence);
  KVOCmdAccess* current = Starter("SetCurrentFeatureCSO");
  KVOCmdAccess* second = new KVOCmdSeparator("Separator2", kPersistence);
  menu->SetChild(first);
  first->SetNext(current);
  current->SetNext(second);
  // Joins the inherited entries back on: the menu now starts with Separator1,
  // SetCurrentFeatureCSO, Separator2, and then what stood first before.
  second->SetNext(former);
  menu->AddChild(new KVOCmdSeparator("Separator3", kPersistence), "EditTranslation");
  for (const char* name : {"ParentChildren", "UpdateCSOHeader", "Replace"})
    menu->AddChild(Starter(name), "EditTranslation");
  return menu;
}

// UIActivate passes 0 and UIDeactivate passes 1, so the same walk over the part's tools serves
// both directions.
void KVOMechPartActivate::SendToolConstraints(int mode) {
  KVOIDescendants_var descendants(static_cast<KVOExtIUIActivate*>(this));
  if (!descendants) return;
  KVOListValKVOISpecObject_var tools;
  descendants->GetAllChildren("KVOIBasicTool", tools);
  for (int i = 1; i <= tools.Size(); ++i) {
    KVOISpecObject* tool = tools[i].get();
    if (!tool || !KVOIModelEvents_var(tool)) continue;
    KVOAppendToolConstraint constraint(tool->GetImpl(0), mode);
    Dispatch(tool, constraint);
  }
}

void KVOMechPartActivate::RefreshSupports(const KVOISpecObject_var& current) {
  KVOBaseUnknown_var container;
  // Attach takes over the reference that GetFeatContainer returns; a plain assignment would add
  // another one that nobody releases.
  if (current) container.Attach(current->GetFeatContainer());
  KVOISpecObject_var masks, supports;
  if (KVOIHYXMaskFactory_var factory = container.get()) factory->GetMaskSet(masks);
  if (KVOIHYXWorkingSupportFactory_var factory = container.get()) factory->GetWorkingSupportSet(supports);
  // Either set may be missing: without a current feature there is no container, both stay null and
  // nothing is dispatched.
  for (const KVOISpecObject_var& set : {masks, supports}) {
    if (!set) continue;
    // The notification names the set, but it is sent through the part, whose model events are the
    // ones used here.
    KVOModify modified(set->GetImpl(0), IID_KVOBaseUnknown, 1);
    Dispatch(static_cast<KVOExtIUIActivate*>(this), modified);
  }
}

HRESULT KVOMechPartActivate::UIActivate(KVOPathElement& path) {
  KVOBaseUnknown* self = static_cast<KVOExtIUIActivate*>(this);
  // An object that is no spec object is left alone but still answers S_OK: nothing is announced
  // and no callback is added.
  if (!KVOISpecObject_var(self)) return S_OK;
  KVOExtIUIActivate::UIActivate(path);
  KVOAppendConstraint constraint(self, KVOBaseUnknown_var(self), KVOZukConstraintAdd | KVOZukConstraintFlag);
  Dispatch(self, constraint);
  SendToolConstraints(0);
  Redraw(self, true);
  if (KVOQXUpdateHeader* header = KVOQXUpdateHeader::GetUpdateHeader()) {
    header->SetUpdatedObject(self);
    static const KVOString partUpdate("PartUpdate");
    header->SetArgument(partUpdate);
  }
  KVOIPrtPart_var part = Part();
  const KVOISpecObject_var current = part ? part->GetCurrentFeature() : KVOISpecObject_var();
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    SetEditorPart(editor, self);
    if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout()) {
      // The change of the active object is heard on the layout and its completion on the editor.
      // Both arrive in OnEditorEvent, which tells them apart by the event name.
      AddCallback(layout, KVOFrmEditor::UIACTIVEOBJECT_CHANGED(),
                  KVO_CALLBACK_METHOD(KVOMechPartActivate::OnEditorEvent));
      AddCallback(layout, KVOFrmEditor::SELECTIONSET_ACTIVATED(),
                  KVO_CALLBACK_METHOD(KVOMechPartActivate::OnSelectionSetActivated));
      _layout = layout;
    }
    AddCallback(editor, KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                KVO_CALLBACK_METHOD(KVOMechPartActivate::OnEditorEvent));
    _editor = static_cast<KVOBaseUnknown*>(editor);
    if (current) {
      KVOBaseUnknown_var container;
      container.Attach(current->GetFeatContainer());
      KVOISpecObject_var axisSystem;
      KVOIMf3DAxisSystemManager_var axes(container.get());
      // Only a current axis system of the part's container changes the editor's local axes;
      // without one they stay as they are.
      if (axes && SUCCEEDED(axes->GetCurrentAxisSystem(axisSystem)) && axisSystem) {
        KVOMathAxis axis;
        if (KVOIMf3DAxisSystem_var system = axisSystem.get()) system->GetAxis(axis);
        editor->SetCurrentLocalAxisSystem(axis, nullptr, 0);
      }
      RefreshSupports(current);
    }
  }
  // Outside the editor test, so a broken part is reported even when there is no current editor;
  // only the command set needs one.
  WarnIfBroken(KVOFrmEditor::GetCurrentEditor());
  KVOSketcherSettings::SetSketcherSettings(nullptr);
  return S_OK;
}

void KVOMechPartActivate::WarnIfBroken(KVOFrmEditor* editor) {
  unsigned status = 0;
  KVOUnicodeString message;
  KVOIDruPartBrokenManage_var broken(static_cast<KVOExtIUIActivate*>(this));
  // Only state 1 is treated as broken. A part without the diagnosis interface, or whose diagnosis
  // fails, goes on as a sound one.
  if (broken && SUCCEEDED(broken->GetDiagnosis(status, message)) && status == 1) {
    partComparisonPushed = 1;
    if (editor) new KVOCommandSetCmd(editor, "PartComparisonTopic", KVOCommandSetCmd::Push);  // goes itself
    new KVOZOLTNotify(message, KVOMsgCatalog::BuildMessage("KVOZOLTNotify", "TitleWarning"), 0x8000000);
    return;
  }
  // The flag belongs to the process, so a sound part takes off what a broken one put on.
  // Activating broken part A pushes the set and sets the flag to 1; activating sound part B then
  // pops it and clears the flag; a further sound part C returns here.
  if (!partComparisonPushed) return;
  partComparisonPushed = 0;
  if (editor) new KVOCommandSetCmd(editor, "PartComparisonTopic", KVOCommandSetCmd::Pop);  // goes itself
}

HRESULT KVOMechPartActivate::UIDeactivate() {
  KVOBaseUnknown* self = static_cast<KVOExtIUIActivate*>(this);
  KVOIPrtPart_var part = Part();
  if (part) RefreshSupports(part->GetCurrentFeature());
  // The announcements go out before the base class deactivates, the reverse of UIActivate, where
  // the base class goes first.
  KVOAppendConstraint constraint(self, KVOBaseUnknown_var(self),
                                 KVOZukConstraintRemoval | KVOZukConstraintFlag);
  Dispatch(self, constraint);
  SendToolConstraints(1);
  KVOExtIUIActivate::UIDeactivate();
  Redraw(self, true);
  // Drops the part given at activation, so the update header no longer targets a part that is not
  // active.
  if (KVOQXUpdateHeader* header = KVOQXUpdateHeader::GetUpdateHeader()) header->SetUpdatedObject(nullptr);
  // Left where they were made: the layout and the editor current now may be others.
  if (KVOBaseUnknown* layout = _layout.Raw()) {
    RemoveCallbacksOn(layout, KVOFrmEditor::UIACTIVEOBJECT_CHANGED());
    RemoveCallbacksOn(layout, KVOFrmEditor::SELECTIONSET_ACTIVATED());
  }
  if (KVOBaseUnknown* editor = _editor.Raw())
    RemoveCallbacksOn(editor, KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  // Forgotten once the callbacks are off, so a second deactivation has nothing to remove.
  _layout = nullptr;
  _editor = nullptr;
  // A default axis replaces the one UIActivate may have taken from the part's current axis system.
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor())
    editor->SetCurrentLocalAxisSystem(KVOMathAxis(), nullptr, 0);
  return S_OK;
}

void KVOMechPartActivate::OnEditorEvent(KVOCallbackEvent event, void*, KVONotification*, KVOSubscriberData,
                                        KVOCallback) {
  // A null event becomes an empty name, since strcmp must not be given null.
  const char* name = event ? event : "";
  if (!std::strcmp(name, KVOFrmEditor::UIACTIVEOBJECT_CHANGED())) {
    // Only noted at this point. The sketch is dealt with by a later event, which needs to know
    // whether an undo or redo caused the change.
    undoRedoActivation = UndoRedoRunning() ? 1 : 0;
    return;
  }
  KVOBaseUnknown* self = static_cast<KVOExtIUIActivate*>(this);
  KVOMechPartSite* site = SiteOf(self);
  // When an undo or redo moved the activation, the sketch is neither updated nor discarded, as
  // that would change the model that the undo or redo has just restored. The record is dropped,
  // and the flag is reset so that the next ordinary change is handled in full.
  if (!std::strcmp(name, KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()) && undoRedoActivation) {
    undoRedoActivation = 0;
    if (site) site->ClearLeftSketch();
    return;
  }
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  KVOIPrtPart_var part = Part();
  const KVOISketch_var now(active);
  // The implementations are compared because two interface pointers to one object can differ. The
  // assembly-context preference is therefore switched off whenever the active object is not this
  // part itself, an active sketch or no object at all included.
  if (!part || !active || part->GetImpl(0) != active->GetImpl(0)) {
    void* out = nullptr;
    if (SUCCEEDED(KVOInstantiateComponent("KVOZukPartInfrastructurePreferencesCtrl",
                                          IID_KVOIDruPartInfrastructurePreferencesAtt, &out)) &&
        out) {
      KVOHandle<KVOIDruPartInfrastructurePreferencesAtt> preferences;
      preferences.Attach(
          static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));  // made with one reference
      preferences->SetEditInAssemblyContext(0);
    }
  }
  if (now) {
    if (!KVOUILevelManager::IsActive(KVOUILevelManager::MANAGE_PRT_CONTEXT)) Redraw(now.get(), false);
  } else {
    // With no sketch active, the part must come from the active object. If that is not a part, the
    // method returns just below and the left sketch stays recorded for a later event.
    part = KVOIPrtPart_var(active);
  }
  if (!part || !site) return;
  const KVOISketch_var left = site->GetLeftSketch();
  if (!left) return;
  // If sketch S was left and S is active again, it was not really left and is only forgotten. If
  // another sketch or none is active, S is finished by LeaveSketch first.
  if (!now || !now->IsEqual(left.get())) LeaveSketch(part, now, left);
  site->ClearLeftSketch();
}

void KVOMechPartActivate::LeaveSketch(const KVOIPrtPart_var& part, const KVOISketch_var& now,
                                      const KVOISketch_var& left) {
  if (!part || !left) return;
  KVOBaseUnknown* self = static_cast<KVOExtIUIActivate*>(this);
  // Moving on to another sketch, or an undo or redo in progress, leaves the current feature alone.
  if (!now && KVODiaNoEngine::GetNoEngine() && !UndoRedoRunning()) {
    const KVOISpecObject_var current = part->GetCurrentFeature();
    if (current && current->IsEqual(left.get())) {
      KVOIMechanicalFeature_var mechanical(left.get());
      KVOISpecObject_var owner = mechanical ? mechanical->GetOwner() : KVOISpecObject_var();
      // Only a definite no moves the current feature up to the owner: an ordered set answers S_OK
      // and a failed query an error code, and neither equals S_FALSE.
      if (owner && KVOGofSetServices::IsAnOrderedSet(owner.get(), 0) == S_FALSE)
        if (KVOIPrtManagement_var management = self) management->SetCurrentFeature(owner.get());
    }
  }
  const bool automatic = KVOPrtUpdateSettings::UpdateMode() == 1;
  KVOIBloc_var block(left.get());
  // In automatic update a block found in mode 2 is put in mode 3 ahead of the update below, and
  // set back to 2 after it. When the sketch is discarded there is no block left to set back.
  if (automatic && block && block->GetMode() == 2) block->SetMode(3);
  KVOISpecObject_var sketch(left.get());
  if (!sketch) return;
  KVOISpecObject_var father;
  father.Attach(sketch->GetFather());
  // Discarding needs all of this: the sketch is empty, its father is a tool that is also a body,
  // it is not the one being edited now, and no 3D geometry points to it. The search for pointing
  // elements stands last, so it runs only when the cheaper tests have passed.
  const bool discard = IsEmptySketch(left) && KVOIBasicTool_var(father.get()) &&
                       KVOGofSetServices::IsABody(father.get()) && !(now && now->IsEqual(left.get())) &&
                       !PointedToBy3DGeometry(sketch.get());
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (discard) {
    if (editor) {
      // The selections may still hold the sketch, so they are emptied before it is removed.
      editor->GetCSO()->Empty(1);
      editor->GetPSO()->Empty(1);
      editor->GetHSO()->Empty(1);
    }
    KVOBaseUnknown_var container;
    container.Attach(sketch->GetFeatContainer());
    if (KVOICutAndPastable_var ccp = container.get()) {
      // One step of its own, which an undo gives back.
      KVODiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
      // Zero means that no transaction was opened, either for lack of an engine or because none
      // was given; the removal still goes ahead and the commit is skipped.
      const int transaction = engine ? engine->NewTransaction(0) : 0;
      KVOListValKVOBaseUnknown_var chosen, boundary;
      chosen.Append(KVOBaseUnknown_var(sketch.get()));
      // Extends the chosen sketch to the objects that must go with it. Remove is given this
      // boundary and not the choice.
      ccp->BoundaryRemove(boundary, &chosen, nullptr);
      ccp->Remove(boundary, nullptr);
      if (transaction) engine->CommitTransaction(transaction, transaction);
    }
    // The sketch is gone, so the part is what can be updated, and only in automatic mode.
    if (automatic) Update(KVOBaseUnknown_var(self), true);
  } else {
    // A sketch that stays is updated in manual mode too, without the visualisation argument; the
    // redraw below shows it.
    Update(KVOBaseUnknown_var(sketch.get()), false);
    if (automatic && block && block->GetMode() == 3) block->SetMode(2);
    Redraw(sketch.get(), false);
  }
  SetEditorPart(editor, self);
}

void KVOMechPartActivate::OnSelectionSetActivated(KVOCallbackEvent, void*, KVONotification* notification,
                                                  KVOSubscriberData, KVOCallback) {
  // The cast gives null for a null or different notification, which is then ignored.
  auto* activated = dynamic_cast<KVOFrmSelectionSetNotification*>(notification);
  if (!activated) return;
  KVOListPtrKVOSelectionSetPath paths;
  // Copies each path element by element, counting from 1, into the path type that the highlighting
  // call takes. The copies are made here, so they are also released here, after the call.
  for (const KVOPathElement& given : activated->GetPaths()) {
    auto* path = new KVOSelectionSetPath;
    for (int i = 1; i <= given.GetSize(); ++i) path->AddChildElement(given.GetElement(i));
    paths.Append(path);
  }
  KVOGroupSelectionSetVisuEndOfPath(&paths, 0);
  for (int i = 1; i <= paths.Size(); ++i)
    if (paths[i]) paths[i]->Release();  // made with one reference
}

void KVOMechPartActivate::WatchEditorClose(KVOFrmEditor* editor) {
  // GetDropSource and GetDropTarget both come here, but one subscription is enough: the first call
  // records the editor and later ones return until that editor closes.
  if (_dropEditor.Raw()) return;
  _dropEditor = static_cast<KVOBaseUnknown*>(editor);
  _dropLayout = KVOFrmLayout::GetCurrentLayout();
  // The layout announces the closing of editors, so the watched one travels as subscriber data for
  // OnEditorClosed to compare with.
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout())
    AddCallback(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED(),
                KVO_CALLBACK_METHOD(KVOMechPartActivate::OnEditorClosed),
                static_cast<KVOSubscriberData>(static_cast<KVOBaseUnknown*>(editor)));
}

KVOCCPDropSource* KVOMechPartActivate::GetDropSource() {
  // A source made earlier is reused, which keeps one per part until the editor closes.
  if (KVOCCPDropSource* source = KVOExtIUIActivate::GetDropSource()) return source;
  KVOILinkableObject_var linkable(static_cast<KVOExtIUIActivate*>(this));
  // The editor of the part's own document comes first, as the current editor may show another
  // document; the current one is the fallback.
  KVOFrmEditor* editor =
      linkable ? KVOAfrGetEditorFromDocument(static_cast<KVOIProviders*>(linkable->GetDocument())) : nullptr;
  if (!editor) editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  WatchEditorClose(editor);
  KVOClassHandle<KVOQXDropSource> source(new KVOQXDropSource(editor));
  SetDropSource(source.get());
  editor->SetDropSource(source.get());
  return source.get();
}

KVOFrmDropTarget* KVOMechPartActivate::GetDropTarget() {
  if (KVOFrmDropTarget* target = KVOExtIUIActivate::GetDropTarget()) return target;
  // Unlike the drop source, the target is built on the current editor without looking for the
  // document's own.
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  WatchEditorClose(editor);
  KVOClassHandle<KVOQXDropTarget> target(new KVOQXDropTarget(editor));
  SetDropTarget(target.get());
  editor->SetDropTarget(target.get());
  return target.get();
}

void KVOMechPartActivate::OnEditorClosed(KVOCallbackEvent, void*, KVONotification* notification,
                                         KVOSubscriberData data, KVOCallback) {
  // Another editor's closing is ignored. Both sides are compared as KVOBaseUnknown pointers
  // because the subscriber data was stored from that type, and a pointer to another base of the
  // same editor could have a different address.
  auto* closed = dynamic_cast<KVOFrmEditorNotification*>(notification);
  if (!closed || static_cast<KVOBaseUnknown*>(closed->GetEditor()) != static_cast<KVOBaseUnknown*>(data))
    return;
  if (KVOBaseUnknown* layout = _dropLayout.Raw())
    RemoveCallbacksOn(layout, KVOFrmEditor::EDITOR_CLOSE_ENDED());
  _dropLayout = nullptr;
  // Built on the editor that closed: a later drag in a new editor needs its own.
  SetDropSource(nullptr);
  SetDropTarget(nullptr);
  // Clearing the editor lets WatchEditorClose subscribe again when the next drag or drop builds
  // its objects.
  _dropEditor = nullptr;
}
