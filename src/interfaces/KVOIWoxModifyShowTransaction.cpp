/*
 * Defines the identifier of the interface that holds the show-modification mode.
 */
#include "KVOIWoxModifyShowTransaction.h"

KVO_DEFINE_IID(KVOIWoxModifyShowTransaction, "{BB143DCF-EEE4-11D5-803C-0010B5D442AA}")
