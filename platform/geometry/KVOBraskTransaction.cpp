/*
 * Keeps one list of live transactions for the whole program: construction appends to it and
 * destruction takes the entry out. The queries read that list directly, so their answers follow
 * the lifetimes of the objects.
 */
#include "KVOBraskTransaction.h"

#include <algorithm>

KVOBraskTransaction::KVOBraskTransaction(unsigned kind) : _kind(kind) {
  Registry().push_back(this);
}

KVOBraskTransaction::~KVOBraskTransaction() {
  auto& all = Registry();
  all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<KVOBraskTransaction*>& KVOBraskTransaction::Registry() {
  static std::vector<KVOBraskTransaction*> all;
  return all;
}

bool KVOBraskTransaction::UsedTransactions() {
  return !InProgress().empty();
}

unsigned KVOBraskTransaction::UsedKinds() {
  unsigned kinds = 0;
  for (const KVOBraskTransaction* t : InProgress()) kinds |= t->_kind;
  return kinds;
}

KVOBraskTransaction* KVOBraskTransaction::Lookup(unsigned kind) {
  const auto& all = InProgress();
  // Walked from the back, so the newest match wins; the kind must be equal, not merely share a
  // bit.
  auto found = std::find_if(all.rbegin(), all.rend(),
                            [kind](const KVOBraskTransaction* t) { return t->_kind == kind; });
  return found == all.rend() ? nullptr : *found;
}
