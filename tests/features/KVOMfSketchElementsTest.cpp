// The elements of a sketch and the sketch they lie in; user-feature instances and results.
#include <gtest/gtest.h>

#include "KVOI2DConstraint.h"
#include "KVOI2DOutput.h"
#include "KVOISketchElement.h"
#include "KVOIUdfFeatureUser.h"
#include "KVOIUserResultPrivate.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

// Two features share the type SketchElement but not the place: one chain hangs below the sketch,
// the other lies straight in the body, so the result must come from the fathers and not from the
// type.
TEST(KVOMfSketchElements, ElementsKnowTheirSketchAndTheirKind) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* line = b.Add(sketch, "SketchElement", "Line.1");
  // Its father is the line, so GetSketch has to climb two levels to reach the sketch.
  KVOSpecFeature* point = b.Add(line, "SketchElement", "Point.1");  // an element of an element
  KVOSpecFeature* output = b.Add(sketch, "SketchOutput", "Output.1");
  KVOSpecFeature* constraint = b.Add(sketch, "SketchConstraint", "Coincidence.1");
  KVOSpecFeature* stray = b.Add(b.MainBody(), "SketchElement", "Stray");
  struct Case {
    KVOSpecFeature* element;
    bool inSketch, constraint, output;
  };
  const Case cases[] = {{line, true, false, false},
                        {point, true, false, false},
                        {output, true, false, true},
                        {constraint, false, true, false},
                        {stray, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element->GetAlias().str());
    KVOISketchElement_var element(U(c.element));
    KVOISketch_var found;
    // A feature without the interface leaves found empty, and so counts as not in a sketch.
    if (element) element->GetSketch(found);
    // Both sides go through a base handle, so that identity is compared and not two interface
    // pointers.
    EXPECT_EQ(c.inSketch, found && KVOBaseUnknown_var(found) == KVOBaseUnknown_var(U(sketch)));
    EXPECT_EQ(c.constraint, !!KVOI2DConstraint_var(U(c.element)));
    EXPECT_EQ(c.output, !!KVOI2DOutput_var(U(c.element)));
  }
  KVOISketch_var none;
  // The handle is used unchecked: the stray does give the interface, and it is the search for a
  // sketch that fails.
  EXPECT_EQ(E_FAIL, KVOISketchElement_var(U(stray))->GetSketch(none));
  KVOListValKVOISpecObject_var outputs;
  sketch->GetAllChildren("KVOI2DOutput", outputs);
  // Lists count from 1, and the assertion stops the test before outputs[1] could be read from an
  // empty list.
  ASSERT_EQ(1, outputs.Size());
  EXPECT_EQ(U(output), static_cast<KVOBaseUnknown*>(outputs[1].get()));
}

TEST(KVOMfSketchElements, UserFeatureInstancesAndResultsAreMarked) {
  KVOPartBuilder b;
  KVOSpecFeature* instance = b.Add(b.MainBody(), "UserFeature", "UserFeature.1");
  KVOSpecFeature* result = b.Add(b.MainBody(), "UserResult", "Result.1");
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  EXPECT_TRUE(!!KVOIUdfFeatureUser_var(U(instance)));
  EXPECT_FALSE(KVOIUserResultPrivate_var(U(instance)));
  EXPECT_TRUE(!!KVOIUserResultPrivate_var(U(result)));
  EXPECT_FALSE(KVOIUdfFeatureUser_var(U(result)));
  // A feature of neither kind shows that the interface is not simply given to all.
  EXPECT_FALSE(KVOIUdfFeatureUser_var(U(sketch)));
}
