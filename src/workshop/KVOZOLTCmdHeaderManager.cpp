/*
 * Computes a record of the part's modelling state and passes it to the registered headers during
 * idle time. SetPart, AddHeader and the part's event merely raise marks; OnIdle calls Refresh,
 * which runs ComputeFlags for the current feature, and for the main body where needed, then
 * compares the result with the last record. The marks are lowered at the end of a completed
 * refresh, so one that finds no part or no current feature is tried again at a later idle moment.
 */
#include "KVOZOLTCmdHeaderManager.h"

#include "KVOApplication.h"
#include "KVOCommand.h"
#include "KVOCommandDeletion.h"
#include "KVOIBasicTool.h"
#include "KVOIDescendants.h"
#include "KVOIHYXTool.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalTool.h"
#include "KVOIShmCaution.h"
#include "KVOISketch.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOMfLateTypes.h"
#include "KVOUILevelManager.h"
#include "KVOUlvaneInternalServices.h"
#include "KVOWoxNotifier.h"
#include "KVOZOLTModelHeader.h"
#include "KVOZOLTServices.h"
#include "KVOZukCheckHeader.h"

KVO_IMPLEMENT_EXTENSION(KVOZOLTCmdHeaderManager, DataExtension, KVOEventSubscriber, "KVOFrmEditor")
KVO_TIE(KVOIZOLTCmdHeaderManager, KVOZOLTCmdHeaderManager)

