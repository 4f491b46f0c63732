// The notifier of 3D geometric elements: the under-construction state, the layer of a new element, the
// secondary outputs passed on to the visualisation parent and the main input reported to the linear body.
#include <gtest/gtest.h>

#include "KVODocument.h"
#include "KVOEGeom3DVisProperties.h"
#include "KVOEventsTestModel.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOIQXNotifier.h"
#include "KVOIVisProperties.h"
#include "KVOInit.h"
#include "KVOLayer.h"
#include "KVOMfNotify.h"
#include "KVOMfVisuModes.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOVisPropertiesValues.h"

using Lines = std::vector<std::string>;

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

KVOExtIGeomNotifier* NotifierOf(KVOSpecFeature* element) {
  KVOIQXNotifier_var notifier(Unk(element));
  return KVOImplAs<KVOExtIGeomNotifier>(notifier.get());
}

KVOEGeom3DVisProperties* PropertiesOf(KVOSpecFeature* element) {
  KVOIVisProperties_var properties(Unk(element));
  return KVOImplAs<KVOEGeom3DVisProperties>(properties.get());
}

// The element's own layer, or -1 when none is set on it.
int LayerOf(KVOSpecFeature* element) {
  KVOIVisProperties_var properties(Unk(element));
  KVOVisPropertiesValues values;
  int layer = -1;
  if (properties->GetPropertiesAtt(values, KVOVPLayer, 0, 0, 0) != S_OK || FAILED(values.GetLayer(layer)))
    return -1;
  return layer;
}

// The display notifications off: the state is seen alone, no body resets it.
struct Mode4 {
  Mode4() { KVOMfVisuModes::SetVisuEventsMode(4); }
  ~Mode4() { KVOMfVisuModes::SetVisuEventsMode(0); }
};

// A feature of another library showing the first objects beside it, the second beside the first.
struct ShownBeside {
  explicit ShownBeside(KVOEventsTestModel& m, KVOSpecFeature* set)
      : holder(m.builder->Add(set, kEventsShownBesideType, "Beside.1")),
        beside(m.builder->Add(set, kEventsShownBesideType, "Beside.2")),
        second(m.builder->Point(set, "Point.9", 0, 0, 9)) {
    holder->AppendFeatureAttr("Beside", beside);
    beside->AppendFeatureAttr("Beside", second);
  }
  KVOSpecFeature *holder, *beside, *second;
};
}  // namespace

class KVOMechGeomNotifierTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  void SetUp() override { t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate); }
  KVOEventsTestModel t;
};

// 0, then 1 under construction, then 2 at the first computation; only the body brings it back to 0. The
// first computation of a new element keeps the geometry type it was made with; any other recomputes it.
TEST_F(KVOMechGeomNotifierTest, TheUnderConstructionState) {
  enum Step { Construction, Geometry, Inputs, Attribute, Name, Built };
  struct Case {
    Step step;
    int state;   // after the step
    bool reset;  // the geometry type is to be found again
  };
  const Case steps[] = {{Geometry, 0, true}, {Construction, 1, false}, {Attribute, 1, false},
                        {Name, 1, false},    {Geometry, 2, false},     {Geometry, 2, true},
                        {Inputs, 2, true},   {Built, 0, false},        {Construction, 1, false},
                        {Inputs, 2, false}};
  KVOExtIGeomNotifier* notifier = NotifierOf(t.point1);
  KVOEGeom3DVisProperties* properties = PropertiesOf(t.point1);
  ASSERT_TRUE(notifier && properties);
  EXPECT_EQ(0, notifier->GetUnderConstruction());
  const Mode4 quiet;
  int i = 0;
  for (const Case& c : steps) {
    SCOPED_TRACE("step " + std::to_string(++i));
    ASSERT_EQ(S_OK, properties->FindAndSetGeomEltType());
    switch (c.step) {
      case Construction:
        KVOMfNotify::UnderConstruction(Unk(t.point1));
        break;
      case Geometry:
        KVOMfNotify::Modified(Unk(t.point1), KVOQXModifyGeometry);
        break;
      case Inputs:
        KVOMfNotify::Modified(Unk(t.point1), KVOQXModifyInputs);
        break;
      case Attribute:
        KVOMfNotify::Modified(Unk(t.point1), KVOQXModifyAttribute);
        break;
      case Name:
        KVOMfNotify::Modified(Unk(t.point1), KVOQXModifyName);
        break;
      case Built:
        notifier->SetUnderConstruction(0);
        break;
    }
    EXPECT_EQ(c.state, notifier->GetUnderConstruction());
    EXPECT_EQ(c.reset, properties->GetElementKind() == KVOEGeom3DVisProperties::ToDetermine);
  }
}

