#include "KVOMechPartPendingList.h"

#include <cstring>
#include <functional>

#include "KVONotification.h"

bool KVOMechPartPendingList::Key::operator==(const Key& other) const {
  return rule == other.rule && object == other.object && iid == other.iid && mode == other.mode &&
         element == other.element && firstInput == other.firstInput && secondInput == other.secondInput;
}

std::size_t KVOMechPartPendingList::KeyHash::operator()(const Key& key) const noexcept {
  std::size_t h = std::hash<const void*>()(key.rule);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>()(key.object));
  mix(KVOIIDHash()(key.iid));
  mix(static_cast<std::size_t>(key.mode));
  mix(std::hash<const void*>()(key.element));
  mix(std::hash<const void*>()(key.firstInput));
  mix(std::hash<const void*>()(key.secondInput));
  return h;
}

KVOMechPartPendingList::~KVOMechPartPendingList() {
  Clear();
  for (Entry* e : _free) delete e;
}

KVONotification* KVOMechPartPendingList::GetNotification(int position) const {
  if (position < 1 || position > Size()) return nullptr;
  Entry* e = _slots[position - 1];
  return e ? e->notification : nullptr;
}

KVOBaseUnknown* KVOMechPartPendingList::GetObject(int position) const {
  if (position < 1 || position > Size()) return nullptr;
  Entry* e = _slots[position - 1];
  return e ? e->object : nullptr;
}

void KVOMechPartPendingList::Append(KVONotification* notification, KVOBaseUnknown* object, const Key* key) {
  if (!notification) return;
  // Before the new entry is indexed: an empty list drops its indexes here.
  CompactIfWorthIt();
  Entry* e;
  if (_free.empty()) {
    e = new Entry;
  } else {
    e = _free.back();
    _free.pop_back();
    *e = Entry();
  }
  e->notification = notification;
  if (object) {
    object->AddRef();  // the entry's own reference, given up with the entry
    e->object = object;
    e->identity = object->GetImpl(0);
    Entry*& head = _byObject[e->identity];
    e->objectNext = head;
    if (head) head->objectPrev = e;
    head = e;
  }
  if (key) {
    e->key = *key;
    e->keyed = true;
    Entry*& head = _byKey[*key];
    e->keyNext = head;
    if (head) head->keyPrev = e;
    head = e;
  }
  e->slot = _slots.size();
  _slots.push_back(e);
  ++_count;
}

// Releasing an entry may run code that changes the list (an object going may dispatch its deletion), so
// the head is looked up again after each one.
void KVOMechPartPendingList::RemoveEqual(const Key& key) {
  for (;;) {
    auto it = _byKey.find(key);
    if (it == _byKey.end() || !it->second) return;
    TakeOut(it->second);
  }
}

void KVOMechPartPendingList::RemoveObject(KVOBaseUnknown* object) {
  if (!object) return;
  KVOBaseUnknown* identity = object->GetImpl(0);
  for (;;) {
    auto it = _byObject.find(identity);
    if (it == _byObject.end() || !it->second) return;
    TakeOut(it->second);
  }
}

void KVOMechPartPendingList::RemoveAt(int position) {
  if (position < 1 || position > Size()) return;
  if (Entry* e = _slots[position - 1]) TakeOut(e);
}

void KVOMechPartPendingList::MoveToEnd(const std::vector<int>& positions) {
  std::vector<Entry*> moved;
  moved.reserve(positions.size());
  for (int p : positions) {
    if (p < 1 || p > Size()) continue;
    Entry* e = _slots[p - 1];
    if (!e || e->moving) continue;
    e->moving = true;
    moved.push_back(e);
  }
  std::vector<Entry*> order;
  order.reserve(_count);
  for (Entry* e : _slots)
    if (e && !e->moving) order.push_back(e);
  for (Entry* e : moved) {
    e->moving = false;
    order.push_back(e);
  }
  _slots.swap(order);
  for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i]->slot = i;
}

void KVOMechPartPendingList::EndWalk() {
  if (_walks > 0) --_walks;
  CompactIfWorthIt();
}

void KVOMechPartPendingList::BeginDelivery(int position) {
  _delivering = (position >= 1 && position <= Size()) ? _slots[position - 1] : nullptr;
}

void KVOMechPartPendingList::EndDelivery() {
  Entry* e = _delivering;
  _delivering = nullptr;
  if (!e) return;
  if (e->slot < _slots.size() && _slots[e->slot] == e) {
    Unlink(e);
    _slots[e->slot] = nullptr;
    --_count;
  }
  Release(e);
}

void KVOMechPartPendingList::Clear() {
  // Releasing may run code that adds to this list again: detach first.
  std::vector<Entry*> slots;
  slots.swap(_slots);
  _byKey.clear();
  _byObject.clear();
  _count = 0;
  for (Entry* e : slots) {
    if (!e || e == _delivering) continue;
    Release(e);
  }
  if (_delivering) _delivering->slot = static_cast<std::size_t>(-1);
}

void KVOMechPartPendingList::TakeOut(Entry* e) {
  Unlink(e);
  _slots[e->slot] = nullptr;
  --_count;
  if (e == _delivering) {
    // It keeps its references for EndDelivery, which must not empty its former place again.
    e->slot = static_cast<std::size_t>(-1);
    return;
  }
  Release(e);
}

void KVOMechPartPendingList::Unlink(Entry* e) {
  if (e->keyed) {
    if (e->keyPrev) {
      e->keyPrev->keyNext = e->keyNext;
    } else {
      auto it = _byKey.find(e->key);
      if (it != _byKey.end()) it->second = e->keyNext;
    }
    if (e->keyNext) e->keyNext->keyPrev = e->keyPrev;
    e->keyed = false;
    e->keyPrev = e->keyNext = nullptr;
  }
  if (e->identity) {
    if (e->objectPrev) {
      e->objectPrev->objectNext = e->objectNext;
    } else {
      auto it = _byObject.find(e->identity);
      if (it != _byObject.end()) it->second = e->objectNext;
    }
    if (e->objectNext) e->objectNext->objectPrev = e->objectPrev;
    e->identity = nullptr;
    e->objectPrev = e->objectNext = nullptr;
  }
}

void KVOMechPartPendingList::Release(Entry* e) {
  KVONotification* n = e->notification;
  KVOBaseUnknown* object = e->object;
  e->notification = nullptr;
  e->object = nullptr;
  _free.push_back(e);
  if (n) n->Release();
  if (object) object->Release();
}

void KVOMechPartPendingList::CompactIfWorthIt() {
  if (_walks > 0 || _delivering) return;
  const std::size_t holes = _slots.size() - static_cast<std::size_t>(_count);
  if (_count == 0) {
    _slots.clear();
    // The heads left null by merges are dropped with the last entry.
    _byKey.clear();
    _byObject.clear();
    return;
  }
  if (holes < 64 || holes < static_cast<std::size_t>(_count)) return;
  std::size_t kept = 0;
  for (Entry* e : _slots)
    if (e) {
      e->slot = kept;
      _slots[kept++] = e;
    }
  _slots.resize(kept);
}
