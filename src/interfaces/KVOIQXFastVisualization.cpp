/*
 * Defines the identifier that queries for the cached-stream display interface use.
 */
#include "KVOIQXFastVisualization.h"

KVO_DEFINE_IID(KVOIQXFastVisualization, "{66C0B520-A73C-4038-8499-D733C435D41E}")
