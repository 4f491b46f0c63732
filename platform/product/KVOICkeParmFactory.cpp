/*
 * Defines the KVOICkeParmFactory interface identifier and makes the interface available to
 * queries.
 */
#include "KVOICkeParmFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICkeParmFactory, "{A48A0729-755B-48C3-9574-1141AC499734}")
KVO_QUERYABLE(KVOICkeParmFactory)
