/*
 * Decides what the 3D view shows for a feature or body, which object carries its graphic
 * properties, and which representations are refreshed. GetTreeHierarchy lists the bodies and
 * boolean operations above a body, and GetToolForBoolean compares that chain with the current
 * feature to find the body shown in its place; GetVisuPosition, GetElementForNoShow and
 * GetImpactForVisProperties rest on that answer. Other methods work out which features to add and
 * remove when the shown step moves. Lists count from 1, so position 0 means absent. The visu mode
 * of KVOWoxVisuManageInternal is shared state, which ManageMultiVisuRepresentation changes for a
 * while.
 */
#include "KVOZOLTVisuInternalServices.h"

#include <memory>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOEGeom3DVisProperties.h"
#include "KVOEnvSwitch.h"
#include "KVOError.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofGlobalDispatcher.h"
#include "KVOGofListManager.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOGofVisPropServices.h"
#include "KVOGofWarning.h"
#include "KVOI3DGeoVisu.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOIDruGlobalDispatcher.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfInfiniteResult.h"
#include "KVOIModelEvents.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPathAccess.h"
#include "KVOIProperty.h"
#include "KVOIQXNotifier.h"
#include "KVOIRedrawEvent.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecVisible.h"
#include "KVOIUpdateError.h"
#include "KVOIVisProperties.h"
#include "KVOKind.h"
#include "KVOMechGeomNotifier.h"
#include "KVOMfBRepServices.h"
#include "KVOModifyVisuMode.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOQXVisu.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZOLTServices.h"

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

bool IsKindOf(KVOBaseUnknown* o, const KVOKind& lateType) {
  KVOISpecObject_var spec(o);
  return spec && spec->IsAKindOf(lateType);
}

bool IsDeactivated(KVOBaseUnknown* o) {
  KVOIMechanicalProperties_var properties(o);
  return properties && properties->IsInactive() != 0;
}

bool HasUpdateError(KVOBaseUnknown* o) {
  KVOIUpdateError_var error(o);
  if (!error) return false;
  KVOError* e = error->GetUpdateError();  // handed over with one reference
  if (!e) return false;
  e->Release();
  return true;
}

bool NotifierUnderConstruction(KVOBaseUnknown* o) {
  KVOIQXNotifier_var notifier(o);
  KVOBaseUnknown* impl = notifier ? notifier->GetImpl(1) : nullptr;
  if (!impl || !impl->IsAKindOf(KVOMechGeomNotifier::MetaObject())) return false;
  auto* geometry = dynamic_cast<KVOExtIGeomNotifier*>(impl);
  return geometry && geometry->GetUnderConstruction() == 1;
}

// The settings read here; a controller that cannot be made, or a failed read, counts as off.
struct Settings {
  bool found = false, onlyBody = false, onlySolid = false, futureGeometry = false, parameterDisplay = false;
  Settings() {
    const KVOIDruPartInfrastructureSettingAtt_var settings = PartInfrastructureSettings();
    if (!settings) return;
    found = true;
    onlyBody = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentBodyMode);
    onlySolid = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode);
    futureGeometry = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetFutureGeometryMode);
    parameterDisplay = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
  }
};

int PositionIn(const List& list, const KVOBaseUnknown_var& value) {
  // Null and absent both give 0, so callers can use the result as a test and then as an index.
  return value ? list.Locate(value) : 0;
}

// Positions among the descendants of root (of type KVOISpecObject); 0 when absent.
struct Descendants {
  KVOListValKVOISpecObject_var list;
  bool found = false;
  explicit Descendants(KVOBaseUnknown* root) {
    KVOIDescendants_var descendants(root);
    if (!descendants) return;
    found = true;
    // GetToolForBoolean compares positions in this list to tell which of two features comes later.
    descendants->GetAllChildren("KVOISpecObject", list);
  }
  int Position(const KVOBaseUnknown_var& o) const {
    KVOISpecObject_var spec(o.get());
    return spec ? list.Locate(spec) : 0;
  }
};

// The vis properties of a 3D geometrical element, which alone keep a temporary owner; null otherwise.
KVOIVisProperties_var GeometryVisProperties(KVOBaseUnknown* element) {
  KVOBaseUnknown* impl = element ? element->GetImpl(1) : nullptr;
  if (!impl || !impl->IsAKindOf("GeometricalElement3D"_kind)) return NULL_var;
  KVOIVisProperties_var properties(element);
  // SetTemporaryVisProperties and ResetAllTemporaryVisProperties repeat this cast and use the
  // pointer unchecked, so the test must stay here.
  if (!KVOImplAs<KVOEGeom3DVisProperties>(properties.get())) return NULL_var;
  return properties;
}

