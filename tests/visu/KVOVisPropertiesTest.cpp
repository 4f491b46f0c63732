// Reads through owners and standards, the "standard value only" code, and property transactions.
#include <gtest/gtest.h>

#include "KVOEventSubscriber.h"
#include "KVOGraphicPropertiesManager.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOVisTestObjects.h"

namespace {
// The pointer is returned after p has gone out of scope, so it holds no reference for the caller.
// The tests keep the object in a KVOClassHandle for as long as they use the result.
VisTestVisProperties* PropsOf(KVOBaseUnknown* object) {
  KVOIVisProperties_var p(object);
  return KVOImplAs<VisTestVisProperties>(p.get());
}

KVOVisPropertiesValues Red() {
  KVOVisPropertiesValues v;
  v.SetColor(255, 0, 0, 0);
  return v;
}
}  // namespace

TEST(KVOVisProperties, ReadsAnswerOwnOwnerOrStandard) {
  struct Case {
    const char* label;
    bool own, ownerHasValue, ownerSearchOn;
    HRESULT code;
    unsigned red;  // of the colour read
  };
  // The three reds differ, so the colour read tells which source answered: 10 is the object's own,
  // 20 the owner's, 210 the standard. In the fourth row the owner holds 20, yet 210 is expected
  // because the search is off.
  const Case cases[] = {
      {"own value", true, true, true, S_OK, 10},
      {"owner's value", false, true, true, S_OK, 20},
      {"owner without value: its standard", false, false, true, KVO_VIS_STANDARD_VALUE_ONLY, 210},
      {"owner search off: standard", false, true, false, KVO_VIS_STANDARD_VALUE_ONLY, 210},
      {"owner search off: own value", true, true, false, S_OK, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KVOClassHandle<VisTestNode> owner(new VisTestNode("VisTestNode"));
    KVOClassHandle<VisTestNode> object(new VisTestNode("VisTestNode"));
    VisTestVisProperties* props = PropsOf(object.get());
    ASSERT_NE(nullptr, props);
    KVOVisPropertiesValues v;
    if (c.ownerHasValue) {
      v.SetColor(20, 0, 0, 0);
      // The owner has no owner of its own, so this set stays on it.
      ASSERT_EQ(S_OK, PropsOf(owner.get())->SetPropertiesAtt(v, KVOVPColor, KVOVPMesh, 0, 0));
    }
    if (c.own) {
      v.SetColor(10, 0, 0, 0);
      ASSERT_EQ(S_OK, props->SetPropertiesAtt(v, KVOVPColor, KVOVPMesh, 0, 0));
    }
    props->owner = owner.get();  // set after the own set, which would otherwise go to the owner
    if (!c.ownerSearchOn) props->DesactivatePropertyOwner();
    // Zeroed here so that the count checked below covers the single read and no lookup made by the
    // sets before it.
    props->ownerAsked = 0;
    KVOVisPropertiesValues read;
    EXPECT_EQ(c.code, props->GetPropertiesAtt(read, KVOVPColor, KVOVPMesh, 0, 0));
    unsigned r = 0, g = 0, b = 0;
    // GetColor must succeed for the standard-only code as well: that code tells where the value
    // came from, not that the read failed.
    ASSERT_EQ(S_OK, read.GetColor(r, g, b));
    EXPECT_EQ(c.red, r);
    // The owner is only looked for when the object holds nothing and the search is on.
    EXPECT_EQ(!c.own && c.ownerSearchOn ? 1 : 0, props->ownerAsked);
  }
}

TEST(KVOVisProperties, SetGoesToTheOwnerAndResetReturnsToTheInheritedValue) {
  KVOClassHandle<VisTestNode> owner(new VisTestNode("VisTestNode"));
  KVOClassHandle<VisTestNode> object(new VisTestNode("VisTestNode"));
  VisTestVisProperties* props = PropsOf(object.get());
  props->owner = owner.get();
  KVOVisPropertiesValues red = Red();
  EXPECT_EQ(S_OK, props->SetPropertiesAtt(red, KVOVPColor, KVOVPGlobalType, 0, 0));
  EXPECT_EQ(S_OK, PropsOf(owner.get())->IsPropertyDefined(KVOVPGlobalType, KVOVPColor));
  // IsPropertyDefined looks at the object alone. The red went to the owner, so the object itself
  // still has no colour, even though a read through it would find one.
  EXPECT_EQ(E_FAIL, props->IsPropertyDefined(KVOVPGlobalType, KVOVPColor));

  // Locally, with the owner search off; a reset then brings back what the owner gives.
  props->DesactivatePropertyOwner();
  KVOVisPropertiesValues blue;
  blue.SetColor(0, 0, 255, 0);
  EXPECT_EQ(S_OK, props->SetPropertiesAtt(blue, KVOVPColor, KVOVPGlobalType, 0, 0));
  // The search is on again for the read, to show that the object's own value comes before the
  // owner's: blue gives b = 255, whereas the owner's red would give b = 0.
  props->ActivatePropertyOwner();
  KVOVisPropertiesValues read;
  unsigned r, g, b;
  EXPECT_EQ(S_OK, props->GetPropertiesAtt(read, KVOVPColor, KVOVPGlobalType, 0, 0));
  read.GetColor(r, g, b);
  EXPECT_EQ(255u, b);
  // The search is off during the reset so that it acts on the object's own blue. The red read
  // afterwards shows that the owner's value was left alone.
  props->DesactivatePropertyOwner();
  EXPECT_EQ(S_OK, props->ResetPropertiesAtt(KVOVPAllPropertyType, KVOVPGlobalType, 0, 0));
  props->ActivatePropertyOwner();
  // S_OK rather than the standard-only code, since the value now comes from the owner.
  EXPECT_EQ(S_OK, props->GetPropertiesAtt(read, KVOVPColor, KVOVPGlobalType, 0, 0));
  read.GetColor(r, g, b);
  EXPECT_EQ(255u, r);
}

TEST(KVOVisProperties, AllTypesFillOneValueObjectAndBadArgumentsFail) {
  KVOClassHandle<VisTestNode> object(new VisTestNode("VisTestNode"));
  VisTestVisProperties* props = PropsOf(object.get());
  KVOVisPropertiesValues v;
  v.SetShowAttr(KVONoShow);
  v.SetOpacity(128, 0);
  // Asking for all types with only two kinds filled in is accepted. The pick attribute is not part
  // of v, so the 1 read for it below is the standard value.
  EXPECT_EQ(S_OK, props->SetPropertiesAtt(v, KVOVPAllPropertyType, KVOVPGlobalType, 0, 0));
  KVOVisPropertiesValues all;
  // Two kinds are the object's own, the others standard: the read says so.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY,
            props->GetPropertiesAtt(all, KVOVPAllPropertyType, KVOVPGlobalType, 0, 0));
  // Starting from -1 makes an output that was never written show up against the expected 128 and
  // 1.
  int show = -1, opacity = -1, pick = -1;
  EXPECT_EQ(S_OK, all.GetShowAttr(show));
  EXPECT_EQ(S_OK, all.GetOpacity(opacity));
  EXPECT_EQ(S_OK, all.GetPickAttr(pick));
  EXPECT_EQ(KVONoShow, show);
  EXPECT_EQ(128, opacity);
  EXPECT_EQ(1, pick);

  KVOVisPropertiesValues empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(E_FAIL, empty.GetShowAttr(show));
  // The type asked for has to be present in the value object: a colour set from an empty one is
  // refused.
  EXPECT_EQ(E_INVALIDARG, props->SetPropertiesAtt(empty, KVOVPColor, KVOVPGlobalType, 0, 0));
  // Geometry type 6 and property type 12 must be refused, but the test leaves the exact failure
  // code open.
  EXPECT_TRUE(FAILED(props->GetPropertiesAtt(all, KVOVPColor, 6, 0, 0)));
  EXPECT_TRUE(FAILED(props->GetPropertiesAtt(all, static_cast<KVOVisPropertyType>(12), 0, 0, 0)));
}

