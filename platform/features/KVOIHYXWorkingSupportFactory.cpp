/*
 * Defines the ID for finding a part's working-support set and its supports.
 */
#include "KVOIHYXWorkingSupportFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIHYXWorkingSupportFactory, "{61E2E4BE-D90C-4066-AFA9-25B60CB0283D}")
KVO_QUERYABLE(KVOIHYXWorkingSupportFactory)
