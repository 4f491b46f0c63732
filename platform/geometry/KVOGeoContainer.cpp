/*
 * Makes bodies and cells, files them under rising tags and finds, lists or removes them by tag.
 * CreateBody and CreateCell number an object and pass it to Add, which stores it and moves the
 * generation that bodies check before reusing their collected cells. Objects are told to forget
 * the container before it lets go of them, since others may still hold them. Tags from a cached
 * stream are kept apart from live ones and are turned into present bodies on request through a
 * resolver.
 */
#include "KVOGeoContainer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KVOGeoBody.h"
#include "KVOGeoCell.h"
#include "KVOGeoLine.h"
#include "KVOGeoPlane.h"
#include "KVOGeoPoint.h"
#include "KVOGeoSurface.h"
#include "KVOHandOverMembers.h"
#include "KVOQueryByName.h"

KVOGeoContainer::KVOGeoContainer(KVOMetaClass* type, KVODocument* document)
    : _type(type), _document(document) {}

KVOGeoContainer::~KVOGeoContainer() {
  // Detaching comes before the release: an object still held elsewhere would otherwise keep a
  // pointer to a destroyed container.
  for (auto& [tag, object] : _objects)
    if (auto* g = dynamic_cast<KVOGeoObject*>(object.get()->GetImpl(0))) g->DetachFactory();
  _objects.clear();
}

unsigned KVOGeoContainer::Add(KVOBaseUnknown* object) {
  // The caller has already advanced the counter while constructing the object. For the first
  // object, the constructor gets tag 1, the counter becomes 2, and 2 - 1 files it under the same
  // 1.
  unsigned tag = _nextTag - 1;
  _objects.emplace(tag, KVOBaseUnknown_var(object));
  ++_generation;
  return tag;
}

KVOGeoBody* KVOGeoContainer::CreateBody(unsigned creator) {
  auto* body = new KVOGeoBody(this, _nextTag++, creator);
  Add(static_cast<KVOBody*>(body));
  return body;
}

KVOGeoCell* KVOGeoContainer::CreateCell(KVOGeoBody* body, int dimension, const std::string& name,
                                        const std::string& surfaceType, const KVOMathBox& box,
                                        KVOBaseUnknown* support) {
  auto* cell = new KVOGeoCell(this, _nextTag++, dimension, name, surfaceType, box, support);
  Add(static_cast<KVOCell*>(cell));
  if (body) {
    body->AddOwnCell(cell->GetTag());
    cell->SetBodyTag(body->GetTag());
  }
  return cell;
}

// Supports are owned by their cells, not kept in the container.
KVOBaseUnknown* KVOGeoContainer::CreatePoint(const KVOMathPoint& p) {
  // Tag 0 is never given to a stored object, because numbering starts at 1, so a support cannot be
  // mistaken for one.
  return static_cast<KVOPoint*>(new KVOGeoPoint(this, 0, p));
}

KVOBaseUnknown* KVOGeoContainer::CreateLine(const KVOMathPoint& origin, const KVOMathPoint& direction,
                                            double length) {
  return static_cast<KVOLine*>(new KVOGeoLine(this, 0, origin, direction, length));
}

KVOBaseUnknown* KVOGeoContainer::CreatePlane(const KVOMathPlane& plane, double size) {
  return static_cast<KVOPlane*>(new KVOGeoPlane(this, 0, plane, size));
}

KVOBaseUnknown* KVOGeoContainer::CreateSurface(int kind, const KVOMathPoint& origin,
                                               const KVOMathPoint& direction, double radius, double minor) {
  // The range is tested on the plain integer, before it is cast to the enumeration.
  if (kind < KVOGeoSurface::Cylinder || kind > KVOGeoSurface::Revolution) return nullptr;
  return static_cast<KVOGeometry*>(
      new KVOGeoSurface(this, 0, KVOGeoSurface::Kind(kind), origin, direction, radius, minor));
}

