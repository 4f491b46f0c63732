/*
 * Keeps a record of attributes and show states taken before a change and compares it with the
 * values read later. The Add methods append items that read their values while being built, so
 * they must run before the modification; the GetNb and Get methods then walk those items by
 * 1-based index. Alongside the items runs one pending record of the current feature's place in its
 * set: adding the attribute sets it, GetSpecAttFollowed confirms or drops it, and TakeCurrent
 * hands it out once. Ask GetSpecAttFollowed before TakeCurrent, or the record is taken without
 * being checked.
 */
#include "KVOWoxFollowedState.h"

#include <cstring>

#include "KVOIDruScanServices.h"
#include "KVOINewDescendants.h"
#include "KVOISpecObject.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxObjectQueries.h"

namespace {
using List = KVOListValKVOBaseUnknown_var;

// A null key or a key without a name answers false, so strcmp is never given a null pointer.
bool IsCurrentFeatureKey(const KVOISpecAttrKey_var& key) {
  const char* name = key ? key->GetName() : nullptr;
  return name && !std::strcmp(name, "CurrentFeature");
}

// The current feature the attribute names, by its implementation, and the implementation of its
// father; nulls when there is none.
void CurrentAndFather(const KVOISpecAttrAccess_var& access, const KVOISpecAttrKey_var& key,
                      KVOBaseUnknown_var& current, KVOBaseUnknown_var& father) {
  // Cleared first, so that an early return leaves nulls. A feature without a father still gives
  // current with a null father, which is why the callers test both.
  current = father = NULL_var;
  if (!access || !key) return;
  KVOISpecObject_var feature;
  feature.Attach(access->GetSpecObject(key.get(), 1));  // handed over with one reference
  if (!feature) return;
  current = KVOBaseUnknown_var(feature->GetImpl(0));
  KVOISpecObject_var up;
  up.Attach(feature->GetFather());  // handed over with one reference
  if (up) father = KVOBaseUnknown_var(up->GetImpl(0));
}

// The 1-based place of the feature in the father's list of features, 0 when it is not there.
int PlaceInFeatureList(const KVOBaseUnknown_var& father, const KVOBaseUnknown_var& feature) {
  KVOINewDescendants_var listed(father.get());
  KVOListValKVOISpecObject_var features;
  if (!listed || FAILED(listed->GetListedDescendants("_FtrList", nullptr, features))) return 0;
  // Compared by identity, not by the pointers held. With the list A, B, C and the feature C the
  // answer is 3; 0 stays free to mean absent.
  for (int i = 1; i <= features.Size(); ++i)
    if (features[i] && KVOIdentityOf(features[i].get()) == KVOIdentityOf(feature.get())) return i;
  return 0;
}

bool Holds(const List* objects, KVOBaseUnknown* object) {
  if (!objects || !object) return false;
  for (const KVOBaseUnknown_var& o : *objects)
    if (KVOIdentityOf(o.get()) == KVOIdentityOf(object)) return true;
  return false;
}

KVOBaseUnknown* ImplementationOf(const KVOWoxVisPropFollowed& item) {
  return item.GetProperties() ? item.GetProperties()->GetImpl(0) : nullptr;
}
}  // namespace

void KVOWoxFollowedState::AddSpecAttFollowed(const KVOBaseUnknown_var& object,
                                             const KVOISpecAttrKey_var& key) {
  if (!object || !key) return;
  const KVOISpecAttrAccess_var access(object.get());
  // The item reads the attribute in its constructor, so the value it records is the one held at
  // this moment.
  _specAtts.emplace_back(new KVOWoxSpecAttFollowed(access, key));
  if (IsCurrentFeatureKey(key)) RecordCurrent(access, key);
}

void KVOWoxFollowedState::RecordCurrent(const KVOISpecAttrAccess_var& access,
                                        const KVOISpecAttrKey_var& key) {
  KVOBaseUnknown_var current, father;
  CurrentAndFather(access, key, current, father);
  // A feature without a father, directly under the part or missing from the list returns here or
  // fails the next test; in these cases an earlier pending record is left as it was.
  if (!current || !father || KVOWoxObjectQueries::IsExactly(father.get(), "MechanicalPart")) return;
  if (const int place = PlaceInFeatureList(father, current))
    _pending = KVOClassHandle<KVOWoxCurrentFollowed>(new KVOWoxCurrentFollowed(current, father, place));
}

void KVOWoxFollowedState::CheckCurrent(const KVOISpecAttrAccess_var& access, const KVOISpecAttrKey_var& key) {
  if (!_pending) return;
  KVOBaseUnknown_var current, father;
  CurrentAndFather(access, key, current, father);
  // Only a move of the same feature inside the same set is followed.
  const bool moved =
      current && father && current == _pending->GetCurrent() && father == _pending->GetFather() && [&] {
        // Recorded at place 3 and now at 5 counts as a move. Still at 3, or at 0 because the list
        // no longer holds it, does not, and the record is dropped below.
        const int place = PlaceInFeatureList(father, current);
        return place && place != _pending->GetPosition();
      }();
  // Once dropped, the record does not come back until the attribute is followed again. A confirmed
  // record keeps its old position, so a later check still compares with the place before the
  // change.
  if (!moved) _pending = KVOClassHandle<KVOWoxCurrentFollowed>();
}

void KVOWoxFollowedState::AddVisPropFollowed(const KVOBaseUnknown_var& object) {
  const KVOIVisProperties_var properties(object.get());
  if (properties) _visProps.emplace_back(new KVOWoxVisPropFollowed(properties));
}

