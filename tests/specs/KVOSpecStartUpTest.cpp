// Startups: found by late type in a feature container, instantiated there under a name, each
// instance starting with its startup's attributes.
#include <gtest/gtest.h>

#include "KVOISpecAttrAccess.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecStartUp.h"

TEST(KVOSpecStartUp, InstancesAreNewFeaturesOfTheTypeWithTheirAttributes) {
  KVOPartBuilder b;
  KVOSpecContainer* container = b.Document()->GetSpecContainerImpl();
  // The two names are the same here; the GSMPoint search below shows that they are separate
  // arguments.
  KVOClassHandle<KVOSpecStartUp> startup =
      FindStartUp(container, IID_KVOISpecObject, "IIDFeature", "IIDFeature");
  ASSERT_TRUE(startup);
  // Counted after the startup is found, so that the difference below comes from the two instances
  // alone.
  size_t before = container->Count();
  KVOISpecObject_var first = startup->Instanciate("IIDFeature.0", container);
  KVOISpecObject_var second = startup->Instanciate("IIDFeature.1", container);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(before + 2, container->Count());
  // Goes from the interface back to the feature behind it, whose type, alias and father can then
  // be read.
  KVOSpecFeature* f = KVOSpecFeature::From(second.get());
  EXPECT_STREQ("IIDFeature", f->GetType());
  EXPECT_EQ("IIDFeature.1", f->GetAlias().str());
  // An instance lies directly in the container, under no other feature.
  EXPECT_EQ(nullptr, f->GetFatherFeature());

  // The attribute the instances start with takes a list of integers.
  KVOISpecAttrAccess_var access(second.get());
  // Held as a plain pointer, so the test must give the reference back itself with Release below;
  // otherwise the leak check at the end of the test would count it.
  KVOISpecAttrKey* key = access->GetAttrKey("IIDValue");
  ASSERT_NE(nullptr, key);
  for (int v : {11, 22, 33, 44}) EXPECT_EQ(S_OK, access->AppendListInteger(key, v));
  EXPECT_EQ(4, access->GetListSize(key));
  // List positions start at 1: after 11, 22, 33 and 44 are appended, position 4 holds the last
  // value.
  EXPECT_EQ(44, access->GetListInteger(key, 4));
  key->Release();

  // A startup of another type declares nothing more than the type does.
  KVOClassHandle<KVOSpecStartUp> point = FindStartUp(container, IID_KVOBaseUnknown, "GSMPoint", "Ostrel");
  ASSERT_TRUE(point);
  KVOISpecObject_var p = point->Instanciate("Point", container);
  EXPECT_TRUE(KVOSpecFeature::From(p.get())->GetAttributes().empty());
  // Without a container the answer is a null object, which the caller has to test for.
  EXPECT_TRUE(point->Instanciate("Nowhere", nullptr).IsNull());
}

TEST(KVOSpecStartUp, NoStartUpForUnknownTypesOtherInterfacesOrNonContainers) {
  KVOPartBuilder b;
  KVOSpecContainer* container = b.Document()->GetSpecContainerImpl();
  // The first four calls each change one thing in the search that succeeds in the test above: the
  // type, the interface, then the container, given as a feature and as null. The last passes null
  // for both names. Each must answer an empty handle.
  EXPECT_FALSE(FindStartUp(container, IID_KVOISpecObject, "NoSuchType", "IIDFeature"));
  EXPECT_FALSE(FindStartUp(container, IID_KVOISpecAttrAccess, "IIDFeature", "IIDFeature"));
  EXPECT_FALSE(
      FindStartUp(static_cast<KVOISpecObject*>(b.Part()), IID_KVOISpecObject, "IIDFeature", "IIDFeature"));
  EXPECT_FALSE(FindStartUp(nullptr, IID_KVOISpecObject, "IIDFeature", "IIDFeature"));
  EXPECT_FALSE(FindStartUp(container, IID_KVOISpecObject, nullptr, nullptr));
}
