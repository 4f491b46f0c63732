/*
 * Registers the record's class under KVOBaseUnknown; concrete records supply Undo and Redo.
 */
#include "KVOUndoRecord.h"

KVO_IMPLEMENT_CLASS(KVOUndoRecord, Implementation, KVOBaseUnknown)
