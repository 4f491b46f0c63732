#include "KVOWoxToolVisuAbstract.h"

#include "KVOIModelEvents.h"
#include "KVOMechToolVisu.h"
#include "KVOMfVisuModes.h"
#include "KVOWoxModifyAttribute.h"

KVO_IMPLEMENT_CLASS(KVOWoxToolVisuAbstract, Implementation, KVOWoxVisu)

KVOWoxToolVisuAbstract::KVOWoxToolVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {}

KVOMechToolVisu* KVOWoxToolVisuAbstract::BodyLetter() const {
  KVOQXVisu* letter = GetLetter();
  return letter && letter->IsAKindOf(KVOMechToolVisu::MetaObject()) ? static_cast<KVOMechToolVisu*>(letter)
                                                                    : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::ReadListOfVisibleChildren() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->ReadListOfVisibleChildren() : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::ReadListOfMainSolids() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->ReadListOfMainSolids() : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::GetListOfAllChildren() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->GetListOfAllChildren() : nullptr;
}

void KVOWoxToolVisuAbstract::ApplyGraphicAttribut(int childrenType, int mode,
                                                  const KVOBaseUnknown_var& element,
                                                  KVOListValKVOBaseUnknown_var* list,
                                                  KVOListValKVOBaseUnknown_var** outList) {
  if (KVOMechToolVisu* letter = BodyLetter())
    letter->ApplyGraphicAttribut(childrenType, mode, element, list, outList);
}

void KVOWoxToolVisuAbstract::FollowUpdatesOf(KVOBaseUnknown* feature) {
  if (KVOMechToolVisu* letter = BodyLetter()) letter->FollowUpdatesOf(feature);
}

void KVOWoxToolVisuAbstract::UpdateListenerCB(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                              KVOCallback) {
  if (KVOMfVisuModes::GetVisuEventsMode() == 4) return;
  KVOIModelEvents_var events(GetImpl(0));
  if (!events) return;
  KVOWoxModifyAttribute refresh(GetImpl(0), KVOWoxChildrenType1);
  events->Dispatch(refresh);
}
