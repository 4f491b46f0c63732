#include "KVOEPrtWks.h"

#include "KVOCmdContainer.h"
#include "KVOCmdStarter.h"
#include "KVOCmdWorkshop.h"
#include "KVOCommandHeader.h"
#include "KVOIWorkbench.h"
#include "KVOIWorkbenchAddin.h"
#include "KVOString.h"

KVO_IMPLEMENT_EXTENSION(KVOEPrtWks, DataExtension, KVOIWorkshop, "PrtWks")
KVO_BOA(KVOIWorkshop, KVOEPrtWks)

namespace {
const char* const kLibrary = "KVOHalvorn";
const char* const kActiveDlg = "KVOPrtActiveDlg";

// The commands receive a pointer to these; they live as long as the library.
KVOString* Inactive() {
  static KVOString text("Inactive");
  return &text;
}
KVOString* Active() {
  static KVOString text("Active");
  return &text;
}

struct Row {
  const char* name;
  KVOString* (*argument)();
};
const Row kActivityRows[] = {{"PrtInactive", &Inactive},
                             {"PrtActive", &Active},
                             {"PrtInactiveComponents", &Inactive},
                             {"PrtActiveComponents", &Active},
                             {"PrtSwapActive", nullptr}};
}  // namespace

KVOEPrtWks::KVOEPrtWks() = default;
KVOEPrtWks::~KVOEPrtWks() = default;

void KVOEPrtWks::CreateCommands() {
  // Least form: only the activity headers of the part's table are made; its other headers are not.
  // The frame takes each header over as it is made.
  for (const Row& row : kActivityRows)
    new KVOCommandHeader(row.name, kLibrary, kActiveDlg, row.argument ? row.argument() : nullptr, 1);
}

KVOCmdWorkshop* KVOEPrtWks::CreateWorkshop() {
  auto* workshop = new KVOCmdWorkshop("PrtWks", 1);
  auto* tools = new KVOCmdContainer("PrtActivityTlb", 1);
  tools->SetCustomerName("Activity");
  tools->AddView(1, 0);
  KVOCmdAccess* last = nullptr;
  for (const Row& row : kActivityRows) {
    auto* starter = new KVOCmdStarter(row.name, 1);
    starter->SetCommand(row.name, 0);
    if (last)
      last->SetNext(starter);
    else
      tools->SetChild(starter);
    last = starter;
  }
  workshop->SetChild(tools);
  return workshop;
}

const char* KVOEPrtWks::GetConfigurationInterfaceName() {
  return KVOIWorkbench::ClassName();
}

const char* KVOEPrtWks::GetAddinInterfaceName() {
  return KVOIWorkbenchAddin::ClassName();
}
