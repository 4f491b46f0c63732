// Graphic-property adapters of 3D geometry: which elements the host is offered each interface on, and
// the show modes of faces and edges brought together when the face adapter is made.
#include <gtest/gtest.h>

#include "KVOGeomEltEdgeGP.h"
#include "KVOGeomEltLineicGP.h"
#include "KVOGeomEltPointGP.h"
#include "KVOGraphicPropertiesStore.h"
#include "KVOISurfacicGraphicProperties.h"
#include "KVOMechGeomMeshGP.h"
#include "KVOObject.h"
#include "KVOPropertiesTestModel.h"

namespace {
// One interface: its precondition and whether a query of the element answers it.
struct Offer {
  const char* name;
  int (*precondition)(KVOBaseUnknown*, const IID*);
  const IID* iid;
  bool (*answers)(KVOBaseUnknown*);
};
template <class I>
bool Answers(KVOBaseUnknown* object) {
  return !KVOHandle<I>(object).IsNull();
}
const Offer kEdge{"edge", KVOGeomEltEdgeGPPreCond, &IID_KVOIEdgeGraphicProperties,
                  Answers<KVOIEdgeGraphicProperties>};
const Offer kLineic{"lineic", KVOGeomEltLineicGPPreCond, &IID_KVOILineicGraphicProperties,
                    Answers<KVOILineicGraphicProperties>};
const Offer kPoint{"point", KVOGeomEltPointGPPreCond, &IID_KVOIPointGraphicProperties,
                   Answers<KVOIPointGraphicProperties>};
const Offer kMesh{"mesh", KVOGeomEltMeshGPPreCond, &IID_KVOIMeshGraphicProperties,
                  Answers<KVOIMeshGraphicProperties>};
const Offer* const kOffers[] = {&kEdge, &kLineic, &kPoint, &kMesh};

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOGeomGraphicProperties, EachKindOfElementIsOfferedTheInterfacesOfItsGeometry) {
  KVOPropertiesTestPart m;
  // Of the kind of a 3D element, but no spec object.
  KVOClassHandle<KVOObject> bare(new KVOObject("GeometricalElement3D"));
  struct Case {
    const char* kind;
    KVOBaseUnknown* object;
    int edge, lineic, point, mesh;
  };
  const Case cases[] = {
      {"plane", Unk(m.plane), 1, 1, 0, 1}, {"solid", Unk(m.solid), 0, 0, 0, 1},
      {"curve", Unk(m.line), 0, 1, 0, 0},  {"point", Unk(m.point), 0, 0, 1, 0},
      {"cloud", Unk(m.cloud), 1, 0, 1, 1}, {"no spec object", bare.get(), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const int expected[] = {c.edge, c.lineic, c.point, c.mesh};
    for (int i = 0; i < 4; ++i) {
      const Offer& offer = *kOffers[i];
      SCOPED_TRACE(std::string(c.kind) + " / " + offer.name);
      EXPECT_EQ(expected[i], offer.precondition(c.object, offer.iid));
      EXPECT_EQ(expected[i] == 1, offer.answers(c.object));
      // Another interface's identifier is never offered, even to an element that qualifies.
      for (const Offer* other : kOffers) {
        if (other == &offer) continue;
        EXPECT_EQ(0, offer.precondition(c.object, other->iid)) << other->name;
      }
      EXPECT_EQ(0, offer.precondition(nullptr, offer.iid));
      EXPECT_EQ(0, offer.precondition(c.object, nullptr));
    }
    // Surfacic properties have no precondition: every 3D element is offered them.
    EXPECT_TRUE(Answers<KVOISurfacicGraphicProperties>(c.object)) << c.kind;
  }
}

TEST(KVOGeomGraphicProperties, AHiddenSideHidesTheOtherWhenTheFaceAdapterIsMade) {
  constexpr int kHidden = 1, kShown = 0;
  struct Case {
    int edgeBefore, meshBefore, edgeAfter, meshAfter;
  };
  const Case cases[] = {
      {kShown, kHidden, kShown, kShown},  // 0 on the edge side wins
      {kHidden, kShown, kShown, kShown},  // 0 on the face side wins
      {kHidden, kHidden, kHidden, kHidden},
      {kShown, kShown, kShown, kShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.edgeBefore) + "/" + std::to_string(c.meshBefore));
    KVOPropertiesTestPart m;
    KVOBaseUnknown* plane = Unk(m.plane);
    KVOIEdgeGraphicProperties_var edge(plane);
    ASSERT_TRUE(!!edge);
    edge->SetShowMode(c.edgeBefore);
    KVOGraphicPropertiesStore::Of(plane)->Values(KVOVPMesh).SetShowAttr(c.meshBefore);
    KVOIMeshGraphicProperties_var mesh(plane);
    ASSERT_TRUE(!!mesh);
    EXPECT_EQ(c.edgeAfter, edge->GetShowMode());
    EXPECT_EQ(c.meshAfter, mesh->GetShowMode());
  }
}

TEST(KVOGeomGraphicProperties, ShowModesAreJoinedOnceForTheAdaptersLife) {
  KVOPropertiesTestPart m;
  KVOBaseUnknown* plane = Unk(m.plane);
  KVOIEdgeGraphicProperties_var edge(plane);
  KVOIMeshGraphicProperties_var(plane)->SetShowMode(1);
  edge->SetShowMode(0);
  // A new tie over the same adapter leaves the modes as they were set.
  KVOIMeshGraphicProperties_var again(plane);
  EXPECT_EQ(1, again->GetShowMode());
  EXPECT_EQ(0, edge->GetShowMode());

  // A solid has no edge properties to join with: its face mode stays.
  KVOGraphicPropertiesStore::Of(Unk(m.solid))->Values(KVOVPMesh).SetShowAttr(1);
  EXPECT_EQ(1, KVOIMeshGraphicProperties_var(Unk(m.solid))->GetShowMode());
}
