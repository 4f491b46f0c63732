// A document's compound container gives its member containers by name.
#include <gtest/gtest.h>

#include "KVODocument.h"
#include "KVOICompoundContainer.h"

// Creates a part document and asks its compound container for members by name, holding each one
// against what the document itself gives for that name.
TEST(KVOICompoundContainer, MembersByName) {
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &doc));
  {
    KVOICompoundContainer_var compound(doc->GetCompoundContainer());
    ASSERT_TRUE(compound);
    for (const char* name : {"KVOPrtCont", "BraskGeom", "KVOMFBRP"}) {
      KVOBaseUnknown_var member = compound->FindContainer(name);
      ASSERT_TRUE(member) << name;
      // The objects behind the two handles are compared, as interface pointers to one object need
      // not be equal.
      EXPECT_EQ(doc->FindContainer(name)->GetImpl(0), member->GetImpl(0)) << name;
    }
    EXPECT_TRUE(compound->FindContainer("KVOSeeBodyCont").IsNull());
    EXPECT_TRUE(compound->FindContainer(nullptr).IsNull());
  }
  doc->Release();
}
