/*
 * Finds where an object is displayed by climbing the father links, with special routes for solid
 * sets, surface sets and tools. The general route reads the father's before and after listings: a
 * father that lists the object there is its brother, so the climb restarts from that father,
 * within a depth limit. The brother queries read the same listings downwards. The representative
 * query tells from the object's kind and father whether it stands for itself, hands over to a
 * master or has no representative.
 */
#include "KVOWoxVisuTree.h"

#include <memory>

#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOIHYXTool.h"
#include "KVOIMechanicalTool.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIMfViewResult.h"
#include "KVOISketch.h"
#include "KVOISlaveGeometry.h"
#include "KVOISpecVisible.h"
#include "KVOIVisuChildren.h"
#include "KVOKind.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOUILevelManager.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukViewServices.h"

using namespace KVOWoxObjectQueries;

namespace {
// Before/after listings that loop back would otherwise recurse without end.
constexpr int kMaxDepth = 64;

using List = KVOListValKVOBaseUnknown_var;

bool IsOrderedSet(KVOBaseUnknown* o) {
  return o && KVOGofSetServices::IsAnOrderedSet(o->GetImpl(), 0) == S_OK;
}

bool IsShape(KVOBaseUnknown* o) {
  // Zero counts as a shape too: only a negative code, or an object without this behaviour, says
  // no.
  KVOIMf3DBehavior_var behaviour(o);
  return behaviour && behaviour->IsAShape() >= 0;
}

KVOUnicodeString ConcreteView(const KVOUnicodeString& view, KVOISpecObject* feature) {
  if (view != KVOUnicodeString(MfUnsetView)) return view;
  KVOUnicodeString current;
  KVOZukViewServices::GetViewContextInCurrentWindow(feature, current);
  return current;
}

// The two listings of an object; both null when it has none. The lists are the caller's.
struct BeforeAfter {
  std::unique_ptr<List> before, after;
  bool Read(KVOBaseUnknown* object, const KVOUnicodeString& view) {
    KVOIVisuChildren_var children(object);
    if (!children) return false;
    List *b = nullptr, *a = nullptr;
    HRESULT hr = children->GetChildrenToVisualizeBeforeAndAfterMyRep(&b, &a, view);
    // Both lists are taken over before the result is looked at, so they are freed even when the
    // call fails.
    before.reset(b);
    after.reset(a);
    return SUCCEEDED(hr);
  }
};
}  // namespace

HRESULT KVOWoxVisuTree::GetVisuParent(const KVOBaseUnknown* object, KVOISpecObject*& parent,
                                      const KVOUnicodeString& view, KVOPathElement* path) {
  return VisuParentAtDepth(object, parent, view, path, 0);
}

