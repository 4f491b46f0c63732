// Visualisation lives: what arms and disarms them, the deletions they send when their feature is deleted
// or when the feature they are shown under is cut, the container's list of them, and their restore.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ImplementationCCP_Mech.h"
#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVODelete.h"
#include "KVODocumentReader.h"
#include "KVOEWoxVisuLife.h"
#include "KVOEWoxVisuLifeControler.h"
#include "KVOEventsTestModel.h"
#include "KVOIModelEvents.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIWoxVisuLifeControler.h"
#include "KVOIZOLTRestore.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOSpecContStream.h"
#include "KVOSpecContainer.h"
#include "KVOSpecNewEvents.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxChildrenType.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxVisuLifeManagement.h"

using Lines = std::vector<std::string>;
using Life = KVOEWoxVisuLife;

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

Life* LifeOf(KVOSpecFeature* f) {
  KVOIWoxVisuLife_var life(Unk(f));
  return KVOImplAs<Life>(life.get());
}

KVOIWoxVisuLife_var Iface(KVOSpecFeature* f) {
  return KVOIWoxVisuLife_var(Unk(f));
}

KVOBaseUnknown* ContainerOf(const KVOPartBuilder& builder) {
  return static_cast<KVOIContainer*>(builder.Document()->GetSpecContainerImpl());
}

KVOEWoxVisuLifeControler* ControlerOf(const KVOPartBuilder& builder) {
  KVOIWoxVisuLifeControler_var controler(ContainerOf(builder));
  return KVOImplAs<KVOEWoxVisuLifeControler>(controler.get());
}

void Send(KVOBaseUnknown* publisher, KVOCallbackEvent event, KVOBaseUnknown* sender = nullptr) {
  GetDefaultCallbackManager(publisher)->DispatchCallbacks(event, nullptr, sender);
}

void SendDelete(KVOSpecFeature* f) {
  Send(Unk(f), f->GetDeleteEvent());
}

// The lives in the controller's list, first to last, by name.
Lines Listed(const KVOPartBuilder& builder) {
  Lines names;
  for (Life* life = ControlerOf(builder)->GetFirstVisuLife(); life; life = life->GetNext())
    names.push_back(KVOEventsTestModel::NameOf(life->GetImpl(0)));
  return names;
}

// Only what the lives send: the feature modeler's own reports are silent.
struct Quiet {
  explicit Quiet(const KVOPartBuilder& builder) : container(builder.Document()->GetSpecContainerImpl()) {
    container->BeginQuiet();
  }
  ~Quiet() { container->EndQuiet(); }
  KVOSpecContainer* container;
};
}  // namespace

class KVOEWoxVisuLifeTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  KVOEWoxVisuLifeTest() {
    m.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    ControlerOf(*m.builder)->Init();
  }
  KVOEventsTestModel m;
};

TEST_F(KVOEWoxVisuLifeTest, EveryFeatureThatIsShownHasALifeAndTheContainerItsControler) {
  for (KVOSpecFeature* f : {m.part, m.body, m.set, m.point1}) EXPECT_NE(nullptr, LifeOf(f)) << m.NameOf(f);
  ASSERT_NE(nullptr, ControlerOf(*m.builder));
  EXPECT_EQ(0x3u, ControlerOf(*m.builder)->GetSubscriptions());
}

