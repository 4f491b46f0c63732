#pragma once
// Finds the 1-based position of a cell in a list from the cell's integer tag.
#include <unordered_map>

class KVOBrpBucketTable {
 public:
  explicit KVOBrpBucketTable(int expectedSize = 16);
  virtual ~KVOBrpBucketTable() = default;

  // 1 when the tag is new; 0 when it was there, and its position is then replaced. Positions are >= 1.
  int Insert(int tag, int position);
  // Position, or 0 when the tag is unknown.
  int Find(int tag) const;
  // 1 when removed, 0 when unknown.
  int Remove(int tag);
  void RemoveAll() { _positions.clear(); }
  int Size() const { return static_cast<int>(_positions.size()); }
  // Follows a removal from the list: forgets the cell at that position and moves the later ones up.
  void PositionRemoved(int position);

 private:
  std::unordered_map<int, int> _positions;
};
