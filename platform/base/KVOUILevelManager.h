#pragma once
// Switches for behaviours of the interactive layer that are being phased in; all off by default.
class KVOUILevelManager {
 public:
  enum Level {
    NEW_VISUCHILDREN,
    IRD_IMPORTPOS,
    MANAGE_PRT_CONTEXT,
    IRD_EXPANDNODE_BREP,
    IRD_FULLHYBRIDBODY,
    IRD_UPDATE_WITH_SYNC,
    LevelCount
  };

  static bool IsActive(Level level);
  static void SetActive(Level level, bool active);
  // Back to the defaults.
  static void Reset();
};
