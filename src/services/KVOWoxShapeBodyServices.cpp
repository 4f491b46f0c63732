/*
 * Finds the top ordered set a feature lies in, the element that carries its display there and the
 * others a display change reaches. Climbs go from father to father, through boolean operations, up
 * to the top shape body; chain walks go from late children down their main inputs. GetImpacts
 * joins the two: it finds the top body, copies the lists its representation lends and hands them
 * to CollectImpactChain, which indexes them and searches for the element. The remaining methods
 * read the show status up the display parents, pass a flag or an event mode on, and list the
 * features that work on an element.
 */
#include "KVOWoxShapeBodyServices.h"

#include <cstdint>
#include <vector>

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
#include "KVOKind.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOZOLTServices.h"
#include "KVOZukViewServices.h"

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

// The step of a walk from which its guard records the elements met (as KVOWoxCheckRecursion does).
const int kGuardedFrom = 100;

// Serves both ends of a climb in GetShapeBodyFather: whether the start may be used by a boolean
// operation, and at which father to stop.
bool IsToolType(KVOISpecObject* spec) {
  return spec->IsAKindOf("MechanicalTool"_kind) || spec->IsAKindOf("HybridBody"_kind) ||
         spec->IsAKindOf("HYXTool"_kind);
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

// The children of the top shape body, indexed once, with what the scan learns of each. A child counts
// once, at its first position.
// A chain mostly steps to the child just before the one it is at, which is tried first; any other is
// found through the table of identities.
class Children {
 public:
  struct State {
    bool shown = false;
    bool visited = false;
    int walk = 0;  // the last walk that recorded the child
  };

  Children(const List& lent, const List& visible) : _lent(lent) {
    const size_t n = static_cast<size_t>(lent.Size());
    // The capacity is a power of two, so that Slot can mask instead of divide, and at least twice
    // n, so that a probe always meets an empty slot and ends. 8 children give 16 slots, 10 give
    // 32.
    size_t capacity = 16;
    while (capacity < 2 * n) capacity *= 2;
    _slots.assign(capacity, 0);
    _ids.reserve(n + 1);
    _first.reserve(n + 1);
    _ids.push_back(nullptr);  // positions count from 1
    _first.push_back(0);
    for (const KVOBaseUnknown_var& child : lent) {
      KVOBaseUnknown* id = KVOIdentityOf(child.get());
      const int position = static_cast<int>(_ids.size());
      _ids.push_back(id);
      // A null child keeps its position, so that _ids stays parallel to the list, but gets no
      // slot; _none only gives the reference something to bind to and stays 0.
      int& slot = id ? Slot(id) : _none;
      // Only the first occurrence fills the slot. For the children A, B, A, _first becomes 0, 1,
      // 2, 1, so the third child counts at position 1 and shares its state.
      if (id && !slot) slot = position;
      _first.push_back(id ? slot : 0);
    }
    _state.resize(_ids.size());
    // A visible element that is no child of the body has position 0 and is passed over.
    for (const KVOBaseUnknown_var& o : visible)
      if (const int at = PositionOf(o)) _state[at].shown = true;
  }

  int Size() const { return _lent.Size(); }
  const KVOBaseUnknown_var& At(int k) const { return _lent[k]; }
  // The child's position, 0 for what is no child; near is where it may stand.
  int PositionOf(const KVOBaseUnknown_var& o, int near = 0) {
    KVOBaseUnknown* id = KVOIdentityOf(o.get());
    if (!id) return 0;
    // The guess may hit a later duplicate, so the answer goes through _first and not near itself.
    // A guess out of range, such as 0 from a child at position 1, falls through to the table.
    if (near >= 1 && near <= Size() && _ids[static_cast<size_t>(near)] == id)
      return _first[static_cast<size_t>(near)];
    return Slot(id);
  }
  State& operator[](int position) { return _state[static_cast<size_t>(position)]; }

 private:
  // The slot of id: its position, or 0 where it would go.
  int& Slot(KVOBaseUnknown* id) {
    const size_t mask = _slots.size() - 1;
    // Pointers are aligned: the low bits carry nothing, the multiply spreads the rest.
    size_t s =
        static_cast<size_t>((reinterpret_cast<std::uintptr_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (_slots[s] && _ids[static_cast<size_t>(_slots[s])] != id) s = (s + 1) & mask;
    return _slots[s];
  }

  // A reference, not a copy: the list must outlive this object and keep its size, as Size and At
  // read it while the vectors were sized from it once.
  const List& _lent;
  // Bare pointers that hold no reference; the elements stay alive through the list.
  std::vector<KVOBaseUnknown*> _ids;
  std::vector<int> _first;  // the position each child counts at
  std::vector<int> _slots;  // positions, by identity
  std::vector<State> _state;
  int _none = 0;
};

// A feature's main input when it works on one (input type 1); failed when a query fails.
struct MainInput {
  // Null with failed false means that the feature works on no main input, which ends a walk
  // normally; null with failed true means that the answer is unknown.
  KVOBaseUnknown_var input;
  bool failed = false;
  explicit MainInput(const KVOBaseUnknown_var& feature) {
    KVOIInputDescription_var description(feature.get());
    // An object without an input description is simply no feature that works on something, not a
    // failure.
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
  // The count is taken before the loop appends, so the inserted volumes are not themselves asked
  // for further volumes. Two features of which one inserts a volume give three entries after two
  // turns.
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

// Climbs to the nearest tool strictly above the element, or above the boolean operation that uses
// it, and gives it only when it is an ordered set.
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
      // Left untouched in the other cases, so the caller must pass an empty variable to tell
      // whether an operation was met. It may be set even when null is returned.
      if (booleanOut && KeepBooleanInPath()) *booleanOut = operation;
    }
  }
  KVOISpecObject_var father = FatherOf(spec);
  while (father && !IsToolType(father)) father = FatherOf(father);
  // The nearest tool decides alone: when it is no ordered set, the climb does not look for one
  // higher up.
  if (!father || KVOGofSetServices::IsAnOrderedSet(father) != S_OK) return NULL_var;
  return KVOBaseUnknown_var(father);
}

// Repeats GetShapeBodyFather until it gives null. An ordered set without such a father is its own
// top; another element without one gives null. The path receives the bodies from the inside out,
// each followed by the operation that uses it, and not the top itself: for a feature in B, with B
// in A, it receives B and the result is A.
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

// True only for what lies strictly inside: a top body gives false here, although GetTopShapeBody
// returns that same body.
bool KVOWoxShapeBodyServices::BelongsToShapeBody(KVOBaseUnknown* element) {
  return element && GetShapeBodyFather(element);
}

// Gives the part of the top body's visible children that belongs to this body. The top body itself
// gets the whole list; an inner one gets its own children filtered by it.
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
  // A solid set has a representation list of its own, which comes first; failing to get it is no
  // error.
  if (IsSolidSet(body) && SUCCEEDED(KVOWoxServicesForLinearBody::GetAllVisibleChildren(body, lent)))
    list.Append(*lent);
  KVOUnicodeString shownView = view;
  if (view == KVOUnicodeString(MfUnsetView))
    KVOZukViewServices::GetViewContextInCurrentWindow(KVOISpecObject_var(body).get(), shownView);
  List children;
  if (FAILED(KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(body, children, shownView, 1, 1)))
    return E_FAIL;
  // The tool's children are kept only when the top body shows them too, in the order the tool gave
  // them.
  const Membership shown(topVisible);
  for (const KVOBaseUnknown_var& child : children)
    if (shown.Holds(child)) list.Append(child);
  return list.Size() ? S_OK : E_FAIL;
}

// Mode 0 asks for the owner alone; other modes also give the rest of the chain in *list. Both
// outputs are cleared before the first check, so a failure leaves them null.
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
  // A shown element is its own owner. Mode 0 needs no walk then; in the other modes the candidate
  // set here prevails over other shown elements of the chain.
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
  // Ownership passes to the caller. *list stays null, still with S_OK, when the owner is the whole
  // chain.
  if (mode != 0 && list) *list = chain.release();
  return S_OK;
}

