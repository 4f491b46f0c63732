#pragma once
// The notifier of bodies, geometrical sets and the part. A change of what a body holds refreshes it as
// a set of solids, as a set of children, or, for an ordered set, as a linear body through its top shape
// body, with a mode that says what happened there.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOMechToolNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOMechToolNotifier() = default;
  ~KVOMechToolNotifier() override = default;

  HRESULT IAmModified(const KVOQXModify& kind);
  HRESULT IChangeErrorStatus(const int&) {
    RedrawNode();
    return S_OK;
  }
  HRESULT IAppend(const KVOBaseUnknown* child) { return AppendChild(child, 1, -1); }
  HRESULT IRemove(const KVOBaseUnknown* child) { return RemoveChild(child, 1); }
  HRESULT IChangeComponent(const KVOBaseUnknown* component);
  HRESULT IAmUnderConstruction();
  HRESULT IChangeBodyStatus(const KVOQXBodyStatus& status);
  HRESULT IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode);

  // option -1 lets the body decide whether its representation shows the child; 1 shows it, 0 does not.
  // recursive also appends (or removes) the child's visualisation brothers, one level deep.
  HRESULT AppendChild(const KVOBaseUnknown* child, int recursive, int option);
  HRESULT RemoveChild(const KVOBaseUnknown* child, int recursive);

 private:
  bool IsOrdered();
};
