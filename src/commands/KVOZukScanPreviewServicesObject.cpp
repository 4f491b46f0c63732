/*
 * Finds the inputs of a feature, gives them a preview look and later puts the old look back.
 * ComputeInputsToVisualize fills parallel lists of inputs, identifiers and codes, and needs the
 * context set beforehand. DisplayInputPreview styles the inputs that the selection lets through,
 * records them in _Saved and repeats the work with child objects for contained features;
 * ResetInputPreview undoes those records. A sketch whose restore falls into an undo or redo replay
 * waits in _PendingSketches until the replay ends.
 */
#include "KVOZukScanPreviewServicesObject.h"

#include <algorithm>
#include <memory>

#include "KVOBody.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOGeoFactory.h"
#include "KVOGofSetServices.h"
#include "KVOIBRepAccess.h"
#include "KVOIDescendants.h"
#include "KVOIInputDescription.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfBRep.h"
#include "KVOIMfInfiniteResult.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOIMfZeroDimResult.h"
#include "KVOIModelEvents.h"
#include "KVOIProduct.h"
#include "KVOISO.h"
#include "KVOISketch.h"
#include "KVOIStructureAnalyse.h"
#include "KVOKind.h"
#include "KVOMfGetDiezele.h"
#include "KVOMfViewDefs.h"
#include "KVOModifyPickAttribut.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVORep.h"
#include "KVOShowAttribut.h"
#include "KVOVisManager.h"
#include "KVOWoxExternalServices.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZukScanVisu.h"
#include "KVOZukScanVisuServices.h"

KVO_IMPLEMENT_CLASS(KVOZukScanPreviewServicesObject, Implementation, KVOEventSubscriber)

