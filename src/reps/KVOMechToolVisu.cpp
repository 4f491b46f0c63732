#include "KVOMechToolVisu.h"

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVOISolidToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOSpecNewEvents.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisu.h"

KVO_IMPLEMENT_CLASS(KVOMechToolVisu, Implementation, KVOQXVisu)

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {}

KVOMechToolVisu::~KVOMechToolVisu() = default;

KVORep* KVOMechToolVisu::BuildRep() {
  ChangeBuildNesting(1);
  KVOCallOnExit unnest([] { ChangeBuildNesting(0); });
  return BuildBagOfVisuChildren();
}

void KVOMechToolVisu::ReleaseLetterData() {
  // The letter may outlive its envelope's object for a moment: it must not hear the solids any more.
  for (const KVOBaseUnknown_var& solid : _mainSolids) RemoveSubscriberCallbacks(solid);
  for (const KVOBaseUnknown_WR& followed : _followed)
    if (KVOBaseUnknown* feature = followed.Raw()) RemoveSubscriberCallbacks(feature);
  _followed.clear();
  _visibleChildren.RemoveAll();
  _mainSolids.RemoveAll();
  _allChildren.RemoveAll();
}

void KVOMechToolVisu::ApplyGraphicAttribut(int, int, const KVOBaseUnknown_var&, KVOListValKVOBaseUnknown_var*,
                                           KVOListValKVOBaseUnknown_var**) {}

void KVOMechToolVisu::SetMainSolidInView(KVOMechToolVisu* letter, const KVOBaseUnknown_var& solid,
                                         const KVOUnicodeString& view) {
  if (!letter) return;
  KVOISolidToolVisu_var perView(letter->GetImpl(0));
  if (!perView) return;
  KVOUnicodeString target = view;
  if (target == KVOUnicodeString(MfUnsetView) && letter->GetEnvelope())
    target = letter->GetEnvelope()->GetCurrentInMultiView();
  KVOBaseUnknown_var old;
  perView->GetMainSolid(old, target);
  if (old) {
    letter->RemoveCallbacksOn(old, KVOSpecNewEvents::UpdateEvent());
    letter->RemoveCallbacksOn(old, KVOSpecNewEvents::UpdateStampEvent());
  }
  perView->SetMainSolid(solid, target);
  if (!solid) return;
  letter->AddCallback(solid, KVOSpecNewEvents::UpdateEvent(),
                      KVO_CALLBACK_METHOD(KVOMechToolVisu::OnSolidEvent));
  letter->AddCallback(solid, KVOSpecNewEvents::UpdateStampEvent(),
                      KVO_CALLBACK_METHOD(KVOMechToolVisu::OnSolidEvent));
}

void KVOMechToolVisu::OnSolidEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                   KVOCallback) {
  ++_solidEvents;
  SetRepNotUpToDate();
}

void KVOMechToolVisu::FollowUpdatesOf(KVOBaseUnknown* feature) {
  if (!feature) return;
  KVOBaseUnknown* identity = feature->GetImpl(0);
  std::erase_if(_followed, [](const KVOBaseUnknown_WR& followed) { return followed.IsNull(); });
  for (const KVOBaseUnknown_WR& followed : _followed)
    if (followed.Raw() == identity) return;
  _followed.emplace_back(identity);
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()})
    AddCallback(identity, event, KVO_CALLBACK_METHOD(KVOMechToolVisu::OnFollowedUpdate));
}

void KVOMechToolVisu::OnFollowedUpdate(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                                       KVOSubscriberData data, KVOCallback callback) {
  if (auto* envelope = dynamic_cast<KVOWoxToolVisuAbstract*>(GetEnvelope()))
    envelope->UpdateListenerCB(event, publisher, notification, data, callback);
}
