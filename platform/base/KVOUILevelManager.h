#pragma once
// Switches for behaviours of the interactive layer that are being phased in; off by default but
// IRD_NEWPART_PANEL, which lets a new part ask for its name. Each switch is one flag; callers ask it
// either by IsActive or by its accessor of the same name, which answers 1 or 0.
class KVOUILevelManager {
 public:
  enum class Level {
    NEW_VISUCHILDREN,
    IRD_IMPORTPOS,
    MANAGE_PRT_CONTEXT,
    IRD_EXPANDNODE_BREP,
    IRD_FULLHYBRIDBODY,
    IRD_UPDATE_WITH_SYNC,
    BRepModePart,
    DruAccessFromPub,
    AggregatedSelection,
    RecordMode,
    GridFilter,
    ZOLT_KEEP_CMD,
    IRD_PART_COMPARISON,
    IRD_PART_COMPARISON_2_WINDOWS,
    IRD_SELECT_SETTING,
    RUZ_LAYOUT,
    RUZ18_LMG_SKETCH_INTERFACE,
    DTE_PARTPACKAGE,
    PRT_CONVERT_TO_HYBRID,
    IRD_HYBRIDBODY,
    IRD_BRANCH,
    IRD_C1BRANCH,
    CustomerConversion,
    IRD_CCP_ALLVIEWS_MODE,
    IRD_NEWPART_PANEL,
    IRD_BACKUP_STARTUP,
    LevelCount
  };
  // The switches asked by IsActive only.
  static constexpr Level NEW_VISUCHILDREN = Level::NEW_VISUCHILDREN;
  static constexpr Level IRD_IMPORTPOS = Level::IRD_IMPORTPOS;
  static constexpr Level MANAGE_PRT_CONTEXT = Level::MANAGE_PRT_CONTEXT;
  static constexpr Level IRD_EXPANDNODE_BREP = Level::IRD_EXPANDNODE_BREP;
  static constexpr Level IRD_UPDATE_WITH_SYNC = Level::IRD_UPDATE_WITH_SYNC;
  static constexpr Level LevelCount = Level::LevelCount;

  static bool IsActive(Level level);
  static void SetActive(Level level, bool active);
  // Back to the defaults.
  static void Reset();

#define KVO_UI_LEVEL(name)                \
  static int name() {                     \
    return IsActive(Level::name) ? 1 : 0; \
  }
  KVO_UI_LEVEL(IRD_FULLHYBRIDBODY)
  KVO_UI_LEVEL(BRepModePart)
  KVO_UI_LEVEL(DruAccessFromPub)
  KVO_UI_LEVEL(AggregatedSelection)
  KVO_UI_LEVEL(RecordMode)
  KVO_UI_LEVEL(GridFilter)
  KVO_UI_LEVEL(ZOLT_KEEP_CMD)
  KVO_UI_LEVEL(IRD_PART_COMPARISON)
  KVO_UI_LEVEL(IRD_PART_COMPARISON_2_WINDOWS)
  KVO_UI_LEVEL(IRD_SELECT_SETTING)
  KVO_UI_LEVEL(RUZ_LAYOUT)
  KVO_UI_LEVEL(RUZ18_LMG_SKETCH_INTERFACE)
  KVO_UI_LEVEL(DTE_PARTPACKAGE)
  KVO_UI_LEVEL(PRT_CONVERT_TO_HYBRID)
  KVO_UI_LEVEL(IRD_HYBRIDBODY)
  KVO_UI_LEVEL(IRD_BRANCH)
  KVO_UI_LEVEL(IRD_C1BRANCH)
  KVO_UI_LEVEL(CustomerConversion)
  KVO_UI_LEVEL(IRD_CCP_ALLVIEWS_MODE)
  KVO_UI_LEVEL(IRD_NEWPART_PANEL)
  KVO_UI_LEVEL(IRD_BACKUP_STARTUP)
#undef KVO_UI_LEVEL
  // The part-context switch, by the name the part document's code asks it by.
  static int RUZ15_MANAGE_PRT_CONTEXT() {
    return IsActive(Level::MANAGE_PRT_CONTEXT) ? 1 : 0;
  }
};
