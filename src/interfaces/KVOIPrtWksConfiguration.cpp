/*
 * Defines the identifier of the part workshop's configuration interface.
 */
#include "KVOIPrtWksConfiguration.h"

KVO_DEFINE_IID(KVOIPrtWksConfiguration, "{DFFE25E4-5F2B-11D1-A5CA-00A0C95AF84C}")
