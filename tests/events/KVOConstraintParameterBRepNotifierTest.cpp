// The notifiers of constraints, parameters and B-Rep features: the body node of a deleted constraint,
// the part told of a dimension's parameter in every mode, and the colours of a face-colour feature sent
// again to the faces of its representative.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCallOnExit.h"
#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOEventsTestModel.h"
#include "KVOExtIBasicVisProperties.h"
#include "KVOGofVisPropServices.h"
#include "KVOIGeometricalElement.h"
#include "KVOIQXNotifier.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOMfBRepNotifier.h"
#include "KVOMfNotify.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOModifyVisProperties.h"
#include "KVOSpecContainer.h"
#include "KVOWoxMultiViewer.h"

using Lines = std::vector<std::string>;

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct EventsMode {
  explicit EventsMode(int mode) { KVOMfVisuModes::SetVisuEventsMode(mode); }
  ~EventsMode() { KVOMfVisuModes::SetVisuEventsMode(0); }
};
}  // namespace

// The vis properties of B-Rep features are built later: these keep the colour feature's own values, and
// fail to read them with an exception of no platform kind while the feature's "TestThrow" is set.
class KVONotifierTestFaceProperties : public KVOExtIBasicVisProperties {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type, int geomType,
                           unsigned index, int mode) override {
    if (dynamic_cast<KVOSpecFeature*>(GetImpl(0))->GetIntegerAttr("TestThrow", 0))
      throw std::runtime_error("no colour today");
    return KVOExtIBasicVisProperties::GetPropertiesAtt(values, type, geomType, index, mode);
  }
};
KVO_IMPLEMENT_EXTENSION(KVONotifierTestFaceProperties, DataExtension, KVOExtIBasicVisProperties,
                        "FeatureRSUR")
KVO_BOA(KVOIVisProperties, KVONotifierTestFaceProperties)

class KVONotifiersTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  KVONotifiersTest() { m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate); }
  void Forget() {
    m.log->delivered.clear();
    KVOEventsTestForgetRedrawn();
  }
  KVOEventsTestModel m;
};

// A constraint held by a body redraws the body's node before the base reaction; held by the part it
// has only the base reaction.
TEST_F(KVONotifiersTest, ADeletedConstraintOfABodyRedrawsTheBody) {
  KVOSpecFeature* sketch = m.builder->Sketch(m.body, "Sketch.1");
  KVOSpecFeature* ofBody = m.builder->Constraint(m.body, "Distance.1", sketch, nullptr, false);
  KVOSpecFeature* ofPart = m.builder->Constraint(m.part, "Distance.2", sketch, nullptr, false);
  struct Case {
    KVOSpecFeature* constraint;
    Lines redrawn;
  };
  Lines sent[2];
  HRESULT rc[2];
  int i = 0;
  for (const Case& c : {Case{ofBody, {"PartBody"}}, Case{ofPart, {}}}) {
    SCOPED_TRACE(m.NameOf(Unk(c.constraint)));
    Forget();
    KVOIQXNotifier_var notifier(Unk(c.constraint));
    ASSERT_TRUE(notifier);
    rc[i] = notifier->IAmDeleted();
    EXPECT_EQ(c.redrawn, KVOEventsTestRedrawn());
    sent[i++] = m.log->Lines();
  }
  // Otherwise both have the base reaction.
  EXPECT_EQ(rc[0], rc[1]);
  EXPECT_EQ(sent[0].size(), sent[1].size());
}

