#include "KVOMechPartPendingList.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "KVONotification.h"

namespace {
// Pointers are aligned and close together: spread their bits before masking.
std::size_t Mix(std::size_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

std::size_t Combine(std::size_t h, std::size_t v) {
  return (h ^ v) * 0x9e3779b97f4a7c15ull;
}

std::size_t PointerBits(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

std::uint64_t CellOf(std::uint32_t node, std::size_t hash) {
  return (static_cast<std::uint64_t>(hash) & 0xffffffff00000000ull) | (node + 1u);
}
std::uint32_t NodeOf(std::uint64_t cell) {
  return static_cast<std::uint32_t>(cell) - 1u;
}
bool SameHigh(std::uint64_t cell, std::size_t hash) {
  return (cell >> 32) == (static_cast<std::uint64_t>(hash) >> 32);
}

constexpr std::size_t kBlockSize = 256;
constexpr std::size_t kFirstCells = 64;
}  // namespace

bool KVOMechPartPendingList::Key::operator==(const Key& other) const {
  return rule == other.rule && object == other.object && iid == other.iid && mode == other.mode &&
         element == other.element && firstInput == other.firstInput && secondInput == other.secondInput;
}

// The cell comes from the object alone, so that the keys of one object sit side by side and an update
// that reports an object several times reads one place; the high half tells the keys apart.
std::size_t KVOMechPartPendingList::HashOf(const Key& key) {
  std::size_t h = Combine(PointerBits(key.rule), PointerBits(key.object));
  h = Combine(h, KVOIIDHash()(key.iid));
  h = Combine(h, static_cast<std::size_t>(key.mode));
  h = Combine(h, PointerBits(key.element));
  h = Combine(h, PointerBits(key.firstInput));
  h = Mix(Combine(h, PointerBits(key.secondInput)));
  return (h & 0xffffffff00000000ull) | (Mix(PointerBits(key.object)) & 0xffffffffull);
}

std::size_t KVOMechPartPendingList::HashOf(const KVOBaseUnknown* identity) {
  return Mix(PointerBits(identity));
}

template <class Node>
void KVOMechPartPendingList::Place(Table& table, const std::vector<Node>& nodes, std::uint32_t node) {
  const std::size_t mask = table.cells.size() - 1;
  for (std::size_t i = nodes[node].hash & mask;; i = (i + 1) & mask)
    if (table.cells[i] == 0) {
      table.cells[i] = CellOf(node, nodes[node].hash);
      ++table.used;
      return;
    }
}

template <class Node>
void KVOMechPartPendingList::Reserve(Table& table, const std::vector<Node>& nodes) {
  if (!table.cells.empty() && 2 * (table.used + 1) <= table.cells.size()) return;
  std::size_t size = std::max(kFirstCells, table.cells.size());
  while (2 * (nodes.size() + 1) > size) size *= 2;
  table.cells.assign(size, 0);
  table.used = 0;
  for (std::uint32_t n = 0; n < nodes.size(); ++n) Place(table, nodes, n);
}

std::uint32_t KVOMechPartPendingList::FindKey(const Key& key, std::size_t hash) const {
  // A merge looks its key up twice in a row: once to take out, once to append.
  if (_lastKeyNode < _keyNodes.size() && _keyNodes[_lastKeyNode].hash == hash &&
      _keyNodes[_lastKeyNode].key == key)
    return _lastKeyNode;
  if (_byKey.cells.empty()) return kNoNode;
  const std::size_t mask = _byKey.cells.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t cell = _byKey.cells[i];
    if (cell == 0) return kNoNode;
    if (!SameHigh(cell, hash)) continue;
    const KeyNode& node = _keyNodes[NodeOf(cell)];
    if (node.hash == hash && node.key == key) return _lastKeyNode = NodeOf(cell);
  }
}

std::uint32_t KVOMechPartPendingList::FindOrAddKey(const Key& key, std::size_t hash) {
  std::uint32_t node = FindKey(key, hash);
  if (node != kNoNode) return node;
  node = static_cast<std::uint32_t>(_keyNodes.size());
  _keyNodes.push_back({key, hash, nullptr});
  Reserve(_byKey, _keyNodes);
  if (_byKey.used < _keyNodes.size()) Place(_byKey, _keyNodes, node);
  return _lastKeyNode = node;
}

std::uint32_t KVOMechPartPendingList::FindObject(const KVOBaseUnknown* identity, std::size_t hash) const {
  // An update reports one object several times in a row.
  if (_lastObjectNode < _objectNodes.size() && _objectNodes[_lastObjectNode].identity == identity)
    return _lastObjectNode;
  if (_byObject.cells.empty()) return kNoNode;
  const std::size_t mask = _byObject.cells.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint64_t cell = _byObject.cells[i];
    if (cell == 0) return kNoNode;
    if (SameHigh(cell, hash) && _objectNodes[NodeOf(cell)].identity == identity)
      return _lastObjectNode = NodeOf(cell);
  }
}

