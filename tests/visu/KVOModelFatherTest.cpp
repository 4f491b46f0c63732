// The record of an object's fathers for events, and the level switch that turns it on.
#include <gtest/gtest.h>

#include "KVOGofLevelManager.h"
#include "KVOIModelFather.h"
#include "KVOObject.h"

namespace {
// Switches the recording on for one scope and off on the way out, even when an ASSERT leaves the
// test early. The destructor sets 0 and does not restore the former level, so an inner scope would
// also switch off the outer one.
struct ConnectionWithFather {
  explicit ConnectionWithFather(int on) { KVOGofLevelManager::SetConnectionWithFather(on); }
  ~ConnectionWithFather() { KVOGofLevelManager::SetConnectionWithFather(0); }
};

using Object = KVOClassHandle<KVOObject>;
// The default type is one of those that answer KVOIModelFather, so tests can ask for the record
// without naming a type.
Object New(const char* type = "MechanicalElement") {
  return Object(new KVOObject(type));
}

// Copies the listed pointers without taking references, so the result is good only while the
// fathers live. The array must be there even for no fathers, because it still has to hold the
// closing null entry.
std::vector<KVOBaseUnknown*> FathersOf(KVOIModelFather* record) {
  int count = -1;
  KVOBaseUnknown** fathers = nullptr;
  record->GetFathers(count, fathers);
  EXPECT_NE(nullptr, fathers);
  std::vector<KVOBaseUnknown*> out;
  if (!fathers) return out;
  for (int i = 0; i < count; ++i) out.push_back(fathers[i]);
  EXPECT_EQ(nullptr, fathers[count]);  // a walk that stops at an empty entry stops here
  return out;
}
}  // namespace

TEST(KVOModelFather, ObjectsThatCarryModelEventsAnswerIt) {
  // The switch is left off here: whether a type answers the interface does not depend on the
  // recording being on.
  const struct {
    const char* type;
    bool answers;
  } cases[] = {{"MechanicalElement", true},  {"MechanicalSet", true}, {"MFparameter", true},
               {"GeometricalElement", true}, {"Constraint", true},    {"KVOModelFatherTestOther", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Object o = New(c.type);
    EXPECT_EQ(c.answers, !KVOIModelFather_var(o.get()).IsNull());
  }
}

TEST(KVOModelFather, FathersAreListedInOrderOnceAndWeakly) {
  ConnectionWithFather on(1);
  Object child = New(), a = New(), b = New();
  KVOIModelFather_var record(child.get());
  ASSERT_TRUE(!!record);
  EXPECT_EQ(S_OK, record->AddFather(a.get()));
  EXPECT_EQ(S_OK, record->AddFather(b.get()));
  // A father already listed is not an error but S_FALSE, and the list keeps one entry in its first
  // place.
  EXPECT_EQ(S_FALSE, record->AddFather(a.get()));
  EXPECT_EQ(E_INVALIDARG, record->AddFather(nullptr));
  // An object cannot be its own father.
  EXPECT_EQ(E_INVALIDARG, record->AddFather(child.get()));
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{a.get(), b.get()}), FathersOf(record.get()));

  // A father that goes is no longer listed; the child did not keep it alive.
  a = Object();
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{b.get()}), FathersOf(record.get()));
}

TEST(KVOModelFather, LinksAndRemovalGoByFatherRecord) {
  ConnectionWithFather on(1);
  Object child = New(), father = New(), stranger = New();
  KVOIModelFather_var childRecord(child.get()), fatherRecord(father.get()), strangerRecord(stranger.get());
  ASSERT_EQ(S_OK, childRecord->AddFather(father.get()));

  // The question is put to the father about the child. The reverse question, on the next line,
  // must answer 0.
  EXPECT_NE(0, fatherRecord->IsLinkedTo(childRecord.get()));
  EXPECT_EQ(0, childRecord->IsLinkedTo(fatherRecord.get()));
  EXPECT_EQ(0, strangerRecord->IsLinkedTo(childRecord.get()));
  EXPECT_EQ(0, fatherRecord->IsLinkedTo(nullptr));

  // Removing an object that is no father changes nothing and gives S_FALSE, whereas null is a bad
  // argument.
  EXPECT_EQ(S_FALSE, childRecord->RemoveFather(strangerRecord.get()));
  EXPECT_EQ(E_INVALIDARG, childRecord->RemoveFather(nullptr));
  EXPECT_EQ(S_OK, childRecord->RemoveFather(fatherRecord.get()));
  EXPECT_TRUE(FathersOf(childRecord.get()).empty());
  EXPECT_EQ(0, fatherRecord->IsLinkedTo(childRecord.get()));
}

TEST(KVOModelFather, OffTheSwitchNothingWorksAndNothingRecordedIsLost) {
  Object child = New(), father = New();
  KVOIModelFather_var childRecord(child.get()), fatherRecord(father.get());
  {
    ConnectionWithFather on(1);
    ASSERT_EQ(S_OK, childRecord->AddFather(father.get()));
  }
  // The link is still recorded, but with the switch off it reads as absent.
  EXPECT_EQ(0, fatherRecord->IsLinkedTo(childRecord.get()));
  EXPECT_EQ(E_FAIL, childRecord->AddFather(New().get()));
  EXPECT_EQ(E_FAIL, childRecord->RemoveFather(fatherRecord.get()));
  // The count starts at -1 so that the 0 below proves the failing call wrote it. The array is set
  // too, to one that ends at once, so a caller that ignores the code can still walk it.
  int count = -1;
  KVOBaseUnknown** fathers = nullptr;
  EXPECT_EQ(E_FAIL, childRecord->GetFathers(count, fathers));
  EXPECT_EQ(0, count);
  ASSERT_NE(nullptr, fathers);
  EXPECT_EQ(nullptr, fathers[0]);

  ConnectionWithFather on(1);
  // Switching on again brings back the father recorded before, and the refused calls in between
  // left no trace.
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{father.get()}), FathersOf(childRecord.get()));
}

TEST(KVOModelFather, AFatherIsRemovedByAnyInterfaceOfItAsAWalkOverTheFathersMeetsIt) {
  ConnectionWithFather on(1);
  Object child = New(), a = New(), b = New(), c = New();
  KVOIModelFather_var record(child.get());
  // Three fathers are used so that the first removal takes one from the middle.
  for (const Object& f : {a, b, c}) ASSERT_EQ(S_OK, record->AddFather(f.get()));
  // By the element the list gives, by the father's record, by the object itself.
  EXPECT_EQ(S_OK, record->RemoveFather(FathersOf(record.get())[1]));
  // Taking out entry 1, which is b, closes the gap and keeps the order of the others.
  EXPECT_EQ((std::vector<KVOBaseUnknown*>{a.get(), c.get()}), FathersOf(record.get()));
  EXPECT_EQ(S_OK, record->RemoveFather(KVOIModelFather_var(c.get()).get()));
  // The line above removed c through its record; S_FALSE for the object itself shows that both
  // pointers stand for the same father.
  EXPECT_EQ(S_FALSE, record->RemoveFather(c.get()));
  EXPECT_EQ(S_OK, record->RemoveFather(a.get()));
  EXPECT_TRUE(FathersOf(record.get()).empty());
}
