/*
 * Ties an envelope's feature to its representation. Children are gathered by kind and passed to a
 * bag builder, path answers are merged into one rep path, and the feature's vis properties are
 * copied onto the rep. The feature, view and identifier are asked of the envelope at each use;
 * without an envelope the letter falls back on itself, the default 3D view and the adapter's
 * identifier. The build nesting count is shared by the whole process, so entries and exits must be
 * paired.
 */
#include "KVOQXVisu.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOBagRepBuilder.h"
#include "KVOEMechFeatVisProperties.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOICst.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIMfViewResult.h"
#include "KVOIVisProperties.h"
#include "KVOIVisuChildren.h"
#include "KVOIVisuForEdition.h"
#include "KVOIWoxSketchActivation.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOUILevelManager.h"
#include "KVOWoxAnnotationManager.h"
#include "KVOWoxAppend.h"
#include "KVOWoxRemove.h"
#include "KVOWoxVisu.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOQXVisu, Implementation, KVOExtIVisu)

namespace {
// How many body builds are under way, process-wide (nested builds count once each).
int g_buildNesting = 0;

using List = KVOListValKVOBaseUnknown_var;

// A list handed out by a visualisation-children operation, deleted with its owner.
std::unique_ptr<List> Adopt(List* list) {
  return std::unique_ptr<List>(list);
}

// Null entries are skipped; positions in these lists start at 1.
void AppendSpecObjects(const KVOListValKVOISpecObject_var& from, List& to) {
  for (int i = 1; i <= from.Size(); ++i)
    if (from[i]) to.Append(KVOBaseUnknown_var(from[i].get()));
}
}  // namespace

int KVOQXVisu::IsBuildFree() {
  return g_buildNesting == 0 ? 1 : 0;
}

// Any non-zero value enters and 0 leaves. Two entries and one exit leave the count at 1, so
// IsBuildFree still answers 0 until the outer build leaves too.
void KVOQXVisu::ChangeBuildNesting(int enter) {
  g_buildNesting += enter ? 1 : -1;
}

KVOQXVisu::KVOQXVisu(KVOWoxVisu* envelope) : _envelope(envelope) {
  SetAppliMigrated(1);
}

// The identifier given here goes to the adapter. GetVisuIID returns it only when there is no
// envelope, while ApplyToChildren uses it directly.
KVOQXVisu::KVOQXVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOExtIVisu(visuIID), _envelope(envelope) {
  SetAppliMigrated(1);
}

KVOQXVisu::~KVOQXVisu() {
  _envelope = nullptr;
}

KVOBaseUnknown* KVOQXVisu::GetImpl(int flag) {
  return _envelope ? _envelope->GetImpl(flag) : this;
}

const IID& KVOQXVisu::GetVisuIID() const {
  return _envelope ? _envelope->GetVisuIID() : KVOExtIVisu::GetVisuIID();
}

KVOUnicodeString KVOQXVisu::GetView() const {
  return _envelope ? _envelope->GetView() : KVOUnicodeString(MfDefault3DView);
}

namespace {
// Common path of the three result queries: it settles the object and the view, then hands both to
// the caller's lambda. A default-constructed answer, a null handle, is returned when there is no
// object or it lacks KVOIMfViewResult.
template <class Answer, class Ask>
Answer AskViewResult(KVOQXVisu& letter, KVOBaseUnknown* object, const KVOUnicodeString& view, Ask ask) {
  // The envelope is tested first because GetImpl without one returns the letter itself, which must
  // not be taken for the feature.
  if (!object) object = letter.GetEnvelope() ? letter.GetImpl(0) : nullptr;
  if (!object) return Answer();
  KVOIMfViewResult_var results(object);
  if (!results) return Answer();
  return ask(results, view == KVOUnicodeString(MfUnsetView) ? letter.GetView() : view);
}
}  // namespace

KVOISpecObject_var KVOQXVisu::GetViewResult(KVOBaseUnknown* object, const KVOUnicodeString& view) {
  return AskViewResult<KVOISpecObject_var>(
      *this, object, view, [](KVOIMfViewResult_var& r, const auto& v) { return r->GetViewResult(v); });
}

