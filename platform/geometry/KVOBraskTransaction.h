#pragma once
// The geometry layer's transactions in progress, by kind. A transaction is in the registry from its
// construction to its destruction; the registry says whether any is in use, which kinds are, and finds
// the latest of a kind.
#include <vector>

class KVOBraskTransaction {
 public:
  KVOBraskTransaction(const KVOBraskTransaction&) = delete;
  KVOBraskTransaction& operator=(const KVOBraskTransaction&) = delete;
  virtual ~KVOBraskTransaction();

  unsigned GetKind() const { return _kind; }

  // Whether a transaction is in progress.
  static bool UsedTransactions();
  // The kinds of the transactions in progress, or-ed together.
  static unsigned UsedKinds();
  // The latest transaction of that kind still in progress, or null.
  static KVOBraskTransaction* Lookup(unsigned kind);

 protected:
  explicit KVOBraskTransaction(unsigned kind);
  // Oldest first.
  static const std::vector<KVOBraskTransaction*>& InProgress() { return Registry(); }

 private:
  static std::vector<KVOBraskTransaction*>& Registry();
  unsigned _kind;
};
