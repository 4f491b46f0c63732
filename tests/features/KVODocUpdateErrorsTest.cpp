// The update errors a document lists, and their reset when the document goes.
#include <gtest/gtest.h>

#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOError.h"
#include "KVOIGofUpdateErrorManager.h"
#include "KVOIUpdateError.h"
#include "KVOPartBuilder.h"

namespace {
// The cast names KVOISpecObject as the step between the feature and KVOBaseUnknown, so the pointer
// handed on is that base's own.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
// Copies the manager's list, which counts from 1, into a vector without sorting it, so a
// comparison with the result also checks the order.
std::vector<KVOSpecFeature*> InError(KVOIGofUpdateErrorManager* manager) {
  KVOListValKVOBaseUnknown_var features;
  EXPECT_EQ(S_OK, manager->ListFeaturesInError(features));
  std::vector<KVOSpecFeature*> out;
  for (int i = 1; i <= features.Size(); ++i) out.push_back(KVOSpecFeature::From(features[i].get()));
  return out;
}
}  // namespace

TEST(KVOIGofUpdateErrorManager, ADocumentListsItsFeaturesInErrorInModelOrderAndLetsTheirErrorsGo) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
  KVOIGofUpdateErrorManager_var manager(b.Document());
  ASSERT_TRUE(!!manager);
  EXPECT_TRUE(InError(manager.get()).empty());

  // Weak references watch the errors without keeping them alive, so they can tell later whether
  // anything still holds them.
  KVOBaseUnknown_WR first, second;
  // Point.1 gets its error before Pad.1, yet the list below is expected as pad, point: the order
  // in which errors were set must not show.
  for (auto [feature, weak] : {std::pair{point, &first}, std::pair{pad, &second}}) {
    auto* error = new KVOError(KVOUnicodeString("cannot compute"));
    *weak = error;
    ASSERT_EQ(S_OK, KVOIUpdateError_var(U(feature))->SetUpdateError(error));
    error->Release();  // the feature holds it now
  }
  EXPECT_EQ((std::vector<KVOSpecFeature*>{pad, point}), InError(manager.get()));

  EXPECT_EQ(S_OK, manager->ResetErrors());
  EXPECT_TRUE(InError(manager.get()).empty());
  // Null here means the last reference to the error is gone, not merely that the feature stopped
  // listing it.
  EXPECT_TRUE(first.IsNull());
  EXPECT_TRUE(second.IsNull());
  EXPECT_EQ(nullptr, KVOIUpdateError_var(U(pad))->GetUpdateError());
}
