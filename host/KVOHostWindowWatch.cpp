/*
 * Subscribes to the layout's window activation on construction and hands the activated window to
 * the callback.
 */
#include "KVOHostWindowWatch.h"

#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"

KVOHostWindowWatch::KVOHostWindowWatch(KVOFrmLayout* layout, Told told) : _told(std::move(told)) {
  AddCallback(layout, KVOFrmWindow::WINDOW_ACTIVATED(), KVO_CALLBACK_METHOD(KVOHostWindowWatch::OnActivated));
}

void KVOHostWindowWatch::OnActivated(KVOCallbackEvent, void* publisher, KVONotification*, KVOSubscriberData,
                                     KVOCallback) {
  // dynamic_cast cannot start from void*, so the publisher becomes a KVOBaseUnknown first; one
  // that is no window is ignored.
  auto* sender = static_cast<KVOBaseUnknown*>(publisher);
  if (auto* window = dynamic_cast<KVOFrmWindow*>(sender)) _told(window);
}
