// Linear bodies: children as the body's representation shows them, the owner of an element's vis
// properties, and the refreshes a change of them sends to the representations it impacts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOI3DGeoVisu.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOLinearBodyTestModel.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOObject.h"
#include "KVOSettingRepository.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxModifyShowAttribut.h"
#include "KVOWoxModifyVisProperties.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTDisconnectVisuPropertiesImpact.h"
#include "LifeCycleObject.h"

namespace {
using Names = std::vector<std::string>;

// The first three values are red, green and blue, which a later test reads back as "255,0,0".
KVOVisPropertiesValues Red() {
  KVOVisPropertiesValues v;
  v.SetColor(255, 0, 0, 0);
  return v;
}

// What routing the notification of a change on the element sends, and its answer.
struct Routed {
  // In the cases below, 1 goes with refreshes that were sent and 0 with a change that is not
  // passed on. A -1 stands for a change that could not be worked out, such as impacts that cannot
  // be told.
  int answer;
  Names sent;
};
// By default the change goes straight to ManageAllVisPropertiesImpacts. With linearBody set it
// enters through ModifyRepInLinearBody, which also has to leave the program's own refreshes alone.
Routed Route(KVOSpecFeature* element, const KVONotification& notification, bool linearBody = false) {
  // The record is shared between calls, so it is emptied first: refreshes from building the model
  // or from an earlier case would otherwise count as sent by this change.
  RecordedRefreshes().clear();
  Routed out;
  out.answer = linearBody ? KVOWoxServicesForLinearBody::ModifyRepInLinearBody(Unk(element), notification,
                                                                               IID_KVOI3DGeoVisu, MfUnsetView)
                          : KVOWoxServicesForLinearBody::ManageAllVisPropertiesImpacts(
                                Unk(element), notification, IID_KVOI3DGeoVisu, MfUnsetView);
  out.sent = RecordedRefreshes();
  return out;
}
}  // namespace

TEST(KVOWoxServicesForLinearBody, ChildrenAreLentByTheBodysRepresentation) {
  KVOLinearBodyTestModel m;
  KVOListValKVOBaseUnknown_var* list = nullptr;
  ASSERT_EQ(S_OK, KVOWoxServicesForLinearBody::GetAllVisibleChildren(Unk(m.ogs), list));
  // Of the four surfaces chained in the ordered set, the visible one is the last. The full list
  // further down holds all four, from first to last.
  EXPECT_EQ(Names{"Surface.4"}, AliasesOf(list));
  KVOListValKVOBaseUnknown_var* again = nullptr;
  KVOWoxServicesForLinearBody::GetAllVisibleChildren(Unk(m.ogs), again);
  // The same pointer comes back on the second call, so the list belongs to the representation. The
  // caller must not delete it, and this test does not.
  EXPECT_EQ(list, again);
  ASSERT_EQ(S_OK, KVOWoxServicesForLinearBody::GetAllChildren(Unk(m.ogs), list));
  EXPECT_EQ((Names{"Surface.1", "Surface.2", "Surface.3", "Surface.4"}), AliasesOf(list));
  // Not shown yet, no body representation, no object.
  KVOSpecFeature* unshown = m.b.Set("OGS.2", true);
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoVisu"));
  for (KVOBaseUnknown* body : {Unk(unshown), Unk(m.pad1), static_cast<KVOBaseUnknown*>(plain.get()),
                               static_cast<KVOBaseUnknown*>(nullptr)}) {
    // The address is not a real list and is not followed; it just differs from null, so the check
    // below shows that the failing call wrote the pointer.
    list = reinterpret_cast<KVOListValKVOBaseUnknown_var*>(0x1);  // must be overwritten
    EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetAllVisibleChildren(body, list));
    EXPECT_EQ(nullptr, list);
    list = reinterpret_cast<KVOListValKVOBaseUnknown_var*>(0x1);
    EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetAllChildren(body, list));
    EXPECT_EQ(nullptr, list);
  }
}

