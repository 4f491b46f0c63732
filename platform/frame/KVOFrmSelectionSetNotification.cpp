/*
 * Registers the class under KVONotification; its data and accessors are inline in the header.
 */
#include "KVOFrmSelectionSetNotification.h"

KVO_IMPLEMENT_CLASS(KVOFrmSelectionSetNotification, Implementation, KVONotification)
