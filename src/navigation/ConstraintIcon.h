#pragma once
// A constraint's icon: the resource "IconName" of its type's catalog, empty when the catalog has none;
// E_FAIL with an empty name for a constraint without a type.
#include "KVOIIcon.h"

class KVO_EXPORT ConstraintIcon : public KVOIIcon {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT SetIconName(const KVOUnicodeString&) override { return E_FAIL; }
};
