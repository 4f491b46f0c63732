/*
 * Holds one node of a feature model: its father and ordered children, its attributes, its results
 * and whether it is up to date. Attributes store numbers that the container turns into features,
 * and each linked reference has a matching entry in the target's _pointedBy, so both sides must
 * change together. Edits typically advance the structure stamp, tell the container's observer and
 * call MarkOutOfDate, which spreads to the features pointing here and to the fathers. Once the
 * container pointer is cleared, numbers resolve to null and the observer is no longer reached.
 */
#include "KVOSpecFeature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "KVOCallbackManager.h"
#include "KVOError.h"
#include "KVOIContainer.h"
#include "KVOKind.h"
#include "KVOQueryByName.h"
#include "KVOSpecAttrKey.h"
#include "KVOSpecContainer.h"
#include "KVOSpecModelObserver.h"
#include "KVOStructureStamp.h"

// The container is kept as a plain pointer and must be cleared through Detach or remove before it
// goes away.
KVOSpecFeature::KVOSpecFeature(KVOMetaClass* type, unsigned id, KVOSpecContainer* container)
    : _type(type), _id(id), _container(container) {}

KVOSpecFeature::~KVOSpecFeature() = default;

// The common filter of the listing methods: a null or empty type name accepts every object, but a
// null object never matches.
bool KVOSpecFeature::Matches(KVOBaseUnknown* object, const char* typeName) {
  if (!object) return false;
  if (!typeName || !*typeName) return true;
  return KVOAnswersInterface(object, typeName);
}

KVOSpecFeature* KVOSpecFeature::Resolve(unsigned id) const {
  return _container ? _container->Find(id) : nullptr;
}

KVOSpecFeature* KVOSpecFeature::SameModel(KVOISpecObject* object) const {
  KVOSpecFeature* f = From(object);
  // The test for a container matters: two features that have both left their models would
  // otherwise compare equal by their null containers.
  return f && f->_container && f->_container == _container ? f : nullptr;
}

bool KVOSpecFeature::IsAncestorOf(const KVOSpecFeature* other) const {
  // The walk starts at the father, so a feature is not its own ancestor; AddChild tests that case
  // separately.
  for (const KVOSpecFeature* f = other ? other->_father : nullptr; f; f = f->_father)
    if (f == this) return true;
  return false;
}

// ---- KVOISpecObject

KVOISpecObject* KVOSpecFeature::GetFather() {
  if (!_father) return nullptr;
  _father->AddRef();  // the caller's reference
  return _father;
}

KVOISpecObject* KVOSpecFeature::GetTypeObject() {
  if (!_container) return nullptr;
  KVOSpecFeature* found = nullptr;
  if (_container->IsCatalog()) {
    found = this;
  } else {
    for (const auto& [name, catalog] : _container->ReadCatalogs())
      for (KVOSpecFeature* f : catalog->AllFeatures())
        if (!found && f->GetMetaObject() == _type) found = f;
  }
  if (!found) return nullptr;
  found->AddRef();  // the caller's reference
  return found;
}

KVOBaseUnknown* KVOSpecFeature::GetOwner() {
  KVOSpecModelObserver* observer = Observer();
  return observer ? observer->Owner(this) : nullptr;
}

void* KVOSpecFeature::QueryOwnInterface(const IID& iid) {
  // Answering null here leaves room for the extension that supplies the properties in such a
  // container.
  if (iid == IID_KVOIProperty && _container && _container->LendsPropertiesToExtensions()) return nullptr;
  if (void* p =
          KVOQueryOwn<KVOSpecFeature, KVOISpecObject, KVOISpecAttrAccess, KVOIDescendants, KVOINewDescendants,
                      KVOILinkableObject, KVOIAlias, KVOIProperty, KVOISpecVisible, KVOIStructureAnalyse,
                      KVOISpecEvents, KVOISpecVersion, LifeCycleObject>(this, iid))
    return p;
  return KVOBaseUnknown::QueryOwnInterface(iid);
}

KVOIContainer* KVOSpecFeature::GetFeatContainer() {
  if (!_container) return nullptr;
  _container->AddRef();  // the caller's reference
  return _container;
}

int KVOSpecFeature::IsSubTypeOf(const char* lateType) {
  return lateType && _type->IsAKindOf(lateType) ? 1 : 0;
}

HRESULT KVOSpecFeature::AddAttribute(const char* name, int kind) {
  if (!name || !*name) return E_INVALIDARG;
  // A list made this way holds features; a list of integers or doubles has to be made through
  // CreateAttribute, which takes an element code.
  return DeclareAttribute(name, kind, kind == tk_list ? tk_component : 0);
}

HRESULT KVOSpecFeature::RemoveComponent(KVOISpecObject* child, int) {
  KVOSpecFeature* c = SameModel(child);
  if (!c || c->_father != this) return E_INVALIDARG;
  // This deletes the child and its subtree from the model, whereas RemoveChild only takes the
  // child from its father.
  c->remove(0);
  return S_OK;
}

HRESULT KVOSpecFeature::ListObjectsOfClass(const char* className, KVOListValKVOBaseUnknown_var& objects) {
  // GetResult has to run before _furtherResults is read, because it may first have to restore the
  // results of the feature.
  if (KVOBaseUnknown* result = GetResult(); result && Matches(result, className))
    objects.Append(KVOBaseUnknown_var(result));
  for (const KVOBaseUnknown_var& further : _furtherResults)
    if (further && Matches(further.get(), className)) objects.Append(further);
  return S_OK;
}

