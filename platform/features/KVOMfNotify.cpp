/*
 * Forwards each model change to the notifier of the object concerned. Every public function wraps
 * one notifier method in a lambda and hands it to Tell, which looks up the notifier, runs the
 * lambda at once and contains whatever it throws. The functions return nothing, so a caller cannot
 * tell whether anyone was listening.
 */
#include "KVOMfNotify.h"

#include <string>

#include "KVOCheck.h"
#include "KVOError.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Null means there is nobody to tell. A feature whose container is quiet gets no notifier, which
// silences its reports as long as that state lasts; an object that is not a feature skips this
// test.
KVOIQXNotifier_var NotifierOf(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (f && f->GetContainer() && f->GetContainer()->IsQuiet()) return NULL_var;
  return KVOIQXNotifier_var(object);
}

// A notifier runs in the middle of the modeler's work, which goes on whatever the notifier lets out:
// that is reported as a failed check and stops here.
template <class Report>
void Tell(KVOBaseUnknown* object, Report report) {
  // The handle stays in scope for the whole call, so the raw pointer given to the lambda is used
  // only while it is held.
  KVOIQXNotifier_var notifier = NotifierOf(object);
  if (!notifier) return;
  try {
    report(notifier.get());
  } catch (...) {
    std::string text;
    // Called inside the handler, where the exception is still the current one. Because it goes no
    // further, a caller such as SetActivity still reaches its MarkOutOfDate step.
    KVODescribeCurrentException(text);
    KVOReportCheck(("a notifier let an exception out: " + text).c_str(), __FILE__, __LINE__);
  }
}
}  // namespace

void KVOMfNotify::Created(KVOBaseUnknown* o) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IAmCreated(); });
}
void KVOMfNotify::Modified(KVOBaseUnknown* o, KVOQXModify kind) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IAmModified(kind); });
}
void KVOMfNotify::Deleted(KVOBaseUnknown* o) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IAmDeleted(); });
}
void KVOMfNotify::Activity(KVOBaseUnknown* o, int activity) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeActivity(activity); });
}
void KVOMfNotify::HideStatus(KVOBaseUnknown* o, int hidden) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeHideStatus(hidden); });
}
void KVOMfNotify::VisuStatus(KVOBaseUnknown* o, int status) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeVisuStatus(status); });
}
void KVOMfNotify::ErrorStatus(KVOBaseUnknown* o, int status) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeErrorStatus(status); });
}
// The part's notifier is told, not those of the two features. The previous feature can be null
// when none was current before.
void KVOMfNotify::Current(KVOBaseUnknown* part, KVOISpecObject* previous, KVOISpecObject* next) {
  Tell(part, [&](KVOIQXNotifier* n) { n->IChangeCurrent(previous, next); });
}
// The father receives the report and the child is only its argument; Remove works the same way.
void KVOMfNotify::Append(KVOBaseUnknown* father, KVOBaseUnknown* child) {
  Tell(father, [&](KVOIQXNotifier* n) { n->IAppend(child); });
}
void KVOMfNotify::Remove(KVOBaseUnknown* father, KVOBaseUnknown* child) {
  Tell(father, [&](KVOIQXNotifier* n) { n->IRemove(child); });
}
void KVOMfNotify::Component(KVOBaseUnknown* o, KVOBaseUnknown* component) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeComponent(component); });
}
void KVOMfNotify::UnderConstruction(KVOBaseUnknown* o) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IAmUnderConstruction(); });
}
void KVOMfNotify::DestroyedBody(KVOBaseUnknown* o, KVOBody* body) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IHaveADestroyedTopologicalBody(KVOBody_var(body)); });
}
void KVOMfNotify::MainInput(KVOBaseUnknown* o, KVOISpecObject* previous, KVOISpecObject* next) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeMainInput(previous, next); });
}
void KVOMfNotify::BodyStatus(KVOBaseUnknown* o, KVOQXBodyStatus status) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeBodyStatus(status); });
}
void KVOMfNotify::Display(KVOBaseUnknown* o, KVOBaseUnknown* displayed, KVOQXDisplayMode mode) {
  Tell(o, [&](KVOIQXNotifier* n) { n->IChangeDisplayStatus(displayed, mode); });
}
