/*
 * Subscribes one handler to three events of a document and prints a line with the document's name
 * and the paths concerned. The handler tells a paste from an undo or redo step by the type of the
 * notification, and the two sides of a step by the event.
 */
#include "KVOHostDocumentLog.h"

#include <cstring>
#include <ostream>

#include "KVOCCPNotification.h"
#include "KVODocEvents.h"
#include "KVOSpecNotification.h"

KVOHostDocumentLog::KVOHostDocumentLog(KVOBaseUnknown* document, std::string name, std::ostream& out,
                                       Text text)
    : _name(std::move(name)), _out(out), _text(std::move(text)) {
  for (KVOCallbackEvent event : {KVODocEvents::BeforeModificationEvent(), KVODocEvents::AfterUndoRedoEvent(),
                                 KVODocEvents::PasteEvent()})
    AddCallback(document, event, KVO_CALLBACK_METHOD(KVOHostDocumentLog::OnEvent));
}

void KVOHostDocumentLog::OnEvent(KVOCallbackEvent event, void*, KVONotification* notification,
                                 KVOSubscriberData, KVOCallback) {
  const KVOListValKVOBaseUnknown_var* objects = nullptr;
  std::string what;
  if (auto* paste = dynamic_cast<KVOCCPNotification*>(notification)) {
    objects = &paste->GivePath();
    what = std::string("pasted") + (paste->GetStatus() ? " from another document" : " from itself");
  } else if (auto* step = dynamic_cast<KVOSpecNotification*>(notification)) {
    objects = &step->GetPath();
    // strcmp gives 0 for equal names, so the event after the step reads "brings back" and the one
    // before it "takes out".
    what = std::strcmp(event, KVODocEvents::AfterUndoRedoEvent()) ? "takes out" : "brings back";
  }
  // A notification of another type leaves objects null and prints nothing, while an empty list
  // still gets its line.
  if (!objects) return;
  _out << "  " << _name << " " << what << ":";
  for (int i = 1; i <= objects->Size(); ++i) _out << " " << _text((*objects)[i].get());
  if (!objects->Size()) _out << " nothing";
  _out << "\n";
}
