/*
 * Holds three floats given at construction; Get copies them out together through its reference
 * arguments.
 */
#include "KVOGraphicElement3f.h"

KVO_IMPLEMENT_CLASS(KVOGraphicElement3f, Implementation, KVOBaseUnknown)

KVOGraphicElement3f::KVOGraphicElement3f(float px, float py, float pz) : x(px), y(py), z(pz) {}
KVOGraphicElement3f::~KVOGraphicElement3f() = default;

void KVOGraphicElement3f::Get(float& px, float& py, float& pz) const {
  px = x;
  py = y;
  pz = z;
}