HRESULT KVOWoxVisuTree::VisuParentAtDepth(const KVOBaseUnknown* object, KVOISpecObject*& parent,
                                          const KVOUnicodeString& view, KVOPathElement* path, int depth) {
  parent = nullptr;
  KVOBaseUnknown* o = const_cast<KVOBaseUnknown*>(object);
  if (!o || depth > kMaxDepth) return E_FAIL;
  KVOISpecObject_var s(o);
  if (!s) return E_FAIL;

  // For a solid set used by a boolean operation, the climb starts at the operation, so the father
  // examined below is the operation's and not the set's.
  if (IsSolidSet(s)) {
    KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(s);
    if (operation) {
      s = operation;
      if (path && KeepBooleanInPath()) path->AddChildElement(operation->GetImpl());
    }
  }

  KVOISpecObject_var f = FatherOf(s);
  if (!f) return E_FAIL;
  auto answer = [&parent](KVOISpecObject_var& result) {
    parent = result.Detach();
    return S_OK;
  };
  if (IsExactly(f, "MechanicalPart")) return answer(f);

  // An internal father is replaced by the nearest aggregated tool, itself included; when there is
  // none up to the root, it stays.
  if (KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(f))) {
    for (KVOISpecObject_var a = f; a; a = FatherOf(a)) {
      if (!KVOIMfAgregatedTool_var(a)) continue;
      if (!Same(a, f)) f = a;
      break;
    }
  }

  const bool sSolid = IsSolidSet(s), sSurface = IsSurfaceSet(s);
  // Climbs from a set to the top shape body above it; the set left behind heads the path.
  auto toTopShapeBody = [path](KVOISpecObject_var& set) {
    KVOBaseUnknown_var top = KVOWoxShapeBodyServices::GetTopShapeBody(set, path);
    KVOISpecObject_var topSpec(top.get());
    if (!topSpec) return;
    if (path && !Same(topSpec, set)) path->AddFatherElement(set->GetImpl());
    set = topSpec;
  };

  // An unordered set is the answer itself. In an ordered one, a solid set climbs past the fathers
  // known not to be solid sets, stopping below the part, while a surface set or a shape climbs to
  // the top shape body. Anything else is shown by the ordered set directly.
  if (IsSolidSet(f) || IsSurfaceSet(f)) {
    if (!IsOrderedSet(f)) return answer(f);
    if (sSolid) {
      // Exactly 1 says "not a solid set": any other code stops the climb.
      while (KVOGofSetServices::IsASolidSet(f) == 1) {
        KVOISpecObject_var g = FatherOf(f);
        if (!g || IsExactly(g, "MechanicalPart")) break;
        if (path) path->AddChildElement(f->GetImpl());
        f = g;
      }
      return answer(f);
    }
    if (sSurface || IsShape(s)) toTopShapeBody(f);
    return answer(f);
  }

  if (s->IsAKindOf("HYXGeom"_kind)) {
    KVOISpecObject_var h = f;
    // When no basic tool is found, h ends on the topmost father; unless that is a HYX tool, the
    // general route below takes over with f unchanged.
    while (!KVOIBasicTool_var(h)) {
      KVOISpecObject_var g = FatherOf(h);
      if (!g) break;
      h = g;
    }
    if (KVOIHYXTool_var(h)) {
      if (IsOrderedSet(h)) toTopShapeBody(h);
      return answer(h);
    }
  }

  if (KVOISpecVisible_var visible(f); visible) {
    KVOISpecObject_var first;
    first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
    if (first && !Same(first, f)) f = first;
  }

  if (!KVOIVisuChildren_var(f)) return answer(f);
  const KVOUnicodeString w = ConcreteView(view, f);
  BeforeAfter lists;
  if (lists.Read(f, w)) {
    KVOBaseUnknown_var self(o);
    // Being listed beside the father's own representation makes the object a brother of the
    // father, so both share one parent. For example, with P above F and the object in F's after
    // list, the answer is P, provided no special route applies to F and P does not list F in turn.
    bool beside =
        (lists.before && lists.before->Locate(self, 1)) || (lists.after && lists.after->Locate(self, 1));
    if (beside) {
      if (path && (sSolid || sSurface)) path->AddChildElement(f->GetImpl());
      return VisuParentAtDepth(f, parent, w, path, depth + 1);
    }
  }
  return answer(f);
}

HRESULT KVOWoxVisuTree::GetAllVisuBrothers(const KVOBaseUnknown_var& object,
                                           KVOListValKVOBaseUnknown_var& brothers,
                                           const KVOUnicodeString& view) {
  return GetVisuBrothers(AllLevels, object, brothers, view);
}

HRESULT KVOWoxVisuTree::GetFirstLevelVisuBrothers(const KVOBaseUnknown_var& object,
                                                  KVOListValKVOBaseUnknown_var& brothers,
                                                  const KVOUnicodeString& view) {
  return GetVisuBrothers(FirstLevel, object, brothers, view);
}

HRESULT KVOWoxVisuTree::GetVisuBrothers(int mode, const KVOBaseUnknown_var& object,
                                        KVOListValKVOBaseUnknown_var& brothers,
                                        const KVOUnicodeString& view) {
  if (!object) return E_FAIL;
  brothers.RemoveAll();
  KVOISpecObject_var spec(object.get());
  const KVOUnicodeString w = ConcreteView(view, spec);
  CollectVisuBrothers(mode, object, brothers, w);
  return brothers.Size() > 0 ? S_OK : E_FAIL;
}

