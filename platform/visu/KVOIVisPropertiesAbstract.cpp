/*
 * Defines the identifier by which callers ask an object for KVOIVisPropertiesAbstract.
 */
#include "KVOIVisPropertiesAbstract.h"

KVO_DEFINE_IID(KVOIVisPropertiesAbstract, "{5D0F7A21-3B9E-4C55-8E1A-6A2C9B0D4E20}")
