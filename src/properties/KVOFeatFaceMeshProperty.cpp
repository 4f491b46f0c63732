/*
 * Puts the inherited mesh graphic properties on FeatureRSUR and FeatureFSUR features.
 */
#include "KVOFeatFaceMeshProperty.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatFaceMeshProperty, DataExtension, KVOExtIMeshGraphicProperties, "FeatureRSUR",
                        "FeatureFSUR")
KVO_TIE_CHAINED(KVOIMeshGraphicProperties, KVOFeatFaceMeshProperty)
