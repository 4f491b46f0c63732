// The check engine's events: only registered events check the part, and their texts wait to be taken.
#include <gtest/gtest.h>

#include "KVOCallOnExit.h"
#include "KVOGofCheckEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOGofCheckEngine, ARegisteredEventChecksThePartAndKeepsWhatItFoundUntilTaken) {
  KVOCallOnExit reset([] {
    KVOGofCheckEngine::SetRegisteredEvents(0);
    KVOListValKVOUnicodeString rest;
    KVOGofCheckEngine::GetMessages(rest);
  });
  EXPECT_EQ(0, KVOGofCheckEngine::_NbRegisteredEvents);
  KVOPartBuilder b;
  // A pad never updated: the data model check warns of it.
  b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOBaseUnknown* container = b.Document()->GetSpecContainerImpl();
  EXPECT_EQ(E_INVALIDARG, KVOGofCheckEngine::RegisterEvent(2, container));  // not registered yet

  KVOGofCheckEngine::SetRegisteredEvents(2 | 4);
  EXPECT_EQ(2, KVOGofCheckEngine::_NbRegisteredEvents);
  EXPECT_EQ(6u, KVOGofCheckEngine::_RegiteredEvents);
  EXPECT_EQ(E_INVALIDARG, KVOGofCheckEngine::RegisterEvent(1, container));
  EXPECT_EQ(E_INVALIDARG, KVOGofCheckEngine::RegisterEvent(2, nullptr));
  EXPECT_EQ(S_OK, KVOGofCheckEngine::RegisterEvent(2, container));
  EXPECT_EQ(S_OK, KVOGofCheckEngine::RegisterEvent(4, b.Document()));
  KVOListValKVOUnicodeString messages;
  EXPECT_EQ(S_OK, KVOGofCheckEngine::GetMessages(messages));
  ASSERT_GT(messages.Size(), 0);
  EXPECT_EQ(0, messages.Size() % 2);  // the same findings, once for each event
  EXPECT_NE(std::string::npos, std::string(messages[1].CastToCharPtr()).find("Warning: "));
  KVOListValKVOUnicodeString again;
  EXPECT_EQ(S_FALSE, KVOGofCheckEngine::GetMessages(again));
  EXPECT_EQ(0, again.Size());

  // An updated part has nothing to say.
  b.Part()->Update();
  EXPECT_EQ(S_OK, KVOGofCheckEngine::RegisterEvent(2, U(b.MainBody())));
  EXPECT_EQ(S_FALSE, KVOGofCheckEngine::GetMessages(again));
}
