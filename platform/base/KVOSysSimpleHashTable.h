#pragma once
// Set of pointers, iterated in insertion order. Open addressing over indices into the insertion order;
// removals leave holes that are closed before the next indexed read, so a run of removals stays linear.
#include <cstdint>
#include <vector>

class KVOSysSimpleHashTable {
 public:
  explicit KVOSysSimpleHashTable(int expectedSize = 16);
  KVOSysSimpleHashTable(const KVOSysSimpleHashTable&) = default;
  KVOSysSimpleHashTable& operator=(const KVOSysSimpleHashTable&) = default;
  virtual ~KVOSysSimpleHashTable() = default;

  // 1 when added, 0 when already there (or null, which the table cannot hold).
  int Insert(void* item);
  // The item itself, or null.
  void* Locate(const void* item) const;
  // 1 when removed, 0 when absent.
  int Remove(const void* item);
  void RemoveAll();
  int Size() const { return static_cast<int>(_order.size()) - _holes; }
  // Items 0 .. Size() - 1 in insertion order; null outside.
  void* Get(int i) const;

 private:
  static constexpr int kEmpty = -1;
  std::size_t SlotOf(const void* item) const;
  std::size_t FindSlot(const void* item) const;
  void Rebuild(std::size_t capacity) const;

  mutable std::vector<void*> _order;
  mutable std::vector<int> _slots;
  mutable int _holes = 0;
};
