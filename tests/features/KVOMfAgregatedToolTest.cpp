// A shape feature that keeps a tool of its own answers for it; other features do not.
#include <gtest/gtest.h>

#include <memory>

#include "KVOIMfAgregatedTool.h"
#include "KVOPartBuilder.h"

// Tests that a pad with a tool under it gives that tool and the features inside the tool through
// KVOIMfAgregatedTool. A pad without a tool, the tool itself and a body do not offer the interface
// at all.
TEST(KVOMfAgregatedTool, OnlyAShapeFeatureHoldingAToolAnswers) {
  KVOPartBuilder b;
  KVOSpecFeature* holder = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOSpecFeature* tool = b.Add(holder, "ShmTool", "ShmTool.1");
  KVOSpecFeature* inner = b.Pad(tool, "Pad.2", nullptr);
  KVOSpecFeature* plain = b.Pad(b.MainBody(), "Pad.3", nullptr);

  KVOIMfAgregatedTool_var aggregating(static_cast<KVOISpecObject*>(holder));
  ASSERT_TRUE(!!aggregating);
  EXPECT_TRUE(aggregating->GetAgregatedTool() == KVOISpecObject_var(static_cast<KVOISpecObject*>(tool)));
  KVOListValKVOISpecObject_var* raw = nullptr;
  ASSERT_EQ(S_OK, aggregating->GetAgregatedFeatures(&raw));
  // The caller owns the returned list, so it is wrapped at once and freed even if an assertion
  // below ends the test.
  std::unique_ptr<KVOListValKVOISpecObject_var> features(raw);
  ASSERT_EQ(1, features->Size());
  EXPECT_TRUE((*features)[1] == KVOISpecObject_var(static_cast<KVOISpecObject*>(inner)));
  EXPECT_EQ(E_INVALIDARG, aggregating->GetAgregatedFeatures(nullptr));

  for (KVOSpecFeature* f : {plain, tool, b.MainBody()})
    EXPECT_TRUE(!KVOIMfAgregatedTool_var(static_cast<KVOISpecObject*>(f)));
}
