/*
 * Holds the B-Rep edition flag and decides whether isolate may be offered for an object. The
 * decision is a chain of early returns: a broken link settles it at once, otherwise a missing
 * interface, container or availability gives 0.
 */
#include "KVOZukWorkshopServices.h"

#include "KVOIBreak.h"
#include "KVOIContainer.h"
#include "KVOIIsolate.h"
#include "KVOIPrtContainer.h"
#include "KVOISpecObject.h"
#include "KVOPrtPartCmdAvailability.h"

unsigned char KVOZukWorkshopServices::_BRepEdition = 0;

unsigned char KVOZukWorkshopServices::IsIsolateAvailable(const KVOBaseUnknown_var& object) {
  if (!object) return 0;
  if (KVOIBreak_var link = object) {
    // The call's own result is not looked at, so 0 stands for "not broken" if status is left
    // unwritten.
    int status = 0;
    link->GetBreakStatus(status);
    if (status == 1) return 1;
  }
  if (!KVOIIsolate_var(object)) return 0;
  KVOISpecObject_var spec(object);
  if (!spec) return 0;
  KVOIContainer_var container;
  container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var prtContainer(container);
  if (!prtContainer) return 0;
  KVOPrtPartCmdAvailability* availability = KVOPrtPartCmdAvailability::Of(prtContainer->GetPart().get());
  if (!availability) return 0;
  return availability->IsProtected(object.get()) ? 0 : 1;
}
