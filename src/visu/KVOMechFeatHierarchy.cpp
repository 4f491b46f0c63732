/*
 * Answers for a feature in both directions: down to its children and up to the father it is shown
 * under. GetFatherKind decides which fathers are passed over; the upward climb in GetVisuParent
 * and the downward GetChildrenForFatherKind both rely on it, so a change there moves features in
 * both directions. Fathers travel as raw pointers carrying one reference, which the receiver must
 * attach or pass on, and children travel in iterators allocated for the caller.
 */
#include "KVOMechFeatHierarchy.h"

#include <cstring>
#include <memory>
#include <vector>

#include "KVODruUdfServices.h"
#include "KVOGofSetServices.h"
#include "KVOIDescendants.h"
#include "KVOPrtSpecObjectIterator.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxShapeBodyServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatHierarchy, OtherExtension, KVOBaseUnknown, "MechanicalFeature")
KVO_BOA(KVOIVisuHierarchy, KVOMechFeatHierarchy)

namespace {
// Transparent fathers are short chains; a longer one has looped on itself.
constexpr int kMaxTransparentFathers = 64;

// The father a hierarchy names, held.
KVOISpecObject_var FatherIn(KVOIVisuHierarchy* hierarchy) {
  KVOISpecObject_var father;
  father.Attach(hierarchy->GetFather());  // handed over with one reference
  return father;
}
}  // namespace

bool KVOMechFeatHierarchy::DirectChildren(KVOListValKVOISpecObject_var& children) {
  KVOIDescendants_var descendants(ExtendedObject());
  if (!descendants) return false;
  descendants->GetDirectChildren("KVOISpecObject", children);
  return true;
}

KVOISpecObject* KVOMechFeatHierarchy::SpecFather() {
  KVOISpecObject_var spec(ExtendedObject());
  return spec ? spec->GetFather() : nullptr;  // GetFather hands over the caller's reference
}

HRESULT KVOMechFeatHierarchy::Answer(KVOListValKVOISpecObject_var* list,
                                     KVOPrtSpecObjectIterator*& children) {
  children = new KVOPrtSpecObjectIterator(list);
  return S_OK;
}

HRESULT KVOMechFeatHierarchy::GetChildren(KVOPrtSpecObjectIterator*& children) {
  children = nullptr;
  auto list = std::make_unique<KVOListValKVOISpecObject_var>();
  // No children is a failure with a null iterator, not an empty one.
  if (!DirectChildren(*list) || list->Size() == 0) return E_FAIL;
  return Answer(list.release(), children);
}

// GetVisuParent starts its climb with this virtual call and asks the same of each father it passes
// over, so an override changes where features are shown.
KVOISpecObject* KVOMechFeatHierarchy::GetFather() {
  return SpecFather();
}

HRESULT KVOMechFeatHierarchy::GetVisuParent(KVOPrtSpecObjectIterator*& parent) {
  parent = nullptr;
  KVOISpecObject_var father;
  father.Attach(GetFather());  // handed over with one reference
  // A feature below a transparent or pattern father is shown where that father is shown. The fathers
  // met are kept, so a chain that loops ends.
  std::vector<KVOISpecObject_var> met;
  // For a feature in a HYXTrim that lies in a HYXSplit under a body, the loop steps twice and
  // stops at the body, which is Ordinary.
  while (father && GetFatherKind(father) != Ordinary) {
    KVOIVisuHierarchy_var hierarchy(father.get());
    // A father without the hierarchy interface cannot be climbed past, so it serves as the parent
    // itself.
    if (!hierarchy) break;
    for (const KVOISpecObject_var& m : met)
      if (KVOWoxObjectQueries::Same(m, father)) return E_FAIL;
    if (static_cast<int>(met.size()) >= kMaxTransparentFathers) return E_FAIL;
    met.push_back(father);
    father = FatherIn(hierarchy);
  }
  if (!father) return E_FAIL;
  if (KVOGofSetServices::IsAnOrderedSet(father) == S_OK) {
    // Without a top shape body the ordered set itself stays the parent.
    KVOISpecObject_var top(KVOWoxShapeBodyServices::GetTopShapeBody(father, nullptr).get());
    if (top) father = top;
  }
  parent = new KVOPrtSpecObjectIterator(father.Detach());  // the iterator takes the reference over
  return S_OK;
}

int KVOMechFeatHierarchy::GetFatherKind(KVOBaseUnknown* father) {
  KVOISpecObject_var spec(father);
  if (!spec) return Ordinary;
  // The object's own type name is compared, so a type merely derived from HYXSplit is Ordinary
  // unless it counts as a user feature.
  KVOMetaClass* meta = spec->GetImpl()->GetMetaObject();
  const char* name = meta ? meta->GetName() : nullptr;
  if (!name) return Ordinary;
  if (KVODruUdfServices::IsAUserFeature(spec) || !std::strcmp(name, "HYXSplit") ||
      !std::strcmp(name, "HYXTrim"))
    return Transparent;
  return std::strcmp(name, "UserPattern") ? Ordinary : Pattern;
}

HRESULT KVOMechFeatHierarchy::GetChildrenForFatherKind(KVOBaseUnknown* father,
                                                       KVOListValKVOISpecObject_var& list) {
  switch (GetFatherKind(father)) {
    case Transparent: {
      KVOIVisuHierarchy_var hierarchy(father);
      if (!hierarchy) return E_FAIL;
      // Cleared only once the interface is there: the earlier failures leave the caller's list as
      // it was, while a father with nothing to hand up leaves it empty.
      list.RemoveAll();
      KVOPrtSpecObjectIterator* children = nullptr;
      // The result code is not needed: a null iterator adds nothing, and the size test at the end
      // then answers E_FAIL.
      hierarchy->GetChildren(children);
      std::unique_ptr<KVOPrtSpecObjectIterator> owned(children);
      while (KVOBaseUnknown* child = owned ? owned->next() : nullptr) list.Append(KVOISpecObject_var(child));
      break;
    }
    case Pattern: {
      KVOIDescendants_var descendants(father);
      if (!descendants) return E_FAIL;
      list.RemoveAll();
      descendants->GetDirectChildren("KVOISketch", list);
      break;
    }
    default:
      return E_FAIL;
  }
  return list.Size() > 0 ? S_OK : E_FAIL;
}
