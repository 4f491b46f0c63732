/*
 * Registers the "ExternalViews" extension and answers an activation by building the edit command
 * on the given path.
 */
#include "KVOExternalViewsEdit.h"

#include "KVOExternalViewsEditCommand.h"

KVO_IMPLEMENT_EXTENSION(KVOExternalViewsEdit, CodeExtension, KVOBaseUnknown, "ExternalViews")
KVO_BOA(KVOIEdit, KVOExternalViewsEdit)

KVOCommand* KVOExternalViewsEdit::Activate(KVOPathElement* path) {
  return path ? new KVOExternalViewsEditCommand(path) : nullptr;
}
