#pragma once
// The tree filter of a feature that names, in its text attribute "ShownUnder", the late type of the
// objects it may be shown under: shown under a navigation of an object of that type (or one built on
// it), left out under any other. A feature without the attribute has no filter.
#include "KVOINavigateFilter.h"
#include "KVOMfExtension.h"

class KVOMfNavigateFilterExt : public KVOINavigateFilter, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  bool IsShownUnder(KVOBaseUnknown* navigating) override;
};