HRESULT KVOGeoContainer::SetToleranceScale(double scale) {
  // Written as a negation so that NaN, which fails every comparison, is refused as well.
  if (!(scale > 0.0) || !std::isfinite(scale)) return E_INVALIDARG;
  _scale = scale;
  return S_OK;
}

void KVOGeoContainer::RemoveBody(unsigned tag) {
  auto it = _objects.find(tag);
  if (it == _objects.end()) return;
  auto* body = dynamic_cast<KVOGeoBody*>(it->second.get()->GetImpl(0));
  if (!body) return;
  // This reference keeps the body alive until the method returns, so it is not destroyed in the
  // middle of the erase below.
  KVOBaseUnknown_var keep(it->second);
  for (unsigned cell : body->GetOwnCells()) {
    auto c = _objects.find(cell);
    if (c == _objects.end()) continue;
    if (auto* g = dynamic_cast<KVOGeoObject*>(c->second.get()->GetImpl(0))) g->DetachFactory();
    _objects.erase(c);
  }
  body->DetachFactory();
  _objects.erase(tag);
  ++_generation;
}

HRESULT KVOGeoContainer::Remove(KVOBaseUnknown* body) {
  auto* held = body ? dynamic_cast<KVOGeoBody*>(body->GetImpl(0)) : nullptr;
  // A body removed earlier has lost its factory, so removing it a second time ends here with
  // E_FAIL.
  if (!held || held->GetFactory() != this || Find(held->GetTag()) != held) return E_FAIL;
  RemoveBody(held->GetTag());
  return S_OK;
}

KVOBaseUnknown* KVOGeoContainer::Find(unsigned tag) const {
  auto it = _objects.find(tag);
  return it == _objects.end() ? nullptr : it->second.get()->GetImpl(0);
}

void KVOGeoContainer::SetCachedBodies(const std::map<unsigned, CachedBody>& bodies,
                                      CachedBodyResolver resolve) {
  _cached.clear();
  for (const auto& [tag, body] : bodies)
    if (tag != 0 && !_objects.count(tag)) _cached.emplace(tag, body);
  _resolveCached = std::move(resolve);
  // The map is ordered, so its last key is the highest. With cached tags 5 and 9 and the counter
  // at 3, the next object gets tag 10.
  if (!_cached.empty()) _nextTag = std::max(_nextTag, _cached.rbegin()->first + 1);
}

KVOBaseUnknown* KVOGeoContainer::FindObjectFromTag(unsigned tag, int) {
  KVOBaseUnknown* o = Find(tag);
  // A live object takes precedence; the resolver is asked only when the tag finds none.
  if (auto cached = _cached.find(tag); !o && cached != _cached.end() && _resolveCached && _document) {
    // Only a body this container holds: the resolver answers for the model, not for the cache.
    KVOBaseUnknown* made = _resolveCached(cached->second);
    auto* body = made ? dynamic_cast<KVOGeoBody*>(made->GetImpl(0)) : nullptr;
    // The resolved body is looked up under its own tag, which can differ from the cached tag that
    // was asked for.
    o = body && body->GetFactory() == this ? Find(body->GetTag()) : nullptr;
  }
  if (o) o->AddRef();  // the caller's reference
  return o;
}

HRESULT KVOGeoContainer::ListMembersHere(const char* interfaceName, KVOListValKVOBaseUnknown_var& members) {
  std::vector<unsigned> tags;
  for (auto& [tag, object] : _objects) tags.push_back(tag);
  // The hash map has no order of its own; ascending tags list the members in the order they were
  // made.
  std::sort(tags.begin(), tags.end());
  for (unsigned tag : tags) {
    KVOBaseUnknown* o = Find(tag);
    if (!interfaceName || KVOAnswersInterface(o, interfaceName)) members.Append(KVOBaseUnknown_var(o));
  }
  return S_OK;
}

KVOListPtrKVOBaseUnknown* KVOGeoContainer::ListMembers(const char* interfaceName) {
  KVOListValKVOBaseUnknown_var members;
  ListMembersHere(interfaceName, members);
  return KVOHandOverMembers(members);
}
