/*
 * Declares the extension on KVODocument and binds it to KVOIPVGVisuAccess.
 */
#include "KVODocPVGVisuAccess.h"

KVO_IMPLEMENT_EXTENSION(KVODocPVGVisuAccess, DataExtension, KVOExtIPVGVisuAccess, "KVODocument")
KVO_BOA(KVOIPVGVisuAccess, KVODocPVGVisuAccess)