// Gives one key for each attribute that holds this feature. An owner referring to it through two
// attributes has two entries in _pointedBy, is taken once as owner and yields two keys; a list
// holding the feature twice yields one.
HRESULT KVOSpecFeature::ListPointingAttributes(const char* typeName, KVOListValKVOBaseUnknown_var& keys) {
  std::vector<KVOSpecFeature*> owners;
  for (KVOSpecFeature* p : _pointedBy)
    if (std::find(owners.begin(), owners.end(), p) == owners.end()) owners.push_back(p);
  for (KVOSpecFeature* p : owners) {
    if (!Matches(p, typeName)) continue;
    for (const KVOSpecAttribute& a : p->_attributes) {
      if (std::find(a.refs.begin(), a.refs.end(), _id) == a.refs.end()) continue;
      KVOSpecAttrKey* key = new KVOSpecAttrKey(p, a.name, a.kind, a.elementKind, a.quality);
      keys.Append(KVOBaseUnknown_var(key));
    }
  }
  return S_OK;
}

KVOSpecModelObserver* KVOSpecFeature::Observer() const {
  return _container ? _container->GetObserver() : nullptr;
}

void KVOSpecFeature::Update(KVOIDomain*) {
  if (KVOSpecModelObserver* o = Observer()) o->Update(this);
}

// ---- attributes

namespace {
// FNV-1a over the bytes of the name. It only speeds up the search, and equal hashes do not prove
// equal names.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}
}  // namespace

// _attributeHashes runs parallel to _attributes, so an entry added to one must be added to the
// other at the same place. The name is still compared, since different names can share a hash. The
// returned pointer is good only until another attribute is added, which may move the vector.
KVOSpecAttribute* KVOSpecFeature::FindAttribute(std::string_view name) {
  const std::uint32_t h = NameHash(name);
  for (size_t i = 0; i < _attributeHashes.size(); ++i)
    if (_attributeHashes[i] == h && _attributes[i].name == name) return &_attributes[i];
  return nullptr;
}

const KVOSpecAttribute* KVOSpecFeature::FindAttribute(std::string_view name) const {
  return const_cast<KVOSpecFeature*>(this)->FindAttribute(name);
}

// Neither a duplicate name nor the kind is checked: with two attributes of one name, FindAttribute
// would see only the first. References carried by the attribute are not entered in the targets'
// _pointedBy here either, so linking them is left to the caller.
KVOSpecAttribute& KVOSpecFeature::AddAttributeUnchecked(KVOSpecAttribute attribute) {
  KVOStructureStamp::Advance();
  if (_container) _container->NoteAttribute(_id, attribute.name);
  // The hash is taken first because the next line moves the name away.
  _attributeHashes.push_back(NameHash(attribute.name));
  _attributes.push_back(std::move(attribute));
  return _attributes.back();
}

// Declaring again is harmless when the kinds agree: S_OK comes back and the attribute keeps its
// value and its first quality. A different kind gives E_FAIL, so SetDoubleAttr on a name already
// declared tk_integer fails and leaves the integer untouched.
HRESULT KVOSpecFeature::DeclareAttribute(const std::string& name, int kind, int elementKind, int quality) {
  if (KVOSpecAttribute* a = FindAttribute(name))
    return a->kind == kind && (kind != tk_list || a->elementKind == elementKind) ? S_OK : E_FAIL;
  static const int kinds[] = {tk_component, tk_list, tk_string, tk_double, tk_integer};
  if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds)) return E_INVALIDARG;
  if (kind == tk_list && elementKind != tk_component && elementKind != tk_integer && elementKind != tk_double)
    return E_INVALIDARG;
  KVOSpecAttribute a;
  a.name = name;
  a.kind = kind;
  a.elementKind = kind == tk_list ? elementKind : 0;
  // Qualities other than 1 are stored as 2.
  a.quality = quality == 1 ? 1 : 2;
  if (_container) _container->NoteAttribute(_id, a.name);
  _attributeHashes.push_back(NameHash(a.name));
  _attributes.push_back(std::move(a));
  return S_OK;
}

HRESULT KVOSpecFeature::SetIntegerAttr(const std::string& name, int value) {
  if (FAILED(DeclareAttribute(name, tk_integer))) return E_FAIL;
  // The lookup comes after the declaration, which may have created the attribute, and cannot fail
  // once the declaration succeeded.
  KVOSpecAttribute* a = FindAttribute(name);
  a->intValue = value;
  a->valued = true;
  KVOStructureStamp::Advance();
  return S_OK;
}

HRESULT KVOSpecFeature::SetDoubleAttr(const std::string& name, double value) {
  if (FAILED(DeclareAttribute(name, tk_double))) return E_FAIL;
  KVOSpecAttribute* a = FindAttribute(name);
  a->doubleValue = value;
  a->valued = true;
  KVOStructureStamp::Advance();
  return S_OK;
}

HRESULT KVOSpecFeature::SetStringAttr(const std::string& name, const std::string& value) {
  if (FAILED(DeclareAttribute(name, tk_string))) return E_FAIL;
  KVOSpecAttribute* a = FindAttribute(name);
  a->stringValue = value;
  a->valued = true;
  KVOStructureStamp::Advance();
  return S_OK;
}

