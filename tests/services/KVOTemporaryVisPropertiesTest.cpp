// Previews of vis properties on 3D geometrical elements, and the services that offer them and the rep
// of an object to other libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOEGeom3DTemporaryOwner.h"
#include "KVOEGeom3DVisProperties.h"
#include "KVOEventSubscriber.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIModelEvents.h"
#include "KVOIVisProperties.h"
#include "KVONotificationDispatcher.h"
#include "KVOPartBuilder.h"
#include "KVORedrawObject.h"
#include "KVOSpecFeature.h"
#include "KVOWoxExternalServices.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxSimulationServices.h"
#include "KVOZOLTVisuInternalServices.h"

// The tree redraws asked for points, by object (not held: compared only).
class TestPointRedraw : public KVORedrawObject {
  KVO_DECLARE_CLASS
 public:
  static std::vector<KVOBaseUnknown*>& Redrawn() {
    static std::vector<KVOBaseUnknown*> redrawn;
    return redrawn;
  }
  void Redraw() override {
    Redrawn().push_back(GetImpl(0));
    KVORedrawObject::Redraw();
  }
};
KVO_IMPLEMENT_EXTENSION(TestPointRedraw, DataExtension, KVORedrawObject, "GSMPoint")
KVO_TIE(KVOIRedrawEvent, TestPointRedraw)

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The temporary-colour refreshes handed to the listeners of one component's model events.
class TemporaryColorLog : public KVOEventSubscriber {
 public:
  explicit TemporaryColorLog(KVOBaseUnknown* object) {
    KVOIModelEvents_var events(object);
    if (!events) return;
    events->GetDispatcher();
    AddCallback(events, KVONotificationDispatcher::GetConnexion(),
                KVO_CALLBACK_METHOD(TemporaryColorLog::OnNotification));
    _events = events.get();
  }
  ~TemporaryColorLog() override {
    if (_events) RemoveSubscriberCallbacks(_events);
  }
  bool Listening() const { return bool(_events); }
  // The object of each refresh (not held: compared only) and its children type.
  std::vector<std::pair<KVOBaseUnknown*, int>> sent;

 private:
  void OnNotification(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                      KVOCallback) {
    if (auto* color = dynamic_cast<KVOWoxModifyTemporaryColor*>(notification))
      sent.emplace_back(color->GetObject(), int(color->GetChildrenType()));
  }
  KVOBaseUnknown_var _events;
};

KVOVisPropertiesValues Colour(unsigned r, unsigned g, unsigned b) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b, 0);
  return v;
}

// The colour the display reads on the element, as "r,g,b", or "none".
std::string ShownColour(KVOBaseUnknown* element, int geomType = KVOVPPoint) {
  KVOVisPropertiesValues v;
  KVOIVisProperties_var properties(element);
  if (!properties || FAILED(properties->GetPropertiesAtt(v, KVOVPColor, geomType, 0, 0))) return "none";
  unsigned r = 0, g = 0, b = 0;
  if (FAILED(v.GetColor(r, g, b))) return "none";
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

KVOEGeom3DVisProperties* Geom(KVOBaseUnknown* element) {
  KVOIVisProperties_var properties(element);
  return KVOImplAs<KVOEGeom3DVisProperties>(properties.get());
}

bool HasTemporaryOwner(KVOBaseUnknown* element) {
  KVOIVisProperties* owner = nullptr;
  if (FAILED(Geom(element)->GetTemporaryOwner(owner, 0))) return false;
  owner->Release();
  return true;
}

struct PointPart {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Set", false);
  KVOSpecFeature* point = b.Point(set, "Point1", 0, 0, 0);
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* behaviour = b.Add(b.MainBody(), "Behaviour", "Behaviour.1");
};
}  // namespace

TEST(KVOTemporaryVisProperties, APreviewShowsOverTheOwnValueUntilResetAndEachChangeIsSent) {
  PointPart m;
  KVOBaseUnknown* point = Unk(m.point);
  ASSERT_NE(nullptr, Geom(point));
  KVOVisPropertiesValues blue = Colour(0, 0, 255);
  ASSERT_EQ(S_OK, KVOIVisProperties_var(point)->SetPropertiesAtt(blue, KVOVPColor, KVOVPPoint, 0, 0));
  ASSERT_EQ("0,0,255", ShownColour(point));
  TemporaryColorLog log(point);
  ASSERT_TRUE(log.Listening());
  TestPointRedraw::Redrawn().clear();
  const std::pair<KVOBaseUnknown*, int> refresh{point->GetImpl(1), 0};

  KVOVisPropertiesValues red = Colour(255, 0, 0);
  KVOVisPropertiesValues symbol;
  symbol.SetSymbol(5);
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::SetTemporaryVisProperties(point, red, KVOVPColor, KVOVPPoint));
  EXPECT_EQ(S_OK,
            KVOZOLTVisuInternalServices::SetTemporaryVisProperties(point, symbol, KVOVPSymbol, KVOVPPoint));
  EXPECT_EQ("255,0,0", ShownColour(point));
  // The owner the display asks for is the temporary one.
  KVOIVisProperties* owner = Geom(point)->GetOwner(KVOVPColor, KVOVPPoint);
  ASSERT_NE(nullptr, owner);
  EXPECT_NE(nullptr, KVOImplAs<KVOEGeom3DTemporaryOwner>(owner));
  owner->Release();
  // The element's own value is kept under the preview.
  KVOVisPropertiesValues local;
  EXPECT_EQ(S_OK, Geom(point)->GetLocalPropertiesAtt(local, KVOVPColor, KVOVPPoint, 0, 0));
  unsigned r = 0, g = 0, b = 0;
  local.GetColor(r, g, b);
  EXPECT_EQ(255u, b);
  // A value that does not carry its property is refused, and the caller is told; the preview stays.
  EXPECT_EQ(E_INVALIDARG,
            KVOZOLTVisuInternalServices::SetTemporaryVisProperties(point, symbol, KVOVPColor, KVOVPPoint));
  EXPECT_EQ("255,0,0", ShownColour(point));
  EXPECT_EQ((std::vector<std::pair<KVOBaseUnknown*, int>>{refresh, refresh, refresh}), log.sent);
  EXPECT_TRUE(TestPointRedraw::Redrawn().empty());

  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(point));
  EXPECT_EQ("0,0,255", ShownColour(point));
  KVOVisPropertiesValues shownSymbol;
  EXPECT_NE(S_OK, KVOIVisProperties_var(point)->GetPropertiesAtt(shownSymbol, KVOVPSymbol, KVOVPPoint, 0, 0));
  EXPECT_FALSE(HasTemporaryOwner(point));
  EXPECT_EQ(4u, log.sent.size());
  EXPECT_EQ(std::vector<KVOBaseUnknown*>{point->GetImpl(0)}, TestPointRedraw::Redrawn());

  // With no preview held, a reset still answers 0, refreshes, and leaves no owner behind.
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(point));
  EXPECT_FALSE(HasTemporaryOwner(point));
  EXPECT_EQ("0,0,255", ShownColour(point));
  EXPECT_EQ(5u, log.sent.size());
  EXPECT_EQ(2u, TestPointRedraw::Redrawn().size());
}

