/*
 * Owns the features of one model in a map from number to counted handle, while roots and the
 * returned lists are plain pointers into it. Features enter through CreateFeature, or
 * CreateFeatureWithId when the number is already known, and leave through Forget, which cuts their
 * ties to the model. Creating a feature does not place it: it appears in model order only once it
 * is a root or hangs under one.
 */
#include "KVOSpecContainer.h"

#include <algorithm>

#include "KVOFeatureCatalog.h"
#include "KVOHandOverMembers.h"
#include "KVOSpecFeature.h"
#include "KVOSpecModelObserver.h"
#include "KVOStructureStamp.h"

KVOSpecContainer::KVOSpecContainer(const char* name, KVOMetaClass* type, KVODocument* document,
                                   KVOSpecModelObserver* observer)
    : _name(name ? name : ""), _type(type), _document(document), _observer(observer) {}

KVOSpecContainer::~KVOSpecContainer() {
  // Features still held elsewhere outlive the model; they must not reach it any more.
  std::vector<KVOClassHandle<KVOSpecFeature>> all;
  all.reserve(_features.size());
  for (auto& [id, f] : _features) all.push_back(std::move(f));
  // The map and the roots are emptied before the first Detach, so a lookup made from here on finds
  // no half-detached feature.
  _features.clear();
  _roots.clear();
  for (const auto& f : all) f->Detach();
  // For their extensions the features are destroyed now: what an extension holds on the model (its
  // own feature included) goes with it.
  for (const auto& f : all)
    if (f->GetRefCount() > 1) f->ChangeExtensionsState(KVOComponentStateAlive, KVOComponentStateDestroyed);
}

KVOSpecFeature* KVOSpecContainer::CreateFeature(const char* lateType, const char* alias, std::string* error) {
  KVOMetaClass* type = KVOFeatureCatalog::FindType(lateType, error);
  if (!type) return nullptr;
  while (_nextId <= kMaxId && _features.count(_nextId)) ++_nextId;
  // Numbers are never given twice, even those of deleted features: links kept elsewhere name them.
  if (_nextId > kMaxId) {
    if (error)
      *error = "no feature number is left in " + _name + " (numbers end at " + std::to_string(kMaxId) + ")";
    return nullptr;
  }
  KVOSpecFeature* f = CreateFeatureWithId(type, _nextId++);
  // The alias is set quietly before Created is sent, so the observer meets the feature already
  // named and hears of no renaming.
  if (alias) f->SetAliasQuiet(alias);
  if (_observer) _observer->Created(f);
  return f;
}

KVOSpecFeature* KVOSpecContainer::CreateFeatureWithId(KVOMetaClass* type, unsigned id) {
  if (!type || id == 0 || id > kMaxId || _features.count(id)) return nullptr;
  auto* f = new KVOSpecFeature(type, id, this);
  _features.emplace(id, KVOClassHandle<KVOSpecFeature>(f));
  // Keeps new numbers above those read: after reading 40 the next created feature gets 41, and
  // reading 5 later changes nothing. Reading kMaxId leaves no number for CreateFeature.
  if (id >= _nextId) _nextId = id + 1;
  return f;
}

KVOSpecFeature* KVOSpecContainer::Find(unsigned id) const {
  auto it = _features.find(id);
  return it == _features.end() ? nullptr : it->second.get();
}

std::vector<KVOSpecFeature*> KVOSpecContainer::AllFeatures() const {
  std::vector<KVOSpecFeature*> all;
  all.reserve(_features.size());
  for (auto& [id, f] : _features) all.push_back(f.get());
  // The map has no order of its own, so sorting is what makes listings repeatable.
  std::sort(all.begin(), all.end(),
            [](const KVOSpecFeature* a, const KVOSpecFeature* b) { return a->GetId() < b->GetId(); });
  return all;
}

std::vector<KVOSpecFeature*> KVOSpecContainer::FeaturesInModelOrder() const {
  std::vector<KVOSpecFeature*> ordered;
  // Depth first without recursion.
  std::vector<KVOSpecFeature*> stack(_roots.rbegin(), _roots.rend());
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    ordered.push_back(f);
    // Children go on the stack last to first, so the first is taken next. With roots R1 and R2,
    // and A and B under R1, the result is R1, A, B, R2.
    stack.insert(stack.end(), f->GetChildren().rbegin(), f->GetChildren().rend());
  }
  return ordered;
}

void KVOSpecContainer::AddRoot(KVOSpecFeature* feature) {
  // A second entry would make the whole subtree appear twice in model order.
  if (!feature || std::find(_roots.begin(), _roots.end(), feature) != _roots.end()) return;
  _roots.push_back(feature);
  KVOStructureStamp::Advance();
}

void KVOSpecContainer::RemoveRoot(KVOSpecFeature* feature) {
  auto it = std::find(_roots.begin(), _roots.end(), feature);
  if (it == _roots.end()) return;
  _roots.erase(it);
  KVOStructureStamp::Advance();
}

void KVOSpecContainer::Forget(KVOSpecFeature* feature) {
  auto it = _features.find(feature->GetId());
  // The number alone is not enough: another feature may hold it by now, and that one must stay.
  if (it == _features.end() || it->second.get() != feature) return;
  RemoveRoot(feature);
  // This may be the last reference, so it is moved out to keep the feature alive through the
  // Detach below.
  const KVOClassHandle<KVOSpecFeature> held = std::move(it->second);  // released once forgotten
  _features.erase(it);
  feature->Detach();
}

bool KVOSpecContainer::Readmit(KVOSpecFeature* feature) {
  if (!feature || feature->GetContainer() || _features.count(feature->GetId())) return false;
  // Only the number and the container link are handled here; the feature is not put among the
  // roots.
  feature->Reattach(this);
  _features.emplace(feature->GetId(), KVOClassHandle<KVOSpecFeature>(feature));
  return true;
}

HRESULT KVOSpecContainer::ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) {
  for (KVOSpecFeature* f : AllFeatures())
    if (KVOSpecFeature::Matches(f, interfaceName))
      members.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  for (KVOBaseUnknown* c : _memberContainers)
    if (KVOSpecFeature::Matches(c, interfaceName)) members.Append(KVOBaseUnknown_var(c));
  return S_OK;
}

KVOListPtrKVOBaseUnknown* KVOSpecContainer::ListMembers(const char* interfaceName) {
  KVOListValKVOBaseUnknown_var members;
  ListMembersHere(interfaceName, members);
  return KVOHandOverMembers(members);
}

void KVOSpecContainer::NoteAttribute(unsigned feature, std::string_view name) {
  // "abc:def" is noted under "abc", and a name without a colon is not noted. The set makes
  // repeated notes of one feature harmless.
  const size_t colon = name.find(':');
  if (colon != std::string_view::npos) _attributeFamilies[std::string(name.substr(0, colon))].insert(feature);
}

const std::unordered_set<unsigned>* KVOSpecContainer::FeaturesWithAttributes(
    const std::string& family) const {
  auto it = _attributeFamilies.find(family);
  // This is the live set, not a copy: noting another attribute of the family during a walk over it
  // can invalidate the iterators.
  return it == _attributeFamilies.end() ? nullptr : &it->second;
}
