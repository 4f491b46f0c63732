#include "KVOCheckEngineWatcher.h"

#include "KVOApplicationFrame.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOGofCheckEngine.h"
#include "KVOHandle.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOZukCheckEnginePanel.h"

namespace {
// The one watcher of the process, from the library's load to its unload.
const KVOClassHandle<KVOCheckEngineWatcher> kWatcher(new KVOCheckEngineWatcher);
}  // namespace

KVOCheckEngineWatcher::KVOCheckEngineWatcher() {
  if (!KVOGofCheckEngine::_NbRegisteredEvents) return;
  if (KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout())
    _subscription = AddCallback(layout, KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END(),
                                KVO_CALLBACK_METHOD(KVOCheckEngineWatcher::OnCommandEnd));
}

// The base leaves the layout it watches, whichever layout is current by then.
KVOCheckEngineWatcher::~KVOCheckEngineWatcher() = default;

void KVOCheckEngineWatcher::OnCommandEnd(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                         KVOCallback callback) {
  if (!callback || callback != _subscription) return;
  KVOListValKVOUnicodeString messages;
  if (KVOGofCheckEngine::GetMessages(messages) != S_OK || messages.Size() == 0) return;
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  KVODialog* window = frame ? frame->GetApplicationDocument() : nullptr;
  if (!window) return;
  // The panel ends itself once the user closed it.
  (new KVOZukCheckEnginePanel(window, nullptr, messages))->SetVisibility(KVODialog::Shown);
}
