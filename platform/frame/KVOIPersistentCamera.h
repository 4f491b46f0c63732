#pragma once
// The camera kept with a document, which its saves write. GetCamera answers a new camera placed as the
// one kept, with one reference (an object answering KVOICamera and KVOI3DCamera); E_FAIL, null, while
// none is kept. SetCamera keeps the placement of a camera answering KVOI3DCamera (the flag is the
// frame's, passed as 0): E_INVALIDARG for null or another camera, E_FAIL for a placement a document cannot
// keep (not finite, an angle out of (0, 180), a zoom not above 0, a sight or up direction of no length).
#include "KVOICamera.h"
#include "KVOInterface.h"

#define KVOIPersistentCamera_METHODS(M)                     \
  M(HRESULT, GetCamera, (KVOICamera * &camera), (camera), ) \
  M(HRESULT, SetCamera, (KVOICamera * camera, int flag), (camera, flag), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPersistentCamera, KVOBaseUnknown)
