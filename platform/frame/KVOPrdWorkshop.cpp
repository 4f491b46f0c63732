/*
 * Builds the workshop as a small tree, with the INSERT container as the menu bar's child, and
 * names the interfaces for its configuration and its add-ins.
 */
#include "KVOPrdWorkshop.h"

#include "KVOCmdContainer.h"
#include "KVOCmdWorkshop.h"
#include "KVOIWorkbench.h"
#include "KVOIWorkbenchAddin.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdWorkshop, DataExtension, KVOIWorkshop, "PRDWorkshop")
KVO_BOA(KVOIWorkshop, KVOPrdWorkshop)

KVOPrdWorkshop::KVOPrdWorkshop() = default;
KVOPrdWorkshop::~KVOPrdWorkshop() = default;

void KVOPrdWorkshop::CreateCommands() {}

KVOCmdWorkshop* KVOPrdWorkshop::CreateWorkshop() {
  auto* workshop = new KVOCmdWorkshop("PRDWorkshop", 1);
  auto* bar = new KVOCmdContainer("MenuBar", 1);
  // INSERT gets no child of its own, so the menu starts out empty.
  bar->SetChild(new KVOCmdContainer("INSERT", 1));
  workshop->SetMenu(bar);
  return workshop;
}

const char* KVOPrdWorkshop::GetConfigurationInterfaceName() {
  return KVOIWorkbench::ClassName();
}

const char* KVOPrdWorkshop::GetAddinInterfaceName() {
  return KVOIWorkbenchAddin::ClassName();
}