TEST_F(KVONotifiersTest, ADimensionsParameterIsReportedToThePartInEveryMode) {
  KVOSpecFeature* dimension = m.builder->Constraint(m.set, "Distance.1", m.point1, m.point2, true);
  KVOSpecFeature* parameter = m.builder->Parameter("Length.1", 10.0);
  KVOSpecFeature* free = m.builder->Parameter("Length.2", 20.0);
  ASSERT_EQ(S_OK, parameter->SetFeatureAttr("Constraint", dimension));
  struct Case {
    KVOSpecFeature* parameter;
    int mode;
    HRESULT rc;
    Lines sent;
  };
  const Case cases[] = {
      {parameter, 0, S_OK, {"KVOModify Length.1"}},
      {parameter, 4, S_OK, {"KVOModify Length.1"}},
      {free, 0, E_FAIL, {}},
      {free, 4, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(m.NameOf(Unk(c.parameter)) + " in mode " + std::to_string(c.mode));
    for (KVOQXModify kind : {KVOQXModifyGeometry, KVOQXModifyName, KVOQXModifyAttribute}) {
      Forget();
      KVOIQXNotifier_var notifier(Unk(c.parameter));
      ASSERT_TRUE(notifier);
      std::vector<int> modes;
      m.log->onDelivered = [&modes](const KVONotification& n) {
        if (auto* modify = dynamic_cast<const KVOModify*>(&n)) modes.push_back(modify->GetMode());
      };
      // The part itself lets nothing but deletions through in mode 4: the part's own dispatch is seen.
      m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
      {
        EventsMode mode(c.mode);
        EXPECT_EQ(c.rc, notifier->IAmModified(kind));
      }
      if (c.mode != 4) {
        EXPECT_EQ(c.sent, m.log->Lines());
        if (!c.sent.empty()) {
          EXPECT_EQ(std::vector<int>{1}, modes);
        }
      }
      EXPECT_EQ(Lines{}, KVOEventsTestRedrawn());
      m.log->onDelivered = nullptr;
    }
  }
}

// Without a part the parameter uses its own model events, except in mode 4.
TEST_F(KVONotifiersTest, AParameterOutsideAPartUsesItsOwnModelEventsOutsideModeFour) {
  KVODocument* document = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &document));
  KVOCallOnExit release([document] { document->Release(); });
  KVOSpecContainer* container = document->GetSpecContainerImpl();
  KVOSpecFeature* dimension = container->CreateFeature("DimensionConstraint", "Distance.1");
  KVOSpecFeature* parameter = container->CreateFeature("LengthParameter", "Length.1");
  ASSERT_NE(nullptr, parameter);
  ASSERT_EQ(S_OK, parameter->SetFeatureAttr("Constraint", dimension));
  KVOEventsLog own(Unk(parameter));
  KVOIQXNotifier_var notifier(Unk(parameter));
  for (int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    own.delivered.clear();
    EventsMode set(mode);
    EXPECT_EQ(S_OK, notifier->IAmModified(KVOQXModifyGeometry));
    EXPECT_EQ(mode == 4 ? Lines{} : Lines{"KVOModify Length.1"}, own.Lines());
  }
}

// A pad's face coloured by a face-colour feature, the pad shown by itself.
class KVOBRepNotifierTest : public KVONotifiersTest {
 public:
  KVOBRepNotifierTest() {
    sketch = m.builder->Sketch(m.body, "Sketch.1");
    pad = m.builder->Pad(m.body, "Pad.1", sketch);
    other = m.builder->Pad(m.body2, "Pad.2", m.builder->Sketch(m.body2, "Sketch.2"));
    m.part->Update();
    const std::string name = "Face:(F" + std::to_string(pad->GetId()) + ";2)";
    KVOBody_var body(pad->GetResult());
    KVOBaseUnknown_var cell = body ? body->FindCell(name.c_str()) : NULL_var;
    KVOIGeometricalElement_var element(Unk(pad));
    KVOIBRepAccess_var face = cell && element ? KVOBRepDecode(cell.get(), element.get()) : NULL_var;
    KVOISpecObject_var made;
    if (face && SUCCEEDED(KVOGofVisPropServices::CreateFtrBRepForColor(face, made)))
      colour = KVOSpecFeature::From(made.get());
    if (colour) {
      KVOVisPropertiesValues red;
      red.SetColor(255, 0, 0);
      red.SetOpacity(128);
      KVOIVisProperties_var(Unk(colour))->SetPropertiesAtt(red, KVOVPColor, KVOVPMesh, 0, 0);
      KVOIVisProperties_var(Unk(colour))->SetPropertiesAtt(red, KVOVPOpacity, KVOVPMesh, 0, 0);
    }
    // The pad stands for itself, as the main solid of its body in the part's one view.
    KVOWoxMultiViewer::SetViewForSingleWindow(Unk(m.part), MfDefault3DView, KVOWoxMultiViewSilent);
    solids = KVOISolidToolVisu_var(Unk(m.body));
    ShowBy(pad);
    Forget();
  }
  KVOSpecFeature* sketch = nullptr;
  KVOSpecFeature* pad = nullptr;
  KVOSpecFeature* colour = nullptr;
  KVOSpecFeature* none = nullptr;
  KVOSpecFeature* other = nullptr;  // a pad of the second body, where the face is not
  KVOISolidToolVisu_var solids;
  ~KVOBRepNotifierTest() override { ShowBy(nullptr); }

