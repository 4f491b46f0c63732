/*
 * Runs once: it goes from the object to its document through KVOILinkableObject and asks the
 * document's KVOILoadMode for the edit mode.
 */
#include "KVOZukChangeLoadModeCom.h"

#include "KVODocument.h"
#include "KVOILinkableObject.h"
#include "KVOILoadMode.h"
#include "KVOMfLoadModeString.h"

KVO_IMPLEMENT_CLASS(KVOZukChangeLoadModeCom, Implementation, KVOStateCommand)

KVOZukChangeLoadModeCom::KVOZukChangeLoadModeCom(KVOBaseUnknown* object)
    : KVOStateCommand("KVOZukChangeLoadModeCom", 0, KVOCommandModeExclusive), _object(object) {}

KVOZukChangeLoadModeCom::~KVOZukChangeLoadModeCom() = default;

KVOStatusChangeRC KVOZukChangeLoadModeCom::Activate(KVOCommand*, KVONotification*) {
  // Requested before the tests so that the refused path ends the command too; being delayed, it
  // leaves _object usable below.
  RequestDelayedDestruction();
  KVOILinkableObject_var linkable(_object.get());
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  KVOILoadMode_var loadMode(document ? static_cast<KVOIProviders*>(document) : nullptr);
  if (!loadMode) return KVOStatusChangeRCRefused;
  KVOUnicodeString mode(KVOMfLoadModeString::EditMode);
  loadMode->ChangeMode(mode, 0);
  return KVOStatusChangeRCCompleted;
}

KVOCommand* fctCreateKVOZukChangeLoadModeCom(KVOBaseUnknown* object) {
  return new KVOZukChangeLoadModeCom(object);
}
