#include "KVOZOLTVisuInternalServices.h"

#include "KVOEGeom3DVisProperties.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofListManager.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIDescendants.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIModelEvents.h"
#include "KVOIQXNotifier.h"
#include "KVOIRedrawEvent.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecVisible.h"
#include "KVOIUpdateError.h"
#include "KVOIVisProperties.h"
#include "KVOMechGeomNotifier.h"
#include "KVOMfBRepServices.h"
#include "KVOQXServicesForVisu.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZOLTServices.h"

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

bool IsKindOf(KVOBaseUnknown* o, const char* lateType) {
  KVOISpecObject_var spec(o);
  return spec && spec->IsSubTypeOf(lateType);
}

// The solid-set test answering exactly 1, the modeler's "no".
bool IsNotSolidSet(KVOBaseUnknown* o) {
  return o && KVOGofSetServices::IsASolidSet(o) == 1;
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
  if (!impl || !impl->IsAKindOf("GeometricalElement3D")) return NULL_var;
  KVOIVisProperties_var properties(element);
  if (!KVOImplAs<KVOEGeom3DVisProperties>(properties.get())) return NULL_var;
  return properties;
}

void SendTemporaryColor(KVOBaseUnknown* element) {
  KVOIModelEvents_var events(element);
  if (!events) return;
  KVOWoxModifyTemporaryColor notification(element->GetImpl(1));
  events->Dispatch(notification);
}
}  // namespace

bool KVOZOLTVisuInternalServices::IsFunctionalColorMode() {
  static const bool activated = KVOGetEnvValue("FM_COLOR_ACTIVATED", nullptr) == 0;
  return activated || KVOGofColorOnNodeServices::COLORS_ON_NODES() == 1;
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
  if (KVOQXServicesForVisu::GetPropagationFromRootBody(feature) == 0) return true;
  if (feature->IsSubTypeOf("GeometricalElement3D")) return true;
  if (IsNotSolidSet(feature)) return false;
  return KVOQXServicesForVisu::IsAnOperatedTool(feature) != 0;
}

HRESULT KVOZOLTVisuInternalServices::CheckValidityForSecondaryOutput(const KVOBaseUnknown_var& object, int) {
  return object ? S_OK : E_FAIL;
}