TEST(KVOWoxServicesForLinearBody, SolidChildrenFillTheCallersListOrANewOne) {
  KVOLinearBodyTestModel m;
  KVOListValKVOBaseUnknown_var* list = nullptr;
  // Passing a null pointer asks the function to make the list. That list then belongs to the
  // caller, unlike the lent ones above.
  ASSERT_EQ(S_OK, KVOWoxServicesForLinearBody::GetAllSolidChildren(Unk(m.body), &list));
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> made(list);
  EXPECT_EQ((Names{"Pad.1", "Pad.2"}), AliasesOf(list));
  // A given list is emptied first, also when nothing is found.
  KVOListValKVOBaseUnknown_var given;
  given.Append(Var(m.chain[0]));
  KVOListValKVOBaseUnknown_var* into = &given;
  // The set holds no solids. The call fails, yet the surface put in the list is gone and the
  // pointer still leads to the caller's own list.
  EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetAllSolidChildren(Unk(m.b.Set("GS.1", false)), &into));
  EXPECT_EQ(0, given.Size());
  EXPECT_EQ(&given, into);
  KVOListValKVOBaseUnknown_var* none = nullptr;
  EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetAllSolidChildren(Unk(m.ogs), &none));
  // A failing call without a list given leaves none behind, so the caller has nothing to free.
  EXPECT_EQ(nullptr, none);
}

TEST(KVOWoxServicesForLinearBody, WhatAChangeOfAnElementImpacts) {
  KVOLinearBodyTestModel m;
  KVOSpecFeature* loose = m.b.Point(m.b.Set("GS.1", false), "Point.1", 0, 0, 0);
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoBehaviour"));
  EXPECT_EQ(KVOWoxSolidBodyImpact, KVOWoxServicesForLinearBody::WhichImpacts(Unk(m.pad2)));
  EXPECT_EQ(KVOWoxShapeBodyImpact, KVOWoxServicesForLinearBody::WhichImpacts(Unk(m.chain[1])));
  // A point in an ordinary set belongs to neither kind of body, so changing it impacts no other
  // representation. An object without the behaviour and a null one get the same answer, not an
  // error.
  EXPECT_EQ(KVOWoxNoImpact, KVOWoxServicesForLinearBody::WhichImpacts(Unk(loose)));
  EXPECT_EQ(KVOWoxNoImpact, KVOWoxServicesForLinearBody::WhichImpacts(plain.get()));
  EXPECT_EQ(KVOWoxNoImpact, KVOWoxServicesForLinearBody::WhichImpacts(nullptr));

  struct Case {
    const char* name;
    KVOSpecFeature* element;
    KVOWoxImpactMode mode;
    // Its meaning depends on the mode. For a solid body, 1 asks for every solid and 0 for the main
    // solid; for a shape body, 0 asks for the owner and 1 for the owner followed by the chain.
    int flag;
    HRESULT result;
    Names impacted;
  };
  // The element asked about in the shape body is Surface.2, but the representation impacted is
  // that of Surface.4, which the set shows. With the flag at 1 the chain follows from last to
  // first, Surface.2 included. A mode that does not fit the element fails with an empty result, as
  // does no mode.
  const Case cases[] = {
      {"every solid of the body", m.pad2, KVOWoxSolidBodyImpact, 1, S_OK, {"Pad.1", "Pad.2"}},
      {"the body's main solid, which it does not have", m.pad2, KVOWoxSolidBodyImpact, 0, E_FAIL, {}},
      {"the owner in a shape body", m.chain[1], KVOWoxShapeBodyImpact, 0, S_OK, {"Surface.4"}},
      {"the owner and the chain",
       m.chain[1],
       KVOWoxShapeBodyImpact,
       1,
       S_OK,
       {"Surface.4", "Surface.3", "Surface.2", "Surface.1"}},
      {"a solid in no solid set", m.chain[1], KVOWoxSolidBodyImpact, 1, E_FAIL, {}},
      {"no mode", m.pad2, KVOWoxNoImpact, 1, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What the list held before is the caller's: it is deleted.
    auto* list = new KVOListValKVOBaseUnknown_var;
    EXPECT_EQ(c.result, KVOWoxServicesForLinearBody::GetVisPropertiesImpacts(Unk(c.element), &list, c.mode,
                                                                             c.flag, MfUnsetView));
    const std::unique_ptr<KVOListValKVOBaseUnknown_var> held(list);
    EXPECT_EQ(c.impacted, AliasesOf(list));
  }
  // The main solid the body follows in the view.
  KVOISolidToolVisu_var(Unk(m.body))->SetMainSolid(Var(m.pad2), MfDefault3DView);
  KVOListValKVOBaseUnknown_var* list = nullptr;
  EXPECT_EQ(S_OK, KVOWoxServicesForLinearBody::GetVisPropertiesImpactsInSolidBody(Unk(m.pad1), &list, 0,
                                                                                  MfDefault3DView));
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> held(list);
  EXPECT_EQ(Names{"Pad.2"}, AliasesOf(list));
  // A null place for the answer is met with E_FAIL.
  EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetVisPropertiesImpactsInShapeBody(Unk(m.pad1), nullptr, 1,
                                                                                    MfUnsetView));
}

