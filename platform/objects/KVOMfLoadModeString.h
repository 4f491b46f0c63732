#pragma once
// The names of the load modes of a part document: edit (everything loaded, editable) and visualisation
// (what the display needs).
class KVOMfLoadModeString {
 public:
  static constexpr const char* EditMode = "EditMode";
  static constexpr const char* VisualizationMode = "VisualizationMode";
};
