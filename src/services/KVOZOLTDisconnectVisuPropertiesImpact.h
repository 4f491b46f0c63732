#pragma once
// While the state is 0, vis-property changes are not propagated to the elements they impact.
#include "KVOInterface.h"

class KVO_EXPORT KVOZOLTDisconnectVisuPropertiesImpact {
 public:
  static HRESULT GetConnectionState(unsigned char& state);
  static HRESULT SetConnectionState(unsigned char state);
};