// The mask's three bits are recorded and replaced at each call; bits 1 and 2 ask for the link. Arming
// happens once: a second mask changes the flags but no longer links or subscribes.
TEST_F(KVOEWoxVisuLifeTest, TheMaskDecidesTheDeleteSubscriptionAndTheLink) {
  struct Case {
    int prior;  // -1: none
    int mask;
    unsigned flags;
  };
  const unsigned kArmed = Life::DeleteWanted | Life::DeleteSubscribed;
  const Case cases[] = {
      {-1, 0, 0},
      {-1, 1, kArmed},
      {-1, 2, Life::MaskBit1 | Life::LinkWanted | Life::Linked},
      {-1, 4, Life::MaskBit2 | Life::LinkWanted | Life::Linked},
      {-1, 7, kArmed | Life::MaskBit1 | Life::MaskBit2 | Life::LinkWanted | Life::Linked},
      {1, 2, Life::DeleteSubscribed | Life::MaskBit1 | Life::LinkWanted},
      {7, 1, kArmed | Life::Linked},
      {2, 1, Life::DeleteWanted | Life::Linked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prior) + " then " + std::to_string(c.mask));
    KVOEventsTestModel t;
    ControlerOf(*t.builder)->Init();
    if (c.prior >= 0) Iface(t.point1)->Subscribe(c.prior);
    Iface(t.point1)->Subscribe(c.mask);
    EXPECT_EQ(c.flags, LifeOf(t.point1)->GetFlags());
    EXPECT_EQ(Unk(t.set), LifeOf(t.point1)->GetVisuParent());
    EXPECT_EQ((c.flags & Life::Linked) ? Lines{"Point.1"} : Lines{}, Listed(*t.builder));
  }
}

TEST_F(KVOEWoxVisuLifeTest, UpdateModeOneWinsAndAddsNoSecondSubscription) {
  struct Case {
    int first, second;
    unsigned mode;
  };
  for (const Case& c :
       {Case{0, 1, Life::UpdateMode1}, Case{1, 0, Life::UpdateMode1}, Case{0, 0, Life::UpdateMode0},
        Case{0, 5, Life::UpdateMode0}, Case{5, 0, Life::UpdateMode0}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    KVOEventsTestModel t;
    Iface(t.point1)->SubscribeToUpdate(c.first);
    const int callbacks = LifeOf(t.point1)->CountCallbacks();
    Iface(t.point1)->SubscribeToUpdate(c.second);
    EXPECT_EQ(c.mode, LifeOf(t.point1)->GetFlags() & Life::UpdateGroup);
    EXPECT_EQ(c.first == 5 ? 0 : 2, callbacks);
    EXPECT_EQ(2, LifeOf(t.point1)->CountCallbacks());
  }
}

// Mode 1 re-sends the graphic attributes of a shape at each update; both modes redraw the node.
TEST_F(KVOEWoxVisuLifeTest, AnUpdateRedrawsTheNodeAndInModeOneResendsTheAttributes) {
  struct Case {
    KVOSpecFeature* KVOEventsTestModel::*feature;
    int mode;
    Lines sent;
  };
  const Case cases[] = {
      {&KVOEventsTestModel::point1, 1, {"KVOWoxModifyAttribute Point.1"}},
      {&KVOEventsTestModel::point1, 0, {}},
      {&KVOEventsTestModel::body, 1, {}},  // not a shape
  };
  for (const Case& c : cases) {
    KVOEventsTestModel t;
    t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    KVOSpecFeature* f = t.*c.feature;
    SCOPED_TRACE(t.NameOf(f) + " mode " + std::to_string(c.mode));
    Iface(f)->SubscribeToUpdate(c.mode);
    KVOEventsTestForgetRedrawn();
    for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()}) {
      t.log->delivered.clear();
      Send(Unk(f), event);
      EXPECT_EQ(c.sent, t.log->Lines());
      if (!c.sent.empty()) {
        EXPECT_EQ(int(KVOWoxChildrenType2), t.log->delivered[0].childrenType);
      }
    }
    EXPECT_EQ((Lines{t.NameOf(f), t.NameOf(f)}), KVOEventsTestRedrawn());
  }
}

