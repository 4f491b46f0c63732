/*
 * Decides what happens when dragged features are released on another feature, and carries it out.
 * DropOverRep drives the work: it reads the editor's selection, lets the first feature handle the
 * drop itself if it can, asks CheckDrop for a verdict, then tries ReplaceDropped, ReorderDropped
 * or the base class's drop. E_FAIL from CheckDrop or ReplaceDropped lets another way be tried,
 * while 1 stops the drop and tells the user. The static _candidateIndex carries a choice between
 * the replace attempts of one drop, so it has to be cleared when a drop begins.
 */
#include "KVOQXDropTarget.h"

#include <optional>

#include "KVO3DRep.h"
#include "KVOCCP_Actor.h"
#include "KVOCSO.h"
#include "KVOCallOnExit.h"
#include "KVODruServicesAccess.h"
#include "KVOFormat.h"
#include "KVOFrmEditor.h"
#include "KVOGofInWorkObjectServices.h"
#include "KVOGofLevelManager.h"
#include "KVOICkeRelation.h"
#include "KVOIContainer.h"
#include "KVOIDruDragAndDrop.h"
#include "KVOIDruGeometricalFeatureWithASet.h"
#include "KVOIDruReorderOperation.h"
#include "KVOIDruReorderOperationPrivate.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIStructureAnalyse.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMetaClass.h"
#include "KVOMfLateTypes.h"
#include "KVOMfProceduralServices.h"
#include "KVOPrtUpdateCom.h"
#include "KVOSelectionInternals.h"

KVO_IMPLEMENT_CLASS(KVOQXDropTarget, Implementation, KVOCCPDropTarget)

int KVOQXDropTarget::_candidateIndex = 0;

namespace {
using KVOSelection::IsContextual;
using KVOSelection::SameObject;
using KVOSelection::ShowInvalidDestination;

// The type of tools, looked up once it is known.
const KVOMetaClass* ToolMeta() {
  static const KVOMetaClass* tool = nullptr;
  // A lookup that finds nothing leaves the pointer null, so the next call asks again instead of
  // keeping the miss for good.
  if (!tool) tool = KVOMetaClass::QueryMetaObject(MfTool);
  return tool;
}

// The part's refreshes are delivered at once while a drop changes it; the mode it had comes back
// however the drop ends.
class HeldPart {
 public:
  explicit HeldPart(KVOBaseUnknown* part) : _management(part) {
    auto* events = KVOImplAs<KVOMechPartModelEvent>(KVOIModelEvents_var(part).get());
    if (!_management || !events) {
      // Without the events object the former mode cannot be read, so the handle is emptied and the
      // destructor has nothing to restore.
      _management = NULL_var;
      return;
    }
    // The former mode has to be read before it is overwritten. The flush comes last, so that
    // events already waiting go out before the drop changes the part.
    _former = events->GetBufferingMode();
    _management->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    _management->FlushPendingEvents();
  }
  ~HeldPart() {
    if (_management) _management->SetBufferingMode(_former);
  }
  // A copy would set the former mode back while the first object still relies on the immediate
  // one.
  HeldPart(const HeldPart&) = delete;
  HeldPart& operator=(const HeldPart&) = delete;

 private:
  KVOIWoxPartModelEventManagement_var _management;
  int _former = KVOMechPartModelEvent::Buffered;
};

// GetFather hands over a reference, so the father is released here, after the comparison that
// still needs it.
bool IsChildOf(KVOBaseUnknown* object, KVOBaseUnknown* father) {
  KVOISpecObject_var feature(object);
  KVOISpecObject* up = feature ? feature->GetFather() : nullptr;
  bool is = SameObject(up, father);
  if (up) up->Release();
  return is;
}

// The container of a feature, with one reference held.
KVOBaseUnknown_var ContainerOf(KVOISpecObject* feature) {
  KVOBaseUnknown_var container;
  if (KVOIContainer* raw = feature ? feature->GetFeatContainer() : nullptr) {
    container = KVOBaseUnknown_var(raw);
    raw->Release();  // the handle keeps its own
  }
  return container;
}
}  // namespace

KVOQXDropTarget::KVOQXDropTarget(KVOFrmEditor* editor) : KVOCCPDropTarget(editor) {}

