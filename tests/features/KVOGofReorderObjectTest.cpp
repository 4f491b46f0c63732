// Reordering the children of a set: which targets the model authorises, and the move itself.
#include <gtest/gtest.h>

#include <string>

#include "KVOGofReorderObject.h"
#include "KVOPartBuilder.h"
#include "KVOTestAliases.h"

namespace {
// Tests moving children within an ordered set. Each test builds a fresh OrderedSet, hands the
// objects to a KVOGofReorderObject, then asks for the authorised targets or sets a destination and
// moves, reading the new order back as a string of names. The calls have an order:
// SetObjectsToMove, then SetDestination, then Move, and a call made too early is refused. Position
// 1 means before the target and 0 after it.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list);
}

KVOListValKVOBaseUnknown_var ListOf(std::initializer_list<KVOSpecFeature*> features) {
  KVOListValKVOBaseUnknown_var list;
  for (KVOSpecFeature* f : features) list.Append(KVOBaseUnknown_var(U(f)));
  return list;
}

// An ordered set: P1, P2, L1 (a line through P1 and P2), P3.
struct OrderedSet {
  // The builder stays first: members are initialised in the order they are declared, and the
  // features below are made through it.
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Ordered", true);
  KVOSpecFeature* p1 = b.Point(set, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "P2", 1, 0, 0);
  KVOSpecFeature* l1 = b.Line(set, "L1", p1, p2);
  KVOSpecFeature* p3 = b.Point(set, "P3", 2, 0, 0);
  std::string Order() const {
    std::string text;
    for (KVOSpecFeature* c : set->GetChildren()) text += (text.empty() ? "" : " ") + c->GetAlias().str();
    return text;
  }
};
}  // namespace

// A move keeps each object after the children it refers to and before those that refer to it.
TEST(KVOGofReorderObject, TheModelAuthorisesTargetsThatKeepInputsFirst) {
  struct Case {
    const char* moved;
    int position;
    const char* targets;
  };
  // Take L1 as moved: before or after P3 keeps it behind P1 and P2, and after P2 is where it
  // already stands. After P1 is left out, since L1 would then come ahead of P2, its second input.
  // P1 may go after P2 but not after L1, which refers to it.
  const Case cases[] = {
      {"P3", 1, "P1 P2 L1"}, {"P3", 0, "P1 P2 L1"}, {"L1", 1, "P3"},
      {"L1", 0, "P2 P3"},    {"P1", 0, "P2"},       {"P1", 1, "P2 L1"},
  };
  for (const Case& c : cases) {
    OrderedSet s;
    KVOSpecFeature* moved = c.moved == std::string("P3") ? s.p3 : c.moved == std::string("L1") ? s.l1 : s.p1;
    KVOGofReorderObject reorder;
    ASSERT_EQ(S_OK, reorder.SetObjectsToMove(ListOf({moved})));
    KVOListValKVOBaseUnknown_var targets;
    EXPECT_EQ(S_OK, reorder.ComputeAuthorizedTargets(c.position, targets));
    EXPECT_EQ(c.targets, Names(targets)) << c.moved << " " << c.position;
  }
}

TEST(KVOGofReorderObject, AMoveGoesOnlyToAnAuthorisedDestination) {
  OrderedSet s;
  KVOGofReorderObject reorder;
  EXPECT_EQ(E_FAIL, reorder.Move());
  ASSERT_EQ(S_OK, reorder.SetObjectsToMove(ListOf({s.l1})));
  EXPECT_EQ(E_FAIL, reorder.Move());  // no destination yet
  // L1 refers to P1, so it cannot go before it. The next two are refused for a position that is
  // neither 0 nor 1 and for a target outside the set.
  EXPECT_EQ(E_INVALIDARG, reorder.SetDestination(U(s.p1), 1, 0, 0));
  EXPECT_EQ(E_INVALIDARG, reorder.SetDestination(U(s.p3), 2, 0, 0));
  EXPECT_EQ(E_INVALIDARG, reorder.SetDestination(U(s.b.MainBody()), 0, 0, 0));
  EXPECT_EQ(S_OK, reorder.SetDestination(U(s.p3), 0, 0, 0));
  EXPECT_EQ(S_OK, reorder.Move());
  EXPECT_EQ("P1 P2 P3 L1", s.Order());
  EXPECT_EQ(E_FAIL, reorder.Move());  // the destination is used up
}

// Objects moved together keep their order, the first beside the target.
TEST(KVOGofReorderObject, ObjectsMovedTogetherKeepTheirOrder) {
  OrderedSet s;
  KVOGofReorderObject reorder;
  ASSERT_EQ(S_OK, reorder.SetObjectsToMove(ListOf({s.p2, s.p3})));
  ASSERT_EQ(S_OK, reorder.SetDestination(U(s.p1), 1, 0, 0));
  EXPECT_EQ(S_OK, reorder.Move());
  EXPECT_EQ("P2 P3 P1 L1", s.Order());
}

TEST(KVOGofReorderObject, WhatCannotMoveTogetherIsRefusedAndARuleOfItsOwnDecides) {
  OrderedSet s;
  KVOGofReorderObject reorder;
  KVOListValKVOBaseUnknown_var targets;
  EXPECT_EQ(E_INVALIDARG, reorder.SetObjectsToMove(ListOf({s.p1, s.b.MainBody()})));
  EXPECT_EQ(E_INVALIDARG, reorder.SetObjectsToMove(ListOf({})));
  EXPECT_EQ(E_INVALIDARG, reorder.SetObjectsToMove(ListOf({s.b.Part()})));
  EXPECT_EQ(E_INVALIDARG, reorder.ComputeAuthorizedTargets(0, targets));
  ASSERT_EQ(S_OK, reorder.SetObjectsToMove(ListOf({s.p1})));
  EXPECT_EQ(E_INVALIDARG, reorder.ComputeAuthorizedTargets(2, targets));
  // The rule replaces the model's own, which would not let P1 go behind L1. The lambda holds s by
  // reference, so s must outlive reorder.
  reorder.SetTargetRule([&](KVOSpecFeature*, KVOSpecFeature* target, int) { return target == s.p3; });
  EXPECT_EQ(S_OK, reorder.ComputeAuthorizedTargets(0, targets));
  EXPECT_EQ("P3", Names(targets));
  ASSERT_EQ(S_OK, reorder.SetDestination(U(s.p3), 0, 0, 0));
  EXPECT_EQ(S_OK, reorder.Move());
  EXPECT_EQ("P2 L1 P3 P1", s.Order());
}
