/*
 * Defines the cylinder interface's identifier and makes it queryable by name.
 */
#include "KVOCylinder.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOCylinder, "{89CE872C-05CC-4CA2-8EE5-CA4787717DD1}")
KVO_QUERYABLE(KVOCylinder)