// Only a body is used by a boolean operation; the modeler also answers, for a feature, the operation
// of the body it lies in, which would skip that body.
KVOISpecObject_var BooleanOperationUsing(KVOBaseUnknown* o) {
  return IsSolidSet(o) ? KVOQXServicesForVisu::GetBooleanOperation(o) : NULL_var;
}

// Runs the call; false when it raised a platform error, which is flushed. Other errors pass on.
template <class Call>
bool WithoutPlatformError(Call call) {
  bool done = true;
  KVOTry {
    call();
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    done = false;
  }
  KVOEndTry;
  return done;
}

// The element must not be null, since GetImpl is called on it; both callers go through
// GeometryVisProperties first, which refuses null.
void SendTemporaryColor(KVOBaseUnknown* element) {
  KVOIModelEvents_var events(element);
  if (!events) return;
  KVOWoxModifyTemporaryColor notification(element->GetImpl(1));
  events->Dispatch(notification);
}
}  // namespace

bool KVOZOLTVisuInternalServices::IsFunctionalColorMode() {
  // The switch is made at the first call and kept for the run. While it is unset, the
  // colors-on-nodes state is asked afresh each time, so the answer can change.
  static KVOEnvSwitch activated("FM_COLOR_ACTIVATED");
  return activated.IsSet() || KVOGofColorOnNodeServices::COLORS_ON_NODES() == 1;
}

bool KVOZOLTVisuInternalServices::SynchronizeGraphicProperties() {
  return KVOWoxVisuManageInternal::GetIt()->GetVisuMode() != KVOWoxVisuManage::Rebuild;
}

bool KVOZOLTVisuInternalServices::IsInternal(const KVOBaseUnknown_var& object) {
  if (!object) return false;
  for (const char* type : {"ShmTool", "SHM_NewGenTool", "GenerativeTool"})
    if (IsExactly(object, type)) return true;
  return IsExactly(object, "FunctionalSpecification") && IsFunctionalColorMode();
}

bool KVOZOLTVisuInternalServices::SearchOwnerForVisProperties(KVOISpecObject* feature) {
  if (!feature) return false;
  // The tests run in order and the first that applies decides. An object that meets neither of the
  // first two owns its properties only when it is a solid set used as an operated tool.
  if (KVOQXServicesForVisu::GetPropagationFromRootBody(feature) == 0) return true;
  if (feature->IsAKindOf("GeometricalElement3D"_kind)) return true;
  if (IsNotSolidSet(feature)) return false;
  return KVOQXServicesForVisu::IsAnOperatedTool(feature) != 0;
}

HRESULT KVOZOLTVisuInternalServices::CheckValidityForSecondaryOutput(const KVOBaseUnknown_var& object, int) {
  return object ? S_OK : E_FAIL;
}

KVOListValKVOBaseUnknown_var KVOZOLTVisuInternalServices::GetTreeHierarchy(const KVOISpecObject_var& body) {
  List chain;
  if (!body) return chain;
  // Example: body B1 is used by operation O, which lies in body B0, and nothing uses B0. The chain
  // starts with B1, takes O, climbs from O to its father B0 and stops there, giving B1, O, B0. The
  // part itself is not added.
  chain.Append(KVOBaseUnknown_var(body.get()));
  KVOISpecObject_var s = body;
  for (;;) {
    // Only a body is used by a boolean operation; the modeler also answers, for a feature, the
    // operation of the body it lies in, which would skip that body in the chain.
    KVOISpecObject_var operation = IsSolidSet(s) ? KVOQXServicesForVisu::GetBooleanOperation(s) : NULL_var;
    if (operation) {
      chain.Append(KVOBaseUnknown_var(operation.get()));
      s = operation;
    }
    KVOISpecObject_var father = FatherOf(s);
    if (!father) break;
    s = father;
    if (IsExactly(s, "MechanicalPart")) break;
    chain.Append(KVOBaseUnknown_var(s.get()));
    if (IsSolidSet(s) && KVOQXServicesForVisu::IsAnOperatedTool(s) == 0) break;
  }
  return chain;
}

bool KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(const KVOIDimDimensionStyle_var& style) {
  if (!style) return false;
  int displayed = 0;
  return SUCCEEDED(style->GetDisplay(displayed)) && displayed == 1;
}

