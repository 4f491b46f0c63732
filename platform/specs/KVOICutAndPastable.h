#pragma once
// Copy, cut, paste and delete of objects, as the frame's commands ask them. Each group has its list of
// formats (answered by value). A boundary operation fills the given list with what the operation would
// take for the chosen objects and answers 1 when the list is not empty at the end; Remove answers 1 when
// everything listed has left its model. The lists that Extract, Paste, Create and Link answer are the
// caller's to delete.
#include "KVOFormat.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOICutAndPastable_METHODS(M)                                                           \
  M(KVOListPtrKVOFormat, ListExtractFormats, (), (), )                                          \
  M(int, BoundaryExtract,                                                                       \
    (KVOListValKVOBaseUnknown_var & toFill, const KVOListValKVOBaseUnknown_var* chosen,         \
     const KVOFormat* format),                                                                  \
    (toFill, chosen, format), )                                                                 \
  M(KVOListValKVOBaseUnknown_var*, Extract,                                                     \
    (KVOListValKVOBaseUnknown_var & toExtract, const KVOFormat* format), (toExtract, format), ) \
  M(KVOListPtrKVOFormat, ListPasteFormats, (), (), )                                            \
  M(KVOListValKVOBaseUnknown_var*, Paste,                                                       \
    (KVOListValKVOBaseUnknown_var & toPaste, KVOListValKVOBaseUnknown_var * targets,            \
     const KVOFormat* format),                                                                  \
    (toPaste, targets, format), )                                                               \
  M(KVOListValKVOBaseUnknown_var*, Create, (KVOBaseUnknown * target, const KVOFormat* format),  \
    (target, format), )                                                                         \
  M(int, Update, (KVOBaseUnknown * object, const KVOFormat* format), (object, format), )        \
  M(KVOListPtrKVOFormat, ListLinkFormats, (), (), )                                             \
  M(KVOListValKVOBaseUnknown_var*, Link,                                                        \
    (KVOListValKVOBaseUnknown_var & toLink, KVOListValKVOBaseUnknown_var * targets,             \
     const KVOFormat* format),                                                                  \
    (toLink, targets, format), )                                                                \
  M(KVOListPtrKVOFormat, ListRemoveFormats, (), (), )                                           \
  M(int, BoundaryRemove,                                                                        \
    (KVOListValKVOBaseUnknown_var & toFill, const KVOListValKVOBaseUnknown_var* chosen,         \
     const KVOFormat* format),                                                                  \
    (toFill, chosen, format), )                                                                 \
  M(int, Remove, (KVOListValKVOBaseUnknown_var & toRemove, const KVOFormat* format), (toRemove, format), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICutAndPastable, KVOBaseUnknown)
