/*
 * Builds the small part model that the events tests share and records what its model events
 * deliver. The constructor builds the features, turns reporting on and then attaches a log to the
 * part, so the log starts with what a test does itself. A notification reaches OnNotification
 * through the part's dispatcher and is stored as a KVODelivered, which Lines and Described later
 * turn into text. The two static hooks are shared by all models in the process, and the model's
 * destructor empties them before it releases the log and the builder.
 */
#include "KVOEventsTestModel.h"

#include <fstream>
#include <stdexcept>

#include "KVOAppendConstraint.h"
#include "KVOCreate.h"
#include "KVOExtIVisuChildren.h"
#include "KVOFeatureCatalog.h"
#include "KVOFeatureRedrawExt.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIAlias.h"
#include "KVOIModelEvents.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOModify.h"
#include "KVONotificationDispatcher.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxAppend.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModifyChildren.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxRemove.h"
#include "KVOWoxVisuManageInternal.h"

// The program's envelopes show the model. What a test does when an envelope is made and when a geometry
// letter builds its rep is called from the preconditions of bindings that never answer: the letter asks
// for the dress-up interfaces of its feature when it is made, and whether it is a boolean operation when
// it builds.
class KVOEventsCallOut : public KVOIMultiVisuPersistent, public KVOIPrtBooleanOperation {
  KVO_DECLARE_CLASS
 public:
  HRESULT AddVisuIntf(const IID&) override { return E_FAIL; }
  HRESULT RemoveVisuIntf(const IID&) override { return E_FAIL; }
  HRESULT IsVisuIntfUsed(const IID&) override { return E_FAIL; }
  HRESULT GetVisuIntfList(KVORawCollPV*&) override { return E_FAIL; }
  KVOISpecObject_var GetOperatedBody() override { return NULL_var; }
  HRESULT SetOperatedBody(KVOISpecObject*) override { return E_FAIL; }
};

namespace {
int CallOutOnNewVisu(KVOBaseUnknown*, const IID*) {
  if (KVOEventsTestModel::onNewVisu) KVOEventsTestModel::onNewVisu();
  return 0;
}

// The hook gets the result of GetImpl(0), not the pointer the query came with, and gets null when
// there is no object, so a hook has to cope with null.
int CallOutOnBuildRep(KVOBaseUnknown* object, const IID*) {
  if (KVOEventsTestModel::onBuildRep) KVOEventsTestModel::onBuildRep(object ? object->GetImpl(0) : nullptr);
  return 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOEventsCallOut, CodeExtension, KVOBaseUnknown, "GSMPoint")
KVO_BOA_IF(KVOIMultiVisuPersistent, KVOEventsCallOut, &CallOutOnNewVisu)
KVO_BOA_IF(KVOIPrtBooleanOperation, KVOEventsCallOut, &CallOutOnBuildRep)

const std::vector<std::string>& KVOEventsTestRedrawn() {
  return KVOFeatureRedrawExt::GetRecords();
}

// Switches recording on as well as emptying the records, so building the first model is enough to
// start it.
void KVOEventsTestForgetRedrawn() {
  KVOFeatureRedrawExt::SetRecording(true);
  KVOFeatureRedrawExt::ClearRecords();
}

const char* const kEventsShownBesideType = "KVOEventsShownBeside";

namespace {
class KVOEventsBesideChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  // On success the caller gets two newly made lists. The first one stays empty, because the
  // "Beside" objects are placed after the feature's own rep.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString&) override {
    if (!before || !after) return E_FAIL;
    DropList(before);
    DropList(after);
    *before = new KVOListValKVOBaseUnknown_var;
    *after = new KVOListValKVOBaseUnknown_var;
    for (KVOSpecFeature* shown :
         dynamic_cast<KVOSpecFeature*>(ExtendedObject())->GetFeatureListAttr("Beside"))
      (*after)->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(shown)));
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOEventsBesideChildren, CodeExtension, KVOBaseUnknown, "KVOEventsShownBeside")
KVO_BOA(KVOIVisuChildren, KVOEventsBesideChildren)

