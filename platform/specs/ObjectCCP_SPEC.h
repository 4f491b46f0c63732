#pragma once
// The copy/paste base of a feature, bound through a tie of KVOICutAndPastable; a data extension of a
// late type derives from it and overrides what its objects do otherwise. The removal boundary of the
// feature is the feature with its descendants; its removal removes what is listed (KVOSpecCCPBase).
#include "KVOICutAndPastable.h"

class ObjectCCP_SPEC : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  virtual KVOListPtrKVOFormat ListExtractFormats() { return {}; }
  virtual int BoundaryExtract(KVOListValKVOBaseUnknown_var&, const KVOListValKVOBaseUnknown_var*,
                              const KVOFormat*) {
    return 0;
  }
  virtual KVOListValKVOBaseUnknown_var* Extract(KVOListValKVOBaseUnknown_var&, const KVOFormat*) {
    return nullptr;
  }
  virtual KVOListPtrKVOFormat ListPasteFormats() { return {}; }
  virtual KVOListValKVOBaseUnknown_var* Paste(KVOListValKVOBaseUnknown_var&, KVOListValKVOBaseUnknown_var*,
                                              const KVOFormat*) {
    return nullptr;
  }
  virtual KVOListValKVOBaseUnknown_var* Create(KVOBaseUnknown*, const KVOFormat*) { return nullptr; }
  virtual int Update(KVOBaseUnknown*, const KVOFormat*) { return 0; }
  virtual KVOListPtrKVOFormat ListLinkFormats() { return {}; }
  virtual KVOListValKVOBaseUnknown_var* Link(KVOListValKVOBaseUnknown_var&, KVOListValKVOBaseUnknown_var*,
                                             const KVOFormat*) {
    return nullptr;
  }
  virtual KVOListPtrKVOFormat ListRemoveFormats();
  // The chosen objects and the format are not consulted: the boundary is this feature's.
  virtual int BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill, const KVOListValKVOBaseUnknown_var* chosen,
                             const KVOFormat* format);
  virtual int Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat* format);
};
