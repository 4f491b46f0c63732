/*
 * Tests the visualisation and hide statuses of mechanical features and the answer to whether a
 * feature is visible in 3D. Each test builds a small part, changes attributes, show values or
 * display properties, and asks the feature's mechanical visualisation for the result. Refused
 * changes arrive as platform errors, which a helper turns into text so that they compare like
 * values. A subscriber counts the part's direct-bodies events, to tell which status changes are
 * announced.
 */
#include <string>

#include "KVOCallbackManager.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIPartRequest.h"
#include "KVOIVisProperties.h"
#include "KVOMfErrInternalError.h"
#include "KVOVisuTestModel.h"

namespace {
KVOIMechanicalVisu_var VisuOf(KVOSpecFeature* f) {
  return KVOIMechanicalVisu_var(Unk(f));
}

// An ASSERT that fails here ends only this helper, not the calling test, which goes on with the
// show value unchanged.
void SetShow(KVOSpecFeature* f, int show) {
  KVOIVisProperties_var properties(Unk(f));
  ASSERT_TRUE(!!properties);
  KVOVisPropertiesValues values;
  values.SetShowAttr(show);
  ASSERT_EQ(S_OK, properties->SetProperties(values, KVOVPShow, KVOVPGlobalType));
}

// The text of the refusal a call raised, "" when it raised nothing.
template <class Call>
std::string Refusal(Call call) {
  std::string text;
  KVOTry {
    call();
  }
  KVOCatch(KVOError, error) {
    text = error->GetMessageText().str();
    // An error of another class gets a prefix, so it can match neither an expected message nor the
    // empty text of a call that went through.
    if (!dynamic_cast<KVOMfErrInternalError*>(error)) text = "not an internal error: " + text;
    error->Flush();
  }
  KVOEndTry;
  return text;
}

// Counts the part's direct-bodies events.
class BodiesEvents : public KVOEventSubscriber {
 public:
  // Subscribes for the object's lifetime. Declare it after the part builder: locals are destroyed
  // in reverse order, so the destructor then removes the callbacks while the part it points to
  // still exists.
  explicit BodiesEvents(KVOSpecFeature* part) : _part(Unk(part)) {
    KVOIPartRequest_var request(_part);
    GetDefaultCallbackManager(_part)->AddCallback(this, request->GetDirectBodiesChangeEvent(),
                                                  KVO_CALLBACK_METHOD(BodiesEvents::OnEvent), nullptr);
  }
  ~BodiesEvents() override { GetDefaultCallbackManager(_part)->RemoveCallbacks(this, nullptr); }
  void OnEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++count; }
  int count = 0;

 private:
  KVOBaseUnknown* _part;
};
}  // namespace

TEST(KVOExtMechanicalVisu, StatusesReadTheirDefaultsUntilSet) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
  // Declared but given no value, so Body.2 covers an attribute that exists yet is unset; it must
  // still read 1.
  body->DeclareAttribute("VisuOnOff", tk_integer);
  for (KVOSpecFeature* f : {body, point, b.MainBody()}) {
    SCOPED_TRACE(f->GetAlias().str());
    EXPECT_EQ(1, VisuOf(f)->GetVisuStatus());
    EXPECT_EQ(0, VisuOf(f)->GetHideStatus());
  }
  body->SetIntegerAttr("VisuOnOff", 0);
  EXPECT_EQ(0, VisuOf(body)->GetVisuStatus());
}

TEST(KVOExtMechanicalVisu, OnlyABodyTakesAVisuStatusOtherThanOne) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  body->SetIntegerAttr("VisuOnOff", 1);
  KVOSpecFeature* point = b.Add(b.Part(), "GSMPoint", "Point.1");
  point->SetIntegerAttr("VisuOnOff", 1);
  // Created once the features are in place, so that building the model adds nothing to the count.
  BodiesEvents events(b.Part());

  // Asking a point for 0 is not refused, but the attribute stays at 1, and the event is sent all
  // the same.
  EXPECT_EQ("", Refusal([&] { VisuOf(point)->SetVisuStatus(0); }));
  EXPECT_EQ(1, point->GetIntegerAttr("VisuOnOff"));
  EXPECT_EQ(1, events.count);

  EXPECT_EQ("", Refusal([&] { VisuOf(body)->SetVisuStatus(0); }));
  EXPECT_EQ(0, body->GetIntegerAttr("VisuOnOff"));
  EXPECT_EQ(2, events.count);
  EXPECT_EQ("", Refusal([&] { VisuOf(body)->SetVisuStatus(1); }));
  EXPECT_EQ(1, body->GetIntegerAttr("VisuOnOff", -1));
  EXPECT_EQ(3, events.count);
}

// Body.2 is never given "VisuOnOff" here, unlike in the test before. The refusal must leave no
// trace: the attribute is not created on the way and no event goes out.
TEST(KVOExtMechanicalVisu, AnElementWhoseTypeDeclaresNoVisuStatusRefusesIt) {
  KVOPartBuilder b;
  KVOSpecFeature* body = b.Body("Body.2");
  BodiesEvents events(b.Part());
  EXPECT_EQ("Visualization Status of an Element cannot be modified",
            Refusal([&] { VisuOf(body)->SetVisuStatus(0); }));
  EXPECT_EQ(nullptr, body->FindAttribute("VisuOnOff"));
  EXPECT_EQ(0, events.count);
}