std::string Describe(const KVONotification& n) {
  using Name = KVOEventsTestModel;
  // A refresh without an element is written as one of the whole body, for example "(whole body,
  // mode 1)".
  if (auto* linear = dynamic_cast<const KVOWoxModifyInLinearBody*>(&n)) {
    KVOBaseUnknown_var element = linear->GetElement(), first = linear->GetFirstInput(),
                       second = linear->GetSecondInput();
    std::string d = "(" + (element ? Name::NameOf(element) : std::string("whole body")) + ", mode " +
                    std::to_string(int(linear->GetModifyMode()));
    // One input is enough to print both, and the absent one then reads "(null)", as in ", inputs
    // Point.1 (null)".
    if (first || second) d += ", inputs " + Name::NameOf(first) + " " + Name::NameOf(second);
    return d + ")";
  }
  if (auto* append = dynamic_cast<const KVOWoxAppend*>(&n))
    return "(" + Name::NameOf(append->GetChild()) + ")";
  if (auto* remove = dynamic_cast<const KVOWoxRemove*>(&n))
    return "(" + Name::NameOf(remove->GetChild()) + ")";
  if (auto* creation = dynamic_cast<const KVOCreate*>(&n))
    return "(under " + Name::NameOf(creation->GetFather()) + ", mode " +
           std::to_string(creation->GetCreationMode()) + ")";
  if (auto* constraint = dynamic_cast<const KVOAppendConstraint*>(&n))
    return "(" + Name::NameOf(constraint->GetGeometricalElement()) + ", mode " +
           std::to_string(constraint->GetConstraintMode()) + ")";
  if (auto* display = dynamic_cast<const KVOWoxDisplayParameter*>(&n))
    return "(" + Name::NameOf(display->GetParameter()) + ", origin " +
           Name::NameOf(display->GetOriginElement()) + ")";
  return "";
}
}  // namespace

KVOUpdateRunning::KVOUpdateRunning() {
  KVOWoxVisuManageInternal::GetIt()->SetVisuMode(KVOWoxVisuManage::Rebuild);
}

// Sets Normal rather than the mode found at construction, so two of these must not overlap: the
// end of the inner one would also end the update of the outer one.
KVOUpdateRunning::~KVOUpdateRunning() {
  KVOWoxVisuManageInternal::GetIt()->SetVisuMode(KVOWoxVisuManage::Normal);
}

std::function<void()> KVOEventsTestModel::onNewVisu;
std::function<void(KVOBaseUnknown*)> KVOEventsTestModel::onBuildRep;

KVOEventsLog::KVOEventsLog(KVOBaseUnknown* object) {
  KVOIModelEvents_var events(object);
  if (!events) return;
  events->GetDispatcher();
  AddCallback(events, KVONotificationDispatcher::GetConnexion(),
              KVO_CALLBACK_METHOD(KVOEventsLog::OnNotification));
  // Set only after the subscription, so a non-null _events tells the destructor that there are
  // callbacks to remove. For an object without model events it stays null and the log stays empty.
  _events = events.get();
}

KVOEventsLog::~KVOEventsLog() {
  if (_events) RemoveSubscriberCallbacks(_events);
}

void KVOEventsLog::OnNotification(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                                  KVOCallback) {
  auto* entity = dynamic_cast<KVOModelEntityNotification*>(notification);
  if (!entity) return;
  auto* children = dynamic_cast<KVOWoxModifyChildren*>(entity);
  // The detail becomes text now, but the object is kept as a bare pointer and named only when
  // Lines or Described runs, so it must still exist then.
  delivered.push_back({entity->IsA(), entity->GetObject(), children ? int(children->GetChildrenType()) : -1,
                       Describe(*entity)});
  // Comes after the entry is stored, so a hook that throws still leaves its notification in the
  // log.
  if (onDelivered) onDelivered(*notification);
}

