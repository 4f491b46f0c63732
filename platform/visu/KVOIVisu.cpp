/*
 * Defines the identifier of KVOIVisu and sets up its registrar during static initialisation.
 */
#include "KVOIVisu.h"

#include "KVOVisuIIDRegistry.h"

KVO_DEFINE_IID(KVOIVisu, "{8E2B41C0-5A3D-4F61-9C07-2D6B1E4A7F10}")
static const KVOVisuIIDRegistrar<KVOIVisu> kvo_visu_registrar_KVOIVisu;
