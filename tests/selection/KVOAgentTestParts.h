#pragma once
// Two parts for the agents' tests: the edited one, with a body of pad, pocket and pad, and two
// geometrical sets (one ordered) whose last line is current, and another part whose points lie outside it.
// Agents are made with the edited part's UI-active path and acquire through the dialog engine, sent by a
// command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOCommand.h"
#include "KVODlgNotify.h"
#include "KVOEnv.h"
#include "KVOFeatureAgent.h"
#include "KVOIContainer.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOIMfLoadMode.h"
#include "KVOInstantiateComponent.h"
#include "KVOPartBuilder.h"
#include "KVOSelectionNotification.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOZukPartAgentImpl.h"
#include "PrdInitContainerForPrdStructure.h"

inline KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}

struct AgentTestParts : ::testing::Test {
  KVOApplication app;
  KVOPartBuilder edited, other;
  KVOSpecFeature* body = edited.MainBody();
  KVOSpecFeature* sketch1 = edited.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad1 = edited.Pad(body, "Pad.1", sketch1);
  KVOSpecFeature* pocket1 = edited.Pocket(body, "Pocket.1", edited.Sketch(body, "Sketch.2"));
  KVOSpecFeature* pad2 = edited.Pad(body, "Pad.2", edited.Sketch(body, "Sketch.3"));
  KVOSpecFeature* set = edited.Set("Geometrical Set.1", false);
  KVOSpecFeature* point1 = edited.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* point2 = edited.Point(set, "Point.2", 1, 0, 0);
  KVOSpecFeature* line = edited.Line(set, "Line.1", point1, point2);
  KVOSpecFeature* ordered = edited.Set("Geometrical Set.2", true);
  KVOSpecFeature* point3 = edited.Point(ordered, "Point.3", 0, 1, 0);
  KVOSpecFeature* point4 = edited.Point(ordered, "Point.4", 0, 2, 0);
  KVOSpecFeature* orderedLine = edited.Line(ordered, "Line.2", point3, point4);
  KVOSpecFeature* otherSet = other.Set("Geometrical Set.1", false);
  KVOSpecFeature* outside = other.Point(otherSet, "Point.9", 1, 2, 3);
  KVOSpecFeature* outside2 = other.Point(otherSet, "Point.10", 3, 2, 1);
  // The command whose agents acquire; it goes at the next idle moment.
  KVOCommand* command = new KVOCommand(nullptr, "Command");
  // The UI-active path of the edited part's editor: its document, then its part.
  KVOPathElement active{edited.Document()};
  std::vector<KVOFeatureAgent*> agents;

  AgentTestParts() {
    active.AddChildElement(Obj(edited.Part()));
    // The part's last feature is its current one, so that what agents check against is known.
    edited.SetCurrent(orderedLine);
    KVOResetEnvCache();
    KVOZukPartAgentImpl::_DisplayedMessages.RemoveAll();
  }
  ~AgentTestParts() override {
    for (KVOFeatureAgent* agent : agents) agent->RequestDelayedDestruction();
    command->RequestDelayedDestruction();
    app.RunIdle();
    KVODlgNotify::SetAnswerProvider(nullptr);
    KVODlgNotify::ClearRecords();
    KVOClearEnvOverrides();
    KVOResetEnvCache();
    KVOZukPartAgentImpl::_DisplayedMessages.RemoveAll();
  }

  template <class Agent>
  Agent* Make(unsigned long options = 0, unsigned long mode = 0, const char* type = nullptr) {
    auto* agent = new Agent("Agent", type, 0, mode, KVOBaseUnknown_var(), options);
    agent->SetActiveObjectPath(active);
    agents.push_back(agent);
    return agent;
  }

  // The path of a feature from its document down, as a tree selection gives it.
  static KVOClassHandle<KVOPathElement> PathTo(KVOSpecFeature* leaf) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement(Obj(leaf)));
    for (KVOSpecFeature* f = leaf->GetFatherFeature(); f; f = f->GetFatherFeature())
      path->AddFatherElement(Obj(f));
    path->AddFatherElement(static_cast<KVOBaseUnknown*>(leaf->GetDocument()));
    return path;
  }

  // The user selects the path: 1 when the agent took it and is valued.
  int Pick(KVOFeatureAgent* agent, KVOPathElement* path) {
    KVOClassHandle<KVOSelectionNotification> pick(new KVOSelectionNotification(*path));
    return agent->TakeNotification(command, pick.get());
  }
  int Pick(KVOFeatureAgent* agent, KVOSpecFeature* leaf) { return Pick(agent, PathTo(leaf).get()); }

  static KVOIDruProPartInfrastructureSettingAtt_var Settings() {
    void* out = nullptr;
    KVOIDruProPartInfrastructureSettingAtt_var settings;
    if (KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl",
                                IID_KVOIDruProPartInfrastructureSettingAtt, &out) == S_OK)
      settings.Attach(static_cast<KVOIDruProPartInfrastructureSettingAtt*>(out));
    return settings;
  }
  static KVOIDruPartInfrastructurePreferencesAtt_var Preferences() {
    void* out = nullptr;
    KVOIDruPartInfrastructurePreferencesAtt_var preferences;
    if (KVOInstantiateComponent("KVOZukPartInfrastructurePreferencesCtrl",
                                IID_KVOIDruPartInfrastructurePreferencesAtt, &out) == S_OK)
      preferences.Attach(static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));
    return preferences;
  }
  // A path to an element of the other part through the product of its document, that document being
  // loaded in that mode (a KVOIMfLoadMode number: 0 product, 1 results, 2 B-Rep, 3 edit, 4 light B-Rep).
  KVOClassHandle<KVOPathElement> PathThroughProduct(KVOSpecFeature* leaf, int otherMode) {
    if (!other.Document()->GetProductContainerImpl()) {
      EXPECT_EQ(S_OK, PrdInitContainerForPrdStructure(
                          static_cast<KVOIContainer*>(other.Document()->AddProductContainer())));
    }
    KVOSpecFeature* product = other.Document()->GetProductContainerImpl()->GetRoots()[0];
    KVOIMfLoadMode_var(static_cast<KVOBaseUnknown*>(other.Document()))->SwitchToMode(otherMode);
    KVOClassHandle<KVOPathElement> path = PathTo(leaf);
    path->AddFatherElement(Obj(product), Obj(other.Part()));
    return path;
  }
  // The features of the edited part's external references.
  std::vector<KVOSpecFeature*> Imported() const {
    KVOSpecFeature* references = edited.Part()->GetFeatureAttr("ExternalReferences");
    return references ? references->GetChildren() : std::vector<KVOSpecFeature*>();
  }
};

// Replaces a controller made by name while it lives, as when its library is not there.
struct WithoutController {
  static KVOBaseUnknown* None() { return nullptr; }
  explicit WithoutController(const char* name) : name(name) {
    EXPECT_TRUE(SUCCEEDED(KVORegisterComponentClass(name, &None)));
  }
  ~WithoutController() { EXPECT_EQ(S_OK, KVOUnregisterComponentClass(name, &None)); }
  const char* name;
};