void KVOWoxVisuTree::CollectVisuBrothers(int mode, KVOBaseUnknown* object,
                                         KVOListValKVOBaseUnknown_var& brothers,
                                         const KVOUnicodeString& view) {
  if (!object) return;
  BeforeAfter lists;
  // An object without listings is a leaf: it is added when reached from another object's listing,
  // not when it is the one asked about.
  if (!lists.Read(object, view)) {
    if (mode & Recursing) brothers.Append(KVOBaseUnknown_var(object));
    return;
  }
  // AllLevels expands only while NEW_VISUCHILDREN is active; otherwise it gives the same list as
  // FirstLevel.
  const bool expand = (mode & AllLevels) && KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN);
  auto add = [&](List* list) {
    if (!list) return;
    for (int i = 1; i <= list->Size(); ++i) {
      const KVOBaseUnknown_var& element = (*list)[i];
      if (!element) continue;
      if (expand)
        CollectVisuBrothers(mode | Recursing, element, brothers, view);
      else
        brothers.Append(element);
    }
  };
  // A nested object goes between its two listings. If X lists A before and B after, and A lists C
  // before itself, expanding X gives C, A, B; X is left out because its own call has no Recursing
  // bit.
  add(lists.before.get());
  if (mode & Recursing) brothers.Append(KVOBaseUnknown_var(object));
  add(lists.after.get());
}

KVOISpecObject_var KVOWoxVisuTree::GetVisuRepresentative(KVOBaseUnknown* object) {
  KVOISpecObject_var o(object);
  if (!o) return NULL_var;
  if (KVOISketch_var(o)) return o;
  if (!KVOI3DGeometricalElement_var(o)) return o;
  KVOISpecObject_var f = FatherOf(o);
  if (!f) return NULL_var;
  KVOIMf3DBehavior_var behaviour(o);
  if (!behaviour) return o;
  // A shape represents itself in a surface set, or when its father lists it beside the father's
  // own representation; otherwise the checks below decide.
  if (behaviour->IsAShape() >= 0) {
    if (IsSurfaceSet(f)) return o;
    KVOListValKVOBaseUnknown_var brothers;
    if (SUCCEEDED(GetFirstLevelVisuBrothers(KVOBaseUnknown_var(f), brothers, MfUnsetView)) &&
        brothers.Locate(KVOBaseUnknown_var(o)))
      return o;
  }
  // Under a solid set, the object stands for itself when it is its own result in the current view
  // or the tool names it as representative. Another representative gives null, not that other
  // feature.
  if (IsSolidSet(f)) {
    KVOIMfViewResult_var viewResult(o);
    if (!viewResult) return o;
    KVOUnicodeString w = ConcreteView(MfUnsetView, f);
    KVOISpecObject_var result = viewResult->GetViewResult(w);
    if (result && Same(result, o)) return o;
    KVOIMechanicalTool_var tool(f);
    if (!tool) return o;
    KVOISpecObject_var representative = tool->GetVisuRepresentative();
    return Same(representative, o) ? o : KVOISpecObject_var(NULL_var);
  }
  KVOISlaveGeometry_var slave(o);
  if (!slave) return o;
  if (slave->IsSlave() == 0) return NULL_var;
  KVOISpecObject_var m = slave->GetMaster();
  if (!m) return NULL_var;
  // For such a master the answer lies higher: the last feature below a solid set that is not
  // internal, or the topmost father. Internal solid sets are passed through.
  if (m->IsAKindOf("SHM_NewRoot"_kind)) {
    for (;;) {
      KVOISpecObject_var g = FatherOf(m);
      if (!g) break;
      if (IsSolidSet(g) && !KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(g))) break;
      m = g;
    }
  }
  return m;
}
