#pragma once
// The camera of a document (KVODocumentHeader::camera), handed out as a frame camera named
// "DocumentCamera".
#include "KVOIPersistentCamera.h"

class KVOFrmPersistentCamera : public KVOIPersistentCamera {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetCamera(KVOICamera*& camera) override;
  HRESULT SetCamera(KVOICamera* camera, int flag) override;
};
