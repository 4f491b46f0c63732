#pragma once
// The buffered notifications of a part, in arrival order, positions from 1. Each entry holds one
// reference on its notification and, when one is given, one on the notification's object. Entries are
// found by object and by merge key without a walk. Taking an entry out leaves a hole in its place, so
// positions never shift under a walk by position; holes are closed only when no walk runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "KVOIID.h"

class KVOBaseUnknown;
class KVONotification;

class KVOMechPartPendingList {
 public:
  // What equal notifications share. Objects are identities (GetImpl(0)).
  struct Key {
    const void* rule = nullptr;  // the class, or the rule, that makes notifications comparable
    KVOBaseUnknown* object = nullptr;
    IID iid{};
    int mode = 0;
    KVOBaseUnknown* element = nullptr;
    KVOBaseUnknown* firstInput = nullptr;
    KVOBaseUnknown* secondInput = nullptr;
    bool operator==(const Key& other) const;
  };

  KVOMechPartPendingList() = default;
  ~KVOMechPartPendingList();
  KVOMechPartPendingList(const KVOMechPartPendingList&) = delete;
  KVOMechPartPendingList& operator=(const KVOMechPartPendingList&) = delete;

  // Positions, holes included.
  int Size() const { return static_cast<int>(_slots.size()); }
  // Entries.
  int Count() const { return _count; }
  // Null for a hole.
  KVONotification* GetNotification(int position) const;
  // The object the entry holds, or null.
  KVOBaseUnknown* GetObject(int position) const;

  // Takes over one reference on the notification and adds one on object (when not null). The key,
  // when given, lets RemoveEqual find the entry.
  void Append(KVONotification* notification, KVOBaseUnknown* object, const Key* key);
  // Takes out every entry appended with that key.
  void RemoveEqual(const Key& key);
  // Takes out every entry whose object is that one.
  void RemoveObject(KVOBaseUnknown* object);
  void RemoveAt(int position);
  // The entries at these positions go to the end, in the order given; the others keep their order.
  // Holes close, so positions change: the last step of a walk.
  void MoveToEnd(const std::vector<int>& positions);

  // Releases every entry but the one being delivered.
  void Clear();

  // A walk by position: while one lives, holes stay, those of Clear too, so that a position names the
  // entry it named or a hole; entries appended meanwhile take the next positions. Releasing an entry
  // may run code that changes the list: a walker holds what it uses across a release.
  class Walk {
   public:
    explicit Walk(KVOMechPartPendingList& list) : _list(list) { ++_list._walks; }
    ~Walk() { _list.EndWalk(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    KVOMechPartPendingList& _list;
  };

  // The entry at a position, in hand for one step of a walk, which calls out to decide and to deliver:
  // taking it out meanwhile (a merge with an equal arrival, a purge) only empties its place, and it is
  // released when the step ends, wherever it is. One at a time.
  class Delivery {
   public:
    Delivery(KVOMechPartPendingList& list, int position) : _list(list) { _list.BeginDelivery(position); }
    ~Delivery() { _list.EndDelivery(); }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    // Null for a hole.
    KVONotification* Notification() const {
      return _list._delivering ? _list._delivering->notification : nullptr;
    }
    // Not taken out since the step began.
    bool IsPending() const { return _list._delivering && _list._delivering->slot != kNoSlot; }

   private:
    KVOMechPartPendingList& _list;
  };

 private:
  static constexpr std::uint32_t kNoNode = 0xffffffffu;
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  struct Entry {
    KVONotification* notification = nullptr;
    KVOBaseUnknown* object = nullptr;  // as held
    KVOBaseUnknown* identity = nullptr;
    std::size_t slot = 0;
    std::uint32_t keyNode = kNoNode;
    std::uint32_t objectNode = kNoNode;
    bool moving = false;
    Entry* keyPrev = nullptr;
    Entry* keyNext = nullptr;
    Entry* objectPrev = nullptr;
    Entry* objectNext = nullptr;
  };
  // The entries sharing a key or an object. A node stays, with a null head, until the list empties, so
  // that a key met again costs no new node.
  struct KeyNode {
    Key key;
    std::size_t hash;
    Entry* head;
  };
  struct ObjectNode {
    KVOBaseUnknown* identity;
    std::size_t hash;
    Entry* head;
  };
  // Open addressing, at most half full. A cell holds the node number plus one (zero when empty) and, in
  // its high half, the high half of the node's hash, so that a probe rarely reads a node in vain.
  struct Table {
    std::vector<std::uint64_t> cells;
    std::size_t used = 0;
  };

  static std::size_t HashOf(const Key& key);
  static std::size_t HashOf(const KVOBaseUnknown* identity);
  std::uint32_t FindKey(const Key& key, std::size_t hash) const;
  std::uint32_t FindOrAddKey(const Key& key, std::size_t hash);
  std::uint32_t FindObject(const KVOBaseUnknown* identity, std::size_t hash) const;
  std::uint32_t FindOrAddObject(KVOBaseUnknown* identity, std::size_t hash);
  // Room for one more node; rebuilds the table over the nodes when it would pass half full.
  template <class Node>
  static void Reserve(Table& table, const std::vector<Node>& nodes);
  template <class Node>
  static void Place(Table& table, const std::vector<Node>& nodes, std::uint32_t node);
  void DropIndexes();

  Entry* NewEntry();
  // Out of the indexes and of its place; released unless it is being delivered.
  void TakeOut(Entry* entry);
  void Unlink(Entry* entry);
  void Release(Entry* entry);
  void EndWalk();
  void BeginDelivery(int position) {
    _delivering = (position >= 1 && position <= Size()) ? _slots[position - 1] : nullptr;
  }
  void EndDelivery();
  void CompactIfWorthIt();

  std::vector<Entry*> _slots;
  int _count = 0;
  int _walks = 0;
  Entry* _delivering = nullptr;
  std::vector<KeyNode> _keyNodes;
  std::vector<ObjectNode> _objectNodes;
  Table _byKey;
  Table _byObject;
  mutable std::uint32_t _lastKeyNode = kNoNode;
  mutable std::uint32_t _lastObjectNode = kNoNode;
  // Entries live in blocks for the list's life and are reused.
  std::vector<std::unique_ptr<Entry[]>> _blocks;
  std::vector<Entry*> _free;
};
