// The model events of bodies and sets: what a body makes of the notifications coming up from its
// children, by the kind of body, and what a new geometric element gets when it first reaches its body.
#include <gtest/gtest.h>

#include <functional>

#include "KVOCreate.h"
#include "KVODelete.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOEventsTestModel.h"
#include "KVOExtIGeomNotifier.h"
#include "KVOIModelEvents.h"
#include "KVOIQXNotifier.h"
#include "KVOIVisProperties.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOMfModel.h"
#include "KVOMfNotify.h"
#include "KVOMfUpdateEngine.h"
#include "KVOModify.h"
#include "KVOSketchUIActivate.h"
#include "KVOSketchUIDesactivate.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOVisPropertiesValues.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"

using Lines = std::vector<std::string>;

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Hands the notification directly to the body, as if it had just come up from a child. The
// function returns void because ASSERT_TRUE needs that; a failed assertion leaves only this
// helper, not the calling test.
void Receive(KVOSpecFeature* body, KVONotification& notification) {
  KVOIModelEvents_var events(Unk(body));
  ASSERT_TRUE(events);
  events->Receive(notification);
}

// The bodies a child's notification can come up to.
enum class Body { Internal, OrderedInShapeBody, Ordered, Plain };

// All four bodies are made in each model, whichever one the case uses. Inner.1 lies inside
// PartBody, which is why its linear body refresh names PartBody, while that of Ordered.1 names
// Ordered.1 itself.
struct Bodies {
  explicit Bodies(KVOEventsTestModel& m)
      : internal(m.builder->Add(m.part, "ShmTool", "Internal.1")),
        inShapeBody(m.builder->Set("Inner.1", true, m.body)),
        ordered(m.builder->Set("Ordered.1", true)),
        plain(m.builder->Set("Plain.1", false)) {}
  KVOSpecFeature* Of(Body kind) const {
    switch (kind) {
      case Body::Internal:
        return internal;
      case Body::OrderedInShapeBody:
        return inShapeBody;
      case Body::Ordered:
        return ordered;
      case Body::Plain:
        return plain;
    }
    // Reached only by a value outside the enumeration, since the switch covers each enumerator.
    return nullptr;
  }
  KVOSpecFeature *internal, *inShapeBody, *ordered, *plain;
};

// A point in the body under test, a solid in a plain body and one in the ordered main body.
struct Children {
  // The member m is declared first because the initialisers of point and plainBody already use it.
  // The pads are made in the constructor's body, once plainBody exists.
  Children(KVOEventsTestModel& model, KVOSpecFeature* b)
      : m(model), body(b), point(m.builder->Point(body, "Point.9", 0, 0, 1)), plainBody(PlainBody(m)) {
    plainPad = m.builder->Pad(plainBody, "Pad.9", m.builder->Sketch(plainBody, "Sketch.9"));
    orderedPad = m.builder->Pad(m.body, "Pad.8", m.builder->Sketch(m.body, "Sketch.8"));
    // A body's solid stands for it once computed.
    KVOMfUpdateEngine::Update(m.part);
  }
  // Static, as it runs while the object is still being initialised. The attribute is set to 0
  // before any solid goes in, so that Body.9 behaves as a plain body, in contrast to PartBody.
  static KVOSpecFeature* PlainBody(KVOEventsTestModel& m) {
    KVOSpecFeature* plain = m.builder->Body("Body.9");
    plain->SetIntegerAttr("Ordered", 0);
    return plain;
  }
  KVOEventsTestModel& m;
  KVOSpecFeature *body, *point, *plainBody, *plainPad = nullptr, *orderedPad = nullptr;
};

// A new element, reported under construction, then computed as a creation command does.
KVOSpecFeature* Create(KVOSpecFeature* father, const char* type, const char* alias) {
  // On failure the error text goes into the test's message, the computation is skipped and null is
  // returned.
  std::string error;
  KVOSpecFeature* f = KVOMfModel::CreateUnderConstruction(father, type, alias, &error);
  EXPECT_NE(nullptr, f) << error;
  if (f) KVOMfUpdateEngine::Update(f);
  return f;
}

// Gives 0 for a built element, 1 or 2 for one under construction, and -1 when the element has no
// geometry notifier, so a missing notifier is not mistaken for a built element.
int StateOf(KVOSpecFeature* element) {
  KVOIQXNotifier_var notifier(Unk(element));
  auto* geometry = KVOImplAs<KVOExtIGeomNotifier>(notifier.get());
  return geometry ? geometry->GetUnderConstruction() : -1;
}

