/*
 * Every report is turned into one line of text, appended to a single log shared by the whole
 * process, and answered with S_OK. The report methods turn their arguments into strings and hand
 * them to Log, which puts the name of the extended object in front. Nothing here empties the log,
 * so entries pile up until a caller clears it.
 */
#include "KVOTestNotifier.h"

#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"

KVO_IMPLEMENT_EXTENSION(KVOTestNotifier, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet",
                        "Sketch", "ConstraintPRT", "KnowledgeObject")
KVO_BOA(KVOIQXNotifier, KVOTestNotifier)

namespace {
// Null gives "null" and an object without a KVOSpecFeature gives "?", so a report on either still
// makes an entry.
std::string NameOf(const KVOBaseUnknown* object) {
  if (!object) return "null";
  KVOSpecFeature* f = KVOSpecFeature::From(const_cast<KVOBaseUnknown*>(object));
  return f ? f->GetAlias().str() : "?";
}
}  // namespace

// The unloading happens on construction, so the place of this member in a fixture decides when it
// runs.
KVOTestNotifierAnswers::KVOTestNotifierAnswers() {
  KVOTestUnloadLibraries();
}

// The static is built at the first call, and the reference returned lets callers clear the log as
// well as read it.
std::vector<std::string>& KVOTestNotifierLog() {
  static std::vector<std::string> log;
  return log;
}

// For an object named Pad, "IChangeActivity" with "1" gives "IChangeActivity(Pad,1)", and
// "IAmCreated" with no arguments gives "IAmCreated(Pad)" with no comma.
void KVOTestNotifier::Log(const std::string& op, const std::string& args) {
  KVOTestNotifierLog().push_back(op + "(" + NameOf(ExtendedObject()) + (args.empty() ? "" : "," + args) +
                                 ")");
}

HRESULT KVOTestNotifier::IAmCreated() {
  // The comma operator runs Log first, then makes S_OK the value returned.
  return Log("IAmCreated"), S_OK;
}
HRESULT KVOTestNotifier::IAmModified(const KVOQXModify& kind) {
  return Log("IAmModified", std::to_string(kind)), S_OK;
}
HRESULT KVOTestNotifier::IAmDeleted() {
  return Log("IAmDeleted"), S_OK;
}
HRESULT KVOTestNotifier::IChangeActivity(const int& a) {
  return Log("IChangeActivity", std::to_string(a)), S_OK;
}
HRESULT KVOTestNotifier::IChangeHideStatus(const int& h) {
  return Log("IChangeHideStatus", std::to_string(h)), S_OK;
}
HRESULT KVOTestNotifier::IChangeVisuStatus(const int& s) {
  return Log("IChangeVisuStatus", std::to_string(s)), S_OK;
}
HRESULT KVOTestNotifier::IChangeErrorStatus(const int& s) {
  return Log("IChangeErrorStatus", std::to_string(s)), S_OK;
}
HRESULT KVOTestNotifier::IChangeCurrent(const KVOISpecObject* p, const KVOISpecObject* n) {
  return Log("IChangeCurrent", NameOf(p) + "," + NameOf(n)), S_OK;
}
HRESULT KVOTestNotifier::IAppend(const KVOBaseUnknown* c) {
  return Log("IAppend", NameOf(c)), S_OK;
}
HRESULT KVOTestNotifier::IRemove(const KVOBaseUnknown* c) {
  return Log("IRemove", NameOf(c)), S_OK;
}
HRESULT KVOTestNotifier::IChangeComponent(const KVOBaseUnknown* c) {
  return Log("IChangeComponent", NameOf(c)), S_OK;
}
HRESULT KVOTestNotifier::IAmUnderConstruction() {
  return Log("IAmUnderConstruction"), S_OK;
}
HRESULT KVOTestNotifier::IHaveADestroyedTopologicalBody(const KVOBody_var& body) {
  return Log("IHaveADestroyedTopologicalBody", body ? "body" : "null"), S_OK;
}
HRESULT KVOTestNotifier::IChangeMainInput(const KVOISpecObject* p, const KVOISpecObject* n) {
  return Log("IChangeMainInput", NameOf(p) + "," + NameOf(n)), S_OK;
}
HRESULT KVOTestNotifier::IChangeBodyStatus(const KVOQXBodyStatus& s) {
  return Log("IChangeBodyStatus", std::to_string(s)), S_OK;
}
HRESULT KVOTestNotifier::IChangeDisplayStatus(const KVOBaseUnknown* d, KVOQXDisplayMode mode) {
  return Log("IChangeDisplayStatus", NameOf(d) + "," + std::to_string(mode)), S_OK;
}
