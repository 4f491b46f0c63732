/*
 * Defines the identifier by which an object's point properties are requested.
 */
#include "KVOIPointGraphicProperties.h"

KVO_DEFINE_IID(KVOIPointGraphicProperties, "{E7A88C7E-3940-458C-8426-95B88EF831B9}")
