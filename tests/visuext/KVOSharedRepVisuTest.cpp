// Visualisations that share a sub-rep of their container's rep: B-Rep part-tool nodes and feature
// accesses, their search of the sub-rep, show toggling and the accessed feature taking the sub-rep.
#include <gtest/gtest.h>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBRepPartToolNavigateObject.h"
#include "KVOBody.h"
#include "KVOExtIVisu.h"
#include "KVOFeatureAccessImpl.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGeometricalElement.h"
#include "KVOMfGetDiezele.h"
#include "KVOModifyShowAttribut.h"
#include "KVOObject.h"
#include "KVOSpecContainer.h"
#include "KVOVisuTestModel.h"

namespace {
// The visualisation of the part container and of the parents of accesses in these tests: a bag, which
// the test fills or replaces.
class KVOTestBagVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
// A feature seen through a B-Rep object: it builds nothing of its own, and gives its rep only while its
// "Given" attribute is not 0 (a feature that holds a rep its views do not show).
class KVOTestAccessedVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return nullptr; }
  KVORep* GiveRep() override {
    return KVOSpecFeature::From(GetVisuObject())->GetIntegerAttr("Given", 1) ? KVOExtIVisu::GiveRep()
                                                                             : nullptr;
  }
};
const char* const kParentType = "KVOTestAccessParent";
// The late type of accessed features, declared when first asked for.
const char* AccessedType() {
  KVOEnsureTestTypes("KVOSharedRepTest", {{"KVOTestAccessed", "GSMPoint"}});
  return "KVOTestAccessed";
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOTestBagVisu, DataExtension, KVOExtIVisu, "KVOPrtCont", "KVOTestAccessParent")
KVO_IMPLEMENT_EXTENSION(KVOTestAccessedVisu, DataExtension, KVOExtIVisu, "KVOTestAccessed")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOTestAccessedVisu)

namespace {
// The part container shows its bag for as long as the binding is registered, ahead of any other.
const KVOBinding kContainerVisu{"KVOTestBagVisu",
                                &IID_KVOI3DGeoVisu,
                                "KVOI3DGeoVisu",
                                KVOBindingKind::ChainedTie,
                                [](KVOBaseUnknown* impl) -> void* {
                                  return KVOCreateTie<KVOTieKVOI3DGeoVisu, KVOI3DGeoVisu, KVOTestBagVisu>(
                                      impl, true);
                                },
                                nullptr};

KVO3DBagRep* Bag(int context, unsigned id) {
  auto* bag = new KVO3DBagRep;
  bag->SetNamingContext(context);
  bag->SetVAVId(id);
  return bag;
}

KVO3DBagRep* RepOf(KVOBaseUnknown* object) {
  KVOI3DGeoVisu_var visu(object);
  return visu ? dynamic_cast<KVO3DBagRep*>(visu->GiveRep()) : nullptr;
}

int Children(KVO3DBagRep* bag, KVORep* child) {
  int n = 0;
  for (KVORep* c : *bag->GetChildren()) n += c == child;
  return n;
}

// A part with a pad and a feature seen through one of its faces; the container's rep holds, under a
// group, the body's sub-rep (naming context 1, number 907) and a sub-rep of number 907 in context 2.
struct Shared {
  KVOBindingRegistrar containerVisu{&kContainerVisu};
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOSpecFeature* accessed = b.Add(b.Set("Set.1", false), AccessedType(), "Accessed.1");
  KVOBaseUnknown* container = b.Document()->GetSpecContainerImpl();
  KVO3DBagRep* root = nullptr;
  KVO3DBagRep* group = Bag(0, 0);
  KVO3DBagRep* bodyRep = Bag(1, 907);
  KVOIBRepAccess_var face;

  Shared() {
    b.Part()->Update();
    root = RepOf(container);
    root->AddChild(group);
    group->AddChild(Bag(2, 907));
    group->AddChild(bodyRep);
    KVOBody_var result(pad->GetResult());
    const std::string name = "Face:(F" + std::to_string(pad->GetId()) + ";1)";
    face = KVOBRepDecode(result->FindCell(name.c_str()), KVOIGeometricalElement_var(Unk(pad)).get());
  }
  KVOClassHandle<KVOBRepPartToolNavigateObject> Node(int repId) {
    return KVOClassHandle<KVOBRepPartToolNavigateObject>(
        new KVOBRepPartToolNavigateObject(Unk(b.MainBody()), repId, Unk(b.Part())));
  }
  KVOClassHandle<KVOFeatureAccessImpl> Access(KVOBaseUnknown* parent) {
    return KVOClassHandle<KVOFeatureAccessImpl>(new KVOFeatureAccessImpl(Unk(accessed), face.get(), parent));
  }
};

// Sends a show notification of the object to its visualisation; its answer.
int Toggle(KVOIVisu* visu, KVOBaseUnknown* object) {
  KVOClassHandle<KVOModifyShowAttribut> show(new KVOModifyShowAttribut(object, KVONoShow, 1, 0));
  return visu->ModifyRep(*show.get());
}
}  // namespace