namespace {
// Both callbacks append to the same string, so one comparison checks the number of notifications
// and their order together.
class TransactionListener : public KVOEventSubscriber {
 public:
  void OnBegin(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { log += "B"; }
  void OnEnd(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { log += "E"; }
  std::string log;
};
}  // namespace

TEST(KVOGraphicPropertiesTransactionManager, OuterTransactionGivesOneBeginAndOneEnd) {
  // The reference from Get is given back by the Release at the end, after the inner block has
  // destroyed the listener.
  KVOGraphicPropertiesTransactionManager* manager = KVOGraphicPropertiesTransactionManager::Get();
  {
    TransactionListener listener;
    listener.AddCallback(manager,
                         KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_BEGIN_TRANSACTION(),
                         KVO_CALLBACK_METHOD(TransactionListener::OnBegin), nullptr);
    listener.AddCallback(manager, KVOGraphicPropertiesTransactionManager::GRAPHICPROPERTIES_END_TRANSACTION(),
                         KVO_CALLBACK_METHOD(TransactionListener::OnEnd), nullptr);
    // With no transaction open, an end fails and sends nothing: the log compared later starts with
    // B.
    EXPECT_EQ(E_FAIL, manager->EndTransaction());
    manager->BeginTransaction();
    manager->BeginTransaction();
    // Two begins are open, yet the answer is 1: it is a flag, not the nesting depth.
    EXPECT_EQ(1, manager->IsInTransaction());
    // The inner end succeeds silently. Only the second one, which closes the outer transaction,
    // adds the E.
    EXPECT_EQ(S_OK, manager->EndTransaction());
    EXPECT_EQ("B", listener.log);
    EXPECT_EQ(S_OK, manager->EndTransaction());
    EXPECT_EQ("BE", listener.log);
    EXPECT_EQ(0, manager->IsInTransaction());

    // Applying a standard runs in a transaction of its own.
    KVOClassHandle<VisTestNode> object(new VisTestNode("VisTestNode"));
    // The outer transaction is closed by now, so this call adds its own pair and the log grows
    // from BE to BEBE.
    EXPECT_EQ(S_OK, KVOGraphicPropertiesManager::ApplyDefaultCreation(object.get(), 16));
    EXPECT_EQ("BEBE", listener.log);
    EXPECT_EQ(S_OK, PropsOf(object.get())->IsPropertyDefined(KVOVPLine, KVOVPColor));
    EXPECT_EQ(E_INVALIDARG, KVOGraphicPropertiesManager::ApplyDefaultCreation(object.get(), 3));
    // The callbacks point at a listener local to this block, so they are removed while both it and
    // the manager still exist.
    listener.RemoveSubscriberCallbacks(manager);
  }
  manager->Release();
}
