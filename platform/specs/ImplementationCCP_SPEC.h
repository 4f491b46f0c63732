#pragma once
// The copy/paste base of a feature container, bound through a tie of KVOICutAndPastable; a data
// extension of a container type derives from it. The removal boundary holds the chosen features of
// this container with their descendants; what is not a feature of this container is passed over.
#include "KVOICutAndPastable.h"

class ImplementationCCP_SPEC : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  virtual KVOListPtrKVOFormat ListExtractFormats() { return {}; }
  virtual int BoundaryExtract(KVOListValKVOBaseUnknown_var&, const KVOListValKVOBaseUnknown_var*,
                              const KVOFormat*) const {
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
  virtual int BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill, const KVOListValKVOBaseUnknown_var* chosen,
                             const KVOFormat* format) const;
  virtual int Remove(KVOListValKVOBaseUnknown_var& toRemove, const KVOFormat* format);
};
