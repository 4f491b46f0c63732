// The interface a pasted object is asked through is known by name, so that other libraries can reach it.
#include <gtest/gtest.h>

#include "KVODictionary.h"
#include "KVOIWoxCCPGraphicAttribute.h"

TEST(KVOIWoxCCPGraphicAttribute, IsRegisteredByNameWithItsIdentifier) {
  const IID* found = KVODictionary::FindInterface("KVOIWoxCCPGraphicAttribute");
  ASSERT_NE(nullptr, found);
  EXPECT_EQ(IID::FromText("{D2F6573E-41D4-11D4-947E-0004AC961C60}"), *found);
  EXPECT_STREQ("KVOIWoxCCPGraphicAttribute", KVODictionary::InterfaceName(*found));
}