KVOListValKVOBaseUnknown_var KVOZOLTVisuInternalServices::GetTreeHierarchy(const KVOISpecObject_var& body) {
  List chain;
  if (!body) return chain;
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
  if (!behaviour || behaviour->IsAShape() < 0) return false;
  return NotifierUnderConstruction(parent);
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetRepresentedObject(const KVOBaseUnknown_var& object) {
  if (!IsKindOf(object, "FunctionalSpecification")) return object;
  for (KVOISpecObject_var f = FatherOf(object); f; f = FatherOf(f))
    if (f->IsSubTypeOf("GeometricalElement3D")) return KVOBaseUnknown_var(f.get());
  return object;
}

KVOBaseUnknown_var KVOZOLTVisuInternalServices::GetFirstVisibleFeature(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOIMf3DBehavior_var behaviour(object);
  if (IsKindOf(object, "Solid") && behaviour && behaviour->IsASolid() >= 0) {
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
    return p % 2 ? current : h[p + 1];
  }

  const List k = GetTreeHierarchy(KVOISpecObject_var(current.get()));
  const int m = k.Size();
  if (m == 0 || !k[m]) return body;
  if (!Same(k[m], top)) return top;
  if (m < 2) return NULL_var;
  if (!k[m - 1] || PositionIn(k, body) || PositionIn(k, h[2])) return body;

  if (!Same(k[m - 1], belowTop)) {
    Descendants d(top);
    if (!d.found) return top;
    return d.Position(belowTop) > d.Position(k[m - 1]) ? h[n - 2] : top;
  }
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
  KVOBaseUnknown_var s(object);
  while (s) {
    if (IsExactly(s, "MechanicalPart")) return false;
    if (Same(s, stop)) return true;
    if (IsSolidSet(s)) {
      chain.Append(s);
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
  if (!settings.found || (!settings.onlyBody && !settings.onlySolid)) return true;
  if (!father) return false;
  KVOISpecObject_var current = KVOZOLTServices(father).CurrentFeature();
  if (!current) return false;
  KVOBaseUnknown_var currentSet(current.get());
  if (!IsSolidSet(current) && !(IsSurfaceSet(current) && !IsExactly(current, "HYXMultiSel")))
    currentSet = KVOBaseUnknown_var(FatherOf(current).get());
  if (Same(father, currentSet)) return true;
  List fromFather;
  if (CollectSetChain(father, fromFather, currentSet)) return true;
  if (settings.onlyBody) return false;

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
  KeepCommonInOrder(v, all);
  if (v.Size() == 0) return E_INVALIDARG;
  const Settings settings;
  if (settings.futureGeometry) return E_FAIL;
  const int i = PositionIn(all, v[v.Size()]);
  const int j = PositionIn(all, step);
  if (i == 0 || j == 0) return E_INVALIDARG;
  if (j == i) {
    *visible = v;
    return S_OK;
  }

  KVOGofListManager::InitializePerfoBoosterForList(&v);
  const auto holds = [&v](const KVOBaseUnknown_var& o) { return KVOGofListManager::QuickLocate(&v, o) != 0; };
  List add, remove;
  bool removed = false;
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
        if (!holds(inputs[n]) && at > 0 && at < j) {
          add.Append(inputs[n]);
          inputAdded = true;
        }
      }
    }
    if (inputAdded) add.RemoveDuplicates();
  } else {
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
  toAdd.Append(add);
  toRemove.Append(remove);
  *visible = v;
  return S_OK;
}

// The feature that owns a B-Rep cell's properties and the body that shows a solid are not looked for
// yet: every object is its own impact.
HRESULT KVOZOLTVisuInternalServices::GetImpactForVisProperties(const KVOBaseUnknown_var& object,
                                                               KVOBaseUnknown_var& impacted) {
  if (!object) return E_FAIL;
  impacted = object;
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::SetTemporaryVisProperties(const KVOBaseUnknown_var& element,
                                                               KVOVisPropertiesValues& values,
                                                               KVOVisPropertyType type, int geomType) {
  const KVOIVisProperties_var held = GeometryVisProperties(element);
  if (!held) return E_FAIL;
  KVOEGeom3DVisProperties* properties = KVOImplAs<KVOEGeom3DVisProperties>(held.get());
  KVOIVisProperties* owner = nullptr;
  if (FAILED(properties->GetTemporaryOwner(owner, 1)) || !owner) return E_FAIL;
  // A preview refused by the owner still refreshes what was shown; callers only learn whether a
  // preview could be held at all.
  owner->SetPropertiesAtt(values, type, geomType, 0, 0);
  owner->Release();
  SendTemporaryColor(element);
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(const KVOBaseUnknown_var& element) {
  const KVOIVisProperties_var held = GeometryVisProperties(element);
  if (!held) return E_FAIL;
  KVOEGeom3DVisProperties* properties = KVOImplAs<KVOEGeom3DVisProperties>(held.get());
  KVOIVisProperties* owner = nullptr;
  if (FAILED(properties->GetTemporaryOwner(owner, 1)) || !owner) return E_FAIL;
  // The check names no geometry type of its own: each one the owner defines is cleared.
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    int geomType = g;
    if (SUCCEEDED(owner->IsGeomTypeDefined(geomType)))
      owner->ResetPropertiesAtt(KVOVPAllPropertyType, g, 0, 0);
  }
  KVOQXServicesForVisu::FindAndDeleteVisProperties(owner);
  owner->Release();
  properties->ResetTemporaryOwner();
  SendTemporaryColor(element);
  if (KVOIRedrawEvent_var redraw = element) redraw->Redraw();
  return S_OK;
}

HRESULT KVOZOLTVisuInternalServices::GetGeometricalRep(const KVOBaseUnknown_var& object, KVORep*& rep) {
  return KVOWoxSimulationServices::GetRepForSimulation(object, rep);
}

// The table of visualisation interfaces is not read yet: until then no element has dress-up interfaces.
HRESULT KVOZOLTVisuInternalServices::GetDressUpInterfaces(KVOBaseUnknown* object, KVORawCollPV*) {
  return object ? S_FALSE : E_FAIL;
}

// The show management is not built yet: nothing is woken up.
void KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(KVOBaseUnknown*, MWoxModifyShowMode) {}
