#pragma once
// Moves whenever what fathers and visualisation parents are found from may have changed: a father or
// a child, a reference or any other attribute of a feature, its activity or show state, its coming or
// going, the roots of a model, the current window or the view a part shows, or a switch the search
// reads. What was found by walking them is kept only while the stamp stays where it was.
class KVOStructureStamp {
 public:
  static unsigned Current();
  static void Advance();
};
