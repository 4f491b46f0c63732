/*
 * Registers the save-mode holder as a data extension of KVOSeeBodyCont.
 */
#include "KVOMfVisuBodyContExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfVisuBodyContExt, DataExtension, KVOIVisuBodyContainer, "KVOSeeBodyCont")
KVO_BOA(KVOIVisuBodyContainer, KVOMfVisuBodyContExt)
