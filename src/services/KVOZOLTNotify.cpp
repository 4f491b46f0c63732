/*
 * Shows a modal box from inside its constructors. Both hand the base class the frame's main
 * window, or null without a frame, display the text and then request delayed destruction.
 */
#include "KVOZOLTNotify.h"

#include "KVOApplicationFrame.h"
#include "KVOError.h"
#include "KVOMsgCatalog.h"

KVO_IMPLEMENT_CLASS(KVOZOLTNotify, Implementation, KVODlgNotify)

namespace {
KVODialog* MainWindow() {
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

constexpr unsigned int kErrorStyle = 0x10100200;
constexpr unsigned int kInformationStyle = 0x100200;
}  // namespace

KVOZOLTNotify::KVOZOLTNotify(KVOError* error) : KVODlgNotify(MainWindow(), "ZOLTErrorNotify", kErrorStyle) {
  KVOUnicodeString title = KVOMsgCatalog::BuildMessage("KVOZOLTNotify", "TitleError");
  DisplayBlocked(error ? error->GetMessageText() : KVOUnicodeString(), title);
  // Has to follow DisplayBlocked, which holds the constructor until the user has closed the box.
  RequestDelayedDestruction();
}

KVOZOLTNotify::KVOZOLTNotify(KVOUnicodeString text, KVOUnicodeString title, unsigned int style)
    : KVODlgNotify(MainWindow(), "ZOLTInfoNotify", style | kInformationStyle) {
  DisplayBlocked(text, title);
  RequestDelayedDestruction();
}

KVOZOLTNotify::~KVOZOLTNotify() = default;