// The fallback is returned for a missing attribute, one of another kind and one never given a
// value, so a stored 0 can be told from no value. GetInteger, which works by key, answers 0 in all
// these cases.
int KVOSpecFeature::GetIntegerAttr(const std::string& name, int otherwise) const {
  const KVOSpecAttribute* a = FindAttribute(name);
  return a && a->kind == tk_integer && a->valued ? a->intValue : otherwise;
}

double KVOSpecFeature::GetDoubleAttr(const std::string& name, double otherwise) const {
  const KVOSpecAttribute* a = FindAttribute(name);
  return a && a->kind == tk_double && a->valued ? a->doubleValue : otherwise;
}

// One entry is added per reference, not per feature, so a feature that refers twice to the target
// stands twice in its list. Readers of _pointedBy have to remove the repeats themselves.
void KVOSpecFeature::LinkReference(KVOSpecFeature* target) {
  if (target) target->_pointedBy.push_back(this);
}

void KVOSpecFeature::UnlinkReference(KVOSpecFeature* target) {
  if (!target) return;
  // Just one entry is taken out, which balances one LinkReference and leaves the entries of other
  // references from this feature in place.
  auto it = std::find(target->_pointedBy.begin(), target->_pointedBy.end(), this);
  if (it != target->_pointedBy.end()) target->_pointedBy.erase(it);
}

// A null value empties the attribute and leaves it declared but without a value. The feature is
// not marked out of date here; SetSpecObject does that after calling this.
HRESULT KVOSpecFeature::SetFeatureAttr(const std::string& name, KVOSpecFeature* value, int quality) {
  // A number has meaning only within its own container, where the same number could designate a
  // different feature.
  if (value && value->_container != _container) return E_INVALIDARG;
  if (FAILED(DeclareAttribute(name, tk_component, 0, quality))) return E_FAIL;
  KVOSpecAttribute* a = FindAttribute(name);
  // The old numbers must be unlinked before they are cleared, as they are the only way to the
  // targets.
  for (unsigned id : a->refs) UnlinkReference(Resolve(id));
  a->refs.clear();
  if (value) {
    a->refs.push_back(value->_id);
    LinkReference(value);
  }
  a->valued = value != nullptr;
  KVOStructureStamp::Advance();
  return S_OK;
}

// Replaces each occurrence in all attributes and returns how many there were. With the numbers 5,
// 7, 5 and a replacement of 5 by 9, the list becomes 9, 7, 9, the answer is 2, and two entries
// move from one _pointedBy to the other.
int KVOSpecFeature::ReplaceReferences(KVOSpecFeature* from, KVOSpecFeature* to) {
  if (!from || !to || from == to || to->_container != _container) return 0;
  int replaced = 0;
  for (KVOSpecAttribute& a : _attributes)
    for (unsigned& id : a.refs)
      if (id == from->_id) {
        UnlinkReference(from);
        id = to->_id;
        LinkReference(to);
        ++replaced;
      }
  if (replaced) {
    KVOStructureStamp::Advance();
    MarkOutOfDate();
  }
  return replaced;
}

HRESULT KVOSpecFeature::AppendFeatureAttr(const std::string& name, KVOSpecFeature* value, int quality) {
  if (!value || value->_container != _container) return E_INVALIDARG;
  if (FAILED(DeclareAttribute(name, tk_list, tk_component, quality))) return E_FAIL;
  KVOSpecAttribute* a = FindAttribute(name);
  // Repeats are accepted: appending one feature twice stores its number twice and links it twice.
  a->refs.push_back(value->_id);
  a->valued = true;
  LinkReference(value);
  KVOStructureStamp::Advance();
  return S_OK;
}

KVOSpecFeature* KVOSpecFeature::GetFeatureAttr(const std::string& name, int index) const {
  const KVOSpecAttribute* a = FindAttribute(name);
  if (!a || (a->kind != tk_component && !(a->kind == tk_list && a->elementKind == tk_component)))
    return nullptr;
  // Indexes count from 1, and zero or less reads the first entry. With the numbers 12 and 40,
  // index 0 or 1 gives feature 12, index 2 gives feature 40 and index 3 gives null.
  if (index <= 0) index = 1;
  if (index > static_cast<int>(a->refs.size())) return nullptr;
  return Resolve(a->refs[index - 1]);
}

std::vector<KVOSpecFeature*> KVOSpecFeature::GetFeatureListAttr(const std::string& name) const {
  std::vector<KVOSpecFeature*> out;
  if (const KVOSpecAttribute* a = FindAttribute(name))
    for (unsigned id : a->refs)
      if (KVOSpecFeature* f = Resolve(id)) out.push_back(f);
  return out;
}

// ---- KVOISpecAttrAccess

KVOSpecAttribute* KVOSpecFeature::AttributeOfKey(KVOISpecAttrKey* key) {
  // Only the name of the key is used, not its owner, so a key taken from one feature also reaches
  // the attribute of the same name on another.
  return key && key->GetName() ? FindAttribute(key->GetName()) : nullptr;
}

namespace {
// Attributes a late type declares for its features, made on a feature by the first value written.
struct TypeDeclaration {
  const char* type;
  const char* name;
  int kind, elementKind, quality;
};
const TypeDeclaration kTypeDeclarations[] = {
    {"MechanicalPart", "IIDManager", tk_list, tk_component, sp_aggregated},
};

// Matching goes through IsSubTypeOf, so features of types derived from the listed one get the
// declaration as well.
const TypeDeclaration* DeclarationOf(KVOSpecFeature* f, const char* name) {
  for (const TypeDeclaration& d : kTypeDeclarations)
    if (name && std::strcmp(d.name, name) == 0 && f->IsSubTypeOf(d.type)) return &d;
  return nullptr;
}
}  // namespace

