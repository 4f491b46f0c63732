// Reps and their ownership, delivery of model events to the visualisations viewers show, picks,
// highlights and the scene-graph dump.
#include <gtest/gtest.h>

#include <memory>

#include <cmath>

#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOAreaPick.h"
#include "KVOCallOnExit.h"
#include "KVOCleaner.h"
#include "KVODelete.h"
#include "KVODeliveryTarget.h"
#include "KVOGraphicElementViewer.h"
#include "KVOGraphicPathElement.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOPickPath.h"
#include "KVOPickPathList.h"
#include "KVOSOVisuEvents.h"
#include "KVOSceneGraphDump.h"
#include "KVOViewer.h"
#include "KVOVisManager.h"
#include "KVOVisTestObjects.h"

namespace {
// A part holding a body, which holds two faces (cells 3 and 4).
struct Model {
  KVOClassHandle<VisTestNode> part{new VisTestNode("VisTestNode")};
  KVOClassHandle<VisTestNode> body{new VisTestNode("VisTestNode")};
  KVOClassHandle<VisTestNode> face1{new VisTestNode("VisTestLeaf")};
  KVOClassHandle<VisTestNode> face2{new VisTestNode("VisTestLeaf")};
  Model() {
    face1->cellId = 3;
    face2->cellId = 4;
    body->children = {KVOBaseUnknown_var(face1.get()), KVOBaseUnknown_var(face2.get())};
    part->children = {KVOBaseUnknown_var(body.get())};
  }
  ~Model() {
    // The objects hold each other through their children lists.
    part->children.clear();
    body->children.clear();
  }
};

void Dispatch(KVOBaseUnknown* on, KVONotification* n) {
  KVOClassHandle<KVONotification> hold(n);
  KVOIModelEvents_var events(on);
  ASSERT_TRUE(!!events);
  events->Dispatch(*n);
}
}  // namespace

TEST(KVORep, BagsHoldChildrenAndDestroyDetaches) {
  KVOClassHandle<KVO3DBagRep> a(new KVO3DBagRep), b(new KVO3DBagRep);
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(7));
  EXPECT_EQ(S_OK, a->AddChild(face.get()));
  EXPECT_EQ(S_OK, b->AddChild(face.get()));
  EXPECT_EQ(S_OK, a->AddChild(b.get()));
  EXPECT_EQ(E_INVALIDARG, b->AddChild(a.get()));  // a cycle
  EXPECT_EQ(E_INVALIDARG, a->AddChild(a.get()));
  EXPECT_EQ(2, face->GetNbParents());
  EXPECT_EQ(a.get(), face->GetRepParents(0));
  EXPECT_EQ(nullptr, face->GetRepParents(2));

  face->Destroy();
  EXPECT_TRUE(face->IsDead());
  EXPECT_EQ(0, face->GetNbParents());
  EXPECT_EQ(1, a->GetChildren()->Size());  // only b is left
  EXPECT_EQ(0, b->GetChildren()->Size());
  EXPECT_EQ(nullptr, face->GetChildren());
  EXPECT_EQ(E_FAIL, a->RemoveChild(face.get()));
}

TEST(KVORep, ARepTakenOutOfItsLastBagWaitsToBeAdopted) {
  KVOClassHandle<KVO3DBagRep> from(new KVO3DBagRep), to(new KVO3DBagRep);
  auto* leaf = new KVOSurfacicRep(1);
  from->AddChild(leaf);
  EXPECT_EQ(S_OK, from->RemoveChild(leaf));
  EXPECT_EQ(1, KVORep::CountDetachedReps());
  EXPECT_EQ(S_OK, to->AddChild(leaf));  // still alive, so it may move
  KVORep::ReleaseDetachedReps();
  ASSERT_EQ(1, to->GetChildren()->Size());
  EXPECT_EQ(1u, leaf->GetRefCount());

  // Not adopted: it goes with the next release.
  to->RemoveChild(leaf);
  long before = KVOBaseUnknown::LiveCount();
  KVORep::ReleaseDetachedReps();
  EXPECT_EQ(before - 1, KVOBaseUnknown::LiveCount());
}

