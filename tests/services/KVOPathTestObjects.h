#pragma once
// Objects that find their own paths, for the tests of path analysis and of state commands:
// - "PathTestInContext" objects and "PathTestBuildingPad" features build their path only inside a
//   context (the context with themselves below it);
// - "PathTestWithoutContext" objects only without a context (a marker above themselves);
// - "PathTestAccess" objects give that marked path through their path access;
// - "PathTestRefusing" objects refuse through their builder (E_FAIL) and have the path access;
// - "PathTestBroken" objects' builder answers E_INVALIDARG;
// - "PathTestPlain" and "PathTestMarker" objects have neither.
#include <string>

#include "KVOPathElement.h"

class KVOPartBuilder;
class KVOSpecFeature;

KVOBaseUnknown* NewPathTestObject(const char* type);
// A "PathTestBuildingPad" feature in the body.
KVOSpecFeature* AddPathTestBuildingPad(KVOPartBuilder& b, KVOSpecFeature* body, const char* alias);
// The names of a path's elements from the top, by alias or late type, "/" between them; "(null)".
std::string PathTestNames(const KVOPathElement* path);
