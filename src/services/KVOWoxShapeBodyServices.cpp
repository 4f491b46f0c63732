#include "KVOWoxShapeBodyServices.h"

#include "KVOEGeom3DVisProperties.h"
#include "KVOGofSetServices.h"
#include "KVOGofSpecificationServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIPrtContainer.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOISpecVisible.h"
#include "KVOIStructureAnalyse.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOZOLTServices.h"
#include "KVOZukViewServices.h"

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

bool IsToolType(KVOISpecObject* spec) {
  return spec->IsSubTypeOf("MechanicalTool") || spec->IsSubTypeOf("HybridBody") ||
         spec->IsSubTypeOf("HYXTool");
}

// The chain walks ask at every step whether an element is a child or a visible child of the top shape
// body: the lists are indexed once, by identity.
class Membership {
 public:
  explicit Membership(const List& list) : _set(list.Size()) {
    for (const KVOBaseUnknown_var& o : list) _set.Insert(KVOIdentityOf(o.get()));
  }
  bool Holds(const KVOBaseUnknown_var& o) const { return o && _set.Locate(KVOIdentityOf(o.get())); }

 private:
  KVOSysSimpleHashTable _set;
};

// A feature's main input when it works on one (input type 1); failed when a query fails.
struct MainInput {
  KVOBaseUnknown_var input;
  bool failed = false;
  explicit MainInput(const KVOBaseUnknown_var& feature) {
    KVOIInputDescription_var description(feature.get());
    if (!description) return;
    int type = 0;
    if (FAILED(description->GetFeatureType(type))) {
      failed = true;
      return;
    }
    if (type != 1) return;
    KVOISpecObject_var main;
    if (FAILED(description->GetMainInput(main))) {
      failed = true;
      return;
    }
    input = KVOBaseUnknown_var(main.get());
  }
};

// The mechanical features among the objects, with the volumes they insert on the element.
List WorkingCandidates(const KVOBaseUnknown_var& element, const List& pointing) {
  List features;
  for (const KVOBaseUnknown_var& p : pointing)
    if (KVOIMechanicalFeature_var(p.get())) features.Append(p);
  const int n = features.Size();
  for (int i = 1; i <= n; ++i) {
    KVOBaseUnknown_var inserted;
    if (KVOGofSpecificationServices::IsInputOfInsertAddedVolume(element, features[i], inserted) == S_OK &&
        inserted)
      features.Append(inserted);
  }
  return features;
}
}  // namespace

KVOBaseUnknown_var KVOWoxShapeBodyServices::GetShapeBodyFather(KVOBaseUnknown* element,
                                                               KVOBaseUnknown_var* booleanOut) {
  if (!element) return NULL_var;
  KVOISpecObject_var spec(element);
  if (!spec) return NULL_var;
  // Only a body is used by a boolean operation; the modeler also answers, for a feature, the operation
  // of the body it lies in, which would skip that body.
  if (IsToolType(spec)) {
    if (KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(spec)) {
      spec = operation;
      if (booleanOut && KeepBooleanInPath()) *booleanOut = operation;
    }
  }
  KVOISpecObject_var father = FatherOf(spec);
  while (father && !IsToolType(father)) father = FatherOf(father);
  if (!father || KVOGofSetServices::IsAnOrderedSet(father) != S_OK) return NULL_var;
  return KVOBaseUnknown_var(father);
}

KVOBaseUnknown_var KVOWoxShapeBodyServices::GetTopShapeBody(KVOBaseUnknown* element, KVOPathElement* path) {
  if (!element) return NULL_var;
  KVOBaseUnknown_var booleanOp;
  KVOBaseUnknown_var top = GetShapeBodyFather(element, &booleanOp);
  if (!top)
    return KVOGofSetServices::IsAnOrderedSet(element) == S_OK ? KVOBaseUnknown_var(element) : NULL_var;
  if (path && booleanOp) path->AddChildElement(booleanOp);
  for (;;) {
    KVOBaseUnknown_var nextBoolean;
    KVOBaseUnknown_var next = GetShapeBodyFather(top, &nextBoolean);
    if (!next) break;
    if (path) {
      path->AddChildElement(top);
      if (nextBoolean) path->AddChildElement(nextBoolean);
    }
    top = next;
  }
  return top;
}

bool KVOWoxShapeBodyServices::BelongsToShapeBody(KVOBaseUnknown* element) {
  return element && GetShapeBodyFather(element);
}

