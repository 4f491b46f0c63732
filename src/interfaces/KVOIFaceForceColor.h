#pragma once
// A colour forced on one picked face, shown over its own colour and not stored in the model. A reset
// with mode 1 only tells the viewers; any other mode shows the face's own value again.
#include "KVOInterface.h"

#define KVOIFaceForceColor_METHODS(M)                                                          \
  M(void, SetForcedColor, (unsigned red, unsigned green, unsigned blue), (red, green, blue), ) \
  M(void, ResetForcedColor, (int mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIFaceForceColor, KVOBaseUnknown)
