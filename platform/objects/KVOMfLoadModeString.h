#pragma once
// The names of the load modes of a part document: edit (everything loaded, editable), visualisation
// (what the display needs), B-Rep (the results alone) and product (the part as a product shows it).
class KVOMfLoadModeString {
 public:
  static constexpr const char* EditMode = "EditMode";
  static constexpr const char* BRepMode = "BRepMode";
  static constexpr const char* ProdMode = "ProdMode";
  static constexpr const char* VisualizationMode = "VisualizationMode";
};
