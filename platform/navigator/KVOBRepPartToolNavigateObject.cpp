#include "KVOBRepPartToolNavigateObject.h"

KVOBRepPartToolNavigateObject::KVOBRepPartToolNavigateObject(KVOBaseUnknown* object, int repId,
                                                             KVOBaseUnknown* parent)
    : KVOObject("KVOBRepPartToolNavigateObject"), _object(object), _parent(parent), _repId(repId) {}