// Walks the drag clipboard, held either as a selection of paths or as an object list, and stops at
// the first entry that gives a KVOIMechanicalCCP handle. Both outputs are reset first, so a failed
// initialization leaves them null.
void KVOQXDropTarget::FindDraggedObject(KVOFrmEditor* editor, KVOIMechanicalCCP_var& dragged,
                                        KVO3DRep*& rep) const {
  dragged = NULL_var;
  rep = nullptr;
  KVOCCP_Actor actor(KVOCCPClipboard::Drag, editor);
  if (!actor.Initialization()) return;
  if (KVOCSO* selection = actor.GetCSO()) {
    for (int i = 1; i <= selection->GetSize() && !dragged; ++i)
      if (auto* path = KVOImplAs<KVOPathElement>(selection->GetElement(i), 0))
        dragged = KVOIMechanicalCCP_var(path->GetLeafElement());
  } else if (const KVOListValKVOBaseUnknown_var* objects = actor.GetObjectCSO()) {
    for (int i = 1; i <= objects->Size() && !dragged; ++i) {
      // An entry may be a path or the object itself: a path is followed to its leaf, anything else
      // is asked directly.
      KVOBaseUnknown* entry = (*objects)[i].get();
      auto* path = KVOImplAs<KVOPathElement>(entry, 0);
      dragged = KVOIMechanicalCCP_var(path ? path->GetLeafElement() : entry);
    }
  }
  if (actor.Initialization())
    rep = KVOImplAs<KVO3DRep>(actor.GetClipboard(KVOFormat::GetRegisteredFormat("Rep")), 0);
}

KVOFrmEditor* KVOQXDropTarget::CollectSelectedFeatures(KVOListValKVOBaseUnknown_var& selected,
                                                       int& contextual,
                                                       KVOBaseUnknown_var& selectedLeaf) const {
  KVOFrmEditor* editor = GetEditor() ? GetEditor() : KVOFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  KVOCSO* selection = editor->GetCSO();
  for (int i = 1; i <= selection->GetSize(); ++i) {
    auto* path = KVOImplAs<KVOPathElement>(selection->GetElement(i), 0);
    // Paths without a feature are skipped, so the list can be shorter than the selection: three
    // paths, the second without a feature, give two entries.
    KVOISpecObject_var feature = KVOSelection::FeatureOnPath(path);
    if (!feature) continue;
    selected.Append(KVOBaseUnknown_var(feature.get()));
    if (IsContextual(feature.get())) contextual = 1;
  }
  // The leaf is taken from the last path even when that path added no feature. DropOverRep passes
  // it on as the grabbed element that tells which input to replace.
  if (selection->GetSize() > 0)
    if (auto* last = KVOImplAs<KVOPathElement>(selection->GetElement(selection->GetSize()), 0))
      selectedLeaf = KVOBaseUnknown_var(last->GetLeafElement());
  return editor;
}

// Judges by the first selected feature alone, although contextual speaks for the whole selection.
// Callers must test for 1 explicitly: it is not negative, yet it refuses the drop.
HRESULT KVOQXDropTarget::CheckDrop(KVOPathElement*, const KVOListValKVOBaseUnknown_var& selected,
                                   int contextual, KVOBaseUnknown*, KVOISpecObject* destination,
                                   KVOBaseUnknown* destinationLeaf) const {
  if (selected.Size() == 0) return E_FAIL;
  if (KVOICkeRelation_var(destination)) return S_OK;
  HRESULT answer = S_OK;
  KVOTry {
    KVOBaseUnknown* first = selected[1].get();
    if (KVOICkeRelation_var(first)) {
      KVOISpecObject_var feature(first);
      KVOISpecObject* father = feature ? feature->GetFather() : nullptr;
      // A relation directly under a RelationSet is left to the base drop; one under another
      // father, or under none, goes on.
      answer = father && father->IsSubTypeOf("RelationSet") ? E_FAIL : S_OK;
      if (father) father->Release();
    } else {
      const int sameTool = KVOMfProceduralServices::IsSameTools(first, destination);
      // Between different tools, a contextual selection dropped on a sub-element goes to the base
      // drop. Dropped on the feature itself, it falls through to the check of the children below.
      if (contextual && !sameTool && !SameObject(destination, destinationLeaf)) {
        answer = E_FAIL;
      } else if (!sameTool) {
        // On the way to another tool, one contextual direct child is enough to refuse the move.
        // Inside the same tool the children are not examined.
        KVOIStructureAnalyse_var structure(first);
        KVOListValKVOBaseUnknown_var children;
        if (structure) structure->ListObjects(nullptr, children);
        // What the analysis lists beside the children (references either way) is not held by F.
        for (int i = 1; i <= children.Size() && answer == S_OK; ++i)
          if (IsChildOf(children[i].get(), first) && IsContextual(children[i].get())) answer = 1;
      }
    }
  }
  KVOCatch(KVOError, error) {
    // An error raised during the checks counts as "leave it to the base", not as a refusal with a
    // message.
    error->Flush();
    answer = E_FAIL;
  }
  KVOEndTry;
  return answer;
}