// A new element goes on the current layer, but not while its part document is still being set up.
TEST_F(KVOMechGeomNotifierTest, ANewElementGoesOnTheCurrentLayerOnceThePartIsInitialised) {
  KVOExpectInFreshProcess([]() -> std::string {
    KVOEventsTestModel m;
    KVOLayer layer(7);
    KVOLayer::SetCurrentLayer(&layer);
    KVOMfNotify::UnderConstruction(Unk(m.point1));
    std::string failed;
    if (LayerOf(m.point1) != -1) failed = "a layer was given before the document was initialised; ";
    if (NotifierOf(m.point1)->GetUnderConstruction() != 1) failed += "not under construction; ";
    KVOInit_var(m.builder->Document())->Init(0);
    KVOMfNotify::UnderConstruction(Unk(m.point2));
    if (LayerOf(m.point2) != 7) failed += "layer " + std::to_string(LayerOf(m.point2));
    KVOLayer::SetCurrentLayer(nullptr);
    return failed;
  });
}

// A change of the inputs shows again what the element shows beside it, through its set's notifier.
TEST_F(KVOMechGeomNotifierTest, TheObjectsShownBesideFollowAChangeOfInputs) {
  const ShownBeside shown(t, t.set);
  t.Forget();
  KVOMfNotify::Modified(Unk(shown.holder), KVOQXModifyInputs);
  EXPECT_EQ((Lines{"KVOWoxAppend Geometrical Set.1 (Beside.2)", "KVOModify Beside.1"}), t.log->Described());
}

// Only the objects shown beside the element are passed on to its set; any other child redraws the
// element's node only.
TEST_F(KVOMechGeomNotifierTest, AppendsAndRemovalsOfTheObjectsShownBeside) {
  const ShownBeside shown(t, t.set);
  KVOIQXNotifier_var notifier(Unk(shown.holder));
  struct Case {
    const char* name;
    bool append;
    KVOSpecFeature* child;
    Lines notifications;
    Lines redrawn;
  };
  const Case cases[] = {
      {"shown beside, appended",
       true,
       shown.beside,
       {"KVOWoxAppend Geometrical Set.1 (Beside.2)"},
       {"Geometrical Set.1", "Beside.1"}},
      {"shown beside, removed",
       false,
       shown.beside,
       {"KVOWoxRemove Geometrical Set.1 (Beside.2)"},
       {"Beside.1", "Geometrical Set.1"}},
      {"shown beside the brother", true, shown.second, {}, {"Beside.1"}},
      {"another element", true, t.point2, {}, {"Beside.1"}},
      {"another element removed", false, t.point2, {}, {"Beside.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.Forget();
    EXPECT_EQ(S_OK, c.append ? notifier->IAppend(Unk(c.child)) : notifier->IRemove(Unk(c.child)));
    EXPECT_EQ(c.notifications, t.log->Described());
    EXPECT_EQ(c.redrawn, KVOEventsTestRedrawn());
  }
  EXPECT_EQ(E_FAIL, notifier->IAppend(nullptr));
  EXPECT_EQ(E_FAIL, notifier->IRemove(nullptr));
}

// An element that no body shows cannot pass the removal of what it shows beside it on.
TEST_F(KVOMechGeomNotifierTest, ARemovalWithoutVisualisationParentFails) {
  KVOSpecFeature* loose =
      t.builder->Document()->GetSpecContainerImpl()->CreateFeature(kEventsShownBesideType, "Loose");
  ASSERT_TRUE(loose);
  loose->AppendFeatureAttr("Beside", t.point2);
  KVOIQXNotifier_var notifier(Unk(loose));
  ASSERT_TRUE(notifier);
  EXPECT_EQ(E_FAIL, notifier->IRemove(Unk(t.point2)));
  EXPECT_EQ(S_OK, notifier->IRemove(Unk(t.point3)));
}

// A new main input is reported to the linear body, naming the element and both inputs.
TEST_F(KVOMechGeomNotifierTest, AChangeOfMainInputRefreshesTheLinearBody) {
  KVOSpecFeature* ordered = t.builder->Set("Ordered.1", true);
  KVOSpecFeature* point = t.builder->Point(ordered, "Point.9", 0, 0, 9);
  t.Forget();
  KVOMfNotify::MainInput(Unk(point), t.point1, t.point2);
  EXPECT_EQ((Lines{"KVOWoxModifyInLinearBody Ordered.1 (Point.9, mode 2, inputs Point.1 Point.2)"}),
            t.log->Described());
}