// An attribute that the type declares but the feature does not have yet still gets a key. IsKnown
// answers 0 for that key until AppendSpecObject has created the attribute.
KVOISpecAttrKey* KVOSpecFeature::GetAttrKey(const char* name) {
  KVOSpecAttribute* a = name ? FindAttribute(name) : nullptr;
  const TypeDeclaration* d = a ? nullptr : DeclarationOf(this, name);
  if (!a && !d) return nullptr;
  KVOSpecAttrKey* key = a ? new KVOSpecAttrKey(this, a->name, a->kind, a->elementKind, a->quality)
                          : new KVOSpecAttrKey(this, d->name, d->kind, d->elementKind, d->quality);
  key->AddRef();  // the caller's reference
  return key;
}

int KVOSpecFeature::IsKnown(KVOISpecAttrKey* key) {
  return AttributeOfKey(key) ? 1 : 0;
}

int KVOSpecFeature::TestAttributeValue(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  // A declared attribute without a value answers 0 as well; IsKnown tells it apart from a missing
  // one.
  return a && a->valued ? 1 : 0;
}

int KVOSpecFeature::GetInteger(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  return a && a->kind == tk_integer ? a->intValue : 0;
}

HRESULT KVOSpecFeature::SetInteger(KVOISpecAttrKey* key, int value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  // Passing the attribute's own name by reference works because the declaration finds the
  // attribute and returns before it could grow the vector.
  return a->kind == tk_integer ? SetIntegerAttr(a->name, value) : E_FAIL;
}

double KVOSpecFeature::GetDouble(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  return a && a->kind == tk_double ? a->doubleValue : 0.0;
}

HRESULT KVOSpecFeature::SetDouble(KVOISpecAttrKey* key, double value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  return a->kind == tk_double ? SetDoubleAttr(a->name, value) : E_FAIL;
}

KVOUnicodeString KVOSpecFeature::GetString(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  return a && a->kind == tk_string ? KVOUnicodeString(a->stringValue) : KVOUnicodeString();
}

HRESULT KVOSpecFeature::SetString(KVOISpecAttrKey* key, const KVOUnicodeString& value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  return a->kind == tk_string ? SetStringAttr(a->name, value.str()) : E_FAIL;
}

namespace {
// The element kind decides which vector holds the list: integers in ints, doubles in reals, and
// features in refs.
size_t ListSize(const KVOSpecAttribute& a) {
  if (a.elementKind == tk_integer) return a.ints.size();
  return a.elementKind == tk_double ? a.reals.size() : a.refs.size();
}
}  // namespace

int KVOSpecFeature::GetListSize(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  return a && a->kind == tk_list ? static_cast<int>(ListSize(*a)) : 0;
}

int KVOSpecFeature::GetListInteger(KVOISpecAttrKey* key, int index) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a || a->kind != tk_list || a->elementKind != tk_integer) return 0;
  if (index <= 0) index = 1;
  // An index past the end reads as 0, so GetListSize is needed to tell it from a stored 0.
  return index <= static_cast<int>(a->ints.size()) ? a->ints[index - 1] : 0;
}

HRESULT KVOSpecFeature::AppendListInteger(KVOISpecAttrKey* key, int value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  if (a->kind != tk_list || a->elementKind != tk_integer) return E_FAIL;
  a->ints.push_back(value);
  a->valued = true;
  KVOStructureStamp::Advance();
  return S_OK;
}

KVOISpecObject* KVOSpecFeature::GetSpecObject(KVOISpecAttrKey* key, int index) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  KVOSpecFeature* f = a ? GetFeatureAttr(a->name, index) : nullptr;
  if (f) f->AddRef();  // the caller's reference
  return f;
}

HRESULT KVOSpecFeature::SetSpecObject(KVOISpecAttrKey* key, KVOISpecObject* value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  if (a->kind != tk_component) return E_FAIL;
  KVOSpecFeature* f = value ? SameModel(value) : nullptr;
  // Without this test, a feature of another model would arrive below as null and silently empty
  // the attribute.
  if (value && !f) return E_INVALIDARG;
  HRESULT hr = SetFeatureAttr(a->name, f, a->quality);
  if (SUCCEEDED(hr)) MarkOutOfDate();
  return hr;
}

HRESULT KVOSpecFeature::AppendSpecObject(KVOISpecAttrKey* key, KVOISpecObject* value) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  // The first append through a key for a type-declared list creates the attribute, which is then
  // looked up again by name.
  if (const TypeDeclaration* d = a || !key ? nullptr : DeclarationOf(this, key->GetName());
      d && SUCCEEDED(DeclareAttribute(d->name, d->kind, d->elementKind, d->quality)))
    a = FindAttribute(d->name);
  if (!a) return E_INVALIDARG;
  if (a->kind != tk_list || a->elementKind != tk_component) return E_FAIL;
  KVOSpecFeature* f = SameModel(value);
  if (!f) return E_INVALIDARG;
  HRESULT hr = AppendFeatureAttr(a->name, f, a->quality);
  if (SUCCEEDED(hr)) MarkOutOfDate();
  return hr;
}

