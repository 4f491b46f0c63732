#pragma once
// Where an object is visualised: its visualisation parent, the objects shown beside it (its
// visualisation brothers) and the feature that represents it. The view MfUnsetView stands for the view
// of the current window.
#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"

class KVOPathElement;

class KVO_EXPORT KVOWoxVisuTree {
 public:
  // S_OK with one reference on parent for the caller, or E_FAIL with parent null. The elements met
  // between the object and its parent are added to path (implementation objects) when it is given.
  static HRESULT GetVisuParent(const KVOBaseUnknown* object, KVOISpecObject*& parent,
                               const KVOUnicodeString& view, KVOPathElement* path = nullptr);
  // S_OK when the list is not empty, else E_FAIL.
  static HRESULT GetAllVisuBrothers(const KVOBaseUnknown_var& object, KVOListValKVOBaseUnknown_var& brothers,
                                    const KVOUnicodeString& view);
  static HRESULT GetFirstLevelVisuBrothers(const KVOBaseUnknown_var& object,
                                           KVOListValKVOBaseUnknown_var& brothers,
                                           const KVOUnicodeString& view);
  // The feature whose notifier handles a change of the object; null when none does.
  static KVOISpecObject_var GetVisuRepresentative(KVOBaseUnknown* object);

 private:
  enum { FirstLevel = 1, AllLevels = 2, Recursing = 4 };
  static HRESULT GetVisuBrothers(int mode, const KVOBaseUnknown_var& object,
                                 KVOListValKVOBaseUnknown_var& brothers, const KVOUnicodeString& view);
  static void CollectVisuBrothers(int mode, KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& brothers,
                                  const KVOUnicodeString& view);
  static HRESULT VisuParentAtDepth(const KVOBaseUnknown* object, KVOISpecObject*& parent,
                                   const KVOUnicodeString& view, KVOPathElement* path, int depth);
};