namespace {
using Flags = int[KVOZOLTModifyModel::FlagCount + 1];  // numbered from 1

// A body that is linked, or stands for a feature while hybrid bodies are on.
bool IsLinked(const KVOIMechanicalTool_var& body) {
  return body->GetLink() || (KVOUILevelManager::IRD_HYBRIDBODY() && body->GetVisuRepresentative());
}

KVOISpecObject_var FatherOf(KVOISpecObject* object) {
  KVOISpecObject_var father;
  father.Attach(object->GetFather());  // handed over with one reference
  return father;
}

// Sketches and profiles the list's features count, the search stopping at two sketches; flag 4 once
// one counted sketch is linked.
struct SketchCount {
  int sketches = 0, profiles = 0;
  bool linked = false;
  void Sketch(KVOBaseUnknown* sketch) {
    ++sketches;
    // Once a linked sketch is found the answer is settled, and later sketches are counted without
    // asking for their link.
    if (!linked && KVOISketch_var(sketch)->GetSketchLink()) linked = true;
  }
  // A sketch counts as itself, while a form feature or basic tool counts the sketches below it in
  // one go. The total can therefore pass two: a form feature over three sketches takes it from 1
  // to 4.
  void Feature(const KVOISpecObject_var& feature) {
    if (KVOISketch_var(feature)) return Sketch(feature.get());
    if (feature->IsSubTypeOf(MfFormFeature) || KVOIBasicTool_var(feature)) {
      KVOListValKVOISpecObject_var sketches;
      if (KVOIDescendants_var descendants = KVOIDescendants_var(feature))
        descendants->GetAllChildren(KVOISketch::ClassName(), sketches);
      for (const KVOISpecObject_var& sketch : sketches) Sketch(sketch.get());
    } else if (feature->IsSubTypeOf("ProfileW7M")) {
      ++profiles;
    }
  }
};

// Fills flags 1 to 9 for one object, starting from zero so that an early return leaves the rest at
// 0. Flags 1, 2 and 7 describe the object's body, 6 tells whether a set was found, 3 to 5 sum up
// the tools of the whole part, and 8 and 9 concern sheet metal.
void ComputeFlags(const KVOIPrtPart_var& part, KVOISpecObject* object, Flags& flags) {
  std::fill(std::begin(flags), std::end(flags), 0);
  KVOIMechanicalTool_var body(object);
  KVOIHYXTool_var set(object);
  // An object that is not a body is described by the tool it belongs to: the current tool is tried
  // first, and its father fills in whichever of body and set that tool does not answer.
  if (!body) {
    KVOZOLTServices services(object->GetImpl(0));
    KVOIBasicTool_var tool = services.CurrentTool();
    set = tool;
    body = tool;
    KVOISpecObject_var father = FatherOf(object);
    if (!body) body = father;
    if (!set) set = father;
  }
  // The sheet metal flags belong to the part, so they are set before the return taken when there
  // is no body.
  if (KVOUlvaneInternalServices::SheetMetal(part.get()))
    if (KVOIShmCaution_var caution = KVOIShmCaution_var(part)) {
      flags[8] = 1;
      flags[9] = caution->GetCaution() ? 1 : 0;
    }
  if (set) flags[6] = 1;
  if (!body) return;
  flags[7] = 1;
  KVOISpecObject_var mainBody = part->GetMainBody();
  // Implementations are compared because two interface pointers to one object need not be equal.
  flags[1] = mainBody && mainBody->GetImpl(0) == body->GetImpl(0) ? 1 : 0;
  flags[2] = IsLinked(body) ? 1 : 0;

  KVOListValKVOISpecObject_var tools;
  if (KVOIDescendants_var descendants = KVOIDescendants_var(part))
    descendants->GetAllChildren(KVOIBasicTool::ClassName(), tools);
  // The body is added in case the search below the part did not list it; removing duplicates then
  // keeps its features from being counted twice.
  tools.Append(KVOISpecObject_var(body));
  tools.RemoveDuplicates();
  if (KVOIMechanicalTool_var main = KVOIMechanicalTool_var(mainBody))
    if (KVOISpecObject_var solid = main->GetResultSolid())
      if (solid->GetImpl(0)->IsAKindOf("MainFunctionalSetSolid")) tools.Append(solid);

  SketchCount count;
  for (const KVOISpecObject_var& tool : tools) {
    KVOListValKVOISpecObject_var features;
    if (KVOIDescendants_var descendants = KVOIDescendants_var(tool))
      descendants->GetAllChildren(KVOIMechanicalFeature::ClassName(), features);
    for (const KVOISpecObject_var& feature : features) {
      // This leaves the feature loop alone. The loop over the tools goes on, because flag 3 must
      // still see whether a later tool is linked.
      if (count.sketches >= 2) break;
      count.Feature(feature);
    }
    if (KVOIMechanicalTool_var scanned = KVOIMechanicalTool_var(tool))
      if (IsLinked(scanned)) flags[3] = 1;
  }
  flags[4] = count.linked ? 1 : 0;
  // The flag tells none, one, or two and more: one sketch and two profiles make 3, stored as 2.
  flags[5] = std::min(count.sketches + count.profiles, 2);
}
}  // namespace

KVOZOLTCmdHeaderManager::~KVOZOLTCmdHeaderManager() {
  if (_idleCommand) {
    // The idle subscription carries a pointer to this manager, so it must end before the manager
    // does, and before its command is given up for deletion.
    if (KVOApplication* app = KVOApplication::MainApplication())
      app->RemoveSubscribe(KVOApplication::IdleSubscription, _idleCommand);
    KVOCommandDeletion(_idleCommand);
    _idleCommand = nullptr;
  }
  // A null part drops the event subscription and binds nothing new.
  SetPart(NULL_var);
}

void KVOZOLTCmdHeaderManager::SetPart(KVOBaseUnknown_var part) {
  // Dropping the subscription first keeps a part that is bound again from notifying twice.
  if (_part) RemoveCallbacksOn(_part->GetImpl(), KVOWoxNotifier::CommandAvailability());
  KVOIPrtPart_var bound(part.get());
  if (!bound) return;
  _part = bound;
  _needsRefresh = 1;
  AddCallback(_part->GetImpl(), KVOWoxNotifier::CommandAvailability(),
              KVO_CALLBACK_METHOD(KVOZOLTCmdHeaderManager::OnCommandAvailability));
}