TEST(KVOTemporaryVisProperties, AnythingButAGeometricalElementIsRefusedAndNothingIsSent) {
  PointPart m;
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
  };
  const Case cases[] = {
      {"null", nullptr},
      {"feature that is no geometry", Unk(m.behaviour)},
      {"sketch", Unk(m.sketch)},
      {"body", Unk(m.b.MainBody())},
      {"geometrical set", Unk(m.set)},
      {"part", Unk(m.b.Part())},
  };
  TemporaryColorLog pointLog(Unk(m.point)), partLog(Unk(m.b.Part()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryColorLog log(c.object);
    KVOVisPropertiesValues red = Colour(255, 0, 0);
    KVOBaseUnknown_var object(c.object);
    EXPECT_EQ(E_FAIL,
              KVOZOLTVisuInternalServices::SetTemporaryVisProperties(object, red, KVOVPColor, KVOVPPoint));
    EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::ResetAllTemporaryVisProperties(object));
    EXPECT_TRUE(log.sent.empty());
  }
  EXPECT_TRUE(pointLog.sent.empty());
  EXPECT_TRUE(partLog.sent.empty());
  EXPECT_FALSE(HasTemporaryOwner(Unk(m.point)));
}

TEST(KVOWoxExternalServices, TheVisualisationServicesAnswerWhatTheyForwardTo) {
  PointPart m;
  KVOBaseUnknown* body = Unk(m.b.MainBody());
  KVOI3DGeoVisu_var visu(body);
  ASSERT_TRUE(visu);
  KVORep* shown = visu->GiveRep();
  ASSERT_NE(nullptr, shown);
  KVORep* padShown = KVOI3DGeoVisu_var(Unk(m.pad))->GiveRep();
  ASSERT_NE(nullptr, padShown);
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    int geomType;          // where the preview is given
    HRESULT preview, rep;  // answers of the set and reset, and of the rep
    size_t refreshes;      // temporary-colour refreshes sent by the set and the reset
    KVORep* expectedRep;
  };
  const Case cases[] = {
      {"null", nullptr, KVOVPPoint, E_FAIL, E_FAIL, 0, nullptr},
      {"point", Unk(m.point), KVOVPPoint, S_OK, E_FAIL, 2, nullptr},
      // A shape feature is 3D geometry: it takes a preview too, and answers the rep it shows.
      {"pad", Unk(m.pad), KVOVPMesh, S_OK, S_OK, 2, padShown},
      // A solid body answers its simulation at itself, a rep of its own, not the one it shows.
      {"body", body, KVOVPMesh, E_FAIL, S_OK, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOBaseUnknown_var object(c.object);
    TemporaryColorLog log(c.object);
    KVOVisPropertiesValues red = Colour(255, 0, 0);
    const std::string before = ShownColour(c.object, c.geomType);
    EXPECT_EQ(c.preview,
              KVOWoxExternalServices::SetTemporaryVisProperties(object, red, KVOVPColor, c.geomType));
    EXPECT_EQ(c.preview == S_OK ? "255,0,0" : before, ShownColour(c.object, c.geomType));
    EXPECT_EQ(c.preview, KVOWoxExternalServices::ResetAllTemporaryVisProperties(object));
    EXPECT_EQ(before, ShownColour(c.object, c.geomType));
    EXPECT_EQ(c.refreshes, log.sent.size());
    KVORep* rep = reinterpret_cast<KVORep*>(1);
    EXPECT_EQ(c.rep, KVOWoxExternalServices::GetGeometricalRep(object, rep));
    KVORep* direct = reinterpret_cast<KVORep*>(1);
    EXPECT_EQ(c.rep, KVOWoxSimulationServices::GetRepForSimulation(object, direct));
    if (c.object == body) {
      EXPECT_NE(nullptr, direct);
      EXPECT_NE(shown, direct);
      continue;
    }
    EXPECT_EQ(c.expectedRep, rep);
    EXPECT_EQ(direct, rep);
  }
  EXPECT_FALSE(HasTemporaryOwner(Unk(m.point)));
  EXPECT_FALSE(HasTemporaryOwner(Unk(m.pad)));
}