// Brackets are recognised by class name. By default a begin, a KVOModify of Point.1 and an end
// give the single line "KVOModify Point.1".
std::vector<std::string> KVOEventsLog::Lines(bool withTransactions) const {
  std::vector<std::string> lines;
  for (const auto& d : delivered) {
    if (!withTransactions && (d.type == "KVOBeginTransactionOn" || d.type == "KVOEndTransactionOn")) continue;
    lines.push_back(d.type + " " + KVOEventsTestModel::NameOf(d.object));
  }
  return lines;
}

std::vector<std::string> KVOEventsLog::Described() const {
  std::vector<std::string> lines;
  for (const auto& d : delivered) {
    if (d.type == "KVOBeginTransactionOn" || d.type == "KVOEndTransactionOn") continue;
    lines.push_back(d.type + " " + KVOEventsTestModel::NameOf(d.object) + (d.detail.empty() ? "" : " ") +
                    d.detail);
  }
  return lines;
}

KVOEventsTestModel::KVOEventsTestModel() : builder(new KVOPartBuilder("KVOPart", true)) {
  // The catalog outlives the model, so the type is declared by the first model and found by later
  // ones.
  if (!KVOFeatureCatalog::IsKnown(kEventsShownBesideType)) {
    const std::string file = KVOTestTempDir() + "/KVOEventsTest.feat";
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before Load reads it.
    std::ofstream(file) << kEventsShownBesideType << " : GSMPoint\n";
    std::string error;
    if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
  }
  KVOEventsTestForgetRedrawn();
  part = builder->Part();
  body = builder->MainBody();
  body2 = builder->Body("Body.2");
  set = builder->Set("Geometrical Set.1", false);
  point1 = builder->Point(set, "Point.1", 0, 0, 0);
  point2 = builder->Point(set, "Point.2", 1, 0, 0);
  point3 = builder->Point(set, "Point.3", 2, 0, 0);
  // Built as a document is read: only what the tests do is reported.
  builder->Report();
  log = std::make_unique<KVOEventsLog>(part);
}

// The hooks go first, so that teardown cannot call into a test's lambdas. The log goes before the
// builder, so it unsubscribes while the part is still there. The application is the first member
// declared and so is destroyed last.
KVOEventsTestModel::~KVOEventsTestModel() {
  onNewVisu = nullptr;
  onBuildRep = nullptr;
  log.reset();
  builder.reset();
  // Deferred releases (the idle command) go now, while the application still runs.
  KVOApplication::ReleaseDeferred();
}

std::string KVOEventsTestModel::NameOf(KVOBaseUnknown* object) {
  if (!object) return "(null)";
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias().str() : std::string("(unnamed)");
}

// Searches just the features the constructor made, so one that a test adds later gives null.
KVOSpecFeature* KVOEventsTestModel::ByName(const std::string& name) const {
  for (KVOSpecFeature* f : {part, body, body2, set, point1, point2, point3})
    if (NameOf(f) == name) return f;
  return nullptr;
}

void KVOEventsTestModel::WarmUp() {
  KVOEventsTestModel warm;
  KVOModify modify(warm.point1);
  warm.Dispatch(modify);
  // The part buffers by default, so idle work is run here to get the delivery done before this
  // temporary model goes.
  warm.application.RunIdle();
}

// The handle ends with the call and the caller gets a plain pointer, which must not be used after
// the model is gone.
KVOMechPartModelEvent* KVOEventsTestModel::Events() const {
  KVOIModelEvents_var events(part);
  return KVOImplAs<KVOMechPartModelEvent>(events.get());
}

void KVOEventsTestModel::Forget() {
  log->delivered.clear();
  KVOEventsTestForgetRedrawn();
}

// Hands the notification straight to the part's events, whatever object it names, so it does not
// climb through the events of that object first.
void KVOEventsTestModel::Dispatch(KVONotification& notification) const {
  KVOIModelEvents_var events(part);
  events->Dispatch(notification);
}
