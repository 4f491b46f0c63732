/*
 * Answers the picked node itself when the path contains it, and null for a null path or one that
 * misses it.
 */
#include "KVOBRepPartToolSelectShow.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartToolSelectShow, OtherExtension, KVOExtISelectShow,
                        "KVOBRepPartToolNavigateObject")
KVO_TIE(KVOISelectShow, KVOBRepPartToolSelectShow)

KVOBaseUnknown* KVOBRepPartToolSelectShow::GetElement(KVOPathElement* path) {
  KVOBaseUnknown* self = GetImpl(0);
  return path && path->FindElement(self) ? self : nullptr;
}