std::uint32_t KVOMechPartPendingList::FindOrAddObject(KVOBaseUnknown* identity, std::size_t hash) {
  std::uint32_t node = FindObject(identity, hash);
  if (node != kNoNode) return node;
  node = static_cast<std::uint32_t>(_objectNodes.size());
  _objectNodes.push_back({identity, hash, nullptr});
  Reserve(_byObject, _objectNodes);
  if (_byObject.used < _objectNodes.size()) Place(_byObject, _objectNodes, node);
  return _lastObjectNode = node;
}

// Emptying the cells costs what the list held, not what the table once grew to.
void KVOMechPartPendingList::DropIndexes() {
  auto drop = [](Table& table, auto& nodes) {
    if (table.used * 8 >= table.cells.size()) {
      std::fill(table.cells.begin(), table.cells.end(), 0);
    } else {
      // Every cell is found before any is emptied: emptying breaks the probe chains.
      const std::size_t mask = table.cells.size() - 1;
      std::vector<std::size_t> filled;
      filled.reserve(nodes.size());
      for (std::uint32_t n = 0; n < nodes.size(); ++n)
        for (std::size_t i = nodes[n].hash & mask; table.cells[i] != 0; i = (i + 1) & mask)
          if (NodeOf(table.cells[i]) == n) {
            filled.push_back(i);
            break;
          }
      for (std::size_t i : filled) table.cells[i] = 0;
    }
    table.used = 0;
    nodes.clear();
  };
  drop(_byKey, _keyNodes);
  drop(_byObject, _objectNodes);
}

