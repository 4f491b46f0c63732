/*
 * Keeps pointers in _order by insertion and finds them through _slots, a linear-probed array of
 * indices into _order. Insert and Remove update both arrays; Remove only nulls the _order entry,
 * and Rebuild later closes such holes and refills the slots. Slot counts stay powers of two and at
 * most half full, which the masking and the probe loops rely on.
 */
#include "KVOSysSimpleHashTable.h"

namespace {
// Doubles from 16 until at most half the slots would be used: 16 items give 32 slots, 17 give 64.
std::size_t CapacityFor(std::size_t count) {
  std::size_t capacity = 16;
  while (capacity < count * 2) capacity *= 2;
  return capacity;
}
}  // namespace

KVOSysSimpleHashTable::KVOSysSimpleHashTable(int expectedSize) {
  _slots.assign(CapacityFor(expectedSize > 0 ? static_cast<std::size_t>(expectedSize) : 0), kEmpty);
}

std::size_t KVOSysSimpleHashTable::SlotOf(const void* item) const {
  // Pointers are aligned: the low bits carry nothing, the multiply spreads the rest.
  auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 32) & (_slots.size() - 1);
}

// Ends at the item or at the first empty slot, where it would go; without an empty slot the probe
// for an absent item would not end.
std::size_t KVOSysSimpleHashTable::FindSlot(const void* item) const {
  std::size_t mask = _slots.size() - 1;
  std::size_t s = SlotOf(item);
  while (_slots[s] != kEmpty && _order[_slots[s]] != item) s = (s + 1) & mask;
  return s;
}

void KVOSysSimpleHashTable::Rebuild(std::size_t capacity) const {
  if (_holes) {
    std::vector<void*> kept;
    kept.reserve(_order.size() - _holes);
    for (void* p : _order)
      if (p) kept.push_back(p);
    _order.swap(kept);
    _holes = 0;
  }
  // Closing holes renumbers the items, so every old slot index is stale and all are placed again.
  _slots.assign(capacity, kEmpty);
  for (std::size_t i = 0; i < _order.size(); ++i) _slots[FindSlot(_order[i])] = static_cast<int>(i);
}

int KVOSysSimpleHashTable::Insert(void* item) {
  if (!item) return 0;
  std::size_t s = FindSlot(item);
  if (_slots[s] != kEmpty) return 0;
  // Holes still count here. With 16 slots and 8 entries, a ninth gives 18 > 16: without holes the
  // table grows to 32, with one hole it is compacted at 16.
  if ((_order.size() + 1) * 2 > _slots.size()) {
    Rebuild(CapacityFor(Size() + 1));
    s = FindSlot(item);
  }
  _slots[s] = static_cast<int>(_order.size());
  _order.push_back(item);
  return 1;
}

void* KVOSysSimpleHashTable::Locate(const void* item) const {
  if (!item) return nullptr;
  int index = _slots[FindSlot(item)];
  return index == kEmpty ? nullptr : _order[index];
}

int KVOSysSimpleHashTable::Remove(const void* item) {
  if (!item) return 0;
  std::size_t s = FindSlot(item);
  if (_slots[s] == kEmpty) return 0;
  _order[_slots[s]] = nullptr;
  ++_holes;
  // Backward-shift deletion: pull later members of the probe run into the gap so lookups never stop early.
  std::size_t mask = _slots.size() - 1;
  std::size_t gap = s;
  for (std::size_t next = (gap + 1) & mask; _slots[next] != kEmpty; next = (next + 1) & mask) {
    // With mask 15, gap 3 and next 5, an item whose home is 2 moves (3 >= 2), but one whose home
    // is 5 stays (0 < 2), as probing from 5 would miss slot 3.
    std::size_t home = SlotOf(_order[_slots[next]]);
    // Move when the gap lies cyclically within [home, next).
    if (((next - home) & mask) >= ((next - gap) & mask)) {
      _slots[gap] = _slots[next];
      gap = next;
    }
  }
  _slots[gap] = kEmpty;
  return 1;
}

void KVOSysSimpleHashTable::RemoveAll() {
  _order.clear();
  _holes = 0;
  _slots.assign(_slots.size(), kEmpty);
}

void* KVOSysSimpleHashTable::Get(int i) const {
  if (i < 0 || i >= Size()) return nullptr;
  // Compaction makes i a direct index; removing item i during a walk therefore brings its
  // successor to i.
  if (_holes) Rebuild(_slots.size());
  return _order[i];
}
