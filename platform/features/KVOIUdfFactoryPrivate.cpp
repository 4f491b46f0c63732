/*
 * Defines the IID of KVOIUdfFactoryPrivate and makes the interface queryable.
 */
#include "KVOIUdfFactoryPrivate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIUdfFactoryPrivate, "{0F6D3B81-C52E-4A97-B1D4-E38A2F9C6B50}")
KVO_QUERYABLE(KVOIUdfFactoryPrivate)
