/*
 * Attaches the inherited status and visibility code, unchanged, to five element types and exposes
 * it through KVOIMechanicalVisu.
 */
#include "KVOExtMechanicalVisu.h"

#include "KVOIMechanicalVisu.h"

KVO_IMPLEMENT_EXTENSION(KVOExtMechanicalVisu, CodeExtension, KVOExtIMechanicalVisu, "GeometricalElement3D",
                        "MechanicalTool", "HYXTool", "HybridBody", "Sketch")
KVO_TIE(KVOIMechanicalVisu, KVOExtMechanicalVisu)