// Scans the children from the last to the first and walks down the main inputs from each, until a
// walk meets the element. That walk, latest feature first, is the chain. A candidate already set
// on entry is kept in the non-zero modes.
HRESULT KVOWoxShapeBodyServices::CollectImpactChain(int mode, const KVOBaseUnknown_var& element,
                                                    const KVOListValKVOBaseUnknown_var& all,
                                                    const KVOListValKVOBaseUnknown_var& visible,
                                                    KVOBaseUnknown_var& candidate,
                                                    std::unique_ptr<List>& chain) {
  chain.reset();
  if (visible.Size() == 0 || all.Size() == 0) return E_FAIL;
  Children children(all, visible);
  int n = children.Size();
  if (mode != 0) {
    const int p = children.PositionOf(element);
    if (!p) return E_FAIL;
    if (p < n) {
      // The later features matter only when one of them works on the element.
      KVOISpecAttrAccess_var access(element.get());
      if (!access) return E_FAIL;
      List pointing;
      access->ListPointingObjects(pointing, nullptr);
      bool workedOn = IsMainInputInList(element, WorkingCandidates(element, pointing));
      KVOISpecObject_var spec(element.get());
      // A solid gets a second look, at the objects listed for it under ResultOUT, before it counts
      // as not worked on.
      if (!workedOn && spec && spec->IsAKindOf("Solid"_kind)) {
        List results;
        access->ListPointingObjects(results, "ResultOUT");
        workedOn = IsMainInputInList(element, WorkingCandidates(element, results));
      }
      // With nothing later working on the element, the scan starts at the element itself: at
      // position 4 of 6, children 5 and 6 are never walked.
      if (!workedOn) n = p;
    }
  }

  List v;
  // Must stay parallel to v: the walk appends to both, and the final search for the owner reads
  // the state of v[i] through entry i - 1.
  std::vector<int> positions;  // of v's elements
  KVOBaseUnknown_var shownOwner;
  bool found = false, incomplete = false;
  int walk = 0;
  // Going backwards meets the later features before their inputs. With children A, B, C, D, where
  // D works on C, B on A, and A is sought: D, C misses, C is skipped as visited, then B, A is
  // found.
  for (int k = n; k >= 1; --k) {
    const KVOBaseUnknown_var& x = children.At(k);
    int at = children.PositionOf(x, k);
    if (!at || children[at].visited) continue;
    v.RemoveAll();
    positions.clear();
    incomplete = false;
    shownOwner = mode == 0 && children[at].shown ? x : NULL_var;
    v.Append(x);
    positions.push_back(at);
    // The first child is not walked: it is the element, as a chain of one, or the search has
    // failed.
    if (k == 1) {
      found = Same(x, element);
      break;
    }
    bool scanEnds = false;
    if (Same(x, element)) {
      found = true;
      scanEnds = mode == 0 && shownOwner;
    }
    // The guard of each walk: free for its first steps, then it stops at the first element it meets
    // again (every element of a walk is a child, whose state records it).
    ++walk;
    // The walk number marks the children, so nothing needs clearing between walks. In a loop of
    // three features, steps 100 to 102 mark them and step 103 stops; v then holds repeats, so
    // positions is rebuilt once they are removed.
    int steps = 0;
    for (KVOBaseUnknown_var input = x; !scanEnds;) {
      if (++steps >= kGuardedFrom) {
        if (children[at].walk == walk) {
          v.RemoveDuplicates();
          positions.clear();
          for (const KVOBaseUnknown_var& o : v) positions.push_back(children.PositionOf(o));
          break;
        }
        children[at].walk = walk;
      }
      const MainInput step(input);
      if (step.failed) {
        incomplete = true;
        break;
      }
      // An input outside the top body's children has position 0 and ends the walk.
      const int next = step.input ? children.PositionOf(step.input, at - 1) : 0;
      if (!next) break;
      v.Append(step.input);
      positions.push_back(next);
      // Mode 0 takes the first shown element from the start of the walk. For D, C, B, A with B
      // sought: if D is shown, the walk ends at B with D as owner; if only A is shown, it goes on
      // past B and takes A.
      if (mode == 0 && !shownOwner && children[next].shown) {
        shownOwner = step.input;
        if (found) break;
      }
      if (Same(step.input, element)) {
        found = true;
        scanEnds = mode == 0 && shownOwner;
      }
      input = step.input;
      at = next;
    }
    if (found) break;
    // Each later start among these would repeat the tail of this walk, which does not hold the
    // element.
    for (int position : positions) children[position].visited = true;
  }
  // Tells of the last walk made: a failed query there leaves its chain cut short, even if the
  // element was met before.
  if (incomplete) return E_NOTIMPL;
  if (!found) return E_FAIL;
  if (mode == 0) {
    if (!shownOwner) return E_FAIL;
    candidate = shownOwner;
    return S_OK;
  }
  // Searches from the far end, so the earliest shown input wins, unlike in mode 0: for D, C, B, A
  // with D and B shown, B is the owner and D, C, A remain.
  for (int i = v.Size(); i >= 1 && !candidate; --i)
    if (children[positions[static_cast<size_t>(i - 1)]].shown) candidate = v[i];
  // From here on v and positions no longer match.
  if (candidate) v.RemoveValue(candidate);
  if (v.Size()) chain = std::make_unique<List>(std::move(v));
  return S_OK;
}

