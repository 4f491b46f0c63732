/*
 * Defines the interface's identifier and registers the interface through a file-static object.
 */
#include "KVOI3DGeoVisu.h"

#include "KVOVisuIIDRegistry.h"

KVO_DEFINE_IID(KVOI3DGeoVisu, "{8E2B41C0-5A3D-4F61-9C07-2D6B1E4A7F11}")
static const KVOVisuIIDRegistrar<KVOI3DGeoVisu> kvo_visu_registrar_KVOI3DGeoVisu;