HRESULT KVOWoxShapeBodyServices::GetVisibleChildrenForTool(KVOBaseUnknown* body,
                                                           KVOListValKVOBaseUnknown_var& list,
                                                           const KVOUnicodeString& view) {
  if (!body || KVOGofSetServices::IsAnOrderedSet(body) == S_FALSE) return E_FAIL;
  list.RemoveAll();
  const KVOBaseUnknown_var top = GetTopShapeBody(body, nullptr);
  if (!top) return E_FAIL;
  KVOListValKVOBaseUnknown_var* lent = nullptr;
  if (FAILED(KVOWoxServicesForLinearBody::GetAllVisibleChildren(top, lent))) return E_FAIL;
  const List topVisible = *lent;  // the representation's list: the calls below may change it
  if (Same(top, body)) {
    list = topVisible;
    return S_OK;
  }
  if (IsSolidSet(body) && SUCCEEDED(KVOWoxServicesForLinearBody::GetAllVisibleChildren(body, lent)))
    list.Append(*lent);
  KVOUnicodeString shownView = view;
  if (view == KVOUnicodeString(MfUnsetView))
    KVOZukViewServices::GetViewContextInCurrentWindow(KVOISpecObject_var(body).get(), shownView);
  List children;
  if (FAILED(KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(body, children, shownView, 1, 1)))
    return E_FAIL;
  const Membership shown(topVisible);
  for (const KVOBaseUnknown_var& child : children)
    if (shown.Holds(child)) list.Append(child);
  return list.Size() ? S_OK : E_FAIL;
}

HRESULT KVOWoxShapeBodyServices::GetImpacts(int mode, const KVOBaseUnknown* element,
                                            KVOBaseUnknown_var& owner, KVOListValKVOBaseUnknown_var** list,
                                            const KVOUnicodeString&) {
  owner = NULL_var;
  if (list) {
    delete *list;
    *list = nullptr;
  }
  const KVOBaseUnknown_var self(const_cast<KVOBaseUnknown*>(element));
  if (!self) return E_FAIL;
  const KVOBaseUnknown_var top = GetTopShapeBody(self, nullptr);
  if (!top) return E_FAIL;
  // The representation lends its lists: the walk works on copies, as its calls may change them.
  KVOListValKVOBaseUnknown_var* lent = nullptr;
  if (FAILED(KVOWoxServicesForLinearBody::GetAllVisibleChildren(top, lent))) return E_FAIL;
  const List visible = *lent;
  KVOBaseUnknown_var candidate;
  if (visible.Locate(self)) {
    candidate = self;
    if (mode == 0) {
      owner = self;
      return S_OK;
    }
  }
  if (FAILED(KVOWoxServicesForLinearBody::GetAllChildren(top, lent))) return E_FAIL;
  const List all = *lent;
  std::unique_ptr<List> chain;
  const HRESULT hr = CollectImpactChain(mode, self, all, visible, candidate, chain);
  if (FAILED(hr)) return hr;
  owner = candidate;
  if (mode != 0 && list) *list = chain.release();
  return S_OK;
}

HRESULT KVOWoxShapeBodyServices::CollectImpactChain(int mode, const KVOBaseUnknown_var& element,
                                                    const KVOListValKVOBaseUnknown_var& all,
                                                    const KVOListValKVOBaseUnknown_var& visible,
                                                    KVOBaseUnknown_var& candidate,
                                                    std::unique_ptr<List>& chain) {
  chain.reset();
  if (visible.Size() == 0 || all.Size() == 0) return E_FAIL;
  const Membership children(all), shown(visible);
  int n = all.Size();
  if (mode != 0) {
    const int p = all.Locate(element);
    if (!p) return E_FAIL;
    if (p < n) {
      // The later features matter only when one of them works on the element.
      KVOISpecAttrAccess_var access(element.get());
      if (!access) return E_FAIL;
      List pointing;
      access->ListPointingObjects(pointing, nullptr);
      bool workedOn = IsMainInputInList(element, WorkingCandidates(element, pointing));
      KVOISpecObject_var spec(element.get());
      if (!workedOn && spec && spec->IsSubTypeOf("Solid")) {
        List results;
        access->ListPointingObjects(results, "ResultOUT");
        workedOn = IsMainInputInList(element, WorkingCandidates(element, results));
      }
      if (!workedOn) n = p;
    }
  }

  KVOSysSimpleHashTable visited(n);
  List v;
  KVOBaseUnknown_var shownOwner;
  bool found = false, incomplete = false;
  for (int k = n; k >= 1; --k) {
    const KVOBaseUnknown_var& x = all[k];
    if (!x || visited.Locate(KVOIdentityOf(x.get()))) continue;
    v.RemoveAll();
    incomplete = false;
    shownOwner = mode == 0 && shown.Holds(x) ? x : NULL_var;
    if (k == 1) {
      found = Same(x, element);
      if (found) v.Append(x);
      break;
    }
    v.Append(x);
    bool scanEnds = false;
    if (Same(x, element)) {
      found = true;
      scanEnds = mode == 0 && shownOwner;
    }
    KVOWoxCheckRecursion guard;
    for (KVOBaseUnknown_var at = x; !scanEnds;) {
      if (FAILED(guard.AreDataValid(at))) {
        v.RemoveDuplicates();
        break;
      }
      const MainInput step(at);
      if (step.failed) {
        incomplete = true;
        break;
      }
      if (!step.input || !children.Holds(step.input)) break;
      v.Append(step.input);
      if (mode == 0 && !shownOwner && shown.Holds(step.input)) {
        shownOwner = step.input;
        if (found) break;
      }
      if (Same(step.input, element)) {
        found = true;
        scanEnds = mode == 0 && shownOwner;
      }
      at = step.input;
    }
    if (found) break;
    for (const KVOBaseUnknown_var& o : v) visited.Insert(KVOIdentityOf(o.get()));
  }
  if (incomplete) return E_NOTIMPL;
  if (!found) return E_FAIL;
  if (mode == 0) {
    if (!shownOwner) return E_FAIL;
    candidate = shownOwner;
    return S_OK;
  }
  for (int i = v.Size(); i >= 1 && !candidate; --i)
    if (shown.Holds(v[i])) candidate = v[i];
  if (candidate) v.RemoveValue(candidate);
  if (v.Size()) chain = std::make_unique<List>(std::move(v));
  return S_OK;
}