TEST(KVOViewer, ShowsTheRootAndDeliversModelEventsOncePerVisualisation) {
  Model m;
  KVOViewer first("First"), second("Second");
  ASSERT_EQ(S_OK, first.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  ASSERT_EQ(S_OK, second.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  KVORep* partRep = first.GetRootRep();
  ASSERT_NE(nullptr, partRep);
  VisTestVisu* bodyVisu = VisuOf(m.body.get());
  KVORep* bodyRep = bodyVisu->GetRep();
  ASSERT_NE(nullptr, bodyRep);
  EXPECT_EQ(1, bodyVisu->builds);

  // A change of the body reaches both viewers through the part, and its visualisation once.
  Dispatch(m.body.get(), new KVOModify(m.body.get()));
  EXPECT_EQ(1, bodyVisu->modifyCalls);
  EXPECT_EQ(2, bodyVisu->builds);
  // Rebuilt in place: the part's bag still holds the same rep, with fresh children.
  EXPECT_EQ(bodyRep, bodyVisu->GetRep());
  EXPECT_EQ(bodyRep, (*partRep->GetChildren())[1]);
  EXPECT_EQ(2, bodyRep->GetChildren()->Size());

  // An object without a rep is not asked.
  KVOClassHandle<VisTestNode> loose(new VisTestNode("VisTestNode"));
  Dispatch(loose.get(), new KVOModify(loose.get()));
  EXPECT_EQ(0, VisuOf(loose.get())->modifyCalls);

  // A notification about another object, handed to a visualisation, changes nothing there.
  KVOModify aboutPart(m.part.get());
  EXPECT_EQ(0, bodyVisu->ModifyRep(aboutPart));
  EXPECT_EQ(2, bodyVisu->builds);
}

// A delivery target gives the visualisation for one object and identifier; any other delivery asks
// the object, and so does one made once the target ended.
TEST(KVOViewer, ADeliveryTargetTakesTheDeliveriesToItsObjectForItsIdentifier) {
  Model m;
  KVOViewer viewer("Main");
  ASSERT_EQ(S_OK, viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  VisTestVisu* bodyVisu = VisuOf(m.body.get());
  VisTestVisu* faceVisu = VisuOf(m.face1.get());
  KVOI3DGeoVisu_var given(m.face1.get());
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    const IID* iid;
    bool toGiven;
  };
  const Case cases[] = {
      {"the object and identifier", m.body.get(), &IID_KVOI3DGeoVisu, true},
      {"another object", m.face2.get(), &IID_KVOI3DGeoVisu, false},
      {"another identifier", m.body.get(), &IID_KVOIVisu, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int bodyCalls = bodyVisu->modifyCalls, faceCalls = faceVisu->modifyCalls;
    {
      KVODeliveryTarget target(c.object, *c.iid, given.get());
      Dispatch(m.body.get(), new KVOModify(m.body.get()));
    }
    EXPECT_EQ(c.toGiven ? 1 : 0, faceVisu->modifyCalls - faceCalls);
    EXPECT_EQ(c.toGiven ? 0 : 1, bodyVisu->modifyCalls - bodyCalls);
  }
  const int bodyCalls = bodyVisu->modifyCalls;
  Dispatch(m.body.get(), new KVOModify(m.body.get()));
  EXPECT_EQ(bodyCalls + 1, bodyVisu->modifyCalls);
  EXPECT_EQ(nullptr, KVODeliveryTarget::Find(m.body.get(), IID_KVOI3DGeoVisu));
}

// Targets nest: an inner one for another object leaves the outer one in force.
TEST(KVOViewer, DeliveryTargetsNest) {
  Model m;
  KVOI3DGeoVisu_var faceVisu(m.face1.get()), bodyVisu(m.body.get());
  auto found = [](KVOBaseUnknown* object) {
    KVOHandle<KVOIVisu> visu;
    visu.Attach(KVODeliveryTarget::Find(object, IID_KVOI3DGeoVisu));  // Find hands one over
    return static_cast<KVOBaseUnknown*>(visu.get());
  };
  KVODeliveryTarget outer(m.body.get(), IID_KVOI3DGeoVisu, faceVisu.get());
  {
    KVODeliveryTarget inner(m.face2.get(), IID_KVOI3DGeoVisu, bodyVisu.get());
    EXPECT_EQ(static_cast<KVOBaseUnknown*>(faceVisu.get()), found(m.body.get()));
    EXPECT_EQ(static_cast<KVOBaseUnknown*>(bodyVisu.get()), found(m.face2.get()));
  }
  EXPECT_EQ(static_cast<KVOBaseUnknown*>(faceVisu.get()), found(m.body.get()));
  EXPECT_EQ(nullptr, found(m.face2.get()));
}

TEST(KVOViewer, AttributeNotificationsReachTheRep) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu);
  KVORep* bodyRep = VisuOf(m.body.get())->GetRep();

  KVOPathElement path(m.body.get());
  KVOVisPropertiesValues values;
  values.SetColor(0, 255, 0, 0);
  Dispatch(m.body.get(), new KVOModifyVisProperties(m.body.get(), path, KVOVPMesh, KVOVPColor, values));
  unsigned r = 9, g = 9, b = 9;
  EXPECT_EQ(S_OK, bodyRep->GetGraphicAttributes(KVOVPMesh).GetColor(r, g, b));
  EXPECT_EQ(255u, g);
  // The other geometry types keep what the build applied (the standard colour).
  EXPECT_EQ(S_OK, bodyRep->GetGraphicAttributes(KVOVPEdge).GetColor(r, g, b));
  EXPECT_EQ(210u, g);

  // Grouped: each notification in turn.
  KVOClassHandle<KVOSOVisuEvents> group(new KVOSOVisuEvents);
  KVOClassHandle<KVONotification> hide(new KVOModifyShowAttribut(m.body.get(), KVONoShow));
  group->AddEvent(hide.get());
  KVOCleaner::DeleteOnTransactionEnd(hide.get());
  KVOIModelEvents_var(m.body.get())->Dispatch(*group.get());
  EXPECT_EQ(KVONoShow, bodyRep->GetShowMode());
  EXPECT_EQ(0, KVOCleaner::CountPending());

  // A delete makes the visualisation forget its rep, which leaves the scene.
  KVORep* partRep = VisuOf(m.part.get())->GetRep();
  auto shows = [&] {
    for (KVORep* child : *partRep->GetChildren())
      if (child == bodyRep) return true;
    return false;
  };
  ASSERT_TRUE(shows());
  KVOClassHandle<KVORep> deleted(bodyRep);
  int before = VisuOf(m.body.get())->modifyCalls;
  Dispatch(m.body.get(), new KVODelete(m.body.get()));
  EXPECT_EQ(before + 1, VisuOf(m.body.get())->modifyCalls);
  EXPECT_FALSE(VisuOf(m.body.get())->HasRep());
  EXPECT_TRUE(deleted->IsDead());
  EXPECT_EQ(0, deleted->GetNbParents());
  EXPECT_FALSE(shows());
}

// A visualisation that throws ends the delivery as any end does: what waited for its end goes.
TEST(KVOViewer, ADeliveryThatThrowsStillEndsItsTransaction) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu);
  VisuOf(m.body.get())->failModify = true;
  KVOClassHandle<KVONotification> waiting(new KVOModify(m.body.get()));
  // Handed over inside a graphic-property transaction, so that something is kept for the delivery.
  KVOClassHandle<KVOGraphicPropertiesTransactionManager> properties;
  properties.Attach(KVOGraphicPropertiesTransactionManager::Get());
  properties->BeginTransaction();
  KVOCallOnExit end([&] { properties->EndTransaction(); });
  KVOCleaner::DeleteOnTransactionEnd(waiting.get());
  ASSERT_EQ(1, KVOCleaner::CountPending());
  KVOModify change(m.body.get());
  EXPECT_THROW(KVOIModelEvents_var(m.body.get())->Dispatch(change), std::runtime_error);
  EXPECT_EQ(0, KVOCleaner::CountPending());
  // Later deliveries end theirs too.
  VisuOf(m.body.get())->failModify = false;
  KVOCleaner::DeleteOnTransactionEnd(waiting.get());
  ASSERT_EQ(1, KVOCleaner::CountPending());
  KVOIModelEvents_var(m.body.get())->Dispatch(change);
  EXPECT_EQ(0, KVOCleaner::CountPending());
}

