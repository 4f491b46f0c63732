#pragma once
// B-Rep objects and sub-elements ("GeometricalSubElement") stand for their document's feature
// container (KVOMfBRepServices::GetSpecContainer).
#include "KVOIObjectToContainer.h"
#include "KVOMfExtension.h"

class KVOMfObjectToContainerExt : public KVOIObjectToContainer, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOIContainer* GetContainer() override;
};
