/*
 * Defines the identifier that picks out a point element, with KVOGraphicElement3f as its base
 * class.
 */
#include "KVOGraphicElementIntersection.h"

#include "KVOInterface.h"

KVO_DEFINE_IID_ONLY(KVOGraphicElementIntersection, "{4D2E8A61-9B3C-4F07-8E15-2C6A0B9D7E43}")
KVO_IMPLEMENT_CLASS(KVOGraphicElementIntersection, Implementation, KVOGraphicElement3f)

KVOGraphicElementIntersection::~KVOGraphicElementIntersection() = default;
