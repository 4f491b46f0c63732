/*
 * Defines the class data of the document identifier, whose accessors are inline.
 */
#include "KVODocId.h"

KVO_IMPLEMENT_CLASS(KVODocId, Implementation, KVOBaseUnknown)
