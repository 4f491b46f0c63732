/*
 * Gives the workshop its own class identity; construction passes straight to the workbench.
 */
#include "KVOCmdWorkshop.h"

KVO_IMPLEMENT_CLASS(KVOCmdWorkshop, Implementation, KVOCmdWorkbench)

KVOCmdWorkshop::KVOCmdWorkshop(const KVOString& name, int persistence) : KVOCmdWorkbench(name, persistence) {}
KVOCmdWorkshop::~KVOCmdWorkshop() = default;
