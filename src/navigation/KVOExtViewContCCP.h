#pragma once
// Copy, cut and delete in a document's external-view container: its own remove format after the base's,
// a removal boundary gathered from the chosen elements themselves, and after a removal the tree redraws
// the parents of what was removed.
#include "ImplementationCCP_SPEC.h"

class KVO_EXPORT KVOExtViewContCCP : public ImplementationCCP_SPEC {
  KVO_DECLARE_CLASS
 public:
  static KVOBaseUnknown* CreateItself();

  // The base's formats, then "KVOExtViewContFormat", bound here when nothing bound it before.
  KVOListPtrKVOFormat ListRemoveFormats() override;
  // Nothing without chosen objects or when the list to fill holds something already. Each chosen path
  // gives the boundary of its element that answers KVOICutAndPastable; an empty entry, or a path
  // without such an element, ends the walk; what is no path is passed over. 1 when the list is filled.
  int BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill, const KVOListValKVOBaseUnknown_var* chosen,
                     const KVOFormat* format) const override;
  // The base's removal and its result, with or without a window; a tree window clears its selection
  // first, then the removed objects redraw their parents.
  int Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat* format) override;
};
