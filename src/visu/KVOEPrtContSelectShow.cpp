/*
 * Registers the extension on KVOPrtCont; its one override is inline in the class.
 */
#include "KVOEPrtContSelectShow.h"

KVO_IMPLEMENT_EXTENSION(KVOEPrtContSelectShow, DataExtension, KVOExtISelectShow, "KVOPrtCont")
KVO_TIE(KVOISelectShow, KVOEPrtContSelectShow)