KVOISpecObject_var KVOQXVisu::GetResult(KVOBaseUnknown* object, const KVOUnicodeString& view) {
  return AskViewResult<KVOISpecObject_var>(
      *this, object, view, [](KVOIMfViewResult_var& r, const auto& v) { return r->GetResult(v); });
}

KVOBaseUnknown_var KVOQXVisu::GetResultObject(KVOBaseUnknown* object, const KVOUnicodeString& view) {
  return AskViewResult<KVOBaseUnknown_var>(
      *this, object, view, [](KVOIMfViewResult_var& r, const auto& v) { return r->GetResultObject(v); });
}

void KVOQXVisu::SetWorkingView(const KVOUnicodeString& view) {
  KVOIVisProperties_var properties(GetImpl(0));
  // The view is set only when the properties are implemented by KVOEMechFeatVisProperties; for any
  // other implementation the call has no effect.
  if (auto* feature = KVOImplAs<KVOEMechFeatVisProperties>(properties.get())) feature->SetWorkingView(view);
}

HRESULT KVOQXVisu::GetValuesWithUpdateColor(int& geomType, KVOVisPropertiesValues& values) {
  KVOIVisProperties_var properties(GetImpl(0));
  if (!properties) return E_FAIL;
  KVOPathElement none;
  unsigned number = 0;
  // This call must come first: it fills geomType, which the next one uses to choose the properties
  // to read. The empty path designates no sub-element.
  if (properties->GetSubTypeFromPath(none, KVOVPColor, geomType, number) == E_FAIL) return E_FAIL;
  if (properties->GetPropertiesAtt(values, KVOVPAllPropertyType, geomType, 0, 0) == E_FAIL) return E_FAIL;
  KVOISpecObject_var feature(GetImpl(0));
  if (!feature) return E_FAIL;
  if (!feature->IsUpToDate()) {
    // Red (255, 0, 0) is the colour applied if the call below leaves the values as they are.
    unsigned red = 255, green = 0, blue = 0;
    KVOGetUpdateNeededRGB(red, green, blue);
    values.SetColor(red, green, blue, 0);
  }
  return S_OK;
}

int KVOQXVisu::IsPartInEdition() {
  if (!_envelope) return 0;
  KVOZOLTServices services(_envelope);
  KVOIWoxSketchActivation_var activation(services.Part());
  return activation && activation->IsPartUIActive() ? 1 : 0;
}

