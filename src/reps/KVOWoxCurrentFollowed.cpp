/*
 * Holds only the class macro; the record's members are defined inline.
 */
#include "KVOWoxCurrentFollowed.h"

KVO_IMPLEMENT_CLASS(KVOWoxCurrentFollowed, Implementation, KVOBaseUnknown)