TEST(KVOBRepPartToolVisu, TheNodeSharesItsBodysSubRepFoundAgainOnEveryCall) {
  Shared s;
  auto node = s.Node(907);
  KVOI3DGeoVisu_var visu(node.get());
  ASSERT_TRUE(!!visu);
  EXPECT_EQ(s.bodyRep, visu->GiveRep());  // context 1, past the one of context 2

  // Missing at first, found once the container's rep holds it.
  auto later = s.Node(908);
  KVOI3DGeoVisu_var laterVisu(later.get());
  EXPECT_EQ(nullptr, laterVisu->GiveRep());
  KVO3DBagRep* eight = Bag(1, 908);
  s.root->AddChild(eight);
  EXPECT_EQ(eight, laterVisu->GiveRep());

  // The container rebuilt its rep: the node shows the new sub-rep, not the destroyed one.
  KVO3DBagRep* rebuilt = Bag(0, 0);
  KVO3DBagRep* newBodyRep = Bag(1, 907);
  rebuilt->AddChild(newBodyRep);
  s.root->Destroy();
  KVOI3DGeoVisu_var(s.container)->SetVisuRep(rebuilt);
  EXPECT_EQ(newBodyRep, visu->GiveRep());

  // The other operations answer that there is nothing.
  KVORep* contextual = nullptr;
  KVOPathElement path(node.get());
  KVORepPath reps;
  KVOPickPath pick;
  EXPECT_EQ(nullptr, visu->BuildRep());
  EXPECT_EQ(nullptr, visu->GetRep());
  EXPECT_EQ(E_FAIL, visu->GiveContextualRep(contextual, &path));
  EXPECT_EQ(E_FAIL, visu->BuildRepPath(path, reps));
  EXPECT_EQ(E_FAIL, visu->BuildHighlightLook(path, reps));
  EXPECT_EQ(E_FAIL, visu->DecodeGraphic(pick, path));
  EXPECT_EQ(E_FAIL, visu->IsHighlightValid(path));
  EXPECT_EQ(E_FAIL, visu->SetVisuRep(newBodyRep));
  EXPECT_EQ(0, visu->IsRepUpToDate());
}

TEST(KVOBRepPartToolVisu, EachShowNotificationFlipsTheNodeAndItsSubRep) {
  Shared s;
  auto node = s.Node(907);
  KVOI3DGeoVisu_var visu(node.get());
  struct Step {
    int answer, state, showMode;
  };
  // Whatever show the notification carries (here always "no show"), each one flips.
  const Step steps[] = {{1, 0, 1}, {1, 1, 0}};
  for (const Step& step : steps) {
    EXPECT_EQ(step.answer, Toggle(visu.get(), node.get()));
    EXPECT_EQ(step.state, node->GetShowState());
    EXPECT_EQ(step.state, node->GetTreeShowState());
    EXPECT_EQ(step.showMode, s.bodyRep->GetShowMode());
  }
  // Another notification, or a node without a sub-rep, changes nothing.
  KVOClassHandle<KVOModify> other(new KVOModify(node.get()));
  EXPECT_EQ(0, visu->ModifyRep(*other.get()));
  auto missing = s.Node(909);
  EXPECT_EQ(0, Toggle(KVOI3DGeoVisu_var(missing.get()).get(), missing.get()));
  EXPECT_EQ(1, node->GetShowState());
  EXPECT_EQ(1, missing->GetShowState());
  EXPECT_EQ(0, s.bodyRep->GetShowMode());
}

TEST(KVOFeatureAccessVisu, TheAccessedFeatureTakesItsSubRepInPlace) {
  Shared s;
  KVO3DBagRep* subRep = Bag(2, KVOMfGetDiezele(Unk(s.accessed)));
  s.group->AddChild(subRep);
  auto access = s.Access(nullptr);
  KVOI3DGeoVisu_var visu(access.get());
  ASSERT_TRUE(!!visu);
  KVORep* rep = visu->BuildRep();
  EXPECT_EQ(subRep, rep);
  EXPECT_EQ(subRep, KVOI3DGeoVisu_var(Unk(s.accessed))->GetRep());
  EXPECT_EQ(1, Children(s.group, rep));
  EXPECT_EQ(subRep, visu->GiveRep());
  // Hidden through the access.
  EXPECT_EQ(1, Toggle(visu.get(), access.get()));
  EXPECT_EQ(1, subRep->GetShowMode());
  EXPECT_EQ(0, access->GetShowState());

  // Without its sub-rep in the container, a feature gets nothing.
  KVOSpecFeature* elsewhere = s.b.Add(s.b.Set("Set.2", false), AccessedType(), "Accessed.2");
  KVOClassHandle<KVOFeatureAccessImpl> none(new KVOFeatureAccessImpl(Unk(elsewhere), s.face.get(), nullptr));
  EXPECT_EQ(nullptr, KVOI3DGeoVisu_var(none.get())->BuildRep());
}

TEST(KVOFeatureAccessVisu, AHiddenAccessPutsTheHeldRepUnderItsParentOnceAndHidden) {
  Shared s;
  s.accessed->SetIntegerAttr("Given", 0);
  KVO3DBagRep* held = Bag(0, 0);
  KVOI3DGeoVisu_var(Unk(s.accessed))->SetVisuRep(held);
  KVOClassHandle<KVOObject> parent(new KVOObject(kParentType));
  auto access = s.Access(parent.get());
  KVOI3DGeoVisu_var visu(access.get());

  // Shown, the access gives what the feature gives: nothing.
  EXPECT_EQ(nullptr, visu->GiveRep());
  KVO3DBagRep* parentBag = RepOf(parent.get());
  ASSERT_NE(nullptr, parentBag);
  EXPECT_EQ(0, Children(parentBag, held));

  access->SetShowState(0);
  access->SetTreeShowState(0);
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    EXPECT_EQ(held, visu->GiveRep());
    EXPECT_EQ(1, Children(parentBag, held));
    EXPECT_EQ(1, held->GetShowMode());
    EXPECT_EQ(0, access->GetShowState());
    EXPECT_EQ(0, access->GetTreeShowState());
  }
}
