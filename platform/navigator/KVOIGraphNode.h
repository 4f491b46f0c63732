#pragma once
// A node of the specification tree as the user sees it: its texts, icon and mask icons, the mark of the
// current feature and a few display attributes. Node extensions set them in UpdateElem.
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOUnicodeString.h"

#define KVOIGraphNode_METHODS(M)                                                                \
  M(void, SetHighlight, (int on), (on), )                                                       \
  M(int, GetHighlight, (), (), const)                                                           \
  M(void, SetTexts, (const KVOListValKVOUnicodeString& texts), (texts), )                       \
  /* An empty name shows no icon. */                                                            \
  M(void, SetIconName, (const KVOUnicodeString& name), (name), )                                \
  M(KVOUnicodeString, GetIconName, (), (), const)                                               \
  M(void, RemoveAllMasks, (), (), )                                                             \
  /* Masks show in the order added; the three values are kept as given. */                      \
  M(void, AddMask, (const KVOUnicodeString& name, int first, int second, int third),            \
    (name, first, second, third), )                                                             \
  M(int, GetMaskCount, (), (), const)                                                           \
  /* From 1; empty outside. */                                                                  \
  M(KVOUnicodeString, GetMaskName, (int index), (index), const)                                 \
  /* The mark of the current feature: 0 for none. */                                            \
  M(int, GetCurrentMark, (), (), const)                                                         \
  M(void, SetCurrentMark, (int mark), (mark), )                                                 \
  /* Display attributes: the mark of the UI-active object (0 or 1), a colour index, bold and */ \
  /* underline (0 or 1 each). */                                                                \
  M(void, SetUIActiveMark, (int mark), (mark), )                                                \
  M(int, GetUIActiveMark, (), (), const)                                                        \
  M(void, SetColorIndex, (int index), (index), )                                                \
  M(int, GetColorIndex, (), (), const)                                                          \
  M(void, SetBold, (int on), (on), )                                                            \
  M(void, SetUnderline, (int on), (on), )                                                       \
  /* 1 while the node is shown as a reference to another context (it then ignores actions). */  \
  M(int, IsInOtherContext, (), (), const)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIGraphNode, KVOBaseUnknown)
