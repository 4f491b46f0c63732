/*
 * Ties the interface on an element's dress-up visualisations to its identifier.
 */
#include "KVOIMultiVisuPersistent.h"

KVO_DEFINE_IID(KVOIMultiVisuPersistent, "{5639A61D-30AB-11D4-9EE8-00508B6ABF83}")
