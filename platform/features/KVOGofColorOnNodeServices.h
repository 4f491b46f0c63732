#pragma once
// Colours held on the nodes of the feature modeler: the switch (1 when on; off unless set).
class KVOGofColorOnNodeServices {
 public:
  static int COLORS_ON_NODES() { return _on; }
  static void SetColorsOnNodes(int on) { _on = on ? 1 : 0; }

 private:
  static inline int _on = 0;
};