TEST_F(KVOEWoxVisuLifeTest, ADeletedFeatureSendsOneDeletionAndStaysMarkedUntilReset) {
  Quiet quiet(*m.builder);
  Iface(m.point1)->Subscribe(7);
  Iface(m.point1)->SubscribeToUpdate(1);
  SendDelete(m.point1);
  EXPECT_EQ(Lines{"KVODelete Point.1"}, m.log->Lines());
  Life* life = LifeOf(m.point1);
  EXPECT_EQ(Life::Deleted,
            life->GetFlags() & ~(Life::DeleteWanted | Life::MaskBit1 | Life::MaskBit2 | Life::LinkWanted));
  EXPECT_EQ(nullptr, life->GetVisuParent());
  EXPECT_EQ(0, life->CountCallbacks());
  EXPECT_EQ(Lines{}, Listed(*m.builder));
  EXPECT_EQ(1, Iface(m.point1)->IsDeleted());
  SendDelete(m.point1);
  EXPECT_EQ(Lines{"KVODelete Point.1"}, m.log->Lines());
  Iface(m.point1)->ResetDeleted();
  EXPECT_EQ(0, Iface(m.point1)->IsDeleted());
}

// The list is threaded through the lives, the last linked first; each may leave from anywhere in it.
TEST_F(KVOEWoxVisuLifeTest, ALifeLeavesTheListFromItsHeadItsMiddleOrItsTail) {
  for (KVOSpecFeature* KVOEventsTestModel::*leaving :
       {&KVOEventsTestModel::point3, &KVOEventsTestModel::point2, &KVOEventsTestModel::point1}) {
    KVOEventsTestModel t;
    ControlerOf(*t.builder)->Init();
    for (KVOSpecFeature* f : {t.point1, t.point2, t.point3}) Iface(f)->Subscribe(7);
    ASSERT_EQ((Lines{"Point.3", "Point.2", "Point.1"}), Listed(*t.builder));
    Lines rest;
    for (const char* name : {"Point.3", "Point.2", "Point.1"})
      if (name != t.NameOf(t.*leaving)) rest.push_back(name);
    LifeOf(t.*leaving)->Disarm();
    EXPECT_EQ(rest, Listed(*t.builder));
    Life* first = ControlerOf(*t.builder)->GetFirstVisuLife();
    EXPECT_EQ(nullptr, first->GetPrevious());
    EXPECT_EQ(first, first->GetNext()->GetPrevious());
    EXPECT_EQ(nullptr, LifeOf(t.*leaving)->GetNext());
    EXPECT_EQ(nullptr, LifeOf(t.*leaving)->GetPrevious());
  }
}

TEST_F(KVOEWoxVisuLifeTest, TheListRefusesALifeOfAnotherContainerOrOneAlreadyIn) {
  KVOEventsTestModel other;
  Iface(m.point1)->Subscribe(7);
  Iface(other.point1)->Subscribe(1);
  KVOIWoxVisuLifeControler_var controler(ContainerOf(*m.builder));
  EXPECT_EQ(1, controler->AddVisuLife(Iface(m.point1)));
  EXPECT_EQ(1, controler->AddVisuLife(Iface(other.point1)));
  EXPECT_EQ(1, controler->AddVisuLife(nullptr));
  EXPECT_EQ(Lines{"Point.1"}, Listed(*m.builder));
  // A first life that is not one of this program's is ignored.
  controler->SetFirstVisuLife(nullptr);
  EXPECT_EQ(Lines{}, Listed(*m.builder));
}

TEST_F(KVOEWoxVisuLifeTest, TheRemovalOfTheContainerDisarmsEveryLife) {
  for (KVOSpecFeature* f : {m.body, m.set, m.point1, m.point2}) Iface(f)->Subscribe(7);
  Iface(m.point1)->SubscribeToUpdate(1);
  Send(ContainerOf(*m.builder), KVOSpecContStream::EvtRemoveContainer());
  EXPECT_EQ(Lines{}, Listed(*m.builder));
  for (KVOSpecFeature* f : {m.body, m.set, m.point1, m.point2}) {
    SCOPED_TRACE(m.NameOf(f));
    EXPECT_EQ(0u, LifeOf(f)->GetFlags() & (Life::Linked | Life::DeleteSubscribed | Life::UpdateGroup));
    EXPECT_EQ(nullptr, LifeOf(f)->GetVisuParent());
    EXPECT_EQ(0, LifeOf(f)->CountCallbacks());
  }
  EXPECT_EQ(0u, ControlerOf(*m.builder)->GetSubscriptions());
  EXPECT_EQ(0, ControlerOf(*m.builder)->CountCallbacks());
  EXPECT_EQ(Lines{}, m.log->Lines());
}