// Each case only fills the list of children; the loop at the end applies the function. A case that
// breaks goes on to that loop, possibly with an empty list, and one that returns leaves the bag
// untouched.
void KVOQXVisu::AddChildrenOfKind(int kind, KVO3DBagRep* bag, const KVOBaseUnknown_var& object,
                                  BuilderFunction function) {
  if (!bag || !object || !function) return;
  const KVOUnicodeString view = GetView();
  const bool newVisuChildren = KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN);
  List children;
  // Default identifier for the builder; only kind 4 replaces it.
  IID builderIID = GetVisuIID();
  switch (kind) {
    case 0: {
      KVOIVisuChildren_var visuChildren(object);
      List* under = nullptr;
      if (visuChildren && SUCCEEDED(visuChildren->GetChildrenToVisualizeUnderMyRep(&under, view)) && under)
        children = *under;
      // The temporary owner dies at the end of this statement, so the list is deleted here. It
      // must come after the copy into children, and it also frees a list left by a failed call.
      Adopt(under);
      break;
    }
    case 1: {
      // Up to three sources are tried in turn, and the first that answers wins even with an empty
      // list: the edition interface, then the visu children unless NEW_VISUCHILDREN is active,
      // then the annotation manager.
      bool answered = false;
      if (KVOIVisuForEdition_var edition(object); edition) {
        List* aggregated = nullptr;
        // Only E_NOTIMPL passes the question on to the next source; any other code, a failure
        // included, counts as an answer.
        answered = edition->GetAggregatedConstraintsAndParameters(&aggregated, view) != E_NOTIMPL;
        if (answered && aggregated) children = *aggregated;
        Adopt(aggregated);
      }
      if (answered) break;
      if (!newVisuChildren) {
        KVOIVisuChildren_var visuChildren(object);
        List* aggregated = nullptr;
        const bool read =
            visuChildren && SUCCEEDED(visuChildren->GetAggregatedConstraintsAndParameters(&aggregated, view));
        if (read && aggregated) children = *aggregated;
        Adopt(aggregated);
        if (read) break;
      }
      List* styles = nullptr;
      const HRESULT found = KVOWoxAnnotationManager::GetDimensionStyles(object, &styles);
      if (SUCCEEDED(found) && styles) children = *styles;
      // Adopted before the failure test, so the list is freed on the early return as well.
      Adopt(styles);
      if (FAILED(found)) return;
      break;
    }
    case 2:
    case 3: {
      // Kinds 2 and 3 share this search. Kind 2 drops only null entries, kind 3 also those that
      // are dimension styles.
      KVOIDescendants_var descendants(object);
      if (!descendants) return;
      KVOListValKVOISpecObject_var constraints;
      descendants->GetAllChildren("KVOICst", constraints);
      // Walks backwards because a removal shifts the later entries down: with three entries,
      // removing the second moves the third to position 2, and it has already been checked.
      for (int i = constraints.Size(); i >= 1; --i)
        if (!constraints[i] || (kind == 3 && KVOIDimDimensionStyle_var(constraints[i].get())))
          constraints.RemovePosition(i);
      if (constraints.Size() == 0) return;
      AppendSpecObjects(constraints, children);
      break;
    }
    case 4: {
      if (FAILED(KVOWoxAnnotationManager::GetGraphicalAnnotations(object, children))) return;
      builderIID = IID_KVOI3DGeoVisu;
      // Shown again with their dimension: they are rebuilt when added.
      if (function == &KVOBagRepBuilder::AddChildRep)
        for (const KVOBaseUnknown_var& annotation : children)
          if (KVOI3DGeoVisu_var visu(annotation); visu) visu->SetRepNotUpToDate();
      break;
    }
    default:
      return;
  }
  KVOBagRepBuilder builder(bag, builderIID);
  for (const KVOBaseUnknown_var& child : children) {
    if (!child) continue;
    // This filter concerns parameters only, and only while NEW_VISUCHILDREN is active; children of
    // the other kinds go straight to the function.
    if (newVisuChildren && kind == 1 &&
        !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(child)))
      continue;
    (builder.*function)(child.get());
  }
}

// The builder gets the adapter's own identifier, not the envelope's as in ModifyRep, so the two
// can differ for a letter built with an identifier of its own.
void KVOQXVisu::ApplyToChildren(KVO3DBagRep* bag, KVOBaseUnknown* object, BuilderFunction function) {
  if (!bag || !object || !function) return;
  KVOBagRepBuilder builder(bag, KVOExtIVisu::GetVisuIID());
  (builder.*function)(object);
}

// The notification's dynamic type selects the builder function and the child; the handle keeps the
// child referenced until the function has run.
int KVOQXVisu::ModifyRep(const KVONotification& notification) {
  BuilderFunction function = nullptr;
  KVOBaseUnknown_var child;
  if (auto* append = dynamic_cast<const KVOWoxAppend*>(&notification)) {
    function = &KVOBagRepBuilder::AddChildRep;
    child = append->GetChild();
  } else if (auto* remove = dynamic_cast<const KVOWoxRemove*>(&notification)) {
    function = &KVOBagRepBuilder::RemoveChildRep;
    child = remove->GetChild();
  } else {
    return KVOExtIVisu::ModifyRep(notification);
  }
  // A letter that never built its rep builds none for a child: the child comes with the first build.
  auto* bag = HasRep() ? dynamic_cast<KVO3DBagRep*>(GiveRep()) : nullptr;
  // The bag is null here when the letter has no rep, and also when its rep is not a KVO3DBagRep.
  KVOBagRepBuilder builder(bag, GetVisuIID());
  (builder.*function)(child.get());
  return 1;
}

