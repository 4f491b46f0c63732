// What products publish by name, the accesses their containers make to it, and their positions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "KVODocument.h"
#include "KVOICreateAccess.h"
#include "KVOIMovable.h"
#include "KVOIPrdObjectPublisher.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPrsProxyServices.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "PrdInitContainerForPrdStructure.h"

namespace {
// A null feature gives a null object, since Published::product may be null when the container has
// no root.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}

// The child is made in the container of its father, so publications end up in the part's container
// and not in that of the products.
KVOSpecFeature* Add(KVOSpecFeature* father, const char* type, const char* alias) {
  KVOSpecFeature* f = father->GetContainer()->CreateFeature(type, alias);
  EXPECT_EQ(S_OK, father->AddChild(f, 0));
  return f;
}

// A part document with its product; the part publishes its main body as "Body" and "Gone", the last
// of which no longer publishes anything.
struct Published {
  // Ready() runs while product is initialised and uses products, which in turn needs b. The order
  // of these members must therefore stay as it is.
  KVOPartBuilder b;
  KVOSpecContainer* products = b.Document()->AddProductContainer();
  KVOSpecFeature* product = Ready();
  KVOSpecFeature* body = nullptr;
  // Readying the container is what makes the product, so the first root is that of the part
  // document. Null is returned if none was made, and tests can assert on it.
  KVOSpecFeature* Ready() {
    EXPECT_EQ(S_OK, PrdInitContainerForPrdStructure(static_cast<KVOIContainer*>(products)));
    return products->GetRoots().empty() ? nullptr : products->GetRoots()[0];
  }
  // Kept apart from construction so that a test can look at the product before it publishes
  // anything.
  void Publish() {
    KVOSpecFeature* publications = Add(b.Part(), "PrdPublicContainer", "Publications");
    body = Add(publications, "PrdPublication", "Body");
    EXPECT_EQ(S_OK, body->SetFeatureAttr("Published", b.MainBody()));
    Add(publications, "PrdPublication", "Gone");
  }
};
}  // namespace

TEST(KVOIPrdObjectPublisher, APartDocumentsProductPublishesFromItsPartByName) {
  Published p;
  ASSERT_TRUE(p.product);
  KVOIPrdObjectPublisher_var publisher(U(p.product));
  ASSERT_TRUE(!!publisher);
  // An address that is no list, so that reading null afterwards proves the call wrote its output.
  // The count starts at -1 for the same reason.
  KVOListValKVOUnicodeString* names = reinterpret_cast<KVOListValKVOUnicodeString*>(0x1);
  int count = -1;
  EXPECT_EQ(S_OK, publisher->ListPublicationNames(names, count));
  EXPECT_EQ(nullptr, names);
  EXPECT_EQ(0, count);

  p.Publish();
  ASSERT_EQ(S_OK, publisher->ListPublicationNames(names, count));
  // The list belongs to the caller once the call has succeeded. With no names, as above, there was
  // a null pointer and nothing to free.
  std::unique_ptr<KVOListValKVOUnicodeString> owned(names);
  ASSERT_EQ(2, count);
  ASSERT_TRUE(names);
  EXPECT_EQ("Body", (*names)[1].str());
  EXPECT_EQ("Gone", (*names)[2].str());
  KVOBaseUnknown_var object;
  EXPECT_EQ(S_OK, publisher->GetPublishedObject(KVOUnicodeString("Body"), object));
  EXPECT_EQ(p.b.MainBody(), KVOSpecFeature::From(object.get()));
  // "Gone" is listed as a name but has no object, and "Nothing" is not listed at all. Both give
  // E_FAIL, so the result alone does not tell them apart; the object from "Body" must be cleared
  // as well.
  EXPECT_EQ(E_FAIL, publisher->GetPublishedObject(KVOUnicodeString("Gone"), object));
  EXPECT_FALSE(object);
  EXPECT_EQ(E_FAIL, publisher->GetPublishedObject(KVOUnicodeString("Nothing"), object));
}