HRESULT KVOSpecFeature::ListPointingObjects(KVOListValKVOBaseUnknown_var& objects,
                                            const char* attributeName) {
  std::vector<KVOSpecFeature*> seen;
  for (KVOSpecFeature* p : _pointedBy) {
    // A feature may have several entries here, one per reference; it is reported once, at the
    // place of its first match.
    if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
    if (attributeName && *attributeName) {
      const KVOSpecAttribute* a = p->FindAttribute(attributeName);
      // Having an attribute of that name is not enough, because the feature may point here through
      // another attribute; this one must hold the number.
      if (!a || std::find(a->refs.begin(), a->refs.end(), _id) == a->refs.end()) continue;
    }
    seen.push_back(p);
    objects.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(p)));
  }
  return S_OK;
}

HRESULT KVOSpecFeature::ListAttrKeys(KVOListValKVOBaseUnknown_var& keys) {
  for (const KVOSpecAttribute& a : _attributes)
    keys.Append(KVOBaseUnknown_var(new KVOSpecAttrKey(this, a.name, a.kind, a.elementKind, a.quality)));
  return S_OK;
}

HRESULT KVOSpecFeature::RemoveListValue(KVOISpecAttrKey* key, int index) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a || a->kind != tk_list) return E_INVALIDARG;
  // The index is strict here, unlike in the reading methods: 0 is refused instead of meaning the
  // first entry.
  if (index < 1 || index > static_cast<int>(ListSize(*a))) return E_INVALIDARG;
  if (a->elementKind == tk_integer) {
    a->ints.erase(a->ints.begin() + (index - 1));
    return S_OK;
  }
  if (a->elementKind == tk_double) {
    a->reals.erase(a->reals.begin() + (index - 1));
    return S_OK;
  }
  // The number is needed to find the target, so its entry is removed before the number is erased.
  UnlinkReference(Resolve(a->refs[index - 1]));
  a->refs.erase(a->refs.begin() + (index - 1));
  MarkOutOfDate();
  return S_OK;
}

// ---- KVOIDescendants

HRESULT KVOSpecFeature::AddChild(KVOISpecObject* child, int position) {
  KVOSpecFeature* c = SameModel(child);
  // Accepting the feature itself or one of its ancestors would close a loop in the tree, and the
  // walks over children would never end.
  if (!c || c == this || c->IsAncestorOf(this)) return E_INVALIDARG;
  // A child has one father at a time, so moving it takes a RemoveChild first.
  if (c->_father) return E_FAIL;
  // A feature that is both root and child would be visited twice in model order.
  _container->RemoveRoot(c);
  int size = static_cast<int>(_children.size());
  // Positions count from 1 and those outside the list mean the end. With three children, position
  // 2 inserts before the second, while 0 or 9 gives the new child place 4.
  if (position <= 0 || position > size) position = size + 1;
  _children.insert(_children.begin() + (position - 1), c);
  c->_father = this;
  KVOStructureStamp::Advance();
  // The observer is called once both sides of the link are set, so it sees the finished tree.
  if (KVOSpecModelObserver* o = Observer()) o->Appended(this, c);
  MarkOutOfDate();
  return S_OK;
}

// Only joins the two sides. The caller must make sure that the child has no father, is not a root
// and is no ancestor; nothing is reported or marked out of date.
void KVOSpecFeature::AttachChildUnchecked(KVOSpecFeature* child) {
  _children.push_back(child);
  child->_father = this;
  KVOStructureStamp::Advance();
}

// The child stays in the container with its subtree and its references, but has no father and is
// not made a root. It can then be added elsewhere.
HRESULT KVOSpecFeature::RemoveChild(KVOISpecObject* child) {
  KVOSpecFeature* c = SameModel(child);
  if (!c || c->_father != this) return E_INVALIDARG;
  // Keeps the child alive while the observer is told and the marks spread.
  KVOClassHandle<KVOSpecFeature> keep(c);
  _children.erase(std::find(_children.begin(), _children.end(), c));
  c->_father = nullptr;
  KVOStructureStamp::Advance();
  if (KVOSpecModelObserver* o = Observer()) o->Removed(this, c);
  MarkOutOfDate();
  return S_OK;
}

void KVOSpecFeature::GetDirectChildren(const char* typeName, KVOListValKVOISpecObject_var& children) {
  for (KVOSpecFeature* c : _children)
    if (Matches(c, typeName)) children.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(c)));
}

HRESULT KVOSpecFeature::GetListedDescendants(const char* listName, const char* typeName,
                                             KVOListValKVOISpecObject_var& descendants) {
  if (!listName) return E_INVALIDARG;
  // "_FtrList" stands for the children themselves; other names are looked up as list attributes of
  // features.
  if (!std::strcmp(listName, "_FtrList")) {
    GetDirectChildren(typeName, descendants);
    return S_OK;
  }
  const KVOSpecAttribute* a = FindAttribute(listName);
  if (!a || a->kind != tk_list || a->elementKind != tk_component) return E_FAIL;
  for (KVOSpecFeature* f : GetFeatureListAttr(listName))
    if (Matches(f, typeName)) descendants.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(f)));
  return S_OK;
}

void KVOSpecFeature::GetAllChildren(const char* typeName, KVOListValKVOISpecObject_var& descendants) {
  // Iterative, so a deep tree cannot exhaust the stack.
  std::vector<KVOSpecFeature*> stack(_children.rbegin(), _children.rend());
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    // A feature that does not match is left out, but the walk still goes through its children.
    if (Matches(f, typeName)) descendants.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(f)));
    stack.insert(stack.end(), f->_children.rbegin(), f->_children.rend());
  }
}