// Without a delivery or a transaction running, no end would come to let it go: nothing is kept.
TEST(KVOCleaner, KeepsNothingWhenNoTransactionRuns) {
  KVOClassHandle<KVONotification> alone(new KVONotification);
  KVOCleaner::DeleteOnTransactionEnd(alone.get());
  EXPECT_EQ(0, KVOCleaner::CountPending());
  EXPECT_EQ(1u, alone->GetRefCount());
}

TEST(KVOViewer, PickDecodesAndHighlightBuildsTheRepPath) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu);
  KVORep* partRep = viewer.GetRootRep();
  KVORep* bodyRep = (*partRep->GetChildren())[1];
  KVORep* faceRep = (*bodyRep->GetChildren())[2];

  KVORepPath picked;
  picked.AddRep(partRep);
  picked.AddRep(bodyRep);
  picked.AddRep(faceRep);
  KVOPathElement decoded;
  ASSERT_EQ(S_OK, viewer.Pick(picked, 0, decoded));
  ASSERT_EQ(3, decoded.GetSize());
  EXPECT_EQ(m.part.get(), decoded.GetElement(1));
  EXPECT_EQ(m.face2.get(), decoded.GetLeafElement());

  KVORepPath highlighted;
  ASSERT_EQ(S_OK, viewer.Highlight(decoded, highlighted));
  ASSERT_EQ(3, highlighted.Size());
  EXPECT_EQ(faceRep, highlighted.GetLowestRep());
}

