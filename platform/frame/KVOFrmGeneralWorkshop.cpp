/*
 * Builds the command headers, toolbars and Edit menu that a document window starts from.
 * CreateCommands makes headers under string identifiers, and CreateWorkshop builds a tree of
 * containers whose starters name their headers by those same strings. A renamed identifier
 * therefore has to change in both places. Nodes are linked as first child and next sibling, which
 * fixes the order in which items and toolbars follow one another.
 */
#include "KVOFrmGeneralWorkshop.h"

#include <initializer_list>

#include "KVOCCPEditHeader.h"
#include "KVOCheckHeader.h"
#include "KVOCmdContainer.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeaderWithCSO.h"
#include "KVOIWorkbench.h"
#include "KVOIWorkbenchAddin.h"

KVO_IMPLEMENT_EXTENSION(KVOFrmGeneralWorkshop, DataExtension, KVOIWorkshop, "KVOFrmGeneralWks")
KVO_BOA(KVOIWorkshop, KVOFrmGeneralWorkshop)

namespace {
// The items of a container: a header identifier, or "-" for a separator.
KVOCmdContainer* Container(const char* name, std::initializer_list<const char*> items) {
  auto* container = new KVOCmdContainer(name, 1);
  KVOCmdAccess* last = nullptr;
  int separators = 0;
  for (const char* item : items) {
    KVOCmdAccess* node;
    if (item[0] == '-') {
      // Numbering restarts in each container: Undo, -, Copy, Paste gives one separator,
      // Separator0, in the toolbar and again in the menu.
      node = new KVOCmdSeparator(("Separator" + std::to_string(separators++)).c_str(), 1);
    } else {
      auto* starter = new KVOCmdStarter(item, 1);
      starter->SetCommand(item, 0);
      node = starter;
    }
    // The first node hangs from the container and each later one from the node before it; an empty
    // list leaves the container without a child.
    if (last)
      last->SetNext(node);
    else
      container->SetChild(node);
    last = node;
  }
  return container;
}
}  // namespace

KVOFrmGeneralWorkshop::KVOFrmGeneralWorkshop() = default;
KVOFrmGeneralWorkshop::~KVOFrmGeneralWorkshop() = default;

void KVOFrmGeneralWorkshop::CreateCommands() {
  // The frame takes each header over as it is made.
  new KVOCCPEditHeader("Copy", "KVOFrameCommands", "KVOCopyCmd", 1);
  new KVOCCPEditHeader("Paste", "KVOFrameCommands", "KVOPasteCmd", 3);
  new KVOCCPEditHeader("Delete", "KVOFrameCommands", "KVODeleteCmd", 4);
  new KVOCommandHeaderWithCSO("ReframeOnSelection", "KVOViewCommands", "KVOReframeOnCmd", nullptr, 0);
  new KVOCheckHeader("ShowGrid", "");
}

KVOCmdWorkshop* KVOFrmGeneralWorkshop::CreateWorkshop() {
  auto* workshop = new KVOCmdWorkshop("KVOFrmGeneralWks", 1);
  KVOCmdContainer* standard = Container("Standard", {"Undo", "-", "Copy", "Paste"});
  standard->SetCustomerName("Standard");
  standard->AddView(1, 0);
  KVOCmdContainer* view = Container("View", {"ReframeOnSelection", "CenterGraph", "ShowGrid"});
  view->SetCustomerName("View");
  view->AddView(1, 1);
  workshop->SetChild(standard);
  // The workshop takes a single first child, so the second toolbar is reached through the first.
  standard->SetNext(view);
  KVOCmdContainer* edit = Container("EDIT", {"Undo", "-", "Copy", "Paste", "Delete"});
  edit->SetAnchorName("CUSTOMIZE");
  // Made empty because its child is a whole menu container, not a command starter.
  KVOCmdContainer* bar = Container("MenuBar", {});
  bar->SetChild(edit);
  workshop->SetMenu(bar);
  return workshop;
}

const char* KVOFrmGeneralWorkshop::GetConfigurationInterfaceName() {
  return KVOIWorkbench::ClassName();
}

const char* KVOFrmGeneralWorkshop::GetAddinInterfaceName() {
  return KVOIWorkbenchAddin::ClassName();
}
