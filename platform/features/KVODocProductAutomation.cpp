/*
 * Binds the automation interface of product documents to the KVOProduct type.
 */
#include "KVODocProductAutomation.h"

KVO_IMPLEMENT_EXTENSION(KVODocProductAutomation, CodeExtension, KVOBaseUnknown, "KVOProduct")
KVO_BOA(ORVIXProductDocument, KVODocProductAutomation)