// The colour set on the element for that geometry type, as "r g b", or "" when none is set.
std::string OwnColour(KVOSpecFeature* element, int geomType) {
  // Anything but S_OK counts as no colour, and so does an element without visual properties. The
  // text has single spaces, as in "0 128 255", because the tests compare it as a string.
  KVOIVisProperties_var properties(Unk(element));
  KVOVisPropertiesValues values;
  if (!properties || properties->GetPropertiesAtt(values, KVOVPColor, geomType, 0, 0) != S_OK) return "";
  unsigned r = 0, g = 0, b = 0;
  values.GetColor(r, g, b);
  return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}
}  // namespace

class KVOMechToolModelEventTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }
};

TEST_F(KVOMechToolModelEventTest, WhatABodyMakesOfItsChildrensNotifications) {
  // The member body only chooses where Point.9 is made. Cases that send to plainBody or to
  // PartBody do not use that point, and their Plain is just a value to fill the field.
  struct Case {
    const char* name;
    Body body;
    std::function<void(const Children& c)> receive;
    Lines dispatched;  // what reaches the part
  };
  // These functions build the notification when the case runs, because the objects it names do not
  // exist before the case's model does.
  auto geometry = [](const Children& c) {
    KVOWoxModifyGeom n(Unk(c.point));
    Receive(c.body, n);
  };
  auto modify = [](const Children& c) {
    // Stands for any change that is neither geometry nor deletion. An ordered set answers it with
    // mode 0 for its whole linear body, whereas a geometry change keeps the element's name and
    // uses mode 1.
    KVOModify n(Unk(c.point), IID_KVOBaseUnknown, 1);
    Receive(c.body, n);
  };
  auto deletion = [](const Children& c) {
    KVODelete n(Unk(c.point));
    Receive(c.body, n);
  };
  auto constraint = [](const Children& c) {
    KVOWoxAppendConstraint n(Unk(c.point));
    Receive(c.body, n);
  };
  auto attribute = [](const Children& c) {
    KVOWoxModifyAttribute n(Unk(c.point), KVOWoxChildrenType2);
    Receive(c.body, n);
  };
  const Case cases[] = {
      {"geometry in an internal body", Body::Internal, geometry, {"KVOWoxModifyGeom Point.9"}},
      {"geometry in an ordered set inside a shape body: the shape body's linear body",
       Body::OrderedInShapeBody,
       geometry,
       {"KVOWoxModifyGeom Point.9", "KVOWoxModifyInLinearBody PartBody (Point.9, mode 1)"}},
      {"geometry in an ordered set",
       Body::Ordered,
       geometry,
       {"KVOWoxModifyGeom Point.9", "KVOWoxModifyInLinearBody Ordered.1 (Point.9, mode 1)"}},
      {"geometry in a plain set", Body::Plain, geometry, {"KVOWoxModifyGeom Point.9"}},
      {"a solid's geometry becomes the body's solids",
       Body::Plain,
       [](const Children& c) {
         // Pad.9 is the solid of a plain body, so its own notification is replaced: only Body.9 is
         // named in what reaches the part.
         KVOWoxModifyGeom n(Unk(c.plainPad));
         Receive(c.plainBody, n);
       },
       {"KVOWoxModifySolid Body.9"}},
      {"a solid's geometry in an ordered body",
       Body::Plain,
       [](const Children& c) {
         // In the ordered PartBody the same change is not replaced. Pad.8 goes on under its own
         // name and the linear body refresh follows it.
         KVOWoxModifyGeom n(Unk(c.orderedPad));
         Receive(c.m.body, n);
       },
       {"KVOWoxModifyGeom Pad.8", "KVOWoxModifyInLinearBody PartBody (Pad.8, mode 1)"}},
      {"another change in an ordered set: the whole linear body",
       Body::Ordered,
       modify,
       {"KVOWoxModifyInLinearBody Ordered.1 (whole body, mode 0)"}},
      {"another change in a plain set", Body::Plain, modify, {"KVOModify Point.9"}},
      {"another change in an internal body", Body::Internal, modify, {"KVOModify Point.9"}},
      {"a deletion in an ordered set refreshes the linear body first",
       Body::Ordered,
       deletion,
       {"KVOWoxModifyInLinearBody Ordered.1 (whole body, mode 0)", "KVODelete Point.9"}},
      {"a deletion in a plain set", Body::Plain, deletion, {"KVODelete Point.9"}},
      {"a solid deleted from a plain body refreshes its solids",
       Body::Plain,
       [](const Children& c) {
         // The refresh has to come before the deletion, as with the linear body of an ordered set,
         // so the order of the two lines is part of the check.
         KVODelete n(Unk(c.plainPad));
         Receive(c.plainBody, n);
       },
       {"KVOWoxModifySolid Body.9", "KVODelete Pad.9"}},
      {"a deletion during an undo delete goes as it is",
       Body::Ordered,
       [](const Children& c) {
         // Without this flag the same deletion would first refresh the linear body of Ordered.1,
         // as in the case further up. The flag is not taken back, since the model ends with the
         // case.
         KVOImplAs<KVOMechFeatModelEvent>(KVOIModelEvents_var(Unk(c.body)).get())->SetUndoDelete(1);
         KVODelete n(Unk(c.point));
         Receive(c.body, n);
       },
       {"KVODelete Point.9"}},
      {"a constraint on a set's element is shown by the set",
       Body::Plain,
       constraint,
       {"KVOAppendConstraint Plain.1 (Point.9, mode 5)"}},
      {"a constraint reaching another body is shown by the element's set",
       Body::Plain,
       [](const Children& c) {
         // Point.1 belongs to Geometrical Set.1 but its constraint is received by Body.9. The
         // result must name the point's own set, not the receiver.
         KVOWoxAppendConstraint n(Unk(c.m.point1));
         Receive(c.plainBody, n);
       },
       {"KVOAppendConstraint Geometrical Set.1 (Point.1, mode 5)"}},
      {"a constraint in an internal body goes as it is",
       Body::Internal,
       constraint,
       {"KVOWoxAppendConstraint Point.9"}},
      {"an attribute goes as it is", Body::Ordered, attribute, {"KVOWoxModifyAttribute Point.9"}},
      {"a creation under an ordered set goes under the element's visualisation parent",
       Body::Ordered,
       [](const Children& c) {
         // The creation claims Ordered.1 as father although Point.1 is shown by Geometrical Set.1.
         // The father is replaced on the way and mode 1 is kept.
         KVOCreate n(Unk(c.m.point1), Unk(c.body), 1);
         Receive(c.body, n);
       },
       {"KVOCreate Point.1 (under Geometrical Set.1, mode 1)"}},
      {"a creation under its own visualisation parent",
       Body::Ordered,
       [](const Children& c) {
         // The father given here is already the right one, so both it and mode 2 come out
         // unchanged.
         KVOCreate n(Unk(c.point), Unk(c.body), 2);
         Receive(c.body, n);
       },
       {"KVOCreate Point.9 (under Ordered.1, mode 2)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own model, so neither the undo delete flag nor anything received earlier
    // carries over.
    KVOEventsTestModel m;
    m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    const Bodies bodies(m);
    const Children children(m, bodies.Of(c.body));
    // Building the objects and computing the part send notifications too; they are dropped here so
    // that only the received one counts.
    m.Forget();
    c.receive(children);
    EXPECT_EQ(c.dispatched, m.log->Described());
  }
}

// A sketch's edition reaches the part's site, which makes it current while it is edited, and the part's
// own dispatcher; with the part-context switch on, the body passes it on as any change.
TEST_F(KVOMechToolModelEventTest, ASketchActivationReachesThePart) {
  // The same exchange runs with the switch off and then on, and the current feature tells the two
  // apart.
  for (bool partContext : {false, true}) {
    SCOPED_TRACE(partContext ? "part context managed" : "part context not managed");
    KVOEventsTestModel m;
    m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    KVOSpecFeature* body = m.builder->Body("Body.9");
    body->SetIntegerAttr("Ordered", 0);
    KVOSpecFeature* sketch = m.builder->Sketch(body, "Sketch.9");
    // Gives the part a known current feature, to be found again after the edition.
    m.builder->SetCurrent(m.point1);
    KVOUILevelManager::SetActive(KVOUILevelManager::MANAGE_PRT_CONTEXT, partContext);
    m.Forget();
    KVOSketchUIActivate activated(Unk(sketch));
    Receive(body, activated);
    // This must be checked between the two notifications: after the second one, both settings of
    // the switch end with Point.1 as current feature.
    EXPECT_EQ(partContext ? m.point1 : sketch, KVOMfModel::GetCurrentFeature(m.part));
    KVOSketchUIDesactivate deactivated(Unk(sketch));
    Receive(body, deactivated);
    // The switch belongs to the process, not to the model, so it is reset before the next round or
    // test.
    KVOUILevelManager::Reset();
    // Outside an ordered set the former current feature comes back; the body the current feature
    // enters and leaves shows its solids again.
    EXPECT_EQ(m.point1, KVOMfModel::GetCurrentFeature(m.part));
    // When the sketch becomes current, Body.9 is refreshed before the activation is passed on, and
    // once more before the deactivation. With the switch on, the current feature never moves, so
    // no solid is refreshed.
    const Lines managed{"KVOSketchUIActivate Sketch.9", "KVOSketchUIDesactivate Sketch.9"},
        told{"KVOWoxModifySolid Body.9", "KVOSketchUIActivate Sketch.9", "KVOWoxModifySolid Body.9",
             "KVOSketchUIDesactivate Sketch.9"};
    EXPECT_EQ(partContext ? managed : told, m.log->Described());
  }
}

TEST_F(KVOMechToolModelEventTest, AGeometryChangeWithoutVisualisationRepresentativeIsDropped) {
  KVOEventsTestModel m;
  m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  m.Forget();
  // An element in no body has no representative.
  KVOSpecFeature* loose = m.builder->Document()->GetSpecContainerImpl()->CreateFeature("GSMPoint", "Loose");
  ASSERT_TRUE(loose);
  KVOWoxModifyGeom n(Unk(loose));
  // The set passes on the geometry change of a point it contains, so the silence expected here
  // comes from the point, not from the receiver.
  Receive(m.set, n);
  EXPECT_TRUE(m.log->Described().empty());
}

// Without the environment's default properties, a new element gets none and counts as built from its
// first computation on.
TEST_F(KVOMechToolModelEventTest, ANewElementIsReceivedOnce) {
  // The switch is read once per process, so the override works only in a process that has not read
  // it yet, and before the model is made. The returned text is the failure message; an empty one
  // means success.
  KVOExpectInFreshProcess([]() -> std::string {
    KVOSetEnvOverride("KVODefaultGraphicalProperties", nullptr);
    KVOEventsTestModel m;
    KVOSpecFeature* point = Create(m.set, "GSMPoint", "Point.9");
    // The state goes to 1 when construction is reported and to 2 at the first computation. Finding
    // 0 therefore shows that the element reached its body, which resets it even when there are no
    // defaults to give.
    if (StateOf(point) != 0) return "the element is still under construction";
    if (!OwnColour(point, KVOVPPoint).empty()) return "a default colour was given";
    return "";
  });
}

// With the environment's default properties, new elements get those of their dimension, once; axis
// systems and working supports get none.
TEST_F(KVOMechToolModelEventTest, NewGeometryGetsTheDefaultPropertiesOfItsDimensionOnce) {
  KVOExpectInFreshProcess([]() -> std::string {
    KVOSetEnvOverride("KVODefaultGraphicalProperties", "1");
    struct Case {
      const char* type;
      int geomType;
      const char* colour;  // the default of the dimension, or "" for none
    };
    // For the last three types the geometry type only says where to look, and the empty string
    // means that no colour may be found there.
    const Case cases[] = {{"GSMPoint", KVOVPPoint, "255 255 0"}, {"GSMLine", KVOVPLine, "255 0 0"},
                          {"GSMPlane", KVOVPMesh, "0 128 255"},  {"AxisSystem", KVOVPLine, ""},
                          {"HYXWSupport", KVOVPMesh, ""},        {"HYX3DWSupport", KVOVPMesh, ""}};
    KVOEventsTestModel m;
    for (const Case& c : cases) {
      const std::string name = std::string("New ") + c.type;
      KVOSpecFeature* element = Create(m.set, c.type, name.c_str());
      if (!element) return name + " not made";
      if (OwnColour(element, c.geomType) != c.colour)
        return name + ": colour '" + OwnColour(element, c.geomType) + "'";
      // Types without a default are finished here, as there is nothing that a later change could
      // give again.
      if (!*c.colour) continue;
      // A later change of the element keeps what the user gave it since.
      KVOVisPropertiesValues green;
      // Green differs from each default colour in the table, so a default given a second time
      // would show.
      green.SetColor(0, 255, 0);
      KVOIVisProperties_var(Unk(element))->SetPropertiesAtt(green, KVOVPColor, c.geomType, 0, 0);
      // The same kind of change as a first computation, but sent to an element that is already
      // built: it must not be treated as new again.
      KVOMfNotify::Modified(Unk(element), KVOQXModifyGeometry);
      if (OwnColour(element, c.geomType) != "0 255 0") return name + ": the default was given again";
    }
    return "";
  });
}

TEST_F(KVOMechToolModelEventTest, TheDefaultPropertiesSwitchIsReadOncePerProcess) {
  KVOExpectReadOncePerProcess("KVODefaultGraphicalProperties", [] {
    // Counts the calls, so the points are named Point.1, Point.2 and so on.
    static int made = 0;
    // A new model for each call leaves the switch read by the process as the only thing carried
    // from one call to the next.
    KVOEventsTestModel m;
    const std::string name = "Point." + std::to_string(++made);
    // A colour on the new point is the visible sign that the switch was read as on.
    return !OwnColour(Create(m.set, "GSMPoint", name.c_str()), KVOVPPoint).empty();
  });
}
