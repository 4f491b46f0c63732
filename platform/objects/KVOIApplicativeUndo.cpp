/*
 * Defines the identifier of an interface without methods of its own: answering it is the whole
 * message.
 */
#include "KVOIApplicativeUndo.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIApplicativeUndo, "{C4E17B92-5D3A-4C68-9F20-83A6E1D57B4C}")
KVO_QUERYABLE(KVOIApplicativeUndo)