int KVOSpecFeature::GetPosition(KVOISpecObject* child) {
  KVOSpecFeature* c = From(child);
  auto it = std::find(_children.begin(), _children.end(), c);
  // The answer counts from 1, and 0 means that it is not a child of this feature.
  return it == _children.end() ? 0 : static_cast<int>(it - _children.begin()) + 1;
}

// The child ends up before the one now at the given slot, and size + 1 means the end. In A, B, C,
// D, moving B to 4 gives a final place of 3 and the order A, C, B, D; moving it to 5 puts it last;
// 3 changes nothing.
HRESULT KVOSpecFeature::SetPosition(KVOISpecObject* child, int position) {
  const int from = GetPosition(child);
  const int size = static_cast<int>(_children.size());
  if (from < 1 || position < 1 || position > size + 1) return E_INVALIDARG;
  // The slot is counted with the child still in the list; once it is out, later slots move up one.
  const int to = position > from ? position - 1 : position;
  if (to == from) return S_OK;
  KVOSpecFeature* c = _children[from - 1];
  _children.erase(_children.begin() + (from - 1));
  _children.insert(_children.begin() + (to - 1), c);
  KVOStructureStamp::Advance();
  if (KVOSpecModelObserver* o = Observer()) {
    // A move is told as a removal and an addition, both sent when the new order is already in
    // place.
    o->Removed(this, c);
    o->Appended(this, c);
  }
  MarkOutOfDate();
  return S_OK;
}

HRESULT KVOSpecFeature::Upgrade(const char* version, int all) {
  if (!version || std::string_view(version) != "Current") return E_INVALIDARG;
  // The list serves as its own queue: each feature reached adds its children at the end until none
  // are left. Indexes are used because growth would invalidate iterators.
  std::vector<KVOSpecFeature*> features{this};
  if (all)
    for (std::size_t i = 0; i < features.size(); ++i)
      features.insert(features.end(), features[i]->_children.begin(), features[i]->_children.end());
  // RemoveProperty fails for a feature without the mark, so features already current are not put
  // out of date.
  for (KVOSpecFeature* f : features)
    if (SUCCEEDED(f->RemoveProperty("OldVersion"))) f->MarkOutOfDate();
  return S_OK;
}

// ---- links, alias, properties, show

KVODocument* KVOSpecFeature::GetDocument() {
  return _container ? _container->GetDocument() : nullptr;
}

void KVOSpecFeature::SetAlias(const KVOUnicodeString& alias) {
  // An unchanged alias is not reported as a renaming.
  if (alias == _alias) return;
  _alias = alias;
  if (KVOSpecModelObserver* o = Observer()) o->Renamed(this);
}

int KVOSpecFeature::HasProperty(const char* name) {
  return name && std::find(_properties.begin(), _properties.end(), name) != _properties.end() ? 1 : 0;
}

HRESULT KVOSpecFeature::SetProperty(const char* name) {
  if (!name || !*name) return E_INVALIDARG;
  if (HasProperty(name)) return S_OK;
  _properties.push_back(name);
  // What a feature is marked as decides what is found among its father's children.
  KVOStructureStamp::Advance();
  return S_OK;
}

HRESULT KVOSpecFeature::RemoveProperty(const char* name) {
  auto it = name ? std::find(_properties.begin(), _properties.end(), name) : _properties.end();
  if (it == _properties.end()) return E_FAIL;
  _properties.erase(it);
  // The value goes with the mark; otherwise setting the property again later would bring the old
  // value back.
  _propertyValues.erase(name);
  KVOStructureStamp::Advance();
  return S_OK;
}

// A property may be a bare mark or carry a value. Defining it with an empty value keeps the mark
// and drops a value given earlier.
HRESULT KVOSpecFeature::define_property(const char* name, const CORBAAny& value) {
  if (FAILED(SetProperty(name))) return E_INVALIDARG;
  if (value.IsEmpty())
    _propertyValues.erase(name);
  else
    _propertyValues[name] = value;
  return S_OK;
}

HRESULT KVOSpecFeature::get_property_value(const char* name, CORBAAny& value) {
  // E_FAIL means that the property is not set; a property set without a value succeeds and gives
  // an empty one.
  if (!HasProperty(name)) return E_FAIL;
  auto it = _propertyValues.find(name);
  value = it == _propertyValues.end() ? CORBAAny() : it->second;
  return S_OK;
}

HRESULT KVOSpecFeature::GetShow(void*, CATLONG32& state) {
  // A feature outliving its container shows nowhere: it has no show state left.
  if (!_container) return E_FAIL;
  state = _show;
  return S_OK;
}

KVOISpecObject* KVOSpecFeature::GetFirstVisibleFeature(int) {
  // A result stands for the feature that made it.
  KVOSpecFeature* f = this;
  // Only kinds of "Solid" are redirected, and one whose "ResultOf" designates nothing stands for
  // itself.
  if (_type->IsAKindOf("Solid"_kind))
    if (KVOSpecFeature* master = GetFeatureAttr("ResultOf")) f = master;
  f->AddRef();  // the caller's reference
  return f;
}

