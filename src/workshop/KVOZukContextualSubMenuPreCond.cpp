/*
 * Offers the contextual sub-menus of a part's objects on one condition, the UI-activity test of
 * KVOZOLTContextualSubMenu. The exported functions pass their object to that test and hand its
 * result back unchanged. A table pairs late types with these functions, and a static object
 * registers the pairs when the library loads and takes them out when it unloads.
 */
#include "KVOZukContextualSubMenuPreCond.h"

#include "KVOSubMenuPreconditions.h"
#include "KVOZOLTContextualSubMenu.h"

int ZukContextualSubMenuPreCond(KVOBaseUnknown* object) {
  return KVOZOLTContextualSubMenu::IsInUIActive(object);
}

int HYXToolFeatureContextualSubMenuPreCond(KVOBaseUnknown* object) {
  return ZukContextualSubMenuPreCond(object);
}

int MechanicalToolContextualSubMenuPreCond(KVOBaseUnknown* object) {
  return ZukContextualSubMenuPreCond(object);
}

int SolidContextualSubMenuPreCond(KVOBaseUnknown* object) {
  return ZukContextualSubMenuPreCond(object);
}

namespace {
// Each sub-menu's late types with the precondition the frame asks for them, from load to unload.
const struct {
  const char* lateType;
  KVOSubMenuPreconditions::Precondition precondition;
} kPreconditions[] = {{"MechanicalPart", ZukContextualSubMenuPreCond},
                      {"MechanicalSet", ZukContextualSubMenuPreCond},
                      {"MechanicalElement", ZukContextualSubMenuPreCond},
                      {"HYXTool", HYXToolFeatureContextualSubMenuPreCond},
                      {"MechanicalTool", MechanicalToolContextualSubMenuPreCond},
                      {"HybridBody", MechanicalToolContextualSubMenuPreCond},
                      {"GeometricalElement3D", SolidContextualSubMenuPreCond}};

// Constructor and destructor walk the same table, so each pair is unregistered with the type and
// function it was registered with. A row added to the table needs no other change here.
struct PreconditionsAtLoad {
  PreconditionsAtLoad() {
    for (const auto& p : kPreconditions) KVOSubMenuPreconditions::Register(p.lateType, p.precondition);
  }
  ~PreconditionsAtLoad() {
    for (const auto& p : kPreconditions) KVOSubMenuPreconditions::Unregister(p.lateType, p.precondition);
  }
};
const PreconditionsAtLoad g_preconditions;
}  // namespace