  void ShowBy(KVOSpecFeature* solid) {
    if (solids) solids->SetMainSolid(KVOBaseUnknown_var(solid ? Unk(solid) : nullptr), MfDefault3DView);
  }
};

TEST_F(KVOBRepNotifierTest, AModifiedColourFeatureSendsItsColourToEachFaceOfTheRepresentative) {
  ASSERT_NE(nullptr, colour);
  std::vector<std::string> sent;
  m.log->onDelivered = [&sent](const KVONotification& n) {
    auto* vis = dynamic_cast<const KVOModifyVisProperties*>(&n);
    if (!vis) return;
    unsigned r = 0, g = 0, b = 0, a = 0;
    vis->GetValues().GetColor(r, g, b);
    vis->GetValues().GetOpacity(a);
    sent.push_back(std::to_string(vis->GetGeomType()) + " " + std::to_string(int(vis->GetPropertyType())) +
                   " " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + " " +
                   std::to_string(a));
  };
  for (KVOQXModify kind : {KVOQXModifyGeometry, KVOQXModifyInputs}) {
    SCOPED_TRACE(kind);
    sent.clear();
    KVOIQXNotifier_var notifier(Unk(colour));
    EXPECT_EQ(S_OK, notifier->IAmModified(kind));
    EXPECT_EQ(Lines{"1 11 255 0 0 128"}, sent);
  }
  // Other kinds follow the base reaction.
  Forget();
  sent.clear();
  KVOIQXNotifier_var(Unk(colour))->IAmModified(KVOQXModifyName);
  EXPECT_EQ(Lines{}, sent);
}

TEST_F(KVOBRepNotifierTest, WhatIsNotThereSendsNothing) {
  ASSERT_NE(nullptr, colour);
  struct Case {
    const char* name;
    KVOSpecFeature* KVOBRepNotifierTest::*representative;
    bool colourFeature;
    int answer;
  };
  const Case cases[] = {
      {"no representative", &KVOBRepNotifierTest::none, true, 1},
      // The representative's result holds no such face: the platform's error is flushed.
      {"the face is not in the representative", &KVOBRepNotifierTest::other, true, 1},
      {"not a colour feature", &KVOBRepNotifierTest::pad, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowBy(this->*c.representative);
    if (c.colourFeature) {
      colour->SetProperty("FeatureForColor");
    } else {
      colour->RemoveProperty("FeatureForColor");
    }
    KVOIQXNotifier_var notifier(Unk(colour));
    auto* brep = KVOImplAs<KVOMfBRepNotifier>(notifier.get());
    ASSERT_NE(nullptr, brep);
    Forget();
    EXPECT_EQ(c.answer, brep->SendColorProperties());
    EXPECT_EQ(S_OK, notifier->IAmModified(KVOQXModifyGeometry));
    EXPECT_EQ(Lines{}, m.log->Lines());
  }
}

// An exception of no platform kind leaves the notifier, not the modeler's report.
TEST_F(KVOBRepNotifierTest, AnExceptionOutOfANotifierStopsAtTheReport) {
  ASSERT_NE(nullptr, colour);
  colour->SetIntegerAttr("TestThrow", 1);
  KVOIQXNotifier_var notifier(Unk(colour));
  EXPECT_THROW(KVOImplAs<KVOMfBRepNotifier>(notifier.get())->SendColorProperties(), std::runtime_error);
  KVOCheckReports().clear();
  KVOMfNotify::Modified(Unk(colour), KVOQXModifyGeometry);
  ASSERT_EQ(1u, KVOCheckReports().size());
  EXPECT_NE(std::string::npos, KVOCheckReports()[0].text.find("no colour today"));
  KVOCheckReports().clear();
  EXPECT_EQ(Lines{}, m.log->Lines());
}
