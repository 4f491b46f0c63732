#include "KVOApplicationFrame.h"

#include "KVOApplication.h"
#include "KVODialog.h"

KVO_IMPLEMENT_CLASS(KVOApplicationFrame, Implementation, KVOBaseUnknown)

namespace {
KVOApplicationFrame*& Current() {
  static KVOApplicationFrame* current = nullptr;
  return current;
}
}  // namespace

KVOApplicationFrame::KVOApplicationFrame() : _main(new KVODialog(nullptr, "KVOApplicationFrameMainWindow")) {
  _main->SetVisibility(1);
  if (!Current()) Current() = this;
}

KVOApplicationFrame::~KVOApplicationFrame() {
  if (Current() == this) Current() = nullptr;
  _main->RequestDelayedDestruction();
  // Nothing runs after the frame to pump the releases, so they are carried out here.
  KVOApplication::ReleaseDeferred();
}

KVOApplicationFrame* KVOApplicationFrame::GetApplicationFrame() {
  return Current();
}