int KVOWoxFollowedState::GetSpecAttFollowed(int index, KVOISpecAttrAccess_var& access,
                                            KVOISpecAttrKey_var& key, List& lost, List& gained) {
  // The outputs are cleared before the index is tested, so a caller that reuses its lists finds
  // nothing left from the item before.
  lost.RemoveAll();
  gained.RemoveAll();
  access = NULL_var;
  key = NULL_var;
  if (index < 1 || index > GetNbSpecAttFollowed()) return 0;
  const KVOWoxSpecAttFollowed& item = *_specAtts[index - 1].get();
  access = item.GetAccess();
  key = item.GetKey();
  int changed = 0;
  // An integer or string attribute skips the comparison and answers 0, yet its access and key are
  // still handed out so that the caller can go on to the integer or view query.
  if (item.HasRecorded()) {
    const List now = item.ReadReferenced();
    // The added 1 keeps the size above zero when nothing is referenced now.
    KVOSysSimpleHashTable current(now.Size() + 1);
    for (const KVOBaseUnknown_var& object : now) current.Insert(KVOIdentityOf(object.get()));
    // Recorded A, B and now B, C: A is not in the table and goes to lost, B is found and taken
    // out, and C stays behind, which the next loop reports as gained. The order of the two loops
    // matters, since the second reads what the first left.
    for (const KVOBaseUnknown_var& recorded : item.GetRecorded())
      if (!current.Remove(KVOIdentityOf(recorded.get()))) lost.Append(recorded);
    for (const KVOBaseUnknown_var& object : now)
      if (current.Locate(KVOIdentityOf(object.get()))) gained.Append(object);
    changed = lost.Size() > 0 || gained.Size() > 0 ? 1 : 0;
  }
  // Run even when the references did not change, because a feature can move within its set while
  // it remains the current one. It does not alter the answer returned here.
  if (IsCurrentFeatureKey(key)) CheckCurrent(access, key);
  return changed;
}

int KVOWoxFollowedState::GetIntegerAttFollowed(int index, int, int, int& recorded, int& current) {
  recorded = current = 0;
  if (index < 1 || index > GetNbSpecAttFollowed()) return 0;
  const KVOWoxSpecAttFollowed& item = *_specAtts[index - 1].get();
  recorded = item.GetRecordedInteger();
  current = item.ReadInteger();
  // An attribute of another kind reads 0 both times and so counts as unchanged.
  return recorded != current ? 1 : 0;
}

int KVOWoxFollowedState::GetViewAttFollowed(int index, int, int, KVOUnicodeString& view) {
  view = KVOUnicodeString();
  if (index < 1 || index > GetNbSpecAttFollowed()) return 0;
  const KVOWoxSpecAttFollowed& item = *_specAtts[index - 1].get();
  // Numbers are compared, not names: two names that give the same number count as no change, and a
  // name without a known number counts as 0.
  return item.ReadViewNumber(&view) != item.GetRecordedViewNumber() ? 1 : 0;
}

int KVOWoxFollowedState::GetVisPropFollowed(int index, KVOBaseUnknown_var& object, int& show) {
  object = NULL_var;
  show = 0;
  if (index < 1 || index > GetNbVisPropFollowed() || !_visProps[index - 1]->GetProperties()) return 0;
  const KVOWoxVisPropFollowed& item = *_visProps[index - 1].get();
  object = KVOBaseUnknown_var(ImplementationOf(item));
  show = item.ReadShow();
  return show != item.GetRecordedShow() ? 1 : 0;
}

void KVOWoxFollowedState::RemoveFollowedOf(const List* objects) {
  if (!objects) return;
  // Walked from the end because erasing moves the later items down: after item 3 goes, items 2 and
  // 1 still have their places.
  for (int i = GetNbSpecAttFollowed(); i >= 1; --i) {
    KVOWoxSpecAttFollowed& item = *_specAtts[i - 1].get();
    if (item.GetAccess() && Holds(objects, item.GetAccess().get())) {
      _specAtts.erase(_specAtts.begin() + (i - 1));
      continue;
    }
    // A forgotten object can no longer come out in the lost list of this item.
    for (const KVOBaseUnknown_var& object : *objects) item.Forget(object.get());
  }
  std::erase_if(_visProps, [objects](const KVOClassHandle<KVOWoxVisPropFollowed>& item) {
    return Holds(objects, ImplementationOf(*item.get()));
  });
}

void KVOWoxFollowedState::ResolveFollowed(List* objects) {
  if (!objects) return;
  // Gathered in a list of its own first, so the caller's list is changed only after the items have
  // been read.
  List followed;
  auto collect = [&followed](KVOBaseUnknown* object) {
    if (object && !KVOIDruScanServices_var(object)) followed.Append(KVOBaseUnknown_var(object));
  };
  for (const auto& item : _specAtts)
    if (item->GetAccess()) collect(item->GetAccess()->GetImpl(0));
  for (auto item = _visProps.rbegin(); item != _visProps.rend(); ++item) collect(ImplementationOf(*item->get()));
  // RemoveValue is repeated until it finds nothing, so duplicates go too: A, B, A with A followed
  // leaves B.
  for (const KVOBaseUnknown_var& object : followed)
    while (objects->RemoveValue(object)) {
    }
}

int KVOWoxFollowedState::TakeCurrent(KVOBaseUnknown_var& father) {
  father = NULL_var;
  if (!_pending) return 0;
  // The father is copied out before the record that holds it is replaced.
  father = _pending->GetFather();
  _pending = KVOClassHandle<KVOWoxCurrentFollowed>();
  return 1;
}
