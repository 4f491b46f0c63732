/*
 * Defines the identifier of the interface that lists a container's lives.
 */
#include "KVOIWoxVisuLifeControler.h"

KVO_DEFINE_IID(KVOIWoxVisuLifeControler, "{159AF158-7779-11D5-9F17-00508B6ABF83}")