void KVOZOLTCmdHeaderManager::AddHeader(KVOCommandHeader* header) {
  if (!header) return;
  if (!_headers.Locate(header)) _headers.Append(header);
  // The mark is raised for a header already in the list too, so the next refresh updates the model
  // headers even if the record is unchanged.
  _headersAdded = 1;
  _needsRefresh = 1;
  if (!_idleCommand) _idleCommand = new KVOCommand(nullptr, "KVOZOLTCmdHeaderManager");
  // Without an application at the first header, a later one subscribes.
  KVOApplication* app = KVOApplication::MainApplication();
  // The manager itself is passed as the data that OnIdle receives and casts back.
  if (app && !app->IsSubscribed(KVOApplication::IdleSubscription, _idleCommand))
    app->Subscribe(KVOApplication::IdleSubscription, _idleCommand, this, &KVOZOLTCmdHeaderManager::OnIdle);
}

void KVOZOLTCmdHeaderManager::RemoveHeader(KVOCommandHeader* header) {
  _headers.RemoveValue(header);
}

void KVOZOLTCmdHeaderManager::OnIdle(KVOCommand*, void* data) {
  if (data) static_cast<KVOZOLTCmdHeaderManager*>(data)->Refresh();
}

void KVOZOLTCmdHeaderManager::Refresh() {
  // Idle moments come often, so the cheap test comes before any walk through the part.
  if (!_needsRefresh || !_part) return;
  KVOISpecObject_var current = _part->GetCurrentFeature();
  if (!current) return;
  Flags tool, father;
  ComputeFlags(_part, current.get(), tool);
  // When the current feature is a body or lies directly in one, the father half repeats the tool
  // half. Otherwise it describes the main body, through its representative if it has one, and is
  // all zeros if there is no main body.
  if (KVOIMechanicalTool_var(current) || KVOIMechanicalTool_var(FatherOf(current.get()))) {
    std::copy(std::begin(tool), std::end(tool), std::begin(father));
  } else if (KVOIMechanicalTool_var main = KVOIMechanicalTool_var(_part->GetMainBody())) {
    KVOISpecObject_var object = main->GetVisuRepresentative();
    if (!object) object = main;
    ComputeFlags(_part, object.get(), father);
  } else {
    std::fill(std::begin(father), std::end(father), 0);
  }
  KVOZOLTModifyModel state;
  // Flags count from 1 and fields from 0, so at i = 0 tool[1] goes to ToolMainBody and father[1]
  // to FatherMainBody.
  for (int i = 0; i < KVOZOLTModifyModel::FlagCount; ++i) {
    state.Set(KVOZOLTModifyModel::Field(KVOZOLTModifyModel::ToolMainBody + i), tool[i + 1]);
    state.Set(KVOZOLTModifyModel::Field(KVOZOLTModifyModel::FatherMainBody + i), father[i + 1]);
  }
  const bool changed = state != _lastState;
  if (changed) _lastState = state;
  // Updates change availability only; the list is walked by position all the same.
  for (int i = 1; i <= _headers.Size(); ++i) {
    KVOCommandHeader* header = _headers[i];
    if (!header || header->IsNull()) continue;
    if (header->IsAKindOf(KVOZOLTModelHeader::MetaObject())) {
      if (changed || _headersAdded) static_cast<KVOZOLTModelHeader*>(header)->Update(_lastState);
    } else if (header->IsAKindOf(KVOZukCheckHeader::MetaObject())) {
      static_cast<KVOZukCheckHeader*>(header)->Update();
    }
  }
  _needsRefresh = 0;
  _headersAdded = 0;
}

void KVOZOLTCmdHeaderManager::OnCommandAvailability(KVOCallbackEvent, void*, KVONotification*,
                                                    KVOSubscriberData, KVOCallback) {
  // Raising a mark is cheap, so a burst of events before the next idle moment costs a single
  // refresh.
  _needsRefresh = 1;
}
