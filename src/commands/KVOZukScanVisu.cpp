/*
 * Builds the bag of reps for the current step of a history scan and tells which objects may be
 * shown and which are. The constructor gathers the candidates once, in scan order; BuildRep asks
 * the strategy for the step, has the visible objects worked out among the candidates and puts
 * their reps into the bag. _VisibleChildren carries the result from one build to the next, so a
 * build after the first starts from what the previous one left there.
 */
#include "KVOZukScanVisu.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVOExtIVisuChildren.h"
#include "KVOGofToolForVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIHYXWorkingSupportFactory.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIVisuChildren.h"
#include "KVOMfModelScannerStrategy.h"
#include "KVOMfViewDefs.h"
#include "KVOPrdSettings.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukScanVisuServices.h"

KVO_IMPLEMENT_CLASS(KVOZukScanVisu, Implementation, KVOExtIVisu)
KVO_TIE(KVOI3DGeoVisu, KVOZukScanVisu)
KVO_TIE(KVOIVisuChildren, KVOZukScanVisu)

namespace {
using List = KVOListValKVOBaseUnknown_var;

// The part's first features are shown at every step.
constexpr int kAlwaysShown = 3;

bool IsActiveSolid(const KVOBaseUnknown_var& object) {
  KVOIMf3DBehavior_var behaviour(object);
  KVOIMechanicalProperties_var properties(object);
  return behaviour && SUCCEEDED(behaviour->IsASolid()) && properties && properties->IsInactive() == 0;
}
}  // namespace

KVOZukScanVisu::KVOZukScanVisu(KVOMfModelScannerStrategy* strategy, const KVOIPrtPart_var& part)
    : KVOExtIVisu(IID_KVOI3DGeoVisu), _Strategy(strategy) {
  if (!strategy || !part) return;
  const KVOISpecObject_var specification = part->GetSpecification();
  if (!specification) return;
  List features;
  part->ListFeatures(features);
  // Positions count from 1, so a part with two features gives both and an empty part gives none.
  for (int i = 1; i <= features.Size() && i <= kAlwaysShown; ++i) _ChildrenUnderRep.Append(features[i]);
  List supports;
  if (KVOIHYXWorkingSupportFactory_var factory = specification; factory)
    factory->ListWorkingSupports(supports);
  for (const KVOBaseUnknown_var& support : supports)
    if (KVOISpecObject_var feature = support; feature) _ChildrenUnderRep.Append(support);
  // Contained features go in before the feature that holds them. BuildRep relies on this order
  // when it takes everything up to the step's position as already reached.
  for (const KVOISpecObject_var& feature : strategy->GetFeatureList()) {
    const KVOBaseUnknown_var scanned(feature.get());
    const std::unique_ptr<List> contained(KVOZukScanVisuServices::GetContainedFeatures(scanned, 0));
    if (contained) _ChildrenUnderRep.Append(*contained);
    _ChildrenUnderRep.Append(scanned);
  }
}

KVOZukScanVisu::~KVOZukScanVisu() = default;

KVORep* KVOZukScanVisu::BuildRep() {
  if (!_Strategy) return nullptr;
  const KVOBaseUnknown_var step(_Strategy->Current().get());
  if (!step) return nullptr;
  auto* bag = new KVO3DBagRep;
  List* solids = nullptr;
  // The lambda holds the variable itself, not its value at this point, so whichever list the calls
  // below leave in it is deleted on leaving.
  KVOCallOnExit dropSolids([&solids] { delete solids; });
  if (!_Built) {
    BuildFirst(step, bag, solids);
  } else {
    // The call gets a copy of the candidates, which keeps _ChildrenUnderRep complete for later
    // steps.
    List candidates = _ChildrenUnderRep, added, removed;
    if (FAILED(KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(
            &_VisibleChildren, added, removed, candidates, step, 1))) {
      BuildFirst(step, bag, solids);
    } else {
      // The last active solid up to and including the step wins. With candidates solid A, curve B,
      // solid C and the step at B, the loop ends at position 2 and keeps A; if A is inactive, no
      // list is made.
      KVOBaseUnknown_var solid;
      for (int i = 1, end = candidates.Locate(step); i <= end; ++i)
        if (IsActiveSolid(candidates[i])) solid = candidates[i];
      if (solid) {
        solids = new List;
        solids->Append(solid);
      }
      // The loop runs over a copy because the same list is also handed on as the modifiable
      // visible list.
      AddRepsOf(List(_VisibleChildren), bag, _VisibleChildren, solids);
    }
  }
  if (KVOWoxObjectQueries::IsOn(
          KVOWoxObjectQueries::PartInfrastructureSettings(),
          &KVOIDruPartInfrastructureSettingAtt::GetConstraintsAndParametersUnderGeometry)) {
    List parameters;
    KVOZOLTServices(step.get()).GetParameters(parameters, 0);
    // Parameters get reps in the bag, but are not themselves appended here to _VisibleChildren.
    AddRepsOf(parameters, bag, _VisibleChildren, solids);
  }
  if (KVOPrdSettings::LowLight()) bag->SetIn3DBackground(0);
  return bag;
}

void KVOZukScanVisu::BuildFirst(const KVOBaseUnknown_var& step, KVO3DBagRep* bag, List*& solids) {
  _Built = 1;
  _VisibleChildren.RemoveAll();
  List* visible = nullptr;
  const HRESULT found = KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
      this, &visible, MfDefault3DView, KVOGofToolForVisu::ScanChildren, &solids, nullptr, nullptr, nullptr,
      step.get(), 0);
  // The visible list is owned here, while the solids go back through the reference for BuildRep to
  // delete.
  const std::unique_ptr<List> own(visible);
  if (FAILED(found) || !visible) return;
  AddRepsOf(List(*visible), bag, *visible, solids);
  // Taken over only after the reps are made, since those calls may modify the list.
  _VisibleChildren.Append(*visible);
}

void KVOZukScanVisu::AddRepsOf(const List& objects, KVO3DBagRep* bag, List& visible, List*& solids) {
  for (const KVOBaseUnknown_var& object : objects) {
    KVORep* rep = nullptr;
    // An object whose rep cannot be had is left out and the others still go in.
    if (SUCCEEDED(KVOZOLTVisuInternalServices::GetRepForSimulation(object, rep, &visible, &solids)) && rep)
      bag->AddChild(rep);
  }
}

HRESULT KVOZukScanVisu::GetChildrenToVisualizeBeforeAndAfterMyRep(List** before, List** after,
                                                                  const KVOUnicodeString&) {
  KVOExtIVisuChildren::DropList(before);
  KVOExtIVisuChildren::DropList(after);
  return E_FAIL;
}

HRESULT KVOZukScanVisu::GetChildrenToVisualizeUnderMyRep(List** children, const KVOUnicodeString&) {
  if (!_Strategy || !children) return E_FAIL;
  KVOExtIVisuChildren::DropList(children);
  *children = new List(_ChildrenUnderRep);
  return S_OK;
}

HRESULT KVOZukScanVisu::GetAggregatedConstraintsAndParameters(List** list, const KVOUnicodeString&) {
  KVOExtIVisuChildren::DropList(list);
  return E_FAIL;
}

HRESULT KVOZukScanVisu::GetVisibleChildren(List& children) {
  children = _VisibleChildren;
  return S_OK;
}
