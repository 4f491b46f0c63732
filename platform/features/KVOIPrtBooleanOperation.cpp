/*
 * Defines the identifier for reaching the operand of a boolean operation.
 */
#include "KVOIPrtBooleanOperation.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrtBooleanOperation, "{F3F1D148-CD62-4048-A289-282FE5530AD4}")
KVO_QUERYABLE(KVOIPrtBooleanOperation)