HRESULT KVOSpecFeature::SetShow(CATLONG32 state) {
  if (state != 0 && state != 1) return E_INVALIDARG;
  // Setting the state it already has succeeds without telling the observer.
  if (state == _show) return S_OK;
  SetShowFlag(state);
  if (KVOSpecModelObserver* o = Observer()) o->ShowChanged(this, state);
  return S_OK;
}

// The order is children, then features referred to, then features pointing here. One related in
// several ways appears once, at its first place.
HRESULT KVOSpecFeature::ListObjects(const char* typeName, KVOListValKVOBaseUnknown_var& objects) {
  std::vector<KVOSpecFeature*> listed;
  auto add = [&](KVOSpecFeature* f) {
    if (!f || std::find(listed.begin(), listed.end(), f) != listed.end() || !Matches(f, typeName)) return;
    listed.push_back(f);
    objects.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  };
  for (KVOSpecFeature* c : _children) add(c);
  for (const KVOSpecAttribute& a : _attributes)
    for (unsigned id : a.refs) add(Resolve(id));
  for (KVOSpecFeature* p : _pointedBy) add(p);
  return S_OK;
}

HRESULT KVOSpecFeature::ListInputs(const char* typeName, KVOListValKVOBaseUnknown_var& inputs) {
  std::vector<KVOSpecFeature*> listed;
  for (const KVOSpecAttribute& a : _attributes) {
    // References of other qualities, such as aggregated ones, do not count as inputs, though
    // ListObjects does include them.
    if (a.quality != sp_referenced) continue;
    for (unsigned id : a.refs) {
      KVOSpecFeature* f = Resolve(id);
      if (!f || std::find(listed.begin(), listed.end(), f) != listed.end() || !Matches(f, typeName)) continue;
      listed.push_back(f);
      inputs.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
    }
  }
  return S_OK;
}

// ---- life cycle

void KVOSpecFeature::remove(int) {
  // A feature that has already left its model, perhaps with its father, is passed over.
  if (!_container) return;
  KVOSpecModelObserver* observer = Observer();
  if (observer) observer->BeforeRemove(this);
  KVOClassHandle<KVOSpecFeature> keep(this);
  // The deepest first, so that each feature goes while its father is still there.
  std::vector<KVOSpecFeature*> order, stack{this};
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    order.push_back(f);
    stack.insert(stack.end(), f->_children.begin(), f->_children.end());
  }
  // For A with children B and C, and D under C, the walk collects A, C, D, B; reversed it is B, D,
  // C, A, so each child comes before its father.
  std::reverse(order.begin(), order.end());
  for (KVOSpecFeature* f : order) {
    // The manager is only asked for, not created: without one there are no subscribers to tell.
    if (KVOCallbackManager* m = f->GetCallbackManager(false))
      m->DispatchCallbacks(f->GetDeleteEvent(), nullptr);
    if (observer) observer->Deleted(f);
  }
  if (_father) {
    // The father is kept in a local because it is still needed for the report and the mark after
    // the member is cleared.
    KVOSpecFeature* father = _father;
    father->_children.erase(std::find(father->_children.begin(), father->_children.end(), this));
    _father = nullptr;
    KVOStructureStamp::Advance();
    if (observer) observer->Removed(father, this);
    father->MarkOutOfDate();
  }
  // Every feature of the subtree stays alive until all links are undone. Those whose links are undone
  // are passed over as if their entries had left the lists of the features they designated; the entries
  // leave in one pass a list at the end, as taking them out one by one moves the rest of a long list
  // (one entry per feature pointing to a shared sketch) each time.
  std::unordered_set<const KVOSpecFeature*> gone;
  std::unordered_set<KVOSpecFeature*> designated;
  for (KVOSpecFeature* f : order) {
    // Features that refer to a deleted one have lost an input and go out of date. The marking
    // works on a copy of the list and does not pass through features already in gone.
    for (KVOSpecFeature* p : std::vector<KVOSpecFeature*>(f->_pointedBy))
      if (!gone.count(p)) p->MarkOutOfDate(&gone);
    KVOStructureStamp::Advance();
    for (KVOSpecAttribute& a : f->_attributes) {
      for (unsigned id : a.refs)
        if (KVOSpecFeature* target = f->Resolve(id)) designated.insert(target);
      a.refs.clear();
    }
    gone.insert(f);
  }
  // A single pass over each target drops the entries of all the removed features, repeats
  // included.
  for (KVOSpecFeature* target : designated)
    std::erase_if(target->_pointedBy, [&gone](const KVOSpecFeature* p) { return gone.count(p) > 0; });
  // Read now because the loop clears the member of this feature too, when it reaches the end of
  // the order.
  KVOSpecContainer* container = _container;
  for (KVOSpecFeature* f : order) {
    f->_children.clear();
    f->_father = nullptr;
    f->_pointedBy.clear();
    f->_container = nullptr;
    // Forget gives up the container's reference and detaches the feature; the handle taken at the
    // start keeps this one alive until the method returns.
    container->Forget(f);
  }
}

// Clears what leads to other features or to results but leaves the attributes alone. Their numbers
// resolve to nothing while there is no container. The father, the children and the features
// pointed to are not told.
void KVOSpecFeature::Detach() {
  KVOStructureStamp::Advance();
  _container = nullptr;
  _father = nullptr;
  _children.clear();
  _pointedBy.clear();
  _result = NULL_var;
  _furtherResults.clear();
  _resultToRestore = false;
}