// A cut deletes the representations shown under the cut feature: one deletion per life, in the list's
// order, none for the lives shown elsewhere.
TEST_F(KVOEWoxVisuLifeTest, ACutDeletesTheLivesShownUnderTheCutFeature) {
  Quiet quiet(*m.builder);
  for (KVOSpecFeature* f : {m.point1, m.point2, m.point3, m.body, m.set}) Iface(f)->Subscribe(7);
  Send(ContainerOf(*m.builder), ImplementationCCP_Mech::EvtMechanicalCCPRemove(), Unk(m.set));
  EXPECT_EQ((Lines{"KVODelete Point.3", "KVODelete Point.2", "KVODelete Point.1"}), m.log->Lines());
  for (KVOSpecFeature* f : {m.point1, m.point2, m.point3}) EXPECT_EQ(1, Iface(f)->IsDeleted());
  EXPECT_EQ((Lines{"Geometrical Set.1", "PartBody"}), Listed(*m.builder));
}

// A deletion may take other features out of the model: a life already handled that way is not
// handled again, and none is read after it went.
TEST_F(KVOEWoxVisuLifeTest, ACutStillSendsOneDeletionPerLifeWhenADeletionRemovesAnotherFeature) {
  Quiet quiet(*m.builder);
  for (KVOSpecFeature* f : {m.point1, m.point2, m.point3}) Iface(f)->Subscribe(7);
  const KVOClassHandle<KVOSpecFeature> point2(m.point2);  // compared after it went
  bool removed = false;
  m.log->onDelivered = [&](const KVONotification&) {
    if (!std::exchange(removed, true)) m.point2->remove(0);
  };
  Send(ContainerOf(*m.builder), ImplementationCCP_Mech::EvtMechanicalCCPRemove(), Unk(m.set));
  // Point.2 has left the model, and its name with it.
  std::vector<KVOBaseUnknown*> deleted;
  for (const KVODelivered& d : m.log->delivered) {
    EXPECT_EQ("KVODelete", d.type);
    deleted.push_back(d.object);
  }
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{Unk(m.point3), Unk(m.point2), Unk(m.point1)}), deleted);
  EXPECT_EQ(Lines{}, Listed(*m.builder));
}

TEST_F(KVOEWoxVisuLifeTest, CuttingFeaturesFromTheModelDeletesWhatIsShownUnderThem) {
  for (KVOSpecFeature* f : {m.point1, m.point2, m.set, m.body}) Iface(f)->Subscribe(7);
  // Looked at after they went.
  const KVOClassHandle<KVOSpecFeature> kept[] = {KVOClassHandle<KVOSpecFeature>(m.point1),
                                                 KVOClassHandle<KVOSpecFeature>(m.point2),
                                                 KVOClassHandle<KVOSpecFeature>(m.set)};
  KVOListValKVOBaseUnknown_var cut;
  cut.Append(KVOBaseUnknown_var(Unk(m.set)));
  ASSERT_EQ(S_OK, ImplementationCCP_Mech::Remove(cut));
  EXPECT_EQ(nullptr, m.set->GetContainer());
  for (KVOSpecFeature* f : {m.point1, m.point2, m.set}) EXPECT_EQ(1, Iface(f)->IsDeleted()) << m.NameOf(f);
  EXPECT_EQ(0, Iface(m.body)->IsDeleted());
  EXPECT_EQ(Lines{"PartBody"}, Listed(*m.builder));
  KVOListValKVOBaseUnknown_var notFeatures;
  notFeatures.Append(KVOBaseUnknown_var(ContainerOf(*m.builder)));
  EXPECT_EQ(E_INVALIDARG, ImplementationCCP_Mech::Remove(notFeatures));
}

