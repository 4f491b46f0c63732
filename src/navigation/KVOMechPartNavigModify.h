#pragma once
// The part's node: what every feature node shows, then the part's name (its product's part number, or
// the file name of its shape document), the masks and icon of the document's icon providers, and the
// UI-active mark while the part is edited inside a product, a process or a 3D background.
#include "KVOPrtGraphModify.h"

class KVO_EXPORT KVOMechPartNavigModify : public KVOPrtGraphModify {
  KVO_DECLARE_CLASS
 public:
  void UpdateElem(KVONavigInstance* instance) override;

  // The file name of a storage name, without its folder (either separator, a drive) and without a
  // trailing ".KVOShape".
  static KVOUnicodeString ShapeFileName(const KVOUnicodeString& storageName);
};
