/*
 * Defines the one shared access object and builds a new component key on each call.
 */
#include "KVOPrdModelAccess.h"

#include "KVOSpecAttrKey.h"

const KVOPrdModelAccess KVOPrdModelAccess::_MA;

KVOISpecAttrKey_var KVOPrdModelAccess::GetProductContextKey() const {
  return KVOISpecAttrKey_var(
      new KVOSpecAttrKey(nullptr, GetProductContextName(), tk_component, 0, sp_referenced));
}
