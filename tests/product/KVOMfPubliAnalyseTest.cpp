// The publications of a part, in the order of their nodes, with the objects they publish.
#include <gtest/gtest.h>

#include <string>

#include "KVOMfPubliAnalyse.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestAliases.h"

namespace {
// The publication analysis takes general objects, so features go in through their KVOISpecObject
// base.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A null entry shows as "null" in the joined text, so one string checks the order, the length and
// the gaps of a list.
std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list, ", ");
}
}  // namespace

TEST(KVOMfPubliAnalyse, PublishedObjectsComeInTheOrderOfThePublicationNodes) {
  KVOPartBuilder b;
  KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* point = b.Point(b.Set("Points", false), "Point.1", 0, 0, 0);
  KVOListValKVOBaseUnknown_var publications, published;
  EXPECT_EQ(S_OK, KVOMfPubliAnalyse::ListPublications(U(b.Part()), publications, published, 0, 1));
  EXPECT_EQ(0, publications.Size());  // no product shows the part yet
  // The analysis takes the part itself: a feature inside it is refused as an argument, unlike a
  // part without a product, which succeeds with empty lists.
  EXPECT_EQ(E_INVALIDARG, KVOMfPubliAnalyse::ListPublications(U(pad), publications, published, 0, 1));

  // With no father the feature is left loose in the container, and the caller has to make it a
  // root, as is done for the products below.
  auto make = [&](const char* type, const char* alias, KVOSpecFeature* father) {
    KVOSpecFeature* f = c->CreateFeature(type, alias);
    if (father) father->AddChild(f, 0);
    return f;
  };
  // Without an object the publication has no "Published" attribute. Its node must still be listed,
  // with a null beside it.
  auto publish = [&](KVOSpecFeature* container, const char* alias, KVOSpecFeature* object) {
    KVOSpecFeature* p = make("PrdPublication", alias, container);
    if (object) p->SetFeatureAttr("Published", object);
  };
  // Both products show the same part. The expected names come from Product1 alone, so "Other"
  // under Product2 checks that the first product is used and the two are not merged.
  for (const char* alias : {"Product1", "Product2"}) {
    KVOSpecFeature* product = make("Product", alias, nullptr);
    c->AddRoot(product);
    product->SetFeatureAttr("ShapeRep", b.Part());
    KVOSpecFeature* first = make("PrdPublicContainer", "Publications", product);
    if (std::string(alias) == "Product2") {
      publish(first, "Other", pad);
      continue;
    }
    publish(first, "Solid", pad);
    publish(first, "Nothing", nullptr);
    // This second container is made after the first one has its publications, so Point comes last:
    // nodes are taken container by container.
    publish(make("PrdPublicContainer", "More", product), "Point", point);
  }
  struct Case {
    int forSolids;
    const char* published;
  };
  // Asking for solids turns the point into null but keeps its node. Both lists stay three long, so
  // index i of one still goes with index i of the other; dropping the entry would shift the pairs.
  for (const Case& k : {Case{0, "Pad.1, null, Point.1"}, Case{1, "Pad.1, null, null"}}) {
    KVOListValKVOBaseUnknown_var nodes, objects;
    EXPECT_EQ(S_OK, KVOMfPubliAnalyse::ListPublications(U(b.Part()), nodes, objects, k.forSolids, 1));
    EXPECT_EQ("Solid, Nothing, Point", Names(nodes));
    EXPECT_EQ(k.published, Names(objects));
  }
}
