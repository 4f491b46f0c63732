#pragma once
// An axis system of the part at that origin, made the current one its local placements follow.
#include <utility>

#include "KVOISpecAttrAccess.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

inline KVOSpecFeature* MakeCurrentAxisSystem(KVOPartBuilder& b, double x, double y, double z) {
  KVOSpecFeature* axis = b.Add(b.Part(), "AxisSystem", "Axis System.1");
  KVOISpecAttrAccess_var access(static_cast<KVOISpecObject*>(axis));
  for (auto [name, value] : {std::pair{"X", x}, {"Y", y}, {"Z", z}}) {
    KVOISpecAttrKey_var key;
    key.Attach(access->CreateAttribute(name, tk_double, 0, 1));
    access->SetDouble(key.get(), value);
  }
  KVOISpecAttrKey_var current;
  current.Attach(access->CreateAttribute("Current", tk_integer, 0, 1));
  access->SetInteger(current.get(), 1);
  return axis;
}
