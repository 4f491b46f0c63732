/*
 * Defines the identifier of KVOIUnfoldedGeoVisu and sets up its registrar during static
 * initialisation.
 */
#include "KVOIUnfoldedGeoVisu.h"

#include "KVOVisuIIDRegistry.h"

KVO_DEFINE_IID(KVOIUnfoldedGeoVisu, "{8E2B41C0-5A3D-4F61-9C07-2D6B1E4A7F12}")
static const KVOVisuIIDRegistrar<KVOIUnfoldedGeoVisu> kvo_visu_registrar_KVOIUnfoldedGeoVisu;