// The lives follow their parent: a point moved to another set goes with that set's cut, not the old one's.
TEST_F(KVOEWoxVisuLifeTest, ALifeThatTookANewParentIsCutWithIt) {
  Quiet quiet(*m.builder);
  KVOSpecFeature* set2 = m.builder->Set("Geometrical Set.2", false);
  Iface(m.point1)->Subscribe(7);
  ASSERT_EQ(S_OK, m.set->RemoveChild(m.point1));
  ASSERT_EQ(S_OK, set2->AddChild(m.point1, 0));
  Iface(m.point1)->RefreshVisuParent();
  EXPECT_EQ(Unk(set2), LifeOf(m.point1)->GetVisuParent());
  Send(ContainerOf(*m.builder), ImplementationCCP_Mech::EvtMechanicalCCPRemove(), Unk(m.set));
  EXPECT_EQ(Lines{}, m.log->Lines());
  Send(ContainerOf(*m.builder), ImplementationCCP_Mech::EvtMechanicalCCPRemove(), Unk(set2));
  EXPECT_EQ(Lines{"KVODelete Point.1"}, m.log->Lines());
}

// An undo brackets its deletions: only deletions pass the feature's model events meanwhile.
TEST_F(KVOEWoxVisuLifeTest, AnUndoDeletionDisarmsTheLifeAndLetsOnlyDeletionsPass) {
  Iface(m.point1)->Subscribe(7);
  KVOIModelEvents_var events(Unk(m.point1));
  auto* dispatcher = KVOImplAs<KVOMechFeatModelEvent>(events.get());
  ASSERT_NE(nullptr, dispatcher);
  Iface(m.point1)->SetUndoDeleteMode(0);
  EXPECT_EQ(1, dispatcher->OnUndoDelete());
  EXPECT_EQ(0u, LifeOf(m.point1)->GetFlags() & (Life::Linked | Life::DeleteSubscribed));
  EXPECT_EQ(nullptr, LifeOf(m.point1)->GetVisuParent());
  Iface(m.point1)->SetUndoDeleteMode(2);
  EXPECT_EQ(1, dispatcher->OnUndoDelete());
  Iface(m.point1)->SetUndoDeleteMode(1);
  EXPECT_EQ(0, dispatcher->OnUndoDelete());
}

// After a redo brings a feature back, its life is armed as it was subscribed.
TEST_F(KVOEWoxVisuLifeTest, ARestoredFeatureIsArmedAgainAsItWasSubscribed) {
  Quiet quiet(*m.builder);
  Iface(m.point1)->Subscribe(7);
  SendDelete(m.point1);
  ASSERT_EQ(1, Iface(m.point1)->IsDeleted());
  KVOIZOLTRestore_var restore(Unk(m.point1));
  ASSERT_TRUE(restore);
  EXPECT_EQ(S_OK, restore->Restore());
  EXPECT_EQ(0, Iface(m.point1)->IsDeleted());
  EXPECT_EQ(Unk(m.set), LifeOf(m.point1)->GetVisuParent());
  EXPECT_EQ(Lines{"Point.1"}, Listed(*m.builder));
  m.log->delivered.clear();
  SendDelete(m.point1);
  EXPECT_EQ(Lines{"KVODelete Point.1"}, m.log->Lines());
}