KVOBaseUnknown* KVOSpecFeature::GetResult() const {
  // Results may be built only when first asked for, which is why a const getter can change the
  // feature. Without a container there is nothing to build them with.
  if (_resultToRestore && _container) _container->RestoreResult(const_cast<KVOSpecFeature*>(this));
  return _result.get();
}

const std::vector<KVOBaseUnknown_var>& KVOSpecFeature::GetFurtherResults() const {
  // Called for its effect: it restores the results if needed before the list is handed out.
  GetResult();
  return _furtherResults;
}

void KVOSpecFeature::SetResults(const std::vector<KVOBaseUnknown_var>& results) {
  // The first entry becomes the result and the rest follow in order: A, B, C gives A as the
  // result, with B and C as further ones.
  SetResult(results.empty() ? nullptr : results.front().get());
  if (!results.empty()) _furtherResults.assign(results.begin() + 1, results.end());
}

void KVOSpecFeature::SetUpdateErrorObject(KVOError* error) {
  _updateError = KVOClassHandle<KVOError>(error);
}

void KVOSpecFeature::MarkOutOfDate() {
  MarkOutOfDate(nullptr);
}

// Spreads the mark with a work list instead of recursion. If B refers to A and C refers to B,
// marking A reaches B and then C. The features in gone are not reached through references; null
// means that there are none to skip.
void KVOSpecFeature::MarkOutOfDate(const std::unordered_set<const KVOSpecFeature*>* gone) {
  std::vector<KVOSpecFeature*> work{this};
  bool first = true;
  while (!work.empty()) {
    KVOSpecFeature* f = work.back();
    work.pop_back();
    // A feature already out of date has passed the mark on; the first is marked again in any case.
    if (!f->_upToDate && !first) continue;
    first = false;
    f->_upToDate = false;
    for (KVOSpecFeature* p : f->_pointedBy)
      if (!gone || !gone->count(p)) work.push_back(p);
    // A father depends on its children, so the mark climbs too, and from there on to the features
    // that point to the father.
    if (f->_father && f->_father->_upToDate) work.push_back(f->_father);
  }
}

KVOISpecAttrKey* KVOSpecFeature::CreateAttribute(const char* name, int kind, int elementCode, int quality) {
  // An existing name is refused even with the same kind, unlike in DeclareAttribute, so a key
  // returned from here belongs to a new attribute.
  if (!name || !*name || FindAttribute(name)) return nullptr;
  // The element codes callers pass for a list, and the kinds they stand for.
  static constexpr std::pair<int, int> kElements[] = {
      {7, tk_double}, {tk_component, tk_component}, {tk_integer, tk_integer}};
  int elementKind = 0;
  // The element code counts only for lists and is ignored for other kinds. Code 7 makes a list of
  // doubles, and a code not in the table gives null before anything is declared.
  if (kind == tk_list) {
    auto it = std::find_if(std::begin(kElements), std::end(kElements),
                           [&](const std::pair<int, int>& e) { return e.first == elementCode; });
    if (it == std::end(kElements)) return nullptr;
    elementKind = it->second;
  }
  if (FAILED(DeclareAttribute(name, kind, elementKind, quality))) return nullptr;
  KVOStructureStamp::Advance();
  return GetAttrKey(name);
}

// Empties the attribute but keeps its declaration, so its keys stay usable and TestAttributeValue
// answers 0.
HRESULT KVOSpecFeature::ResetAttribute(KVOISpecAttrKey* key) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  // Noted before the attribute is emptied, since the number of references is gone by the time it
  // is needed.
  const bool held = !a->refs.empty();
  for (unsigned id : a->refs) UnlinkReference(Resolve(id));
  // Starting from a fresh attribute clears the values of every kind at once; only the name, the
  // kinds and the quality are carried over.
  KVOSpecAttribute emptied;
  emptied.name = a->name;
  emptied.kind = a->kind;
  emptied.elementKind = a->elementKind;
  emptied.quality = a->quality;
  *a = emptied;
  KVOStructureStamp::Advance();
  // Like any change of its inputs, losing features it held puts the feature out of date.
  if (held) MarkOutOfDate();
  return S_OK;
}

double KVOSpecFeature::GetListDouble(KVOISpecAttrKey* key, int index) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a || a->kind != tk_list || a->elementKind != tk_double) return 0.0;
  if (index <= 0) index = 1;
  // An index past the end gives 0.0, and zero or less reads the first element.
  return index <= static_cast<int>(a->reals.size()) ? a->reals[index - 1] : 0.0;
}

// Index 0 appends and 1 to the size overwrites. With 1.5 and 2.5 in the list, index 2 replaces
// 2.5, index 0 adds a third value and index 3 is refused. GetListDouble differs here: it reads the
// first element for index 0.
HRESULT KVOSpecFeature::SetListDouble(KVOISpecAttrKey* key, double value, int index) {
  KVOSpecAttribute* a = AttributeOfKey(key);
  if (!a) return E_INVALIDARG;
  if (a->kind != tk_list || a->elementKind != tk_double) return E_FAIL;
  // A document keeps finite numbers only: another one would make every later save of it fail.
  if (!std::isfinite(value) || index < 0 || index > static_cast<int>(a->reals.size())) return E_INVALIDARG;
  if (index == 0)
    a->reals.push_back(value);
  else
    a->reals[index - 1] = value;
  a->valued = true;
  KVOStructureStamp::Advance();
  return S_OK;
}
