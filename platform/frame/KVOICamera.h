#pragma once
// A named camera that a viewer can be set to.
#include "KVOInterface.h"
#include "KVOString.h"

class KVOViewer;

#define KVOICamera_METHODS(M)     \
  M(KVOString, GetName, (), (), ) \
  M(HRESULT, ApplyCameraToViewer, (KVOViewer * viewer), (viewer), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICamera, KVOBaseUnknown)
