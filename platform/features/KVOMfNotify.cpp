#include "KVOMfNotify.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
KVOIQXNotifier_var NotifierOf(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (f && f->GetContainer() && f->GetContainer()->IsQuiet()) return NULL_var;
  return KVOIQXNotifier_var(object);
}
}  // namespace

void KVOMfNotify::Created(KVOBaseUnknown* o) {
  if (auto n = NotifierOf(o)) n->IAmCreated();
}
void KVOMfNotify::Modified(KVOBaseUnknown* o, KVOQXModify kind) {
  if (auto n = NotifierOf(o)) n->IAmModified(kind);
}
void KVOMfNotify::Deleted(KVOBaseUnknown* o) {
  if (auto n = NotifierOf(o)) n->IAmDeleted();
}
void KVOMfNotify::Activity(KVOBaseUnknown* o, int activity) {
  if (auto n = NotifierOf(o)) n->IChangeActivity(activity);
}
void KVOMfNotify::HideStatus(KVOBaseUnknown* o, int hidden) {
  if (auto n = NotifierOf(o)) n->IChangeHideStatus(hidden);
}
void KVOMfNotify::VisuStatus(KVOBaseUnknown* o, int status) {
  if (auto n = NotifierOf(o)) n->IChangeVisuStatus(status);
}
void KVOMfNotify::ErrorStatus(KVOBaseUnknown* o, int status) {
  if (auto n = NotifierOf(o)) n->IChangeErrorStatus(status);
}
void KVOMfNotify::Current(KVOBaseUnknown* part, KVOISpecObject* previous, KVOISpecObject* next) {
  if (auto n = NotifierOf(part)) n->IChangeCurrent(previous, next);
}
void KVOMfNotify::Append(KVOBaseUnknown* father, KVOBaseUnknown* child) {
  if (auto n = NotifierOf(father)) n->IAppend(child);
}
void KVOMfNotify::Remove(KVOBaseUnknown* father, KVOBaseUnknown* child) {
  if (auto n = NotifierOf(father)) n->IRemove(child);
}
void KVOMfNotify::Component(KVOBaseUnknown* o, KVOBaseUnknown* component) {
  if (auto n = NotifierOf(o)) n->IChangeComponent(component);
}
void KVOMfNotify::UnderConstruction(KVOBaseUnknown* o) {
  if (auto n = NotifierOf(o)) n->IAmUnderConstruction();
}
void KVOMfNotify::DestroyedBody(KVOBaseUnknown* o, KVOBody* body) {
  if (auto n = NotifierOf(o)) n->IHaveADestroyedTopologicalBody(KVOBody_var(body));
}
void KVOMfNotify::MainInput(KVOBaseUnknown* o, KVOISpecObject* previous, KVOISpecObject* next) {
  if (auto n = NotifierOf(o)) n->IChangeMainInput(previous, next);
}
void KVOMfNotify::BodyStatus(KVOBaseUnknown* o, KVOQXBodyStatus status) {
  if (auto n = NotifierOf(o)) n->IChangeBodyStatus(status);
}
void KVOMfNotify::Display(KVOBaseUnknown* o, KVOBaseUnknown* displayed, KVOQXDisplayMode mode) {
  if (auto n = NotifierOf(o)) n->IChangeDisplayStatus(displayed, mode);
}
