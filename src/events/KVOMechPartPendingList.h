#pragma once
// The buffered notifications of a part, in arrival order, positions from 1. Each entry holds one
// reference on its notification and, when one is given, one on the notification's object. Entries are
// found by object and by merge key without a walk. Taking an entry out leaves a hole in its place, so
// positions never shift under a walk by position; holes are closed only when no walk runs.
#include <unordered_map>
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
  // The entries at these positions go to the end, in the order given; the others keep theirs.
  void MoveToEnd(const std::vector<int>& positions);

  // A walk by position: while one runs, holes stay. Between BeginDelivery and EndDelivery the entry
  // at that position is the one being delivered: taking it out only empties its place, and EndDelivery
  // releases it wherever it is.
  void BeginWalk() { ++_walks; }
  void EndWalk();
  void BeginDelivery(int position);
  void EndDelivery();

  // Releases every entry.
  void Clear();

 private:
  struct Entry {
    KVONotification* notification = nullptr;
    KVOBaseUnknown* object = nullptr;  // as held
    KVOBaseUnknown* identity = nullptr;
    Key key;
    bool keyed = false;
    bool moving = false;
    std::size_t slot = 0;
    Entry* keyPrev = nullptr;
    Entry* keyNext = nullptr;
    Entry* objectPrev = nullptr;
    Entry* objectNext = nullptr;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };

  // Out of the indexes and of its place; released unless it is being delivered.
  void TakeOut(Entry* entry);
  void Unlink(Entry* entry);
  void Release(Entry* entry);
  void CompactIfWorthIt();

  std::vector<Entry*> _slots;
  int _count = 0;
  int _walks = 0;
  Entry* _delivering = nullptr;
  // Heads of the entries sharing a key or an object; a head may stay null until the list empties, so
  // that a key met again costs no new node.
  std::unordered_map<Key, Entry*, KeyHash> _byKey;
  std::unordered_map<KVOBaseUnknown*, Entry*> _byObject;
  std::vector<Entry*> _free;
};
