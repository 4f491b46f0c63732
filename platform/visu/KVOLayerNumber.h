#pragma once
class KVOLayerNumber {
 public:
  // The layer number of elements on no layer.
  static int GetNoneLayerNumber() { return 1001; }
};
