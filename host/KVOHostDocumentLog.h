#pragma once
// Prints what a document of the host hears of the changes that bypass the feature modeler: what an
// undo or redo step takes out and brings back, and what a paste brought in.
#include <functional>
#include <iosfwd>
#include <string>

#include "KVOEventSubscriber.h"

class KVOHostDocumentLog : public KVOEventSubscriber {
 public:
  using Text = std::function<std::string(KVOBaseUnknown*)>;
  KVOHostDocumentLog(KVOBaseUnknown* document, std::string name, std::ostream& out, Text text);

 private:
  void OnEvent(KVOCallbackEvent event, void*, KVONotification* notification, KVOSubscriberData, KVOCallback);

  std::string _name;
  std::ostream& _out;
  Text _text;
};
