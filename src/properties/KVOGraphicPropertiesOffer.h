#pragma once
// What the preconditions of the graphic-property adapters of 3D geometry share: each tells the host
// whether it may offer its interface on an object, by the first of its rules that applies.
#include <initializer_list>

#include "KVOBaseUnknown.h"

namespace KVOGraphicPropertiesOffer {
struct Rule {
  bool (*applies)(KVOBaseUnknown* object);
  int offered;  // 1 offered, 0 not
};
// 0 for a null object, an identifier other than own, or an object that is no spec object; otherwise
// the answer of the first rule that applies, or otherwise when none does.
int OnSpecObject(KVOBaseUnknown* object, const IID* iid, const IID& own, std::initializer_list<Rule> rules,
                 int otherwise);
}  // namespace KVOGraphicPropertiesOffer
