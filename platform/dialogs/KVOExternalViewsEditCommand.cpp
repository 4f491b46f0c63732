/*
 * Clones the path it is given, so the command does not depend on the caller's path object
 * afterwards.
 */
#include "KVOExternalViewsEditCommand.h"

KVO_IMPLEMENT_CLASS(KVOExternalViewsEditCommand, Implementation, KVOCommand)

KVOExternalViewsEditCommand::KVOExternalViewsEditCommand(const KVOPathElement* path)
    : KVOCommand(nullptr, "ExternalViewsEdit") {
  if (path) _path.Attach(path->Clone());  // Clone's reference
}

KVOExternalViewsEditCommand::~KVOExternalViewsEditCommand() = default;