// After a load the lives are new: a restore before the representations arm them leaves them to be armed.
TEST_F(KVOEWoxVisuLifeTest, AReloadedPartIsRestoredAndArmedByItsRepresentations) {
  Iface(m.point1)->Subscribe(7);
  const std::string path = KVOTestTempDir() + "/KVOEWoxVisuLifeTest.doc";
  std::string error;
  ASSERT_EQ(S_OK, m.builder->Document()->Save(path, error)) << error;
  KVODocument* read = nullptr;
  // Read only, before the document's own initialisation arms anything.
  ASSERT_EQ(S_OK, KVODocumentReader::ReadFile(path, &read, error)) << error;
  KVOCallOnExit release([read] { read->Release(); });
  KVOSpecContainer* container = read->GetSpecContainerImpl();
  KVOSpecFeature *point = nullptr, *set = nullptr;
  for (KVOSpecFeature* f : container->AllFeatures()) {
    if (m.NameOf(Unk(f)) == "Point.1") point = f;
    if (m.NameOf(Unk(f)) == "Geometrical Set.1") set = f;
  }
  ASSERT_NE(nullptr, point);
  KVOIWoxVisuLifeControler_var(static_cast<KVOIContainer*>(container))->Init();
  EXPECT_EQ(Unk(set), KVOWoxObjectQueries::VisuParentOf(Unk(point)).get());
  for (KVOSpecFeature* f : container->AllFeatures())
    if (KVOIZOLTRestore_var restore = Unk(f)) {
      EXPECT_EQ(S_OK, restore->Restore()) << m.NameOf(Unk(f));
    }
  EXPECT_EQ(0u, LifeOf(point)->GetFlags());
  EXPECT_EQ(nullptr, LifeOf(point)->GetVisuParent());
  ASSERT_TRUE(KVOIZOLTRestore_var(Unk(point)));
  Iface(point)->Subscribe(7);
  EXPECT_EQ(Unk(set), LifeOf(point)->GetVisuParent());
  EXPECT_NE(0u, LifeOf(point)->GetFlags() & Life::DeleteSubscribed);
  EXPECT_NE(0u, LifeOf(point)->GetFlags() & Life::Linked);
}

// A constraint listens to its elements again; one of them gone does not make the restore fail.
TEST_F(KVOEWoxVisuLifeTest, TheRestoreOfAConstraintAnswersZeroWhateverItsElements) {
  KVOSpecFeature* distance = m.builder->Constraint(m.set, "Distance.1", m.point1, m.point2);
  KVOIZOLTRestore_var constraint(Unk(distance));
  ASSERT_TRUE(constraint);
  EXPECT_EQ(S_OK, constraint->Restore());
  m.point2->remove(0);
  EXPECT_EQ(S_OK, constraint->Restore());
}

TEST_F(KVOEWoxVisuLifeTest, TheElementsOfASetTakeTheirParentsAgain) {
  EXPECT_EQ(E_INVALIDARG,
            KVOWoxVisuLifeManagement::RefreshFatherOfSetSubElement(KVOISpecObject_var(Unk(m.point1))));
  EXPECT_EQ(E_INVALIDARG,
            KVOWoxVisuLifeManagement::RefreshFatherOfOrderedGeometricalSetSubElement(Unk(m.point1)));
  EXPECT_EQ(E_INVALIDARG, KVOWoxVisuLifeManagement::RefreshFatherOfOrderedGeometricalSetSubElement(nullptr));
  EXPECT_EQ(S_OK, KVOWoxVisuLifeManagement::RefreshFatherOfOrderedGeometricalSetSubElement(Unk(m.set)));
  for (KVOSpecFeature* f : {m.point1, m.point2, m.point3}) EXPECT_EQ(Unk(m.set), LifeOf(f)->GetVisuParent());
}

// A feature still held when its document closes keeps no life armed in a container that went.
TEST_F(KVOEWoxVisuLifeTest, ClosingTheDocumentDisarmsTheLivesOfItsFeatures) {
  auto builder = std::make_unique<KVOPartBuilder>();
  KVOSpecFeature* set = builder->Set("Geometrical Set.1", false);
  const KVOClassHandle<KVOSpecFeature> point(builder->Point(set, "Point.1", 0, 0, 0));
  ControlerOf(*builder)->Init();
  Iface(point.get())->Subscribe(7);
  ASSERT_NE(nullptr, LifeOf(point.get())->GetVisuParent());
  builder.reset();
  EXPECT_EQ(nullptr, LifeOf(point.get())->GetVisuParent());
  EXPECT_EQ(0u, LifeOf(point.get())->GetFlags() & (Life::Linked | Life::DeleteSubscribed));
}
