/*
 * Provides a command that ends during its own activation, and a table of names that tells which
 * libraries count as siblings. Activate runs the base activation first, then ends through the
 * selector when its father is one, or deactivates itself otherwise.
 */
#include "KVOForeignCommand.h"

#include <cstring>

#include "KVOCommandSelector.h"

KVO_IMPLEMENT_CLASS(KVOForeignCommand, Implementation, KVOCommand)

namespace {
// The platform's libraries whose commands the frame's and the workbenches' headers name.
const char* const kSiblings[] = {
    "KVOLinkCommands",
    "KVOMechCommands",
    "KVOSketchCommands",
    "KVOGraphCommands",
    "KVOUdfCommands",
    "KVOViewCommands",
    "KVOFrameCommands",
    "KVOZukCommands",
    "ZOLTDimVisu",
    "KVOLiteralsEditor",
    "KVOMkrMeasure",
    "KVOMkrInertia",
    "KVOCldUniCell",
    "KVOConstraintModelerUI",
    "KVOCuiBrowser",
    "KVOFeatureCommands",
    "KVOFerrowUI",
    "KVOGuiUtilities",
    "KVOMatController",
    "KVOMechanicalCommands",
    "KVOPublish",
    "KVORmaView",
    "KVOSkuBase",
    "KVOSkuCommands",
    "KVOUdfPartComparison",
    "KVOUdfToolCmds",
    "KVOUdfPartComparisonProto",
    "KVOZuk",
    "KVOZukAxisSystem",
    "KVOZukPartEditor",
    "ORVIXApplicationFrame",
    "PRTLMGSketchUI",
};
}  // namespace

// Made with no father; Activate looks at the father the command has by then.
KVOForeignCommand::KVOForeignCommand(const KVOString& library, const KVOString& className, void* argument)
    : KVOCommand(nullptr, "KVOForeignCommand", KVOCommandModeExclusive),
      _library(library),
      _className(className),
      _argument(argument) {}

KVOForeignCommand::~KVOForeignCommand() = default;

bool KVOForeignCommand::IsSiblingLibrary(const char* library) {
  // strcmp needs a real string, so null is answered before the table is read.
  if (!library) return false;
  // The whole name must match, case included: "KVOZuk" and "KVOZukAxisSystem" need an entry each.
  for (const char* sibling : kSiblings)
    if (!std::strcmp(sibling, library)) return true;
  return false;
}

KVOStatusChangeRC KVOForeignCommand::Activate(KVOCommand* from, KVONotification* notification) {
  KVOCommand::Activate(from, notification);
  if (auto* selector = dynamic_cast<KVOCommandSelector*>(GetFather()))
    selector->EndCommand(this);
  else
    DesactivateNow(this, nullptr);
  // Destruction is requested for later because this method is still running on the object.
  RequestDelayedDestruction();
  return KVOStatusChangeRCCompleted;
}
