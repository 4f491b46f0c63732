#pragma once
// The part editor's tree settings as the libraries that draw the specification tree ask them: its
// orientation, the part-infrastructure display settings and the structure display mode, which can be
// forced until it is reset.
#include "KVOInterface.h"

// What Read reads.
enum KVOPESet {
  KVOPESetOrientation = 1,
  KVOPESetSecondTreeSetting = 2,
  KVOPESetConstraintsShown = 3,
  KVOPESetFirstTreeSetting = 4,
  KVOPESetAlwaysOn = 5
};

class KVO_EXPORT KVOPartEditorSettings {
 public:
  // Structure display modes.
  static constexpr int Structure = 1;
  static constexpr int Historical = 2;
  static constexpr int ParentChild = 3;
  static constexpr int Debug = 4;
  static constexpr int Relationnal = 5;

  // -1 while no mode is forced, 1 once one is. Process-wide: whoever forces a mode resets it.
  static int _CurrentMode;

  KVOPartEditorSettings() = default;
  ~KVOPartEditorSettings() = default;

  // 1 or 0. Any kind reads 1 while a mode is forced; the orientation is 1 for "V" (also when it is not
  // set), a part-infrastructure setting 1 only when its controller reads it true, the last kind always 1.
  static int Read(KVOPESet kind);
  // Debug and Relationnal force the mode; any other value changes nothing.
  static void SetMode(int mode);
  static void Reset();
  // Historical while a mode is forced or when "StructState" is 3 or 4, else 0.
  static int ReadMode();
  // Whatever is forced: Historical for a "StructState" of 3, Relationnal for 4, else 0.
  static int ReadPEMode();
};
