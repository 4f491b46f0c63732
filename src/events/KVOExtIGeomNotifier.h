#pragma once
// The notifier of 3D geometric elements. It remembers that an element is under construction (0 normal, 1
// from IAmUnderConstruction on, 2 once a geometry or inputs change was reported while it was 1), so that
// the body receiving the new element gives it its graphic standard and default properties once; it
// passes the appends and removals of the secondary outputs shown beside the element to the notifier of
// its visualisation parent; and it reports main inputs and parameters in terms of that parent.
#include "KVOMechFeatNotifier.h"

class KVO_EXPORT KVOExtIGeomNotifier : public KVOMechFeatNotifier {
  KVO_DECLARE_CLASS
 public:
  KVOExtIGeomNotifier();
  ~KVOExtIGeomNotifier() override;

  int GetUnderConstruction() const { return _underConstruction; }
  void SetUnderConstruction(int state) { _underConstruction = state; }

  HRESULT IAmModified(const KVOQXModify& kind);
  HRESULT IAppend(const KVOBaseUnknown* child);
  HRESULT IRemove(const KVOBaseUnknown* child);
  HRESULT IAmUnderConstruction();
  HRESULT IChangeMainInput(const KVOISpecObject* first, const KVOISpecObject* second);
  HRESULT IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode);

 private:
  // Hands an append or a removal of child to the notifier of the visualisation parent; E_FAIL when
  // the parent or its notifier is missing.
  HRESULT PassToVisuParent(KVOBaseUnknown* child, bool append);
  // Whether child is one of the objects shown beside the element.
  bool IsFirstLevelBrother(KVOBaseUnknown* child);

  int _underConstruction = 0;
};
