/*
 * Copying a path carries its early specification and its validity over with the base path, and
 * Clone makes such a copy on the heap for the caller.
 */
#include "KVOSelectionSetPath.h"

KVO_IMPLEMENT_CLASS(KVOSelectionSetPath, Implementation, KVOPathElement)

KVOSelectionSetPath::KVOSelectionSetPath(const KVOIEarlySpec_var& spec) : _spec(spec) {}
KVOSelectionSetPath::KVOSelectionSetPath(const KVOSelectionSetPath& other)
    : KVOBaseUnknown(), KVOPathElement(other), _spec(other._spec), _valid(other._valid) {}
KVOSelectionSetPath::~KVOSelectionSetPath() = default;

KVOPathElement* KVOSelectionSetPath::Clone() const {
  auto* copy = new KVOSelectionSetPath(*this);
  copy->AddRef();  // the caller's reference
  return copy;
}