TEST(KVOWoxServicesForLinearBody, OwnersOfVisProperties) {
  KVOLinearBodyTestModel m;
  // Surface.Other works on Surface.4 from another ordered set.
  KVOSpecFeature* other = m.b.Add(m.b.Set("OGS.2", true), "HYXGeom", "Surface.Other");
  // Gives the surface a main input that lies under a different ordered set. The input is there,
  // but following it would leave the element's own top, so the element keeps its own properties.
  KVOMfModel::SetMainInput(other, m.chain[3]);
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoBehaviour"));
  struct Case {
    const char* name;
    KVOBaseUnknown* element;
    // 1 asks for the owner as a solid, 0 as a surface, and -1 lets the function decide from the
    // element's 3D behaviour.
    int kind;
    // S_OK comes with an owner, S_FALSE means that the element owns its own properties, and E_FAIL
    // that no owner could be worked out. The last two leave the owner empty.
    HRESULT result;
    const char* owner;
  };
  // From Surface.4 the search goes to Surface.3, Surface.2 and Surface.1, which works on no main
  // input and so owns the properties. This is the opposite end of the chain from the impacts
  // above, where Surface.4 is the one refreshed: properties are read from the first surface and
  // displayed by the last.
  const Case cases[] = {
      {"the first solid of a body owns its own", Unk(m.pad1), 1, S_FALSE, ""},
      {"a later solid: the first", Unk(m.pad2), 1, S_OK, "Pad.1"},
      {"the solid kind, decided", Unk(m.pad2), -1, S_OK, "Pad.1"},
      {"down the main inputs to the first working on none", Unk(m.chain[3]), 0, S_OK, "Surface.1"},
      {"the surface kind, decided", Unk(m.chain[2]), -1, S_OK, "Surface.1"},
      {"working on no main input", Unk(m.chain[0]), 0, S_FALSE, ""},
      {"a main input under another top", Unk(other), 0, S_FALSE, ""},
      {"a surface has no solid owner", Unk(m.chain[1]), 1, E_FAIL, ""},
      {"no 3D behaviour to decide by", plain.get(), -1, E_FAIL, ""},
      {"no element", nullptr, 0, E_FAIL, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOBaseUnknown_var owner(plain.get());
    EXPECT_EQ(c.result, KVOWoxServicesForLinearBody::GetOwnerForVisProperties(c.element, owner, c.kind));
    EXPECT_EQ(c.owner, AliasOf(owner));
  }
}

TEST(KVOWoxServicesForLinearBody, AFailingQueryDownTheMainInputsLeavesNoOwner) {
  KVOLinearBodyTestModel m;
  // Surface.2 works on a Surface.1 that has left the model: its input type cannot be told.
  LifeCycleObject_var(Unk(m.chain[0]))->remove(0);
  // Surface.2 meets the removed input at once, Surface.4 after passing two more surfaces. Both
  // have to fail: a broken link must not be taken for the end of the chain, which would make
  // Surface.2 the owner.
  for (KVOSpecFeature* f : {m.chain[1], m.chain[3]}) {
    SCOPED_TRACE(AliasOf(Unk(f)));
    // Starts with a pad in it, so the empty handle found afterwards shows that the failing call
    // cleared it.
    KVOBaseUnknown_var owner(Unk(m.pad1));
    EXPECT_EQ(E_FAIL, KVOWoxServicesForLinearBody::GetSurfacicOwnerForVisProperties(Unk(f), owner));
    EXPECT_FALSE(owner);
  }
}

TEST(KVOWoxServicesForLinearBody, ElementsOfALinearBodyTakeTheirVisPropertiesFromTheirOwner) {
  KVOLinearBodyTestModel m;
  KVOVisPropertiesValues red = Red();
  // The colour is set on Surface.1 alone and read on Surface.4, so it can arrive there just
  // through the owner.
  ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(m.chain[0]))->SetPropertiesAtt(red, KVOVPColor, 1, 0, 0));
  // Asks for the properties again at each call, so it follows what the cache is told in between.
  // The components start at 0, which cannot be mistaken for the red expected.
  auto colourOfLast = [&] {
    KVOVisPropertiesValues v;
    KVOIVisProperties_var(Unk(m.chain[3]))->GetPropertiesAtt(v, KVOVPColor, 1, 0, 0);
    unsigned r = 0, g = 0, b = 0;
    v.GetColor(r, g, b);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  };
  EXPECT_EQ("255,0,0", colourOfLast());
  // Told it lies in no linear body, the element reads its own.
  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::UpdateCacheForVisProperties(Unk(m.chain[3]), 0));
  EXPECT_NE("255,0,0", colourOfLast());
  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::UpdateCacheForVisProperties(Unk(m.chain[3]), 1));
  EXPECT_EQ("255,0,0", colourOfLast());
  // A part is accepted although it is no element of a linear body; a null object is refused.
  EXPECT_EQ(S_OK, KVOWoxShapeBodyServices::UpdateCacheForVisProperties(Unk(m.b.Part()), 0));
  EXPECT_EQ(E_FAIL, KVOWoxShapeBodyServices::UpdateCacheForVisProperties(nullptr, 0));
}

