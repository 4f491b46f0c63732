#pragma once
// The base of sub-menus built item by item: the bookkeeping of the chain's first and last items, and
// the items of an element linked to another document.
#include "KVOExtIContextualSubMenu.h"

class KVO_EXPORT KVOFecContextualSubMenu : public KVOExtIContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  KVOFecContextualSubMenu();
  ~KVOFecContextualSubMenu() override;

 protected:
  // A non-null item becomes the last, and the first too while the chain is empty.
  void UpdateFirstAndLast(KVOCmdAccess* item, KVOCmdAccess*& first, KVOCmdAccess*& last);
  // Appends, after last (linked to it when not null), the starters of a linked element: "UpdateLink"
  // (synchronise with the element's source) and "Isolate" (cut the link). Nothing without a link.
  void AddLinkItems(KVOCmdAccess* last, KVOBaseUnknown* externalLink, KVOCmdAccess*& first,
                    KVOCmdAccess*& lastOut);
};
