/*
 * Declares the error to the class system as an implementation derived from KVOError.
 */
#include "KVOZukSelectionSetsError.h"

KVO_IMPLEMENT_CLASS(KVOZukSelectionSetsError, Implementation, KVOError)