namespace {
using List = KVOListValKVOBaseUnknown_var;

// Bits that add up for one input: a hidden main input has 2 + 4 = 6. InIso puts the element in the
// ISO for the time of the preview, and MadeForPreview has the body removed from the geometry
// afterwards.
enum Code { InIso = 1, Hidden = 2, Main = 4, MadeForPreview = 8 };
// Geometry types of the attributes styled.
enum Geometry { Whole = 0, Faces = 1, Edges = 2, Lines = 3, Points = 4 };

struct Rgb {
  unsigned red, green, blue;
};
constexpr Rgb kSelected{0, 255, 0};
constexpr Rgb kOther{190, 190, 0};
const Rgb& ColourOf(unsigned char kind) {
  return kind == 1 ? kSelected : kOther;
}

// Style A marks what the model does not show by itself; style B leaves the colour to the selected input.
bool IsStyleA(int code) {
  // Main plays no part here: code 4 gives style B, code 6 gives style A through its Hidden bit.
  return (code & (InIso | Hidden)) != 0;
}

// Visual changes are made only with an undo engine that is not replaying.
bool CanRestyle(KVODiaNoEngine* engine) {
  return engine && !engine->GetUndoRedoMode();
}
// Not the opposite of CanRestyle: without an engine both are false, so a change is refused while a
// restore may still go ahead.
bool IsReplaying(KVODiaNoEngine* engine) {
  return engine && engine->GetUndoRedoMode();
}

// Whether the object answers the 3D behaviour and is no solid, or is one.
bool IsNoSolid(const KVOBaseUnknown_var& object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && FAILED(behaviour->IsASolid());
}
// Not the negation of IsNoSolid: an object without the 3D behaviour is neither.
bool IsSolid(const KVOBaseUnknown_var& object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

// The first owner of the feature that is a solid, else the last one reached.
KVOBaseUnknown_var SolidOwnerOf(const KVOBaseUnknown_var& feature) {
  KVOBaseUnknown_var current = feature;
  for (;;) {
    KVOIMechanicalFeature_var mechanical(current);
    KVOISpecObject_var owner = mechanical ? mechanical->GetOwner() : NULL_var;
    // The climb ends where there is no owner or where an object owns itself, which would otherwise
    // loop forever. The starting feature is not tested for being a solid.
    if (!owner || owner->IsEqual(current.get())) return current;
    current = KVOBaseUnknown_var(owner.get());
    if (IsSolid(current)) return current;
  }
}

KVOISpecObject_var FatherOf(const KVOISpecObject_var& feature) {
  KVOISpecObject_var father;
  if (feature) father.Attach(feature->GetFather());  // handed over with one reference
  return father;
}

// Whether the feature lies inside the holder, through its fathers.
bool IsInside(const KVOISpecObject_var& feature, KVOBaseUnknown* holder) {
  // Starts at the father, so a feature does not count as inside itself.
  for (KVOISpecObject_var father = FatherOf(feature); father; father = FatherOf(father))
    if (father->IsEqual(holder)) return true;
  return false;
}

// The B-Rep accesses the reference designates in the result of the feature; none when it designates
// nothing there.
KVOListValKVOBaseUnknown_var DesignatedIn(const KVOIMfBRep_var& reference, KVOBaseUnknown* feature) {
  KVOListValKVOBaseUnknown_var elements;
  KVOFlushingErrors([&] { reference->ListDesignatedObjects(elements, feature); });
  return elements;
}

int ShowStateOf(const KVOBaseUnknown_var& object) {
  KVOIVisProperties_var properties(object);
  KVOVisPropertiesValues values;
  // An object without visual properties, or whose show state cannot be read, counts as shown and
  // so does not get the Hidden code.
  int show = KVOShow;
  if (properties && SUCCEEDED(properties->GetPropertiesAtt(values, KVOVPShow, Whole, 0, 0)))
    values.GetShowAttr(show);
  return show;
}

void Send(const KVOBaseUnknown_var& object, KVONotification& notification) {
  if (KVOIModelEvents_var events = object; events) events->Dispatch(notification);
}

// A property of the sketch stored and its viewers told.
void StoreAndSend(const KVOIVisProperties_var& properties, KVOVisPropertiesValues& values,
                  KVOVisPropertyType type, int geomType) {
  // The value is stored before the notification goes out, so a viewer that reads the sketch in
  // response finds the new one.
  properties->SetPropertiesAtt(values, type, geomType, 0, 0);
  KVOBaseUnknown* sketch = properties->GetImpl(0);
  KVOModifyVisProperties modified(sketch, KVOPathElement(sketch), geomType, type, values);
  Send(KVOBaseUnknown_var(sketch), modified);
}

void SendPick(const KVOIVisProperties_var& properties) {
  KVOVisPropertiesValues values;
  // Pickable is assumed when the attribute cannot be read.
  int pick = 1;
  if (SUCCEEDED(properties->GetPropertiesAtt(values, KVOVPPick, Whole, 0, 0))) values.GetPickAttr(pick);
  KVOModifyPickAttribut modified(properties->GetImpl(0), pick);
  Send(KVOBaseUnknown_var(properties->GetImpl(0)), modified);
}
}  // namespace

KVOZukScanPreviewServicesObject::KVOZukScanPreviewServicesObject(const KVOBaseUnknown_var& feature)
    : _Feature(feature.get()) {
  KVOILinkableObject_var linkable(feature);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  // Without this container no body can be removed; the places that remove one test for it first.
  if (document && document->GetCompoundContainer())
    _GeometryContainer = KVOGeoFactory_var(document->FindContainer("BraskGeom")).get();
}

KVOZukScanPreviewServicesObject::~KVOZukScanPreviewServicesObject() {
  _Saved.clear();  // what a display still shows goes too: nobody can reset it any more
  // With _Saved empty no body counts as shown, so the ones made for the preview are all removed
  // here.
  RemoveBodiesNotShown();
}

HRESULT KVOZukScanPreviewServicesObject::SetSpecificContextForScan(KVOBaseUnknown* contextObject,
                                                                   KVOPathElement* contextPath) {
  _ContextObject = KVOBaseUnknown_var(contextObject);
  _ContextPath = KVOClassHandle<KVOPathElement>(contextPath);
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::ResetSpecificContextForScan() {
  _ContextObject = NULL_var;
  _ContextPath = KVOClassHandle<KVOPathElement>();
  return S_OK;
}

// Only remembered until the next DisplayInputPreview. Mode 0 previews all inputs and marks this
// one as selected; any other mode previews this one alone, or what it designates.
HRESULT KVOZukScanPreviewServicesObject::SetSelectedInput(unsigned char mode,
                                                          const KVOBaseUnknown_var& input) {
  _SelectedMode = mode;
  _SelectedInput = input;
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::GetSelectedInput(KVOBaseUnknown_var& input) {
  input = _SelectedInput;
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::ShowElement(const KVOIVisProperties_var& visProperties,
                                                     unsigned char show) {
  if (!visProperties) return E_INVALIDARG;
  // Reports success although nothing changed, both during a replay and without an engine.
  if (!CanRestyle(KVODiaNoEngine::GetNoEngine())) return S_OK;
  WriteShow(visProperties, show);
  return S_OK;
}

// Writes without the engine test of ShowElement: the sketch code has made its own test and must be
// able to hide a sketch again when no editor is left.
void KVOZukScanPreviewServicesObject::WriteShow(const KVOIVisProperties_var& visProperties,
                                                unsigned char show) {
  // Only the value 1 shows; any other hides.
  const KVOShowAttribut attribute = show == 1 ? KVOShow : KVONoShow;
  KVOVisPropertiesValues values;
  values.SetShowAttr(attribute);
  visProperties->SetPropertiesAtt(values, KVOVPShow, Whole, 0, 0);
  KVOBaseUnknown* element = visProperties->GetImpl(0);
  KVOModifyShowAttribut modified(element, attribute, 1, 0);
  Send(KVOBaseUnknown_var(element), modified);
}

HRESULT KVOZukScanPreviewServicesObject::ComputeInputsToVisualize() {
  const KVOBaseUnknown_var feature = _Feature.Get();
  if (!feature) return E_INVALIDARG;
  // Has to precede the clearing, since it finds the bodies through _Inputs and _InputCodes.
  RemoveBodiesNotShown();
  _Inputs.RemoveAll();
  _InputIds.clear();
  _InputCodes.clear();
  KVOIStructureAnalyse_var structure(feature);
  if (!structure) return E_FAIL;
  List inputs;
  HRESULT listed = S_OK;
  KVOTry {
    listed = structure->ListInputs("KVOISpecObject", inputs);
  }
  KVOCatch(KVOError, e) {
    e->Flush();
    listed = E_FAIL;
  }
  KVOEndTry;
  if (FAILED(listed)) return E_FAIL;

  // With a product in the context path, inputs are not marked for the ISO and no B-Rep elements
  // are added.
  const bool product = _ContextPath && _ContextPath->SearchObject(KVOIProduct::ClassName());
  if (inputs.Size() == 0) return S_OK;
  KVOBaseUnknown* implementation = feature->GetImpl(1);
  const KVOISpecObject_var father = FatherOf(KVOISpecObject_var(feature));
  // Either the feature or its direct father may be the new root; AddBRepInputs then makes no
  // bodies for it.
  const bool newRoot =
      implementation->IsAKindOf("SHM_NewRoot") || (father && father->GetImpl(1)->IsAKindOf("SHM_NewRoot"));
  const bool trim = implementation->IsAKindOf("HYXTrim");
  int type = 0;
  KVOISpecObject_var main;
  KVOIInputDescription_var description(feature);
  // The type stays 0 unless it was read, so a type of 1 further down also proves that the
  // description exists.
  if (description && SUCCEEDED(description->GetFeatureType(type)) && type == 1)
    description->GetMainInput(main);
  KVOISpecObject_var root;
  KVOGofSetServices::GetOrderedRoot(feature.get(), root);

  List visible;
  bool absorbedListed = false;
  KVOListValKVOISpecObject_var absorbed;
  // During a scan the context object tells which children are visible; otherwise they are asked of
  // the ordered root.
  if (auto* scan = KVOImplAs<KVOZukScanVisu>(_ContextObject.get(), 1)) {
    scan->GetVisibleChildren(visible);
    // For a type 1 feature that is no solid, its own list of inputs decides what goes in the ISO,
    // in place of the visible children.
    if (type == 1 && IsNoSolid(feature)) {
      absorbedListed = true;
      description->GetListOfInputs(absorbed);
    }
  } else if (root) {
    KVOWoxShapeBodyServices::GetVisibleChildrenForTool(root.get(), visible, MfDefault3DView);
  }

  for (const KVOBaseUnknown_var& input : inputs) {
    if (!input) continue;
    int code = ShowStateOf(input) == KVONoShow ? Hidden : 0;
    if (!product && !KVOIMechanicalTool_var(input)) {
      if (absorbedListed) {
        // An absorbed input goes in the ISO only if it is hidden, since a shown one is already on
        // screen.
        if ((code & Hidden) && absorbed.Locate(KVOISpecObject_var(input.get()))) code |= InIso;
      } else if (root && !visible.Locate(input) && IsNoSolid(feature) && IsNoSolid(input)) {
        // The input has to share the feature's ordered root: being absent from the visible
        // children says nothing about an input that lives under another root.
        KVOISpecObject_var inputRoot;
        KVOGofSetServices::GetOrderedRoot(input.get(), inputRoot);
        if (inputRoot == root) code |= InIso;
      }
    }
    // For a trim all inputs are main ones, otherwise just the main input of a type 1 feature; a
    // main sketch stays pickable in style A.
    if (trim || (type == 1 && main && KVOBaseUnknown_var(main.get()) == input)) code |= Main;
    _Inputs.Append(input);
    // 0 stands for a plain input; B-Rep elements get the identifier of their reference. The three
    // lists must grow together, as they are matched by position.
    _InputIds.push_back(0);
    _InputCodes.push_back(code);
  }
  if (!product) AddBRepInputs(newRoot);
  return S_OK;
}

void KVOZukScanPreviewServicesObject::AddBRepInputs(bool newRoot) {
  const KVOBaseUnknown_var feature = _Feature.Get();
  KVOIDescendants_var descendants(feature);
  if (!descendants) return;
  KVOListValKVOISpecObject_var found;
  descendants->GetAllChildren("KVOIMfBRep", found);
  // Only references into other features count: one into a feature this one holds designates no input.
  struct Reference {
    KVOISpecObject_var feature;
    KVOIMfBRep_var reference;
    KVOISpecObject_var designated;
  };
  std::vector<Reference> references;
  for (const KVOISpecObject_var& r : found) {
    KVOIMfBRep_var reference(r.get());
    KVOISpecObject_var designated = reference ? reference->GetDesignatedFeature() : NULL_var;
    // The designated feature is tested, not the reference, which itself always comes from below
    // this feature.
    if (designated && !IsInside(designated, feature.get())) references.push_back({r, reference, designated});
  }
  for (const Reference& r : references) {
    const KVOBaseUnknown_var designated(r.designated.get());
    // An element is added only when the feature it lies on is already among the inputs.
    if (!_Inputs.Locate(designated)) continue;
    // Lets DisplayInputPreview find this element again when the reference itself is the selected
    // input.
    const int id = static_cast<int>(KVOMfGetDiezele(r.feature.get()));
    KVOBaseUnknown_var element;
    int code = InIso;
    if (IsSolid(designated)) {
      // A body is made only when it is shown: under a new root it would be left in the geometry.
      if (newRoot) continue;
      const KVOBaseUnknown_var owner = SolidOwnerOf(feature);
      // The result of the owning solid is tried first; the designated feature's own result is used
      // only if the reference finds nothing there.
      KVOListValKVOBaseUnknown_var elements = DesignatedIn(r.reference, owner.get());
      if (!elements.Size()) elements = DesignatedIn(r.reference, designated.get());
      // Lists count from 1, and only the first access found gives a body.
      KVOIBRepAccess_var access(elements.Size() ? elements[1] : NULL_var);
      if (access) KVOFlushingErrors([&] { element = access->GetBody(); });
      // Set for bodies alone: the display element of the other branch must not be removed from the
      // geometry at reset.
      code |= MadeForPreview;
    } else {
      KVOFlushingErrors([&] { element = r.reference->GetDisplayElement(); });
    }
    // A reference that yields no element is left out of all three lists, which keeps them aligned.
    if (!element) continue;
    _Inputs.Append(element);
    _InputIds.push_back(id);
    _InputCodes.push_back(code);
  }
}

void KVOZukScanPreviewServicesObject::RemoveBodiesNotShown() {
  KVOGeoFactory_var geometry(_GeometryContainer.Get());
  if (!geometry) return;
  for (int i = 1; i <= _Inputs.Size(); ++i) {
    const KVOBaseUnknown_var& input = _Inputs[i];
    // A body still recorded in _Saved is on screen and is removed by its own reset, so it is
    // spared here.
    const bool shown = std::any_of(_Saved.begin(), _Saved.end(),
                                   [&](const Previewed& entry) { return entry.input == input; });
    if ((_InputCodes[i - 1] & MadeForPreview) && !shown) geometry->Remove(input.get());
  }
}

// The position counts from 1 as in _Inputs, while the vectors count from 0: position 3 has its
// code at index 2.
void KVOZukScanPreviewServicesObject::Preview(int position, unsigned char kind) {
  Previewed entry;
  entry.input = _Inputs[position];
  entry.code = _InputCodes[position - 1];
  entry.kind = kind;
  // Runs before the entry is stored, because it fills in the saved attributes and the styled mark
  // that the reset relies on.
  SetVisProperties(entry, true);
  if (entry.code & InIso) _ISO->AddElement(entry.input.get());
  _Saved.push_back(std::move(entry));
}

HRESULT KVOZukScanPreviewServicesObject::DisplayInputPreview(KVOISO* iso) {
  const KVOBaseUnknown_var feature = _Feature.Get();
  if (!feature || !iso) return E_INVALIDARG;
  _ISO = iso;
  if (_Displayed) return S_OK;
  _Displayed = 1;
  // Sketches left over from an earlier preview go back first, or their preview look would be saved
  // as their own. While a replay still runs they keep waiting, and no sketch is restyled then
  // either.
  RestorePendingSketches();
  _Saved.clear();
  if (!_SelectedMode) {
    for (int i = 1; i <= _Inputs.Size(); ++i)
      Preview(i, _SelectedInput && _Inputs[i] == _SelectedInput ? 1 : 0);
  } else if (_SelectedInput) {
    // Locate gives 0 for an input not in the list, which leads on to the test for a selected
    // reference.
    if (const int position = _Inputs.Locate(_SelectedInput)) {
      Preview(position, 1);
    } else if (KVOIMfBRep_var reference(_SelectedInput); reference && _Inputs.Size()) {
      // A selected reference shows the feature it designates and what it designates there.
      const KVOISpecObject_var designated = reference->GetDesignatedFeature();
      if (const int at = designated ? _Inputs.Locate(KVOBaseUnknown_var(designated.get())) : 0) {
        Preview(at, 1);
        const int id = static_cast<int>(KVOMfGetDiezele(_SelectedInput.get()));
        // A missing identifier gives one more than the size, which the next test rejects. With
        // identifiers 0, 0, 57, looking for 57 gives position 3, and looking for 58 gives 4.
        // Identifier 0 is refused as it would match a plain input.
        const int own = int(std::find(_InputIds.begin(), _InputIds.end(), id) - _InputIds.begin()) + 1;
        if (id && own <= _Inputs.Size() && _Inputs[own]) Preview(own, 1);
      }
    }
  }

  const std::unique_ptr<List> contained(KVOZukScanVisuServices::GetContainedFeatures(feature, 0));
  if (!contained) return S_OK;
  // Children of the previous display are kept through its reset and dropped only here.
  ResetChidrenList();
  for (const KVOBaseUnknown_var& c : *contained) {
    KVOClassHandle<KVOZukScanPreviewServicesObject> child(new KVOZukScanPreviewServicesObject(c));
    // Context and selection have to be in place before the child computes and displays. The child
    // does the same for what it contains, so the preview reaches down through all levels.
    child->SetSpecificContextForScan(_ContextObject.get(), _ContextPath.get());
    child->SetSelectedInput(_SelectedMode, _SelectedInput);
    child->ComputeInputsToVisualize();
    child->DisplayInputPreview(iso);
    _Children.push_back(std::move(child));
  }
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::ResetInputPreview(KVOISO* iso) {
  const KVOBaseUnknown_var feature = _Feature.Get();
  if (!feature || !iso) return E_INVALIDARG;
  // The ISO of the display is preferred to the one passed in, because the elements were added
  // there.
  if (!_ISO) _ISO = iso;
  if (!_Displayed) return S_OK;
  _Displayed = 0;
  // Undoes the entries with the codes they were displayed with, even if the inputs have been
  // computed again since.
  for (Previewed& entry : _Saved) {
    if (entry.code & InIso) _ISO->RemoveElement(entry.input.get());
    SetVisProperties(entry, false);
  }
  _Saved.clear();
  // The children stay in the list after their reset, as the next display replaces them.
  for (const auto& child : _Children) child->ResetInputPreview(_ISO);
  // The feature shows its own attributes again.
  if (KVOIVisProperties_var(feature) && KVOIModelEvents_var(feature)) {
    KVOModifyVisProperties all(feature.get(), KVOPathElement(feature.get()), Whole, KVOVPAllPropertyType,
                               KVOVisPropertiesValues());
    Send(feature, all);
  }
  return S_OK;
}

// Sorts elements by how their look is undone: a sketch has its stored attributes changed and later
// written back, a body gets a representation of its own, and the rest take temporary attributes
// that can be dropped together.
HRESULT KVOZukScanPreviewServicesObject::SetVisProperties(Previewed& entry, bool set) {
  if (!entry.input || !_ISO) return E_INVALIDARG;
  if (KVOISketch_var(entry.input)) return SetVisPropertiesForSketch(entry, set);
  if (!KVOBody_var(entry.input)) return SetVisPropertiesForAllExceptSketchAndBody(entry, set);
  return SetVisPropertiesForBRepBody(entry, set);
}

HRESULT KVOZukScanPreviewServicesObject::SetVisPropertiesForBRepBody(Previewed& entry, bool set) {
  KVOVisManager* manager = KVOVisManager::GetVisManager();
  if (!manager) return E_FAIL;
  const KVOModelIdentificator id(entry.input.get());
  if (set) {
    // Each representation built here is given up by the UnreferenceRep of the reset.
    KVORep* rep = manager->BuildRep(id);
    if (!rep) return E_FAIL;
    rep->SetInheritanceMode(64);
    rep->SetLineType(2);
    rep->SetHighlightMode(1, 0);
    rep->SetPickMode(1);
    return S_OK;
  }
  // The representation is released before the body it was built for is removed.
  manager->UnreferenceRep(id);
  // Only a body this preview made goes, and only from the geometry of the feature's document.
  if (entry.code & MadeForPreview)
    if (KVOGeoFactory_var geometry(_GeometryContainer.Get()); geometry) geometry->Remove(entry.input.get());
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::SetVisPropertiesForSketch(Previewed& entry, bool set) {
  KVODiaNoEngine* engine = KVODiaNoEngine::GetNoEngine();
  // An entry whose restyling was refused has no saved values, so there is nothing to put back.
  if (!set && !entry.styled) return S_OK;
  // A sketch is restyled only while no replay runs; one restyled goes back whatever happens since: once
  // a replay has ended, or at once when no editor is current any more.
  if (set ? !CanRestyle(engine) : IsReplaying(engine)) {
    if (!set) {
      // The first waiting sketch subscribes to both end events; later ones join the list without
      // subscribing again.
      if (_PendingSketches.empty()) {
        _Engine = engine;
        AddCallback(engine, KVODiaNoEngine::EndUndoEvent(),
                    KVO_CALLBACK_METHOD(KVOZukScanPreviewServicesObject::OnReplayEnd));
        AddCallback(engine, KVODiaNoEngine::EndRedoEvent(),
                    KVO_CALLBACK_METHOD(KVOZukScanPreviewServicesObject::OnReplayEnd));
        // The owner may let go of this object before the replay ends; the reference keeps it alive
        // for the callback.
        _KeptWhilePending = KVOClassHandle<KVOZukScanPreviewServicesObject>(this);
      }
      // The copy carries the saved values, since _Saved is cleared as soon as the reset is over.
      _PendingSketches.push_back(entry);
      entry.styled = false;
    }
    return S_OK;
  }
  KVOIVisProperties_var properties(entry.input);
  if (!properties || !KVOIModelEvents_var(entry.input)) return E_FAIL;
  const KVOVisPropertyType kept[] = {KVOVPColor, KVOVPLineType, KVOVPWidth, KVOVPPick};
  // Pick is an attribute of the whole sketch, the others belong to its lines; saving and restoring
  // must use the same geometry type.
  auto geometryOf = [](KVOVisPropertyType type) { return type == KVOVPPick ? Whole : Lines; };
  if (set) {
    entry.saved = KVOVisPropertiesValues();
    entry.ownSaved = 0;
    // Only S_OK counts as a value held by the sketch itself. Any other answer, other success codes
    // included, leaves the bit clear, and the restore then resets the property instead of writing
    // it back.
    for (KVOVisPropertyType type : kept)
      if (properties->GetPropertiesAtt(entry.saved, type, geometryOf(type), 0, 0) == S_OK)
        entry.ownSaved |= 1u << type;
  }
  // On restore, a value the sketch held itself is written back, one it inherited is reset.
  auto apply = [&](KVOVisPropertyType type, KVOVisPropertiesValues& styled) {
    const int geomType = geometryOf(type);
    if (set) {
      StoreAndSend(properties, styled, type, geomType);
    } else if (entry.ownSaved & (1u << type)) {
      StoreAndSend(properties, entry.saved, type, geomType);
    } else {
      // After the reset the value that now applies is read again, because the viewers have to be
      // told what to draw.
      properties->ResetPropertiesAtt(type, geomType, 0, 0);
      KVOVisPropertiesValues now;
      properties->GetPropertiesAtt(now, type, geomType, 0, 0);
      KVOBaseUnknown* sketch = properties->GetImpl(0);
      KVOModifyVisProperties modified(sketch, KVOPathElement(sketch), geomType, type, now);
      Send(entry.input, modified);
    }
  };
  KVOVisPropertiesValues styled;
  const Rgb& colour = ColourOf(entry.kind);
  styled.SetColor(colour.red, colour.green, colour.blue);
  // Set and restore take the same branches, as code and kind do not change in between, so exactly
  // the properties that were changed are put back.
  if (IsStyleA(entry.code)) {
    styled.SetLineType(2);
    apply(KVOVPLineType, styled);
    apply(KVOVPColor, styled);
    // A main input remains pickable even in style A.
    if (!(entry.code & Main)) {
      styled.SetPickAttr(0);
      apply(KVOVPPick, styled);
      SendPick(properties);
    }
  } else {
    styled.SetWidth(3);
    apply(KVOVPWidth, styled);
    // An input that is not selected keeps its own colour in style B and is only drawn thicker.
    if (entry.kind == 1) apply(KVOVPColor, styled);
  }
  // A sketch that was already shown is left alone, so the restore cannot hide it.
  if (entry.code & Hidden) WriteShow(properties, set ? 1 : 0);
  // Reached only after the work is done: an early return leaves the mark as it was.
  entry.styled = set;
  return S_OK;
}

HRESULT KVOZukScanPreviewServicesObject::SetVisPropertiesForAllExceptSketchAndBody(Previewed& entry,
                                                                                   bool set) {
  const KVOBaseUnknown_var& element = entry.input;
  if (!set) {
    // Temporary attributes lie over the element's own ones, so dropping them needs no saved
    // values.
    KVOWoxExternalServices::ResetAllTemporaryVisProperties(element);
    if (entry.code & Hidden) {
      // The element was shown by a temporary attribute alone, so its viewers are told that it is
      // hidden again and no attribute is written.
      KVOModifyShowAttribut hidden(element.get(), KVONoShow, 1, 0);
      Send(element, hidden);
    }
    return S_OK;
  }
  // Surface is the default for whatever answers none of the result interfaces below; an infinite
  // result is treated as a curve.
  enum { Curve, Surface, Point } dimension = Surface;
  if (KVOIMfInfiniteResult_var(element) || KVOIMfMonoDimResult_var(element))
    dimension = Curve;
  else if (KVOIMfZeroDimResult_var(element))
    dimension = Point;
  const bool styleA = IsStyleA(entry.code);
  const Rgb& colour = ColourOf(entry.kind);
  // Each call carries one property in a fresh set of values, so nothing of an earlier setting
  // comes along.
  auto temporary = [&](KVOVisPropertyType type, int geomType, auto setValue) {
    KVOVisPropertiesValues values;
    setValue(values);
    KVOWoxExternalServices::SetTemporaryVisProperties(element, values, type, geomType);
  };
  auto colourIt = [&](int geomType) {
    temporary(KVOVPColor, geomType,
              [&](KVOVisPropertiesValues& v) { v.SetColor(colour.red, colour.green, colour.blue); });
  };
  if (dimension == Curve && styleA) {
    temporary(KVOVPLineType, Lines, [](KVOVisPropertiesValues& v) { v.SetLineType(2); });
    colourIt(Lines);
  } else if (dimension == Curve) {
    temporary(KVOVPWidth, Lines, [](KVOVisPropertiesValues& v) { v.SetWidth(3); });
    // Style B recolours only the selected input, for curves here and for points below.
    if (entry.kind == 1) colourIt(Lines);
  } else if (dimension == Surface) {
    // Surfaces get the same edges in both styles; style A adds only the opacity and the pick
    // setting further down.
    temporary(KVOVPLineType, Edges, [](KVOVisPropertiesValues& v) { v.SetLineType(2); });
    colourIt(Edges);
  } else if (styleA) {
    colourIt(Points);
    temporary(KVOVPSymbol, Points, [](KVOVisPropertiesValues& v) { v.SetSymbol(4); });
  } else {
    temporary(KVOVPSymbol, Points, [](KVOVisPropertiesValues& v) { v.SetSymbol(6); });
    if (entry.kind == 1) colourIt(Points);
  }
  // Unlike for sketches, Main is not looked at: any style A element stops being pickable.
  if (styleA) {
    temporary(KVOVPPick, Whole, [](KVOVisPropertiesValues& v) { v.SetPickAttr(0); });
    if (dimension == Surface)
      temporary(KVOVPOpacity, Faces, [](KVOVisPropertiesValues& v) { v.SetOpacity(50); });
  }
  if (entry.code & Hidden)
    temporary(KVOVPShow, Whole, [](KVOVisPropertiesValues& v) { v.SetShowAttr(KVOShow); });
  return S_OK;
}

void KVOZukScanPreviewServicesObject::ResetChidrenList() {
  // A child that still waits for a replay holds a reference to itself and outlives this list.
  _Children.clear();
}

void KVOZukScanPreviewServicesObject::RestorePendingSketches() {
  if (_PendingSketches.empty() || IsReplaying(KVODiaNoEngine::GetNoEngine())) return;
  std::vector<Previewed> pending;
  // The list is emptied before the restores, so a sketch that has to wait again starts a new list
  // and subscribes anew.
  pending.swap(_PendingSketches);
  // Unsubscribes from the engine that was remembered, which need not be the current one any more.
  if (KVOBaseUnknown* engine = _Engine.Raw()) RemoveSubscriberCallbacks(engine);
  _Engine = nullptr;
  // This object may go with the last reference: it is released once the restores are done.
  const KVOClassHandle<KVOZukScanPreviewServicesObject> kept = std::move(_KeptWhilePending);
  for (Previewed& entry : pending) {
    // The restore ignores entries that are not marked as styled.
    entry.styled = true;
    SetVisPropertiesForSketch(entry, false);
  }
}

void KVOZukScanPreviewServicesObject::OnReplayEnd(KVOCallbackEvent, void*, KVONotification*,
                                                  KVOSubscriberData, KVOCallback) {
  // Serves the end of an undo and of a redo alike. If the engine still reports a replay, the
  // sketches and the callbacks stay for the next end event.
  RestorePendingSketches();
}
