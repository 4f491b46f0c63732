/*
 * Defines the KVOIParmPublisher interface identifier and makes the interface available to queries.
 */
#include "KVOIParmPublisher.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIParmPublisher, "{563F238E-D002-47E7-88FC-35D55648CD91}")
KVO_QUERYABLE(KVOIParmPublisher)
