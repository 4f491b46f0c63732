#pragma once
// Questions the visualisation extensions ask alike of the objects they show.
#include "KVOInterface.h"

namespace KVOVisuQueries {
// False when the object's state test says it is kept out of the 3D display; an object without that
// test is displayable.
bool IsDisplayable(KVOBaseUnknown* object);
}  // namespace KVOVisuQueries
