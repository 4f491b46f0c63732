/*
 * Defines the identifier by which a feature is recognised as never shown.
 */
#include "KVOIMfNoShowMarker.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfNoShowMarker, "{F4A2D390-3DDC-11D3-A929-006094B99C4B}")
KVO_QUERYABLE(KVOIMfNoShowMarker)