bool KVOWoxShapeBodyServices::IsMainInputInList(const KVOBaseUnknown_var& element,
                                                const KVOListValKVOBaseUnknown_var& list) {
  for (const KVOBaseUnknown_var& o : list) {
    KVOBaseUnknown_var feature = o;
    if (KVOISpecVisible_var visible = o.get()) {
      KVOISpecObject_var first;
      first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
      if (first) feature = KVOBaseUnknown_var(first.get());
    }
    const MainInput step(feature);
    if (step.input && Same(step.input, element)) return true;
  }
  return false;
}

HRESULT KVOWoxShapeBodyServices::GetVisibilityStatus(KVOBaseUnknown* element, KVOShowAttribut& show,
                                                     KVOListValKVOBaseUnknown_var& list, int stopAtFirst) {
  if (!element) return E_FAIL;
  list.RemoveAll();
  show = KVOShow;
  for (KVOBaseUnknown_var x(element); x;) {
    if (IsExactly(x, "MechanicalPart")) return S_OK;
    KVOIVisProperties_var properties(x.get());
    if (!properties) return E_FAIL;
    KVOVisPropertiesValues values;
    if (FAILED(properties->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0))) return E_FAIL;
    int value = 0;
    values.GetShowAttr(value);
    if (value == KVONoShow) {
      show = KVONoShow;
      const bool self = Same(x, element);
      if (stopAtFirst) {
        if (!self) list.Append(x);
        return S_OK;
      }
      list.Append(x);
    }
    x = KVOBaseUnknown_var(VisuParentOf(x).get());
  }
  return S_OK;
}

HRESULT KVOWoxShapeBodyServices::GetVisibilityStatus(KVOBaseUnknown* element, KVOShowAttribut& show,
                                                     KVOBaseUnknown_var& hider) {
  hider = NULL_var;
  if (!element) return E_FAIL;
  List hidden;
  const HRESULT hr = GetVisibilityStatus(element, show, hidden, 1);
  if (SUCCEEDED(hr) && show == KVONoShow && hidden.Size()) hider = hidden[1];
  return hr;
}

HRESULT KVOWoxShapeBodyServices::UpdateCacheForVisProperties(KVOBaseUnknown* element, int flag) {
  if (!element) return E_FAIL;
  KVOISpecObject_var spec(element);
  if (!spec || !spec->IsSubTypeOf("GeometricalElement3D")) return S_OK;
  KVOIVisProperties_var properties(element);
  if (auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(properties.get()))
    geometry->BelongsToLinearBody(flag);
  return S_OK;
}

HRESULT KVOWoxShapeBodyServices::ManageObjectInShapeBody(KVOBaseUnknown* element,
                                                         KVOWoxManageChildMode mode) {
  if ((mode != KVOWoxStartManaging && mode != KVOWoxStopManaging) || !element) return E_FAIL;
  KVOISpecObject_var spec(element);
  const KVOIPrtContainer_var container = spec ? KVOZOLTServices(spec).Container() : NULL_var;
  const KVOISpecObject_var part = container ? container->GetPart() : NULL_var;
  if (!part) return E_FAIL;
  KVOIWoxPartModelEventManagement_var management(part.get());
  if (!management) return S_OK;
  if (auto* events = KVOImplAs<KVOMechPartModelEvent>(management.get()))
    events->SetManagedObjectInShapeBody(element, mode);
  if (mode == KVOWoxStartManaging) {
    management->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    management->FlushPendingEvents();
  } else {
    management->SetBufferingMode(KVOMechPartModelEvent::Buffered);
  }
  return S_OK;
}

KVOListValKVOISpecObject_var KVOWoxShapeBodyServices::GetInverseMainInputs(
    const KVOBaseUnknown_var& element) {
  KVOListValKVOISpecObject_var inverse;
  KVOIStructureAnalyse_var structure(element.get());
  if (!structure) return inverse;
  List objects;
  structure->ListObjects("KVOBaseUnknown", objects);
  for (const KVOBaseUnknown_var& o : objects) {
    const MainInput step(o);
    if (step.input && Same(step.input, element)) inverse.Append(KVOISpecObject_var(o.get()));
  }
  return inverse;
}
