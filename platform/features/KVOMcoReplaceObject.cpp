/*
 * Redirects the references that other features hold to one input feature, so that they designate a
 * replacement. SetForReplacePath stores and checks the path and must succeed before DoReplace can.
 * DoReplace collects the users, settles the replacement and asks MayReplaceIn for each user; the
 * two status getters then tell how far it got. NumberNotReplacedElements applies the same test per
 * user without changing anything.
 */
#include "KVOMcoReplaceObject.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOIInputDescription.h"
#include "KVOIPathAccess.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVOMcoReplaceObject::KVOMcoReplaceObject(KVOBaseUnknown* input, const IID* inverse, const IID* aggregate,
                                         KVOPathElement* path)
    : _input(input), _path(path) {
  // Copied by value, so the caller's identifiers need not outlive this object; a null one leaves
  // the zero-initialised member.
  if (inverse) _inverse = *inverse;
  if (aggregate) _aggregate = *aggregate;
}

KVOMcoReplaceObject::~KVOMcoReplaceObject() = default;

KVOSpecFeature* KVOMcoReplaceObject::Input() const {
  return KVOSpecFeature::From(_input.get());
}

KVOSpecFeature* KVOMcoReplaceObject::Replacement() const {
  KVOSpecFeature* input = Input();
  if (!input || !_replacement) return nullptr;
  // The deepest feature of the input's model on the path: a path may end below it (at a cell).
  for (int i = _replacement->GetSize(); i >= 1; --i) {
    KVOSpecFeature* f = KVOSpecFeature::From(_replacement->GetElement(i));
    // Features of another container are passed over: references are stored as ids, which are
    // looked up in the container of the feature that holds them.
    if (f && f->GetContainer() == input->GetContainer()) return f;
  }
  return nullptr;
}

KVOBaseUnknown_var KVOMcoReplaceObject::LeafSubElement() const {
  KVOSpecFeature* input = Input();
  KVOIBRepAccess_var access(_replacement ? _replacement->GetLeafElement() : nullptr);
  if (!input || !access) return NULL_var;
  // Stays null when GetFeature throws because the feature of the access is gone.
  KVOSpecFeature* master = nullptr;
  // An access whose cell is gone designates nothing.
  KVOFlushingErrors([&] { master = KVOSpecFeature::From(access->GetFeature().get()); });
  if (!master || master->GetContainer() != input->GetContainer()) return NULL_var;
  return KVOBaseUnknown_var(access.get());
}

HRESULT KVOMcoReplaceObject::GetPossibleForReplacePath(int, KVOPathElement*& path) {
  path = nullptr;
  KVOIInputDescription_var description(_input.get());
  KVOISpecObject_var main;
  if (!description || FAILED(description->GetMainInput(main)) || !main) return E_FAIL;
  KVOIPathAccess_var access(main.get());
  path = access ? access->GetPath() : nullptr;
  // A main input that offers no path of its own gets one made of that element alone.
  if (!path) {
    path = new KVOPathElement(main.get());
    path->AddRef();  // the caller's reference
  }
  return S_OK;
}

HRESULT KVOMcoReplaceObject::SetForReplacePath(KVOPathElement* path, int) {
  // The new path is stored before it is checked because Replacement and LeafSubElement read the
  // member; a refused path puts the earlier one back.
  KVOClassHandle<KVOPathElement> previous = _replacement;
  _replacement = KVOClassHandle<KVOPathElement>(path);
  KVOSpecFeature* replacement = Replacement();
  if (!LeafSubElement() && (!replacement || replacement == Input())) {
    _replacement = previous;
    return E_FAIL;
  }
  return S_OK;
}

namespace {
// Whether from reaches target through references and children, each feature visited once.
bool Reaches(KVOSpecFeature* from, KVOSpecFeature* target) {
  std::vector<KVOSpecFeature*> todo{from};
  // Marking features as seen when they are queued keeps the walk finite when references form a
  // loop.
  std::unordered_set<KVOSpecFeature*> seen{from};
  while (!todo.empty()) {
    KVOSpecFeature* f = todo.back();
    todo.pop_back();
    if (f == target) return true;
    std::vector<KVOSpecFeature*> next = f->GetChildren();
    for (const KVOSpecAttribute& a : f->GetAttributes())
      for (unsigned id : a.refs)
        if (KVOSpecFeature* r = f->GetContainer() ? f->GetContainer()->Find(id) : nullptr) next.push_back(r);
    for (KVOSpecFeature* n : next)
      if (seen.insert(n).second) todo.push_back(n);
  }
  return false;
}

// One entry per feature pointing at input, however many references it holds.
std::vector<KVOSpecFeature*> Users(KVOSpecFeature* input) {
  std::vector<KVOSpecFeature*> users;
  for (KVOSpecFeature* u : input->GetPointingFeatures())
    if (std::find(users.begin(), users.end(), u) == users.end()) users.push_back(u);
  return users;
}

// Counts references, not attributes: a list that names the input twice adds 2.
int ReferencesTo(KVOSpecFeature* user, KVOSpecFeature* input) {
  int n = 0;
  for (const KVOSpecAttribute& a : user->GetAttributes())
    for (unsigned id : a.refs) n += id == input->GetId() ? 1 : 0;
  return n;
}
}  // namespace

bool KVOMcoReplaceObject::MayReplaceIn(KVOSpecFeature* user, KVOSpecFeature* replacement) const {
  if (user == replacement) return false;
  // If U uses the input and the replacement R refers to U, replacing would make U depend on R and
  // R on U, so U keeps its reference.
  return !_cycleDetection || !Reaches(replacement, user);
}

HRESULT KVOMcoReplaceObject::DoReplace(int) {
  KVOSpecFeature* input = Input();
  KVOSpecFeature* replacement = Replacement();
  // The users are listed first: each replace changes who points at the input.
  const std::vector<KVOSpecFeature*> users = input ? Users(input) : std::vector<KVOSpecFeature*>();
  // The B-Rep feature is made only when some feature uses the input, so a replace without users
  // adds nothing to the model.
  if (KVOIBRepAccess_var cell = LeafSubElement(); cell && !users.empty())
    replacement = KVOMfBRepFeatureExt::CreateDesignating(cell.get(), nullptr);
  if (!input || !replacement) return E_FAIL;
  int left = 0, changed = 0;
  for (KVOSpecFeature* user : users) {
    if (MayReplaceIn(user, replacement))
      changed += user->ReplaceReferences(input, replacement);
    else
      left += ReferencesTo(user, input);
  }
  // If the replacement itself holds one reference to the input and another user had its own
  // replaced, left is 1 and changed is positive: replace status 0, modified status 1, and still
  // S_OK.
  _replaced = left == 0 ? 1 : 0;
  _modified = changed > 0 ? 1 : 0;
  return S_OK;
}

int KVOMcoReplaceObject::NumberNotReplacedElements(int) {
  KVOSpecFeature* input = Input();
  if (!input) return 0;
  KVOSpecFeature* replacement = Replacement();
  int left = 0;
  // The users are listed afresh on each call, so references already replaced drop out of the
  // count.
  for (KVOSpecFeature* user : Users(input))
    if (!replacement || !MayReplaceIn(user, replacement)) left += ReferencesTo(user, input);
  return left;
}