bool KVOZOLTVisuInternalServices::IsShapeUnderConstruction(KVOBaseUnknown* object) {
  if (!object) return false;
  if (NotifierUnderConstruction(object)) return true;
  KVOISpecObject_var parent = VisuParentOf(object);
  if (!parent) return false;
  KVOIMf3DBehavior_var behaviour(parent);
  // IsAShape answers with an HRESULT, so a negative value means no. Only a parent that is a shape
  // can lend its state to the object.
  if (!behaviour || behaviour->IsAShape() < 0) return false;
  return NotifierUnderConstruction(parent);
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetRepresentedObject(const KVOBaseUnknown_var& object) {
  // Only a functional specification is replaced, by its nearest ancestor that is a 3D geometrical
  // element; without such an ancestor the object stands for itself.
  if (!IsKindOf(object, "FunctionalSpecification"_kind)) return object;
  for (KVOISpecObject_var f = FatherOf(object); f; f = FatherOf(f))
    if (f->IsAKindOf("GeometricalElement3D"_kind)) return KVOBaseUnknown_var(f.get());
  return object;
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetFirstVisibleFeature(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOIMf3DBehavior_var behaviour(object);
  if (IsKindOf(object, "Solid"_kind) && behaviour && behaviour->IsASolid() >= 0) {
    KVOISpecObject_var master = KVOMfBRepServices::GetMasterFeature(object);
    return master ? KVOBaseUnknown_var(master.get()) : KVOBaseUnknown_var(object);
  }
  if (KVOISpecVisible_var visible(object); visible) {
    KVOISpecObject_var first;
    first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
    if (first) return KVOBaseUnknown_var(first.get());
  }
  return KVOBaseUnknown_var(object);
}

bool KVOZOLTVisuInternalServices::IsUnresolved(KVOISpecObject* feature) {
  if (!KVOIUpdateError_var(feature)) return false;
  // The feature's own error decides at once, and a deactivated feature is not unresolved even with
  // an error. The errors of used features count below only when it has none itself.
  if (HasUpdateError(feature)) return !IsDeactivated(feature);
  if (!KVOIShapeFeatureBody_var(feature)) return false;
  KVOIShapeFeatureProperties_var properties(feature);
  if (!properties) return false;
  KVOListValKVOISpecObject_var used;
  properties->GetUsedFeatures(used);
  for (int i = 1; i <= used.Size(); ++i)
    if (HasUpdateError(used[i])) return true;
  return false;
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetToolForBoolean(const KVOBaseUnknown_var& body,
                                                                  int useSimulation) {
  if (!body) return NULL_var;
  if (IsNotSolidSet(body)) return body;
  KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(body);
  if (!operation) return body;
  // While such operations are visualised, one that is deactivated or unresolved does not take the
  // body over, so the body goes on showing itself.
  if (KVOQXServicesForVisu::VisualizeDeactivatedBooleanOperation(operation) != 0 &&
      (IsDeactivated(operation) || IsUnresolved(operation)))
    return body;

  KVOBaseUnknown_var current;
  if (useSimulation) {
    current = KVOWoxSimulationServices::GetSimulatedObject();
  } else {
    KVOISpecObject_var spec(body.get());
    if (!spec) return body;
    current = KVOBaseUnknown_var(KVOZOLTServices(spec).CurrentFeature().get());
  }
  if (!current || Same(current, body)) return body;

  // Odd positions of a chain hold bodies, even positions the boolean operations between them.
  const List h = GetTreeHierarchy(KVOISpecObject_var(body.get()));
  const int n = h.Size();
  if (n < 3) return body;
  const KVOBaseUnknown_var top = h[n];
  if (!top) return body;
  const KVOBaseUnknown_var belowTop = h[n - 1];

  if (const int p = PositionIn(h, current)) {
    if (p == n) return top;
    // For the chain B1, O1, B2, O2, B3: a current B2 is at position 3, odd, and is shown itself; a
    // current O1 is at position 2, even, and gives B2, the body at position 3 that holds the
    // operation.
    return p % 2 ? current : h[p + 1];
  }

  const List k = GetTreeHierarchy(KVOISpecObject_var(current.get()));
  const int m = k.Size();
  if (m == 0 || !k[m]) return body;
  if (!Same(k[m], top)) return top;
  if (m < 2) return NULL_var;
  // When the current feature's chain passes through the body or its operation, the body itself is
  // what is being worked on and stays shown.
  if (!k[m - 1] || PositionIn(k, body) || PositionIn(k, h[2])) return body;

  // The two chains meet only at the top. Example: h is B1, O, T and the current feature F lies
  // directly in T, so k is F, T. If O is 5th and F 3rd among the descendants of T, 5 > 3 means
  // that O is not reached yet and h[1], B1, is shown; with O 2nd, T is shown.
  if (!Same(k[m - 1], belowTop)) {
    Descendants d(top);
    if (!d.found) return top;
    return d.Position(belowTop) > d.Position(k[m - 1]) ? h[n - 2] : top;
  }
  // Both chains enter the top through the same element, so the lowest shared body is looked for.
  // Bodies sit at odd positions of h, hence the step of 2. Example: h is B1, O1, B2, O2, B3 and k
  // is F, B2, O2, B3: i = 3 and j = 2 give B2, and O1 is compared with F there; a later O1 gives
  // B1, otherwise B2.
  for (int i = 3; i <= n; i += 2) {
    const KVOBaseUnknown_var e = h[i];
    const int j = PositionIn(k, e);
    if (!j) continue;
    if (j < 2) return NULL_var;
    Descendants d(e);
    if (!d.found) return e;
    return d.Position(h[i - 1]) > d.Position(k[j - 1]) ? h[i - 2] : e;
  }
  return NULL_var;
}

KVOWoxVisuPosition KVOZOLTVisuInternalServices::GetVisuPosition(KVOBaseUnknown* body) {
  if (!body || IsNotSolidSet(body)) return KVOWoxVisuNoPosition;
  KVOBaseUnknown_var shown = GetToolForBoolean(KVOBaseUnknown_var(body), 0);
  if (!shown) return KVOWoxVisuNoPosition;
  return Same(shown, body) ? KVOWoxVisuShownItself : KVOWoxVisuShownByOther;
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetElementForNoShow(KVOBaseUnknown* object, int mode) {
  KVOBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl) return NULL_var;
  KVOBaseUnknown_var e(impl);
  KVOIMf3DBehavior_var behaviour(e);
  if (!behaviour) return NULL_var;
  if (behaviour->IsAShape() >= 0) return e;
  if (KVOISpecVisible_var visible(e); visible) {
    KVOISpecObject_var first;
    first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
    if (first) e = KVOBaseUnknown_var(first.get());
  }
  KVOISpecObject_var p = VisuParentOf(e);
  if (!p) return e;
  if (KVOI3DGeometricalElement_var(p)) {
    e = KVOBaseUnknown_var(p.get());
    // Mode 0 stops at the geometrical element; another mode goes on to ask whether a different
    // body stands for the one above it.
    if (mode == 0) return e;
    if (KVOISpecObject_var above = VisuParentOf(e)) p = above;
  }
  if (mode != 0 && !IsNotSolidSet(p)) {
    KVOBaseUnknown_var shown = GetToolForBoolean(KVOBaseUnknown_var(p.get()), 0);
    if (!shown) return e;
    KVOIMechanicalTool_var tool(shown);
    if (!Same(shown, p) && tool) e = KVOBaseUnknown_var(tool->GetElementForNoShow().get());
  }
  return e;
}

bool KVOZOLTVisuInternalServices::CollectSetChain(KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& chain,
                                                  KVOBaseUnknown* stop) {
  // True means that the climb from object met stop. With a null stop the climb runs to the part or
  // the root and returns false, leaving just the collected sets.
  KVOBaseUnknown_var s(object);
  while (s) {
    if (IsExactly(s, "MechanicalPart")) return false;
    if (Same(s, stop)) return true;
    if (IsSolidSet(s)) {
      chain.Append(s);
      // The climb goes on from the operation, whose father is the body it works in, so sets joined
      // by a boolean operation count as one chain.
      if (KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(s))
        s = KVOBaseUnknown_var(operation.get());
    } else if (IsSurfaceSet(s) && !IsExactly(s, "HYXMultiSel")) {
      chain.Append(s);
    }
    KVOISpecObject_var father = FatherOf(s);
    if (!father) return false;
    s = KVOBaseUnknown_var(father.get());
    if ((IsSolidSet(s) || (IsSurfaceSet(s) && !IsExactly(s, "HYXMultiSel"))) && !IsInternal(s))
      chain.Append(s);
  }
  return false;
}

bool KVOZOLTVisuInternalServices::CheckVisuOptionsBeforeAppending(const KVOBaseUnknown_var& father,
                                                                  KVOBaseUnknown* element, short& solid) {
  const Settings settings;
  // Without either restriction the element passes, and solid is left as the caller set it. It is
  // written only by the last test of the only-solid mode, so the caller must give it a value
  // first.
  if (!settings.found || (!settings.onlyBody && !settings.onlySolid)) return true;
  if (!father) return false;
  KVOISpecObject_var current = KVOZOLTServices(father).CurrentFeature();
  if (!current) return false;
  KVOBaseUnknown_var currentSet(current.get());
  if (!IsSolidSet(current) && !(IsSurfaceSet(current) && !IsExactly(current, "HYXMultiSel")))
    currentSet = KVOBaseUnknown_var(FatherOf(current).get());
  if (Same(father, currentSet)) return true;
  List fromFather;
  // Reaching the current set while climbing from father means that father lies in it or is used by
  // an operation there, which both modes accept.
  if (CollectSetChain(father, fromFather, currentSet)) return true;
  if (settings.onlyBody) return false;

  // The only-solid mode compares where the two climbs end: the same last set means one solid. A
  // solid element is then refused with solid = 1, another element accepted with solid = 0.
  const KVOBaseUnknown_var top1 = fromFather.Size() ? fromFather[fromFather.Size()] : KVOBaseUnknown_var();
  if (!top1) return false;
  List fromCurrent;
  CollectSetChain(current, fromCurrent, nullptr);
  const KVOBaseUnknown_var top2 = fromCurrent.Size() ? fromCurrent[fromCurrent.Size()] : KVOBaseUnknown_var();
  if (!top2 || !Same(top1, top2)) return false;
  KVOIMf3DBehavior_var behaviour(element);
  if (behaviour && behaviour->IsASolid() >= 0) {
    solid = 1;
    return false;
  }
  solid = 0;
  return true;
}

void KVOZOLTVisuInternalServices::KeepCommonInOrder(KVOListValKVOBaseUnknown_var& list,
                                                    const KVOListValKVOBaseUnknown_var& reference) {
  List kept;
  // The result cannot be longer than the list was, so the walk stops once that many are kept.
  // Example: list C, A, X with reference A, B, C gives A, C; X is dropped and the order is the
  // reference's.
  const int wanted = list.Size();
  for (int i = 1; i <= reference.Size() && kept.Size() < wanted; ++i)
    if (reference[i] && list.Locate(reference[i])) kept.Append(reference[i]);
  list = kept;
}

HRESULT KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(
    KVOListValKVOBaseUnknown_var* visible, KVOListValKVOBaseUnknown_var& toAdd,
    KVOListValKVOBaseUnknown_var& toRemove, const KVOListValKVOBaseUnknown_var& all,
    const KVOBaseUnknown_var& step, int flag) {
  if (!visible || !step) return E_INVALIDARG;
  // Every check is made on a copy, so that a refusal leaves the caller's visible list as it was.
  List v = *visible;
  // Puts the shown features in the order of all, so that the last one marks the step shown now.
  KeepCommonInOrder(v, all);
  if (v.Size() == 0) return E_INVALIDARG;
  const Settings settings;
  if (settings.futureGeometry) return E_FAIL;
  const int i = PositionIn(all, v[v.Size()]);
  const int j = PositionIn(all, step);
  if (i == 0 || j == 0) return E_INVALIDARG;
  // Already at the step: only the reordered list is handed back, and toAdd and toRemove stay as
  // they came.
  if (j == i) {
    *visible = v;
    return S_OK;
  }

  KVOGofListManager::InitializePerfoBoosterForList(&v);
  const auto holds = [&v](const KVOBaseUnknown_var& o) { return KVOGofListManager::QuickLocate(&v, o) != 0; };
  List add, remove;
  bool removed = false;
  // Going back. Example: all is A, B, C, D, the last shown is D (i = 4) and the step is B (j = 2).
  // B is added if not shown, C and D are removed, and an input of theirs that lies before B, here
  // A, comes back if it is not shown.
  if (j < i) {
    if (!holds(all[j])) add.Append(all[j]);
    bool inputAdded = false;
    for (int k = j + 1; k <= i; ++k) {
      const KVOBaseUnknown_var f = all[k];
      if (!f) continue;
      if (IsSolidSet(f)) {
        if (KVOGofListManager::QuickLocateAndRemove(&v, f)) {
          remove.Append(f);
          removed = true;
        }
        continue;
      }
      if (IsSurfaceSet(f)) continue;
      if (KVOGofListManager::QuickLocateAndRemove(&v, f)) {
        remove.Append(f);
        removed = true;
      }
      List inputs;
      KVOGofToolForVisu::FindInputsToRemoveFromVisualization(f, inputs, 0);
      for (int n = 1; n <= inputs.Size(); ++n) {
        const int at = PositionIn(all, inputs[n]);
        // Only inputs before the step can return: the step itself was handled above, and later
        // ones lie beyond it.
        if (!holds(inputs[n]) && at > 0 && at < j) {
          add.Append(inputs[n]);
          inputAdded = true;
        }
      }
    }
    // Two removed features can share an input, which would otherwise be added twice.
    if (inputAdded) add.RemoveDuplicates();
  } else {
    // Going forward. Example: all is A, B, C with A shown and C the step; B consumes A and C
    // consumes B. A is in v, so it goes to remove; B was only just added, so it goes to consumed
    // and leaves add at the end. The result is add = C, remove = A.
    List consumed;
    for (int k = i + 1; k <= j; ++k) {
      const KVOBaseUnknown_var f = all[k];
      if (!f) continue;
      if (IsSolidSet(f)) {
        add.Append(f);
        continue;
      }
      if (IsSurfaceSet(f)) continue;
      if (flag == 0 && KVOIDimGraphicalAnnotation_var(f)) continue;
      if (flag != 0 && settings.parameterDisplay && KVOIDimDimensionStyle_var(f) &&
          !IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(f)))
        continue;
      // A deactivated feature is not added and, because the loop moves on here, does not take its
      // inputs off the display either.
      if (IsDeactivated(f)) continue;
      add.Append(f);
      List inputs;
      KVOGofToolForVisu::FindInputsToRemoveFromVisualization(f, inputs, 0);
      for (int n = 1; n <= inputs.Size(); ++n) {
        if (!inputs[n]) continue;
        if (KVOGofListManager::QuickLocateAndRemove(&v, inputs[n])) {
          remove.Append(inputs[n]);
          removed = true;
        } else {
          consumed.Append(inputs[n]);
        }
      }
    }
    for (int n = 1; n <= consumed.Size(); ++n)
      while (int at = add.Locate(consumed[n])) add.RemovePosition(at);
  }
  if (removed) KVOGofListManager::RemoveNulls(&v);
  v.Append(add);
  // Appended, not assigned: what the caller already collected in toAdd and toRemove stays.
  toAdd.Append(add);
  toRemove.Append(remove);
  *visible = v;
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::GetFeatureForVisProperties(const KVOIBRepAccess_var& access,
                                                                KVOGofVisPropOwner& owner, int,
                                                                int keepFeature) {
  if (!access) return E_FAIL;
  KVOISpecObject_var designated;
  if (!WithoutPlatformError([&] { designated = access->GetFeature(); })) return E_FAIL;
  KVOIMf3DBehavior_var behaviour(designated.get());
  // A shape owns its properties itself and needs no search for a maker; an infinite result is
  // refused.
  if (behaviour && SUCCEEDED(behaviour->IsAShape())) {
    if (KVOIMfInfiniteResult_var(designated.get())) return E_FAIL;
    owner.SetOwnerType(KVOGofShapeOwner);
    owner.SetOwnerForFaceVisProperties(designated);
    return S_OK;
  }
  KVOISpecObject_var maker, shower;
  if (!WithoutPlatformError([&] { KVOGofVisPropServices::GetSameConnexityFeature(access, maker, shower); }))
    return E_FAIL;
  if (!maker || !shower) return E_FAIL;
  const auto faceAndGlobal = [&] {
    owner.SetOwnerType(KVOGofFaceAndGlobalOwners);
    owner.SetOwnerForFaceVisProperties(maker);
    owner.SetOwnerForGlobalVisProperties(shower);
    return S_OK;
  };
  if (IsFunctionalColorMode() && shower->IsAKindOf("FunctionalSolidToConnect"_kind)) return faceAndGlobal();
  KVOIMf3DBehavior_var showerBehaviour(shower.get());
  if (!showerBehaviour) return E_FAIL;
  // Maker gets the face properties and shower the global ones here only when shower is a solid and
  // the designated feature shares an owning solid with maker.
  if (SUCCEEDED(showerBehaviour->IsASolid()) &&
      ShareOwningSolid(KVOBaseUnknown_var(designated.get()), KVOBaseUnknown_var(maker.get())))
    return faceAndGlobal();
  // With keepFeature 0 the owner is left unset and S_FALSE tells the caller that nothing fitted;
  // otherwise the designated feature takes the face properties and no global owner is set.
  if (keepFeature == 0) return S_FALSE;
  owner.SetOwnerType(KVOGofFaceAndGlobalOwners);
  owner.SetOwnerForFaceVisProperties(designated);
  return S_OK;
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetOwningSolid(const KVOBaseUnknown_var& feature) {
  // For a body used by an operation the owner is that operation, and the fathers are not tried
  // even when the operation is no solid.
  if (KVOISpecObject_var operation = BooleanOperationUsing(feature))
    return IsASolid(operation) ? KVOBaseUnknown_var(operation.get()) : NULL_var;
  for (KVOISpecObject_var f = FatherOf(feature); f; f = FatherOf(f)) {
    if (IsSolidSet(f)) return KVOBaseUnknown_var(f.get());
    // A surface set or the part ends the search, so a feature inside a surface set has no owning
    // solid even if a body holds that set.
    if (IsSurfaceSet(f) || IsExactly(f, "MechanicalPart")) return NULL_var;
  }
  return NULL_var;
}

bool KVOZOLTVisuInternalServices::ShareOwningSolid(const KVOBaseUnknown_var& first,
                                                   const KVOBaseUnknown_var& second) {
  if (!first || !second) return false;
  if (Same(first, second)) return true;
  // Owning solids chain up to the part; a model whose chain loops back stops at the first repeat.
  KVOSysSimpleHashTable owners;
  // Example: F lies in body B1, whose operation O is a solid in body B0, so owners gets B1, O, B0.
  // A second feature in B0 starts its walk at B0, which is found at once, and the answer is true.
  for (KVOBaseUnknown_var s = GetOwningSolid(first); s && owners.Insert(KVOIdentityOf(s.get()));
       s = GetOwningSolid(s)) {
  }
  if (owners.Size() == 0) return false;
  KVOSysSimpleHashTable walked;
  for (KVOBaseUnknown_var s = GetOwningSolid(second); s && walked.Insert(KVOIdentityOf(s.get()));
       s = GetOwningSolid(s))
    if (owners.Locate(KVOIdentityOf(s.get()))) return true;
  return false;
}

HRESULT KVOZOLTVisuInternalServices::GetImpactForVisProperties(const KVOBaseUnknown_var& object,
                                                               KVOBaseUnknown_var& impacted) {
  impacted = NULL_var;
  if (!object) return E_FAIL;
  KVOBaseUnknown_var feature;
  if (KVOIBRepAccess_var access = object.get()) {
    KVOGofVisPropOwner owner;
    // The status is not read; the test on feature below catches an owner that was left empty.
    GetFeatureForVisProperties(access, owner, 0, 0);
    feature = KVOBaseUnknown_var(owner.GetOwnerForFaceVisProperties().get());
  } else {
    feature = KVOBaseUnknown_var(KVOISpecObject_var(object.get()).get());
  }
  if (!feature) return E_FAIL;
  KVOBaseUnknown_var shown = feature;
  // For a solid the impact is on the nearest visu parent that is a KVOIBasicTool; if that is a
  // solid set, another body may in turn show it.
  if (IsASolid(feature)) {
    KVOISpecObject_var body = VisuParentOf(feature);
    while (body && !KVOIBasicTool_var(body.get())) body = VisuParentOf(body);
    if (!body) return E_FAIL;
    shown = KVOBaseUnknown_var(body.get());
  }
  if (IsSolidSet(shown)) shown = GetToolForBoolean(shown, 0);
  impacted = shown;
  return impacted ? S_OK : E_FAIL;
}

HRESULT KVOZOLTVisuInternalServices::SetTemporaryVisProperties(const KVOBaseUnknown_var& element,
                                                               KVOVisPropertiesValues& values,
                                                               KVOVisPropertyType type, int geomType) {
  const KVOIVisProperties_var held = GeometryVisProperties(element);
  if (!held) return E_FAIL;
  KVOEGeom3DVisProperties* properties = KVOImplAs<KVOEGeom3DVisProperties>(held.get());
  KVOIVisProperties* owner = nullptr;
  if (FAILED(properties->GetTemporaryOwner(owner, 1)) || !owner) return E_FAIL;
  const HRESULT set = owner->SetPropertiesAtt(values, type, geomType, 0, 0);
  owner->Release();
  // What was shown is refreshed either way; a value the owner refuses is no preview, and the caller
  // learns it.
  SendTemporaryColor(element);
  return FAILED(set) ? set : S_OK;
}

HRESULT KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(const KVOBaseUnknown_var& element) {
  const KVOIVisProperties_var held = GeometryVisProperties(element);
  if (!held) return E_FAIL;
  KVOEGeom3DVisProperties* properties = KVOImplAs<KVOEGeom3DVisProperties>(held.get());
  KVOIVisProperties* owner = nullptr;
  if (FAILED(properties->GetTemporaryOwner(owner, 1)) || !owner) return E_FAIL;
  // The check names no geometry type of its own: each one the owner defines is cleared.
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    // The call gets a copy, so that whatever it does to its argument the loop counter g stays as
    // it is.
    int geomType = g;
    if (SUCCEEDED(owner->IsGeomTypeDefined(geomType)))
      owner->ResetPropertiesAtt(KVOVPAllPropertyType, g, 0, 0);
  }
  KVOQXServicesForVisu::FindAndDeleteVisProperties(owner);
  owner->Release();
  // Comes before the event below, so that the temporary owner is already gone from the element
  // when listeners answer it.
  properties->ResetTemporaryOwner();
  SendTemporaryColor(element);
  if (KVOIRedrawEvent_var redraw = element) redraw->Redraw();
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::ApplyGlobalPropertiesToRep(const KVOBaseUnknown_var& object,
                                                                int keepLayer) {
  auto* envelope = object ? EnvelopeOf<KVOWoxVisu>(VisuOf(object, CurrentVisuIID())) : nullptr;
  KVOQXVisu* letter = envelope ? envelope->GetLetter() : nullptr;
  if (!letter) return E_FAIL;
  letter->ApplyVisProperties(keepLayer, nullptr);
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::GetRepForSimulation(const KVOBaseUnknown_var& object, KVORep*& rep,
                                                         KVOListValKVOBaseUnknown_var* list,
                                                         KVOListValKVOBaseUnknown_var** outList) {
  rep = nullptr;
  if (!object) return E_FAIL;
  const IID visuIID = CurrentVisuIID();
  KVOIVisu_var visu = VisuOf(object, visuIID);
  rep = visu ? visu->GetRep() : nullptr;
  if (!rep) return E_FAIL;
  if (IsASolid(object)) {
    const KVOISpecObject_var body = VisuParentOf(object);
    // The attributes of a solid are applied through the visu of its body; if that is missing, the
    // plain rep still counts as success.
    if (IsSolidSet(body))
      if (auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(body, visuIID)))
        envelope->ApplyGraphicAttribut(1, 0, object, list, outList);
  }
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::GetGeometricalRep(const KVOBaseUnknown_var& object, KVORep*& rep) {
  return KVOWoxSimulationServices::GetRepForSimulation(object, rep);
}

HRESULT KVOZOLTVisuInternalServices::GetDressUpInterfaces(KVOBaseUnknown* object, KVORawCollPV* identifiers) {
  KVOIProperty_var property(object);
  if (!property) return E_FAIL;
  // S_FALSE tells an object without the property from a failure; nothing is appended then.
  if (!property->HasProperty("ListVisuIntf")) return S_FALSE;
  KVOIMultiVisuPersistent_var persistent(object);
  if (!persistent) return E_FAIL;
  KVORawCollPV* made = nullptr;
  const HRESULT hr = persistent->GetVisuIntfList(made);
  const std::unique_ptr<KVORawCollPV> list(made);  // the identifiers stay the table's
  if (list && identifiers) identifiers->Append(*list);
  return hr;
}

HRESULT KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(const KVOBaseUnknown_var& element,
                                                                   const KVOBaseUnknown_var& newFather,
                                                                   const KVOBaseUnknown_var& oldFather) {
  if (!element || !newFather || !oldFather) return E_FAIL;
  KVOIProperty_var property(element.get());
  if (!property) return E_FAIL;
  if (!property->HasProperty("ListVisuIntf")) return S_FALSE;
  KVORawCollPV identifiers;
  if (const HRESULT hr = GetDressUpInterfaces(element, &identifiers); hr != S_OK) return hr;
  KVOIPathAccess_var access(element.get());
  KVOClassHandle<KVOPathElement> oldPath;
  if (access) oldPath.Attach(access->GetPath());  // a new path, handed over
  if (!oldPath) return E_FAIL;

  // Graphic-attribute refreshes wait while the representations move; whatever a listener does, they
  // must not wait for ever.
  KVOWoxVisuManageInternal* manage = KVOWoxVisuManageInternal::GetIt();
  const KVOWoxVisuManage::VisuMode mode = manage->GetVisuMode();
  manage->SetVisuMode(KVOWoxVisuManage::Rebuild);
  // Runs at every way out, including the early return for an element without events.
  KVOCallOnExit restore([mode] { KVOWoxVisuManage::SetVisuMode(mode); });

  KVOPathElement newPath(*oldPath.get());
  // Example: P / O / E loses O and becomes P / E, then N is put above E, giving P / N / E. The old
  // path itself is kept whole for the second event below.
  newPath.RemoveElement(oldFather);
  newPath.AddFatherElement(newFather, element);
  KVOIModelEvents_var events(element.get());
  if (!events) return S_OK;
  // The identifiers point into the part's table, which a listener may change: they are read first.
  std::vector<IID> dressUps;
  for (void* identifier : identifiers)
    if (identifier) dressUps.push_back(*static_cast<const IID*>(identifier));
  KVOBaseUnknown* object = element->GetImpl(1);
  for (const IID& visuIID : dressUps) {
    KVOModifyVisuMode atNewPath(object, visuIID, 2, &newPath);
    events->Dispatch(atNewPath);
    KVOModifyVisuMode atOldPath(object, visuIID, 1, oldPath.get());
    events->Dispatch(atOldPath);
  }
  return S_OK;
}

void KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(KVOBaseUnknown* object) {
  if (!object) return;
  std::list<IID> views;
  if (FAILED(KVOWoxMultiViewer::GelAllVisuIID(views))) views.assign(1, IID_KVOI3DGeoVisu);
  for (const IID& visuIID : views)
    if (KVOIVisu_var visu = VisuOf(object, visuIID)) visu->SetRepNotUpToDate();
}

void KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(KVOBaseUnknown* object,
                                                              MWoxModifyShowMode mode) {
  KVOISpecObject_var spec(object);
  if (!spec) return;
  KVOIContainer_var container;
  container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIWoxModifyShowTransaction_var transaction(container.get());
  if (!transaction) return;
  // Set before the warning goes out, so that listeners can read the mode while they answer it. An
  // object without the dispatcher still gets its mode set on the container, but no listener is
  // warned.
  transaction->SetModifyShowMode(mode);
  if (KVOIDruGlobalDispatcher_var dispatcher = object) {
    KVOClassHandle<KVOGofWarning> warning(new KVOGofWarning(4, dispatcher.get()));
    KVOGofGlobalDispatcher::WarnListenersFromSpecifiedWarning(warning.get());
  }
}