TEST(KVOExtMechanicalVisu, AnOperatedBodyIsHiddenThroughItsOperation) {
  KVOPartBuilder b;
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* body3 = b.Body("Body.3");
  b.Boolean(body2, "Add", "Add.1", body3);
  // Body.3 is operated by Add.1 inside Body.2, which is itself operated by Add.2, so the body
  // under test lies two operations deep. The status is still expected on Body.3 itself.
  b.Boolean(b.MainBody(), "Add", "Add.2", body2);
  body3->SetIntegerAttr("VisuOnOff", 1);
  EXPECT_EQ("", Refusal([&] { VisuOf(body3)->SetVisuStatus(0); }));
  EXPECT_EQ(0, body3->GetIntegerAttr("VisuOnOff", -1));
}

TEST(KVOExtMechanicalVisu, TheHideStatusIsWrittenOnce) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("GS.1", false), "Point.1", 0, 0, 0);
  EXPECT_EQ("", Refusal([&] { VisuOf(point)->SetHideStatus(1); }));
  EXPECT_EQ(1, VisuOf(point)->GetHideStatus());
  // Stops the test before the next line would read the kind through a null pointer.
  ASSERT_NE(nullptr, point->FindAttribute("HideOnOff"));
  EXPECT_EQ(tk_integer, point->FindAttribute("HideOnOff")->kind);
  // Once hidden, the point cannot go back: writing 0 is refused and the status stays 1.
  EXPECT_EQ("It is forbidden to hide it", Refusal([&] { VisuOf(point)->SetHideStatus(0); }));
  EXPECT_EQ(1, VisuOf(point)->GetHideStatus());
}

TEST(KVOExtMechanicalVisu, VisibilityClimbsTheVisualisationParents) {
  struct Case {
    const char* what;
    int setShow, pointShow;
    bool setKeptOut;
    HRESULT expected;
  };
  // Show values 0 and 2 let the climb go on, while 1 and 3 stop it with S_FALSE. In the row with 1
  // and 0, the point itself is shown but GS.2 is hidden, so the answer is S_FALSE. An unknown
  // value such as 5, or a set kept out of the display, gives an error code instead.
  const Case cases[] = {
      {"everything shown up to the part", 0, 0, false, S_OK},
      {"shown in no-show space", 2, 2, false, S_OK},
      {"the element hidden", 0, 1, false, S_FALSE},
      {"its set hidden", 1, 0, false, S_FALSE},
      {"its set hidden in no-show space", 3, 0, false, S_FALSE},
      {"its set's show unknown", 5, 0, false, E_UNEXPECTED},
      {"its set kept out of the display", 0, 0, true, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVOPartBuilder b;
    // Left untouched in every row, so that GS.2 is not the last parent before the part.
    KVOSpecFeature* outer = b.Set("GS.1", false);
    KVOSpecFeature* set = b.Set("GS.2", false, outer);
    KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
    SetShow(set, c.setShow);
    SetShow(point, c.pointShow);
    if (c.setKeptOut) set->SetProperty("NoDisplay");
    EXPECT_EQ(c.expected, VisuOf(point)->Is3DVisible());
  }
}

TEST(KVOExtMechanicalVisu, ASolidOfABodyAbsorbedByABooleanIsToldThroughItsSet) {
  KVOPartBuilder b;
  // The absorbing body is no shape body, so the absorbed body shows its own sets and solids.
  b.MainBody()->SetIntegerAttr("Ordered", 0);
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* set = b.Set("GS.1", false, body2);
  // Two sets deep in Body.2, whereas the next solid lies directly in the body: only the one
  // reached through a set is expected to be visible.
  KVOSpecFeature* inSet = b.Add(b.Set("GS.2", false, set), "GSMSolid", "Solid.InSet");
  KVOSpecFeature* inBody = b.Add(body2, "GSMSolid", "Solid.InBody");
  KVOSpecFeature* add = b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  b.SetCurrent(add);
  EXPECT_EQ(S_OK, VisuOf(inSet)->Is3DVisible());
  EXPECT_EQ(E_FAIL, VisuOf(inBody)->Is3DVisible());
  // Hiding the boolean does not change the answer for the solid; keeping it out of the display,
  // just below, does.
  SetShow(add, 1);
  EXPECT_EQ(S_OK, VisuOf(inSet)->Is3DVisible());
  add->SetProperty("NoDisplay");
  EXPECT_EQ(E_FAIL, VisuOf(inSet)->Is3DVisible());
  // Put back so that the last check can fail only because Body.2 is no longer ordered.
  add->RemoveProperty("NoDisplay");
  // Only an ordered body shows its sets under the body that absorbs it.
  body2->SetIntegerAttr("Ordered", 0);
  EXPECT_EQ(E_FAIL, VisuOf(inSet)->Is3DVisible());
}
