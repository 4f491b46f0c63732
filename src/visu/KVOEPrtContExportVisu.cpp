#include "KVOEPrtContExportVisu.h"

#include "KVOIDruExportVisu.h"

// Overrides no hook, so the base's E_FAIL answers apply, which Attach and Detach ignore.
KVO_IMPLEMENT_EXTENSION(KVOEPrtContExportVisu, DataExtension, KVOExtIExportVisu, "KVOPrtCont")
KVO_TIE(KVOIDruExportVisu, KVOEPrtContExportVisu)
