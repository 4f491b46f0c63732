#pragma once
// The names of the load modes of a part document, from the lightest: product (the part as a product
// shows it), the geometry of its results, B-Rep (the results with their B-Rep objects), light B-Rep,
// and edit (everything read, editable).
class KVOMfLoadModeString {
 public:
  static constexpr const char* ProdMode = "ProdMode";
  static constexpr const char* TVRMode = "TVRMode";
  static constexpr const char* BRepMode = "BRepMode";
  static constexpr const char* EditMode = "EditMode";
  static constexpr const char* LightBRepMode = "LightBRepMode";
};
