#pragma once
// Edits the parameters of the object a selection path ends at: answers the command that does it (which
// starts itself), or null when the path holds nothing to edit.
#include "KVOInterface.h"

class KVOCommand;
class KVOPathElement;

#define KVOIEditParm_METHODS(M) M(KVOCommand*, Edit, (KVOPathElement * path), (path), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEditParm, KVOBaseUnknown)