TEST(KVOPrsProxyServices, TheProductsContainerGivesWhatAPublicationPublishes) {
  Published p;
  p.Publish();
  KVOBaseUnknown_var container;
  ASSERT_EQ(S_OK, KVOPrsProxyServices::GetCtorProxyCont(U(p.product), container));
  // The expected side is cast to KVOIContainer first, because the address of a base can differ
  // from that of the whole object.
  EXPECT_EQ(static_cast<KVOIContainer*>(p.products), container.get());
  KVOICreateAccess_var access(container);
  ASSERT_TRUE(!!access);
  KVOBaseUnknown_var object;
  EXPECT_EQ(S_OK, access->CreateAccess(U(p.body), object));
  EXPECT_EQ(p.b.MainBody(), KVOSpecFeature::From(object.get()));
  // What is no publication of its document gives nothing.
  Published other;
  other.Publish();
  // This is a true publication with the same name, but of another document. Access is tied to the
  // document of the container, so it is refused like an object that is no publication.
  EXPECT_EQ(E_INVALIDARG, access->CreateAccess(U(other.body), object));
  EXPECT_FALSE(object);
  EXPECT_EQ(E_INVALIDARG, access->CreateAccess(U(p.b.MainBody()), object));
  EXPECT_EQ(E_INVALIDARG, access->CreateAccess(nullptr, object));
  // The handle still holds the products' container here, so its being empty afterwards shows that
  // the failure cleared it.
  EXPECT_EQ(E_FAIL, KVOPrsProxyServices::GetCtorProxyCont(U(p.b.Part()), container));
  EXPECT_FALSE(container);
}

TEST(KVOIMovable, AProductKeepsItsPositionThroughASave) {
  const std::string path = KVOTestTempDir() + "/positioned.KVOPart";
  // A shift combined with a rotation of 0.3 fills the matrix with values that have no short
  // decimal form, which a save with too few digits would change.
  KVOMathTransformation placed = KVOMathTransformation::Translation(KVOMathPoint(10, -2.5, 0.1)) *
                                 KVOMathTransformation::Rotation(KVOMathPoint(0, 0, 1), 0.3);
  {
    Published p;
    KVOIMovable_var movable(U(p.product));
    ASSERT_TRUE(!!movable);
    // Starts from the placed position so that the identity read below must come from the call: a
    // product that has not been moved stands at the identity.
    KVOMathTransformation position = placed;
    ASSERT_EQ(S_OK, movable->GetPosition(position, nullptr));
    EXPECT_TRUE(position.IsIdentity());
    // A second product as the frame of reference is refused for reading and for setting alike; the
    // position is given with null there.
    EXPECT_EQ(E_INVALIDARG, movable->GetPosition(position, U(p.product)));
    EXPECT_EQ(E_INVALIDARG, movable->SetPosition(placed, U(p.product)));
    ASSERT_EQ(S_OK, movable->SetPosition(placed, nullptr));
    KVOMathTransformation bad = placed;
    bad.t.y = std::nan("");
    // A coordinate that is not a number is refused after a good position was set. The save that
    // follows must still write the good one, which the comparison at the end confirms.
    EXPECT_EQ(E_INVALIDARG, movable->SetPosition(bad, nullptr));
    std::string error;
    ASSERT_EQ(S_OK, p.b.Document()->Save(path, error)) << error;
  }
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOClassHandle<KVODocument> hold;
  // Attach takes over the reference that Open handed out, so the document is released once, when
  // hold goes.
  hold.Attach(read);
  KVOMathTransformation position;
  ASSERT_EQ(
      S_OK,
      KVOIMovable_var(U(read->GetProductContainerImpl()->GetRoots()[0]))->GetPosition(position, nullptr));
  // Exact equality, with no tolerance: the file must keep each number to its full precision.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(placed.m[i][j], position.m[i][j]);
  EXPECT_EQ(placed.t, position.t);
}