KVOMechPartPendingList::~KVOMechPartPendingList() {
  Clear();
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

KVOMechPartPendingList::Entry* KVOMechPartPendingList::NewEntry() {
  if (_free.empty()) {
    _blocks.push_back(std::make_unique<Entry[]>(kBlockSize));
    Entry* block = _blocks.back().get();
    // Handed out in address order.
    for (std::size_t i = kBlockSize; i-- > 0;) _free.push_back(block + i);
  }
  Entry* e = _free.back();
  _free.pop_back();
  *e = Entry();
  return e;
}

void KVOMechPartPendingList::Append(KVONotification* notification, KVOBaseUnknown* object, const Key* key) {
  if (!notification) return;
  // Before the new entry is indexed: an empty list drops its indexes here.
  CompactIfWorthIt();
  Entry* e = NewEntry();
  e->notification = notification;
  if (object) {
    object->AddRef();  // the entry's own reference, given up with the entry
    e->object = object;
    e->identity = object->GetImpl(0);
    e->objectNode = FindOrAddObject(e->identity, HashOf(e->identity));
    Entry*& head = _objectNodes[e->objectNode].head;
    e->objectNext = head;
    if (head) head->objectPrev = e;
    head = e;
  }
  if (key) {
    e->keyNode = FindOrAddKey(*key, HashOf(*key));
    Entry*& head = _keyNodes[e->keyNode].head;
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
  const std::size_t hash = HashOf(key);
  for (;;) {
    const std::uint32_t node = FindKey(key, hash);
    if (node == kNoNode || !_keyNodes[node].head) return;
    TakeOut(_keyNodes[node].head);
  }
}

void KVOMechPartPendingList::RemoveObject(KVOBaseUnknown* object) {
  if (!object) return;
  KVOBaseUnknown* identity = object->GetImpl(0);
  const std::size_t hash = HashOf(identity);
  for (;;) {
    const std::uint32_t node = FindObject(identity, hash);
    if (node == kNoNode || !_objectNodes[node].head) return;
    TakeOut(_objectNodes[node].head);
  }
}

void KVOMechPartPendingList::RemoveAt(int position) {
  if (position < 1 || position > Size()) return;
  if (Entry* e = _slots[position - 1]) TakeOut(e);
}

void KVOMechPartPendingList::MoveToEnd(const std::vector<int>& positions) {
  if (positions.empty()) return;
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

void KVOMechPartPendingList::EndDelivery() {
  Entry* e = std::exchange(_delivering, nullptr);
  if (!e) return;
  if (e->slot != kNoSlot) {
    Unlink(e);
    _slots[e->slot] = nullptr;
    --_count;
  }
  Release(e);
}

void KVOMechPartPendingList::Clear() {
  // Releasing may run code that changes this list: every entry is out of it before the first goes.
  // A walk keeps the positions, as holes; otherwise the storage goes too (keeping it was measurably
  // slower for the arrivals that follow).
  std::vector<Entry*> taken;
  if (_walks == 0) {
    taken.swap(_slots);
  } else {
    taken = _slots;
    std::fill(_slots.begin(), _slots.end(), nullptr);
  }
  DropIndexes();
  _count = 0;
  if (_delivering) {
    // Released when its step ends; its nodes went with the indexes.
    _delivering->slot = kNoSlot;
    _delivering->keyNode = _delivering->objectNode = kNoNode;
  }
  for (Entry* e : taken)
    if (e && e != _delivering) Release(e);
}

void KVOMechPartPendingList::TakeOut(Entry* e) {
  Unlink(e);
  _slots[e->slot] = nullptr;
  --_count;
  if (e == _delivering) {
    // It keeps its references until its step ends.
    e->slot = kNoSlot;
    return;
  }
  Release(e);
}

void KVOMechPartPendingList::Unlink(Entry* e) {
  if (e->keyNode != kNoNode) {
    if (e->keyPrev)
      e->keyPrev->keyNext = e->keyNext;
    else
      _keyNodes[e->keyNode].head = e->keyNext;
    if (e->keyNext) e->keyNext->keyPrev = e->keyPrev;
    e->keyNode = kNoNode;
    e->keyPrev = e->keyNext = nullptr;
  }
  if (e->objectNode != kNoNode) {
    if (e->objectPrev)
      e->objectPrev->objectNext = e->objectNext;
    else
      _objectNodes[e->objectNode].head = e->objectNext;
    if (e->objectNext) e->objectNext->objectPrev = e->objectPrev;
    e->objectNode = kNoNode;
    e->objectPrev = e->objectNext = nullptr;
  }
}

void KVOMechPartPendingList::Release(Entry* e) {
  KVONotification* n = e->notification;
  KVOBaseUnknown* object = e->object;
  e->notification = nullptr;
  e->object = nullptr;
  e->keyNode = e->objectNode = kNoNode;
  _free.push_back(e);
  if (n) n->Release();
  if (object) object->Release();
}

void KVOMechPartPendingList::CompactIfWorthIt() {
  if (_walks > 0 || _delivering) return;
  const std::size_t holes = _slots.size() - static_cast<std::size_t>(_count);
  if (_count == 0) {
    _slots.clear();
    // The nodes left without entries by merges are dropped with the last entry.
    DropIndexes();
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
