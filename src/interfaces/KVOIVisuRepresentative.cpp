/*
 * Defines the identifier for querying an element's representative in a view.
 */
#include "KVOIVisuRepresentative.h"

KVO_DEFINE_IID(KVOIVisuRepresentative, "{CF2089EA-9789-11D3-9469-0004AC961C60}")