TEST(KVOViewer, DrawRequestsWaitForTheLastUnlock) {
  KVOViewer viewer;
  EXPECT_EQ(nullptr, KVOViewer::GetCurrentViewer());
  KVOViewer::SetCurrentViewer(&viewer);
  KVOViewer::GetCurrentViewer()->LockDrawRequest(1);
  viewer.LockDrawRequest(1);
  viewer.RequestDraw();
  viewer.RequestDraw();
  viewer.LockDrawRequest(0);
  EXPECT_EQ(0, viewer.GetDrawCount());
  viewer.LockDrawRequest(0);
  EXPECT_EQ(1, viewer.GetDrawCount());
  viewer.LockDrawRequest(0);  // unbalanced: ignored
  EXPECT_EQ(0, viewer.GetDrawLockCount());
}

TEST(KVOSceneGraphDump, ListsEveryViewerAsATree) {
  EXPECT_EQ("no viewer\n", KVODumpSceneGraph());
  Model m;
  KVOViewer empty("Empty");
  KVOViewer viewer("Main");
  viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu);
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(KVONoShow);
  KVOIVisProperties_var(m.face1.get())->SetPropertiesAtt(hidden, KVOVPShow, KVOVPGlobalType, 0, 0);
  Dispatch(m.face1.get(), new KVOModify(m.face1.get()));  // rebuilt with the new show

  KVORep* partRep = viewer.GetRootRep();
  partRep->SetNamingContext(1);
  partRep->SetVAVId(42);
  const std::string expected =
      "viewer Empty root=-\n"
      "  (empty)\n"
      "viewer Main root=VisTestNode\n"
      "  KVO3DBagRep object=VisTestNode context=1 id=42 global.layer=0 global.show=0 global.pick=1 "
      "global.lowint=0 "
      "global.rendering=0 mesh.color=210,210,255 mesh.opacity=255 edge.color=210,210,255 edge.opacity=255 "
      "line.color=210,210,255 line.opacity=255 point.color=210,210,255 point.opacity=255\n";
  std::string dump = KVODumpSceneGraph();
  ASSERT_EQ(0u, dump.find(expected)) << dump;
  // The faces, below the body, with their cells and their own show.
  EXPECT_NE(std::string::npos,
            dump.find("      KVOSurfacicRep object=VisTestLeaf brask=3 global.layer=0 global.show=1 "));
  EXPECT_NE(std::string::npos,
            dump.find("      KVOSurfacicRep object=VisTestLeaf brask=4 global.layer=0 global.show=0 "));
}

// Picks by name go through the scene graph shown and come back decoded by the visualisations.
TEST(KVOViewer, PicksByNameFollowTheSceneGraphShown) {
  Model m;
  KVOViewer viewer("Main");
  ASSERT_EQ(S_OK, viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  struct Case {
    std::vector<std::string> names;
    HRESULT hr;
    KVOBaseUnknown* leaf;
    int size;
  };
  const Case cases[] = {
      {{"VisTestNode", "Face.4"}, S_OK, m.face2.get(), 3},  // the body between is picked too
      {{"VisTestNode", "VisTestNode", "Face.3"}, S_OK, m.face1.get(), 3},
      {{"VisTestNode", "VisTestNode"}, S_OK, m.body.get(), 2},
      {{"VisTestNode"}, S_OK, m.part.get(), 1},
      {{"VisTestNode", "Face.9"}, E_FAIL, nullptr, 0},
      {{"Face.3"}, E_FAIL, nullptr, 0},  // the first name is the root's
      {{}, E_FAIL, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.names));
    KVOGraphicPathElement path;
    EXPECT_EQ(c.hr, viewer.PickByName(c.names, path));
    EXPECT_EQ(c.size, path.GetSize());
    if (c.leaf) {
      EXPECT_EQ(c.leaf, path.GetLeafElement());
    }
  }
  KVOViewer empty("Empty");
  KVOGraphicPathElement path;
  EXPECT_EQ(E_FAIL, empty.PickByName({"VisTestNode"}, path));
}