bool KVOWoxShapeBodyServices::IsMainInputInList(const KVOBaseUnknown_var& element,
                                                const KVOListValKVOBaseUnknown_var& list) {
  for (const KVOBaseUnknown_var& o : list) {
    KVOBaseUnknown_var feature = o;
    // An object that stands for visible features is judged by the first of them.
    if (KVOISpecVisible_var visible = o.get()) {
      KVOISpecObject_var first;
      first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
      if (first) feature = KVOBaseUnknown_var(first.get());
    }
    const MainInput step(feature);
    // A failed query leaves the input null and so counts as no match.
    if (step.input && Same(step.input, element)) return true;
  }
  return false;
}

// Climbs the display parents up to the part, whose own attribute is not read. One hidden level is
// enough for KVONoShow. Without stopAtFirst the list gives every hidden level, nearest first, the
// element included.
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
        // KVONoShow with an empty list means that the element hides itself; the overload below
        // relies on this.
        if (!self) list.Append(x);
        return S_OK;
      }
      list.Append(x);
    }
    x = KVOBaseUnknown_var(VisuParentOf(x).get());
  }
  return S_OK;
}

// The hider is the nearest hidden parent, and null when the element is shown or is hidden itself,
// so show must be read as well.
HRESULT KVOWoxShapeBodyServices::GetVisibilityStatus(KVOBaseUnknown* element, KVOShowAttribut& show,
                                                     KVOBaseUnknown_var& hider) {
  hider = NULL_var;
  if (!element) return E_FAIL;
  List hidden;
  const HRESULT hr = GetVisibilityStatus(element, show, hidden, 1);
  if (SUCCEEDED(hr) && show == KVONoShow && hidden.Size()) hider = hidden[1];
  return hr;
}

// Hands the flag to the vis properties of 3D geometry; other elements are left as they are, with
// S_OK.
HRESULT KVOWoxShapeBodyServices::UpdateCacheForVisProperties(KVOBaseUnknown* element, int flag) {
  if (!element) return E_FAIL;
  KVOISpecObject_var spec(element);
  if (!spec || !spec->IsAKindOf("GeometricalElement3D"_kind)) return S_OK;
  KVOIVisProperties_var properties(element);
  if (auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(properties.get()))
    geometry->BelongsToLinearBody(flag);
  return S_OK;
}

// Starting sets the element first, then switches the part's events to immediate and sends out
// those pending. Stopping goes back to buffering and flushes nothing. The mode is the part's, not
// the element's, so it stays immediate until a stop call.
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

// Main inputs are followed from feature to input only, so the inverse is found by asking each
// object the structure lists: the cost grows with the structure, not with the result. An element
// without structure access gives an empty list, as does one nothing works on.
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