HRESULT KVOQXDropTarget::ReorderDropped(KVOFrmEditor* editor, const KVOListValKVOBaseUnknown_var& selected,
                                        KVOISpecObject* destination, KVOPathElement* path) const {
  if (!destination || !path || !editor || selected.Size() == 0) return E_FAIL;
  KVOBaseUnknown_var target(destination);
  KVODruReorderPosition position = KVODruReorderAfter;
  KVOISpecObject_var set;
  // The default is to land after the destination. A tool or a part takes the features inside it,
  // and a feature whose set is a tool is replaced as target by that set.
  KVOIDruGeometricalFeatureWithASet_var withASet(destination);
  if (KVOIBasicTool_var(destination) || KVOIPrtPart_var(destination)) {
    position = KVODruReorderInside;
  } else if (withASet && SUCCEEDED(withASet->GetSet(set)) && KVOIBasicTool_var(set.get())) {
    target = KVOBaseUnknown_var(set.get());
    position = KVODruReorderInside;
  }
  KVOIDruReorderOperation* raw = nullptr;
  HRESULT hr = KVODruServicesAccess::CreateDruReorderOperation(raw);
  // A success code without an operation becomes E_FAIL, since the caller would otherwise take the
  // move as done.
  if (FAILED(hr) || !raw) return FAILED(hr) ? hr : E_FAIL;
  KVOIDruReorderOperation_var operation(raw);
  raw->Release();  // the handle keeps its own
  // Start, the objects, the destination and Move run in this order, each after the success of the
  // one before, so hr keeps the first failure. End is called whichever step failed.
  hr = operation->Start();
  if (SUCCEEDED(hr)) hr = operation->SetObjectsToMove(selected);
  if (SUCCEEDED(hr)) {
    if (KVOIDruReorderOperationPrivate_var options = operation.get()) {
      options->SetFirstOption(0);
      options->SetSecondOption(1);
    }
    hr = operation->SetDestination(target.get(), position);
    if (SUCCEEDED(hr)) hr = operation->Move();
  }
  operation->End();
  return hr;
}

HRESULT KVOQXDropTarget::DragOver(KVODialog* dialog, unsigned long keyState, POINTL point,
                                  unsigned long allowedEffects, unsigned long& effect) {
  HRESULT hr = KVOCCPDropTarget::DragOver(dialog, keyState, point, allowedEffects, effect);
  KVOIMechanicalCCP_var dragged;
  KVO3DRep* rep = nullptr;
  FindDraggedObject(GetEditor(), dragged, rep);
  KVOBaseUnknown* impl = dragged ? dragged->GetImpl(0) : nullptr;
  // The base has already set the effect, so this override must come after it.
  if (impl && impl->IsAKindOf(ToolMeta())) effect = EffectCopy;
  return hr;
}