namespace {
// The reps an answer gives join the path once each.
template <class Answer>
HRESULT JoinOnce(KVORepPath& reps, Answer answer) {
  // The answer fills a separate path, given the same interactive context, and its reps are then
  // merged. If reps holds A and B and the answer gives B and C, the result is A, B, C. Reps from a
  // failed answer are merged too, and its code is returned unchanged.
  KVORepPath below;
  below.SetInteractiveContext(reps.GetInteractiveContext());
  const HRESULT hr = answer(below);
  for (int i = 0; i < below.Size(); ++i) KVOQXVisu::AddRepOnce(reps, below.GetRep(i));
  return hr;
}
}  // namespace

// The qualified calls bypass virtual dispatch, so a derived letter that overrides BuildRepPath or
// BuildHighlightLook can call this from its override without recursing.
HRESULT KVOQXVisu::AdapterPath(bool highlight, const KVOPathElement& path, KVORepPath& reps) {
  return JoinOnce(reps, [&](KVORepPath& below) {
    return highlight ? KVOExtIVisu::BuildHighlightLook(path, below) : KVOExtIVisu::BuildRepPath(path, below);
  });
}

HRESULT KVOQXVisu::VisuPath(KVOIVisu* visu, bool highlight, const KVOPathElement& path, KVORepPath& reps) {
  if (!visu) return E_FAIL;
  return JoinOnce(reps, [&](KVORepPath& below) {
    return highlight ? visu->BuildHighlightLook(path, below) : visu->BuildRepPath(path, below);
  });
}

// Reps are compared by pointer, and a new one goes to the end, so the order of first arrival is
// kept.
void KVOQXVisu::AddRepOnce(KVORepPath& reps, KVORep* rep) {
  if (!rep) return;
  for (int i = 0; i < reps.Size(); ++i)
    if (reps.GetRep(i) == rep) return;
  reps.AddRep(rep, 0);
}

HRESULT KVOQXVisu::SetVisuRep(KVORep* rep) {
  if (HasRep() || !rep) return E_FAIL;
  // The hook runs after the checks, so a refused rep never triggers it, and before the adapter
  // takes the rep.
  BeforeSetVisuRep();
  return KVOExtIVisu::SetVisuRep(rep);
}

void KVOQXVisu::ApplyVisProperties(int keepLayer, KVOIVisProperties* properties) {
  KVOIVisProperties_var held;
  if (properties) held.Attach(properties);  // the caller handed its reference over
  // The reference is already attached at this point, so each return below releases it through the
  // handle.
  KVORep* rep = HasRep() ? GetRep() : nullptr;
  if (!rep) return;
  if (!held) held = GetImpl(0);
  if (!held) return;
  KVOBaseUnknown* feature = GetImpl(0);
  auto read = [&](KVOVisPropertyType type, KVOVisPropertiesValues& values) {
    return SUCCEEDED(held->GetPropertiesAtt(values, type, 0, 0, 0));
  };
  KVOVisPropertiesValues values;
  // A rep whose show is free keeps its own show state; the other attributes are still applied. An
  // attribute whose read fails is left as it is on the rep.
  if (!rep->IsShowFree() && read(KVOVPShow, values)) SetShowGraphicAttribute(rep, values);
  if (read(KVOVPPick, values)) SetPickGraphicAttribute(rep, values);
  if (read(KVOVPLowInt, values)) SetLowIntGraphicAttribute(rep, values);
  // Leaves before both the layer and the rendering, so a non-zero keepLayer preserves the two
  // together.
  if (keepLayer) return;
  if (read(KVOVPLayer, values)) SetLayerGraphicAttribute(rep, values);
  // Geometrical sets are drawn with their elements' own rendering; bodies and everything else with theirs.
  const bool rendered =
      KVOGofSetServices::IsASurfaceSet(feature, 0) == S_FALSE || KVOGofSetServices::IsABody(feature) == 1;
  // A set for which IsASurfaceSet gives S_OK gets no rendering here unless IsABody answers 1.
  if (rendered && read(KVOVPRendering, values)) SetRenderingGraphicAttribute(rep, values);
}
