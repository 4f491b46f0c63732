#pragma once
// What the icon providers of an object's document say of it in the tree, asked in the order the
// providers were added: a later provider's icon wins over an earlier one's, and every provider's masks
// are added, each only when the tree knows its pixmap.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVOIGraphNode;

class KVOZukIconProviders {
 public:
  // The last non-empty icon a provider gives for the object; false, the name untouched, when none does.
  static bool GetIconName(KVOBaseUnknown* object, KVOUnicodeString& name);
  // Sets that icon on the node and in icon (both untouched when none gives one), and adds the masks.
  static void Decorate(KVOBaseUnknown* object, KVOIGraphNode* node, KVOUnicodeString& icon);
};
