/*
 * Wakes up the pending show-attribute modifications of the document's part when the filter
 * changes, provided the document's current load mode is the edit mode. The way leads from the
 * document to its part container and on to the part, and a missing interface or failed answer on
 * that way ends the handler without a report.
 */
#include "KVOPartDocFilterModification.h"

#include "KVOIContainerOfDocument.h"
#include "KVOILoadMode.h"
#include "KVOIPrtContainer.h"
#include "KVOMfLoadModeString.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOPartDocFilterModification, OtherExtension, KVOIVrenkDocumentFilterModification,
                        "KVOPart", "KVOShape")
KVO_BOA(KVOIVrenkDocumentFilterModification, KVOPartDocFilterModification)

void KVOPartDocFilterModification::FilterModified() {
  KVOBaseUnknown* document = ExtendedObject();
  KVOILoadMode_var mode(document);
  KVOUnicodeString current;
  if (!mode || FAILED(mode->GetCurrentMode(current)) ||
      current != KVOUnicodeString(KVOMfLoadModeString::EditMode))
    return;
  KVOIContainerOfDocument_var containers(document);
  KVOBaseUnknown_var container;
  if (!containers || FAILED(containers->GetSpecContainer(container))) return;
  KVOIPrtContainer_var parts(container);
  // The test keeps GetPart from being called through an empty handle.
  KVOISpecObject_var part = parts ? parts->GetPart() : KVOISpecObject_var();
  if (part) KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(part->GetImpl(0), MWoxModifyShowPending);
}
