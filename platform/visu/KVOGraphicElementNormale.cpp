/*
 * Defines the identifier that picks out a normal element, with KVOGraphicElement3f as its base.
 */
#include "KVOGraphicElementNormale.h"

#include "KVOInterface.h"

KVO_DEFINE_IID_ONLY(KVOGraphicElementNormale, "{7A1C5E92-3D48-4B6F-A0E7-9F2B6C1D8A54}")
KVO_IMPLEMENT_CLASS(KVOGraphicElementNormale, Implementation, KVOGraphicElement3f)

KVOGraphicElementNormale::~KVOGraphicElementNormale() = default;