// A path picked in a viewer names it, so that the pick can be made again there; once the viewer is gone
// the path still names it, but gives no viewer.
TEST(KVOViewer, APathPickedInAViewerNamesTheViewerWhileItLives) {
  Model m;
  auto viewer = std::make_unique<KVOViewer>("Main");
  ASSERT_EQ(S_OK, viewer->SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
  void* out = nullptr;
  EXPECT_TRUE(FAILED(path->Search(KVOViewer::ClassId(), &out)));
  ASSERT_EQ(S_OK, viewer->PickByName({"VisTestNode", "Face.4"}, *path.get()));
  EXPECT_EQ(m.face2.get(), path->GetLeafElement());  // the viewer is beside the elements, not one of them
  KVOClassHandle<KVOPathElement> kept;
  kept.Attach(static_cast<KVOPathElement*>(path.get())->Clone());
  for (KVOPathElement* p : {static_cast<KVOPathElement*>(path.get()), kept.get()}) {
    KVOGraphicElementViewer* in = nullptr;
    ASSERT_EQ(S_OK, p->Search(KVOViewer::ClassId(), reinterpret_cast<void**>(&in)));
    EXPECT_EQ(viewer.get(), in->GetViewer());
    in->Release();
  }
  viewer.reset();
  KVOGraphicElementViewer* in = nullptr;
  ASSERT_EQ(S_OK, kept->Search(KVOViewer::ClassId(), reinterpret_cast<void**>(&in)));
  EXPECT_EQ(nullptr, in->GetViewer());
  in->Release();
}

namespace {
float Near(float v) {
  return std::round(v * 1000.f) / 1000.f;
}
std::vector<float> Triple(const KVOGraphicElement3f* e) {
  return e ? std::vector<float>{Near(e->x), Near(e->y), Near(e->z)} : std::vector<float>{};
}
}  // namespace

// A pick meets what the lowest rep picked draws, or the first rep below it that draws something; the
// graphic path it decodes to tells where in the scene, as the bags above place it, and the normal there.
TEST(KVOViewer, APickMeetsWhatItsRepDrawsWhereTheBagsAbovePlaceIt) {
  Model m;
  KVOViewer viewer("Main");
  ASSERT_EQ(S_OK, viewer.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
  auto* bodyRep = dynamic_cast<KVO3DBagRep*>(VisuOf(m.body.get())->GiveRep());
  auto* faceRep = dynamic_cast<KVOSurfacicRep*>(VisuOf(m.face1.get())->GiveRep());
  ASSERT_TRUE(bodyRep && faceRep);
  // The face lies in the plane z = 0 of the body, which the body's bag turns a quarter round x and moves
  // up by 10.
  ASSERT_EQ(S_OK, faceRep->SetMesh({0, 0, 0, 3, 0, 0, 0, 3, 0}, {0, 1, 2}));
  const float x[3] = {1, 0, 0}, y[3] = {0, 0, 1}, z[3] = {0, -1, 0}, up[3] = {0, 0, 10};
  bodyRep->SetMatrix(KVO4x4Matrix(x, y, z, up));
  struct Case {
    std::vector<std::string> names;
    KVOBaseUnknown* leaf;
    std::vector<float> at, normal;  // empty: no point met
  };
  const Case cases[] = {
      {{"VisTestNode", "Face.3"}, m.face1.get(), {1, 0, 11}, {0, -1, 0}},
      {{"VisTestNode", "VisTestNode"}, m.body.get(), {1, 0, 11}, {0, -1, 0}},  // its first face
      {{"VisTestNode", "Face.4"}, m.face2.get(), {}, {}},                      // draws nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.names));
    KVOPickPath pick;
    ASSERT_EQ(S_OK, viewer.PickPathByName(c.names, pick));
    EXPECT_EQ(c.at.empty() ? 0 : 1, pick.HasIntersection());
    EXPECT_EQ(&viewer, pick.GetViewer());
    EXPECT_EQ(&viewer.GetMainViewpoint(), pick.GetViewpoint());
    KVOGraphicPathElement path;
    ASSERT_EQ(S_OK, viewer.Pick(pick, path));
    EXPECT_EQ(c.leaf, path.GetLeafElement()) << "the leaf stays what was picked";
    EXPECT_EQ(c.at, Triple(path.GetIntersection()));
    EXPECT_EQ(c.normal, Triple(path.GetNormal()));
    KVOGraphicElementIntersection* found = nullptr;
    EXPECT_EQ(c.at.empty() ? E_FAIL : S_OK,
              path.Search(KVOGraphicElementIntersection::ClassId(), reinterpret_cast<void**>(&found)));
    if (found) {
      EXPECT_EQ(c.at, Triple(found));
      found->Release();
    }
    // The pick's own point is in the rep's coordinates, placed by its matrix.
    if (pick.HasIntersection()) {
      KVOGraphicElementIntersection scene(0, 0, 0);
      const KVOMathPointf p = pick.GetMatrix().Apply(pick.GetIntersection());
      scene.x = p.x, scene.y = p.y, scene.z = p.z;
      EXPECT_EQ(c.at, Triple(&scene));
    }
  }
  KVOPickPath kept;
  {
    KVOViewer gone("Gone");
    ASSERT_EQ(S_OK, gone.SetRoot(m.part.get(), IID_KVOI3DGeoVisu));
    ASSERT_EQ(S_OK, gone.PickPathByName({"VisTestNode"}, kept));
    EXPECT_EQ(&gone, kept.GetViewer());
  }
  EXPECT_EQ(nullptr, kept.GetViewer()) << "a viewer that went is not answered";
  EXPECT_EQ(nullptr, kept.GetViewpoint());
  KVOViewer after("After");
  EXPECT_EQ(nullptr, kept.GetViewer()) << "nor one made later, wherever it lies";
}

// The default view looks down the z axis from z = 10 at the origin, which lands at the centre of the
// support, 240 pixels a unit on a 640 by 480 support.
TEST(KVOViewer, APointOfTheSceneFallsOnThePixelTheRendererDrawsItAt) {
  KVOViewer viewer("Main");
  EXPECT_EQ(&viewer, viewer.GetMain3DViewpoint()->GetVizViewer());
  KVO3DViewpoint other;
  EXPECT_EQ(nullptr, other.GetVizViewer());
  float w = 0, h = 0;
  viewer.GetSupport().GetWidthAndHeight(w, h);
  EXPECT_EQ((std::vector<float>{640, 480}), (std::vector<float>{w, h}));
  struct Case {
    KVOMathPointf point;
    HRESULT hr;
    float x, y;
  };
  const Case cases[] = {
      {{0, 0, 0}, S_OK, 320, 240}, {{1, 0, 0}, S_OK, 560, 240}, {{0, 0.5f, 3}, S_OK, 320, 120}};
  for (const Case& c : cases) {
    KVOMathPoint2Df pixel(-1, -1);
    EXPECT_EQ(c.hr, viewer.GetMainViewpoint().ComputeProjection(c.point, pixel, w, h, 1, 1));
    EXPECT_EQ((std::vector<float>{c.x, c.y}), (std::vector<float>{pixel.x, pixel.y}));
  }
  // Seen in perspective, a point behind the eye shows nowhere.
  viewer.GetMainViewpoint().SetProjectionType(KVO3DViewpoint::Conic);
  KVOMathPoint2Df pixel(-1, -1);
  EXPECT_EQ(E_FAIL, viewer.GetMainViewpoint().ComputeProjection({0, 0, 20}, pixel, w, h, 1, 1));
  EXPECT_EQ(-1.f, pixel.x);
}

namespace {
// The part's two faces as triangles around the z axis, the first at z = 0, the second behind it.
struct PickedScene : Model {
  KVOViewer viewer{"Main"};
  KVOSurfacicRep* front = nullptr;
  PickedScene() {
    viewer.SetRoot(part.get(), IID_KVOI3DGeoVisu);
    front = dynamic_cast<KVOSurfacicRep*>(VisuOf(face1.get())->GiveRep());
    auto* back = dynamic_cast<KVOSurfacicRep*>(VisuOf(face2.get())->GiveRep());
    front->SetMesh({-1, -1, 0, 1, -1, 0, 0, 1, 0}, {0, 1, 2});
    back->SetMesh({-1, -1, -1, 1, -1, -1, 0, 1, -1}, {0, 1, 2});
  }
  // The leaf objects the picks decode to, with the height of the point met.
  std::vector<std::string> Picked(int style, KVOMathPoint2Df pixel, float width, float height,
                                  HRESULT expected = S_OK) {
    KVOPickPathList list;
    EXPECT_EQ(expected, viewer.Pick(list, style, pixel, width, height));
    std::vector<std::string> picked;
    for (int i = 1; i <= list.GetSize(); ++i) {
      auto* pick = dynamic_cast<KVOPickPath*>(list.GetPath(i));
      KVOGraphicPathElement path;
      if (!pick || FAILED(KVOVisManager::GetVisManager()->GeneratePathElementFromPickPath(*pick, path))) {
        picked.push_back("?");
        continue;
      }
      const KVOBaseUnknown* leaf = path.GetLeafElement();
      picked.push_back(std::string(leaf == face1.get()   ? "front"
                                   : leaf == face2.get() ? "back"
                                                         : "other") +
                       " z=" + std::to_string(static_cast<int>(std::round(path.GetIntersection()->z))));
    }
    return picked;
  }
};
}  // namespace

// A click takes what lies under it, nearest first; a rectangle what it covers, in the scene's order.
TEST(KVOViewer, AnAreaPickTakesTheRepsShownUnderIt) {
  PickedScene s;
  using V = std::vector<std::string>;
  EXPECT_EQ((V{"front z=0", "back z=-1"}), s.Picked(KVOAreaPick::Click, {320, 240}, 5, 5));
  EXPECT_EQ((V{}), s.Picked(KVOAreaPick::Click, {20, 20}, 5, 5)) << "nothing in the corner";
  EXPECT_EQ((V{"front z=0", "back z=-1"}), s.Picked(KVOAreaPick::Rectangle, {0, 0}, 640, 480));
  // A rectangle that reaches a corner of the triangles only, far from their centres.
  EXPECT_EQ((V{"front z=0", "back z=-1"}), s.Picked(KVOAreaPick::Rectangle, {555, 470}, 10, 10));
  EXPECT_EQ((V{}), s.Picked(KVOAreaPick::Click, {320, 240}, 0, 5, E_INVALIDARG));
  EXPECT_EQ((V{}), s.Picked(1, {320, 240}, 5, 5, E_INVALIDARG));
  s.front->SetShowMode(1);
  EXPECT_EQ((V{"back z=-1"}), s.Picked(KVOAreaPick::Click, {320, 240}, 5, 5)) << "a hidden rep is not picked";
  // From behind, the back face comes first.
  s.front->SetShowMode(0);
  s.viewer.GetMainViewpoint().SetOrigin({0, 0, -10});
  s.viewer.GetMainViewpoint().SetSightDirection({0, 0, 1});
  EXPECT_EQ((V{"back z=-1", "front z=0"}), s.Picked(KVOAreaPick::Click, {320, 240}, 5, 5));
}

// Lines are met at their point nearest the centre of the area, points where they are.
TEST(KVOViewer, AnAreaPickMeetsLinesAndPoints) {
  const float segment[6] = {-1, 0, 0, 1, 0, 0}, at[3] = {0.9f, 0.9f, 0};  // the point beside the faces
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  KVOClassHandle<KVO3DLineRep> line(new KVO3DLineRep(segment));
  KVOClassHandle<KVO3DPointRep> point(new KVO3DPointRep(at, 1));
  bag->AddChild(line.get());
  bag->AddChild(point.get());
  PickedScene s;
  auto* body = dynamic_cast<KVO3DBagRep*>(VisuOf(s.body.get())->GiveRep());
  ASSERT_EQ(S_OK, body->AddChild(bag.get()));
  KVOPickPathList list;
  ASSERT_EQ(S_OK, s.viewer.Pick(list, KVOAreaPick::Click, {440, 240}, 5, 5));  // at x = 0.5 on the line
  std::vector<float> xs;
  for (int i = 1; i <= list.GetSize(); ++i) {
    auto* pick = dynamic_cast<KVOPickPath*>(list.GetPath(i));
    if (pick && pick->GetLowestRep() == line.get()) xs.push_back(pick->GetIntersection().x);
  }
  EXPECT_EQ((std::vector<float>{0.5f}), xs);
  list.Reset();
  ASSERT_EQ(S_OK, s.viewer.Pick(list, KVOAreaPick::Click, {536, 24}, 3, 3));  // the point
  ASSERT_EQ(1, list.GetSize());
  EXPECT_EQ(point.get(), list.GetPath(1)->GetLowestRep());
  EXPECT_EQ(s.viewer.GetRootRep(), list.GetPath(1)->GetRep(0)) << "the path starts at the root";
  body->RemoveChild(bag.get());
}

TEST(KVOPickPathList, HoldsPathsInOrderUpToItsLimit) {
  KVOPickPathList list;
  EXPECT_EQ(1000, list.GetMaxPickLimit());
  list.SetMaxPickLimit(2);
  KVOClassHandle<KVOPickPath> a(new KVOPickPath), b(new KVOPickPath), c(new KVOPickPath);
  EXPECT_EQ(0, list.AddPath(nullptr));
  EXPECT_EQ(1, list.AddPath(a.get()));
  EXPECT_EQ(1, list.AddPath(b.get()));
  EXPECT_EQ(0, list.AddPath(c.get())) << "beyond the limit";
  ASSERT_EQ(2, list.GetSize());
  EXPECT_EQ(a.get(), list.GetPath(1));
  EXPECT_EQ(b.get(), list.GetPath(2));
  EXPECT_EQ(nullptr, list.GetPath(3));
  EXPECT_EQ(nullptr, list.GetPath(0));
  list.Reset();
  EXPECT_EQ(0, list.GetSize());
  EXPECT_EQ(2, list.GetMaxPickLimit());
  EXPECT_EQ(1, list.AddPath(c.get()));
}

TEST(KVOViewer, RepsOfCellsAreNamedByTheirKindAndCell) {
  const float line[6] = {0, 0, 0, 1, 0, 0};
  const float point[3] = {0, 0, 0};
  KVOClassHandle<KVORep> face(new KVOSurfacicRep(3));
  KVOClassHandle<KVORep> edge(new KVO3DLineRep(line));
  edge->SetBraskId(5);
  KVOClassHandle<KVORep> vertex(new KVO3DPointRep(point, 1));
  vertex->SetBraskId(7);
  KVOClassHandle<KVORep> bag(new KVO3DBagRep);
  EXPECT_EQ("Face.3", KVOViewer::RepName(face.get()));
  EXPECT_EQ("Edge.5", KVOViewer::RepName(edge.get()));
  EXPECT_EQ("Vertex.7", KVOViewer::RepName(vertex.get()));
  EXPECT_EQ("", KVOViewer::RepName(bag.get()));  // shows no object
  EXPECT_EQ("", KVOViewer::RepName(nullptr));
}

// A pick replayed later projects its point through the viewpoint it was made in and picks there again,
// knowing the viewer only as a viz viewer.
TEST(KVOViewer, APointProjectedThroughThePicksViewpointIsPickedAgainThroughItsVizViewer) {
  PickedScene s;
  KVOPickPathList first;
  ASSERT_EQ(S_OK, s.viewer.Pick(first, KVOAreaPick::Click, {330, 250}, 5, 5));
  ASSERT_GE(first.GetSize(), 1);
  auto* pick = dynamic_cast<KVOPickPath*>(first.GetPath(1));
  ASSERT_TRUE(pick);
  const KVOViewpoint* viewpoint = pick->GetViewpoint();
  ASSERT_TRUE(viewpoint);
  KVOVizViewer* viz = viewpoint->GetVizViewer();
  ASSERT_EQ(static_cast<KVOVizViewer*>(&s.viewer), viz);
  KVOSupport& support = viz->GetSupport();
  float w = 0, h = 0;
  support.GetWidthAndHeight(w, h);
  KVOMathPoint2Df pixel(0, 0);
  ASSERT_EQ(S_OK, viewpoint->ComputeProjection(pick->GetMatrix().Apply(pick->GetIntersection()), pixel, w, h,
                                               support.GetMMPerUnit(), support.GetRatioWH()));
  KVOPickPathList again;
  ASSERT_EQ(S_OK, viz->Pick(again, KVOAreaPick::Click, pixel, 5, 5));
  ASSERT_GE(again.GetSize(), 1);
  EXPECT_EQ(pick->GetLowestRep(), again.GetPath(1)->GetLowestRep());
}
