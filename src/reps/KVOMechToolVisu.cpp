#include "KVOMechToolVisu.h"

#include "KVO3DBagRep.h"
#include "KVOISolidToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOSpecNewEvents.h"
#include "KVOWoxVisu.h"

KVO_IMPLEMENT_CLASS(KVOMechToolVisu, Implementation, KVOQXVisu)

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {}

KVOMechToolVisu::~KVOMechToolVisu() = default;

KVORep* KVOMechToolVisu::BuildRep() {
  ChangeBuildNesting(1);
  auto* bag = new KVO3DBagRep();
  ChangeBuildNesting(0);
  return bag;
}

void KVOMechToolVisu::ReleaseLetterData() {
  // The letter may outlive its envelope's object for a moment: it must not hear the solids any more.
  for (const KVOBaseUnknown_var& solid : _mainSolids) RemoveSubscriberCallbacks(solid);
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
