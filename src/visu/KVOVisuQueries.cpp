/*
 * Any success code counts as displayable, S_FALSE included; only a failure hides the object.
 */
#include "KVOVisuQueries.h"

#include "KVOIFeatureStateTest.h"

bool KVOVisuQueries::IsDisplayable(KVOBaseUnknown* object) {
  KVOIFeatureStateTest_var state(object);
  return !state || SUCCEEDED(state->IsDisplayable());
}
