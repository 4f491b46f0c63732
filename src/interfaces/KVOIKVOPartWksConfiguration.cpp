/*
 * Gives the workshop configuration interface the identifier it is queried by.
 */
#include "KVOIKVOPartWksConfiguration.h"

KVO_DEFINE_IID(KVOIKVOPartWksConfiguration, "{2F487E68-68B6-11D6-BE26-0002B341E70B}")