TEST(KVOWoxServicesForLinearBody, AChangeReachesTheRepresentationsItImpacts) {
  KVOLinearBodyTestModel m;
  KVOSpecFeature* surface = m.chain[1];
  const KVOVisPropertiesValues red = Red();
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(KVONoShow);
  struct Case {
    const char* name;
    KVOSpecFeature* element;
    // A reference to the temporary written in the table. Since Case is an aggregate initialised
    // with braces, that temporary lives as long as the table does. A constructor that took the
    // reference would leave it dangling.
    const KVONotification& notification;
    Routed expected;
  };
  // A solid's colour is its own concern, but hiding one solid concerns every solid of the body,
  // whether it comes as a show change or as a show property. A surface's changes go to Surface.4
  // in either case. The number at the end of a recorded show is the state sent: 1 for KVONoShow,
  // and 0 for the reload, as this surface has not been hidden.
  const Case cases[] = {
      {"a solid's colour stays its own",
       m.pad2,
       KVOModifyVisProperties(Unk(m.pad2), KVOPathElement(), 1, KVOVPColor, red),
       {0, {}}},
      {"a solid's show reaches every solid",
       m.pad2,
       KVOModifyShowAttribut(Unk(m.pad2), KVONoShow),
       {1, {"Pad.1 KVOWoxModifyShowAttribut 1", "Pad.2 KVOWoxModifyShowAttribut 1"}}},
      {"a solid's show property too",
       m.pad2,
       KVOModifyVisProperties(Unk(m.pad2), KVOPathElement(), 0, KVOVPShow, hidden),
       {1, {"Pad.1 KVOWoxModifyVisProperties", "Pad.2 KVOWoxModifyVisProperties"}}},
      {"a surface's colour reaches its owner",
       surface,
       KVOModifyVisProperties(Unk(surface), KVOPathElement(), 1, KVOVPColor, red),
       {1, {"Surface.4 KVOWoxModifyVisProperties"}}},
      {"a reload of no show: the owner's attributes",
       surface,
       KVOModifyReloadVisProperties(Unk(surface), -1),
       {1, {"Surface.4 KVOWoxModifyAttribute"}}},
      {"a reload of the show: the element's show",
       surface,
       KVOModifyReloadVisProperties(Unk(surface), 7),
       {1, {"Surface.4 KVOWoxModifyShowAttribut 0"}}},
      {"another refresh is left to the letter",
       surface,
       KVOModify(Unk(surface), IID_KVOBaseUnknown, 1),
       {0, {}}},
      {"an element of no linear body",
       m.b.Point(m.b.Set("GS.1", false), "Point.1", 0, 0, 0),
       KVOModifyShowAttribut(nullptr, KVONoShow),
       {0, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The element is passed separately from the notification, so the point can be tried with a
    // notification that names no object.
    const Routed got = Route(c.element, c.notification);
    EXPECT_EQ(c.expected.answer, got.answer);
    EXPECT_EQ(c.expected.sent, got.sent);
  }
  // No element counts as nothing to pass on here. The entry for linear bodies answers -1 instead,
  // as its own test shows.
  EXPECT_EQ(0, Route(nullptr, KVOModifyShowAttribut(nullptr, KVONoShow)).answer);
}

TEST(KVOWoxServicesForLinearBody, NothingIsPassedOnWhileDisconnected) {
  KVOLinearBodyTestModel m;
  ASSERT_EQ(S_OK, KVOZOLTDisconnectVisuPropertiesImpact::SetConnectionState(0));
  // The state outlives the model, so it has to be put back however the test ends, or later tests
  // would see no refreshes.
  KVOCallOnExit reconnect([] { KVOZOLTDisconnectVisuPropertiesImpact::SetConnectionState(1); });
  // The same change reaches both pads while connected, so the empty record is due to the
  // disconnection.
  const Routed got = Route(m.pad2, KVOModifyShowAttribut(Unk(m.pad2), KVONoShow));
  EXPECT_EQ(0, got.answer);
  EXPECT_TRUE(got.sent.empty());
}

TEST(KVOWoxServicesForLinearBody, TheProgramsOwnRefreshesAreNotRoutedAgain) {
  KVOLinearBodyTestModel m;
  KVOSpecFeature* surface = m.chain[1];
  const KVOVisPropertiesValues red = Red();
  struct Case {
    const char* name;
    const KVONotification& notification;
    Routed expected;
  };
  // The platform's and the program's notifications carry the same change and differ in their
  // class. The platform's are turned into the program's and sent on. Routing those once more would
  // answer a refresh with further refreshes, so they get 0 and send nothing.
  const Case cases[] = {
      {"the platform's vis properties",
       KVOModifyVisProperties(Unk(surface), KVOPathElement(), 1, KVOVPColor, red),
       {1, {"Surface.4 KVOWoxModifyVisProperties"}}},
      {"the program's vis properties",
       KVOWoxModifyVisProperties(Unk(surface), KVOPathElement(), 1, KVOVPColor, red),
       {0, {}}},
      {"the platform's show",
       KVOModifyShowAttribut(Unk(surface), KVONoShow),
       {1, {"Surface.4 KVOWoxModifyShowAttribut 1"}}},
      {"the program's show", KVOWoxModifyShowAttribut(Unk(surface), KVONoShow, 0, 0), {0, {}}},
      {"a reload", KVOModifyReloadVisProperties(Unk(surface), -1), {1, {"Surface.4 KVOWoxModifyAttribute"}}},
      {"another refresh", KVOModify(Unk(surface), IID_KVOBaseUnknown, 1), {0, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Routed got = Route(surface, c.notification, true);
    EXPECT_EQ(c.expected.answer, got.answer);
    EXPECT_EQ(c.expected.sent, got.sent);
  }
  // A reload that reaches nothing is the letter's to handle.
  KVOSpecFeature* loose = m.b.Point(m.b.Set("GS.1", false), "Point.1", 0, 0, 0);
  // The point lies in no linear body, so the reload finds no representation to refresh and the
  // answer is 0, not the 1 of the same reload on the surface.
  EXPECT_EQ(0, Route(loose, KVOModifyReloadVisProperties(Unk(loose), -1), true).answer);
  EXPECT_EQ(-1, Route(nullptr, KVOModifyReloadVisProperties(nullptr, -1), true).answer);
}

// "ShowNoShow" is kept for the process once read: each state is tried in a process of its own.
TEST(KVOWoxServicesForLinearBody, AShowChangeInAShapeBodyReachesTheChainWhenTheTreeSettingSaysSo) {
  const Names owner{"Surface.4 KVOWoxModifyShowAttribut 1"};
  // The owner comes first and then the rest of the chain, down to the first surface. The changed
  // Surface.2 is refreshed in its place in that order.
  const Names chain{"Surface.4 KVOWoxModifyShowAttribut 1", "Surface.3 KVOWoxModifyShowAttribut 1",
                    "Surface.2 KVOWoxModifyShowAttribut 1", "Surface.1 KVOWoxModifyShowAttribut 1"};
  struct Case {
    const char* name;
    int first, then;  // the setting before the first change and before the second; -2: not written
    Names firstSent, thenSent;
  };
  // With 0 written first, the change reaches the owner, and the 1 written later has no effect.
  // With 1 first, the chain is reached and the later 0 is ignored. With nothing written, the first
  // change reaches the owner and keeps no value, so the 1 is read at the second change and the
  // chain follows.
  const Case cases[] = {
      {"0, then kept", 0, 1, owner, owner},
      {"1, then kept", 1, 0, chain, chain},
      {"unset, then read again", -2, 1, owner, chain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The model is built inside the function, so it belongs to the fresh process. The outcome goes
    // back as text: empty for success, otherwise the step that went wrong.
    KVOExpectInFreshProcess([&c]() -> std::string {
      KVOLinearBodyTestModel m;
      KVOSettingRepository* tree = KVOSettingRepository::GetRepository("Tree");
      KVOSpecFeature* surface = m.chain[1];
      // One notification serves both changes, so a difference in what is sent can come from the
      // setting alone.
      const KVOModifyShowAttribut change(Unk(surface), KVONoShow);
      // Has to precede the first routing, which is what reads the setting and keeps it.
      if (c.first != -2) tree->WriteSetting("ShowNoShow", c.first);
      if (Route(surface, change).sent != c.firstSent) return "first change";
      tree->WriteSetting("ShowNoShow", c.then);
      if (Route(surface, change).sent != c.thenSent) return "second change";
      return "";
    });
  }
}

TEST(KVOWoxServicesForLinearBody, ImpactsThatCannotBeToldAreLeftToTheLetter) {
  KVOExpectInFreshProcess([]() -> std::string {
    KVOLinearBodyTestModel m;
    // At 1 the change concerns the whole chain and not just its owner, so working out the impacts
    // runs into the surface removed below. It needs a fresh process, since an earlier test may
    // have fixed the setting at another value.
    KVOSettingRepository::GetRepository("Tree")->WriteSetting("ShowNoShow", 1);
    // Surface.2 works on a Surface.1 that has left the model.
    LifeCycleObject_var(Unk(m.chain[0]))->remove(0);
    m.Show(m.ogs);
    const Routed got = Route(m.chain[1], KVOModifyShowAttribut(Unk(m.chain[1]), KVONoShow));
    // The answer is -1 and not 0, so impacts that cannot be told stay distinct from a change with
    // none. Nothing may have been sent either, not even to Surface.4, whose own representation
    // could still be found.
    if (got.answer != -1) return "answer " + std::to_string(got.answer);
    return got.sent.empty() ? "" : "sent " + got.sent[0];
  });
}