HRESULT KVOQXDropTarget::DropOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                                     unsigned long allowedEffects, unsigned long& effect) {
  auto base = [&] { return KVOCCPDropTarget::DropOverRep(dialog, keyState, path, allowedEffects, effect); };
  if (!KVOGofLevelManager::USE_REORDER_IN_DRAG_AND_DROP()) return base();
  _candidateIndex = 0;
  KVOISpecObject_var destination = KVOSelection::FeatureOnPath(path);
  if ((keyState & KeyControl) || !(allowedEffects & AllowMove) || !destination) return base();

  KVOListValKVOBaseUnknown_var selected;
  int contextual = 0;
  KVOBaseUnknown_var selectedLeaf;
  KVOFrmEditor* editor = CollectSelectedFeatures(selected, contextual, selectedLeaf);
  KVOBaseUnknown* first = selected.Size() ? selected[1].get() : nullptr;

  // A feature with its own drop behaviour gets the whole drop, ahead of CheckDrop. S_OK is
  // returned even when it refuses, because the user has then been told.
  if (KVOIDruDragAndDrop_var own = first) {
    KVOError* error = nullptr;
    if (SUCCEEDED(own->DoDragAndDrop(GetCurrentDropPath(), error)))
      effect = EffectNone;
    else
      ShowInvalidDestination(error);
    return S_OK;
  }

  KVOBaseUnknown_var destinationLeaf(path->GetLeafElement());
  HRESULT verdict =
      CheckDrop(path, selected, contextual, selectedLeaf.get(), destination.get(), destinationLeaf.get());
  KVOBaseUnknown_var container;
  {
    KVOIMechanicalCCP_var dragged;
    KVO3DRep* rep = nullptr;
    FindDraggedObject(GetEditor(), dragged, rep);
    KVOISpecObject_var draggedFeature(dragged.get());
    // Features of different containers are not reordered: the verdict turns to E_FAIL and the base
    // drop takes over.
    if (draggedFeature && verdict >= 0) {
      container = ContainerOf(draggedFeature.get());
      if (container.get() != ContainerOf(destination.get()).get()) verdict = E_FAIL;
    }
  }
  KVOISpecObject_var heldPart;
  if (KVOIPrtContainer_var partContainer = container.get()) heldPart = partContainer->GetPart();
  // Optional, so that the hold can end before the base drop runs. Otherwise it lasts until the
  // return and covers both the replace and the reorder.
  std::optional<HeldPart> held(std::in_place, heldPart.get());
  if (verdict < 0) {
    held.reset();
    return base();
  }

  // E_FAIL stands for "nothing done yet" and is what lets the reorder below run. A result of 1
  // skips it, and S_OK from a replace goes straight to the update.
  HRESULT result = E_FAIL;
  bool messageDue = false;
  if (verdict == 1) {
    result = 1;
    contextual = 0;
    messageDue = true;
  }
  if (contextual) {
    // A replace needs a sub-element under the cursor. On the feature itself contextual is cleared,
    // so the reorder is not followed by a replace.
    if (!SameObject(destinationLeaf.get(), destination.get())) {
      result = ReplaceDropped(editor, selected, selectedLeaf.get(), destination.get(), path);
      if (result == 1) messageDue = true;
    } else {
      contextual = 0;
    }
  }
  if (result == E_FAIL && ContainerOf(destination.get())) {
    result = ReorderDropped(editor, selected, destination.get(), path);
    // Still contextual here means that a first replace ended in E_FAIL. It is tried again now that
    // the features have moved; if the first attempt had settled on input 2, _candidateIndex may
    // still hand over that 2.
    if (result == S_OK && contextual) {
      ReplaceDropped(editor, selected, selectedLeaf.get(), destination.get(), path);
      messageDue = false;
    }
    if (result != S_OK) ShowInvalidDestination(nullptr);
  }
  if (result == S_OK) {
    effect = EffectNone;
    // The destination may be the part itself; if not, the part is reached through the container of
    // the first dragged feature.
    KVOIPrtPart_var part(destination.get());
    if (!part && first)
      if (KVOIPrtContainer_var partContainer = ContainerOf(KVOISpecObject_var(first).get()).get())
        part = KVOIPrtPart_var(partContainer->GetPart().get());
    KVOISpecObject_var inWork;
    if (part && SUCCEEDED(KVOGofInWorkObjectServices::FindInWorkObject(first, inWork)) && inWork)
      part->SetCurrentFeature(inWork.get());
    new KVOPrtUpdateCom(KVOISpecObject_var(), 1, 0, 0, KVOCommandModeShared);  // goes by itself
  }
  if (messageDue) ShowInvalidDestination(nullptr);
  return S_OK;
}
