/*
 * Keeps a single path handle, shared by all callers, in a function-local static built at first
 * use; setting a path replaces the previous one.
 */
#include "KVOPoolPathElement.h"

#include "KVOHandle.h"
#include "KVOPathElement.h"

namespace {
KVOClassHandle<KVOPathElement>& Pooled() {
  static KVOClassHandle<KVOPathElement> path;
  return path;
}
}  // namespace

KVOPathElement* KVOPoolPathElement::GetPathElement() {
  return Pooled().get();
}

void KVOPoolPathElement::SetPathElement(KVOPathElement* path) {
  Pooled() = KVOClassHandle<KVOPathElement>(path);
}
