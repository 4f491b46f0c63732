// The products that show a part, and the instances of a product structure that can be shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOGofGetProductsFromPart.h"
#include "KVOICkeParm.h"
#include "KVOIPrdPublication.h"
#include "KVOParmDictionary.h"
#include "KVOPartBuilder.h"
#include "KVOPrdInstanceIterator.h"
#include "KVOPrdServicesUI.h"
#include "KVOSpecContainer.h"
#include "PrdGetNumberOfPublications.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A root product showing the part, with instances: A (holding A1 and A2) and B.
struct Products {
  // Members are initialised in the order they are declared, and Make uses b and c, while each
  // product needs its father. Moving a line up would read a member that is not set yet.
  KVOPartBuilder b;
  KVOSpecContainer* c = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* root = Make("Root", nullptr, true);
  KVOSpecFeature* a = Make("A", root, false);
  KVOSpecFeature* a1 = Make("A1", a, true);
  KVOSpecFeature* a2 = Make("A2", a, false);
  KVOSpecFeature* bb = Make("B", root, true);

  // Without a father the product becomes a root of the container. Children keep the order of the
  // calls, which the walks below rely on.
  KVOSpecFeature* Make(const char* alias, KVOSpecFeature* father, bool showsPart) {
    KVOSpecFeature* p = c->CreateFeature("Product", alias);
    if (father) {
      father->AddChild(p, 0);
    } else {
      c->AddRoot(p);
    }
    if (showsPart) p->SetFeatureAttr("ShapeRep", b.Part());
    return p;
  }
  // Tells two empty cases apart: "none" when no iterator is given at all, and an empty string when
  // the iterator has nothing to list. The caller owns the iterator, hence the unique_ptr.
  std::string Walk(KVOSpecFeature* from) {
    std::unique_ptr<KVOPrdInstanceIterator> it(KVOPrdServicesUI::GetAllVisualizableInstances(U(from)));
    if (!it) return "none";
    std::string out;
    KVOBaseUnknown_var instance;
    while (SUCCEEDED(it->Next(instance))) out += KVOSpecFeature::From(instance.get())->GetAlias().str() + ";";
    // The failing Next that ends the loop must also clear the last instance.
    EXPECT_TRUE(instance.IsNull());
    EXPECT_EQ(E_FAIL, it->Next(instance));  // stays at its end
    return out;
  }
};
}  // namespace

TEST(KVOGofGetProductsFromPart, TheProductsShowingThePartInOrder) {
  Products p;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(KVOGofGetProductsFromPart(U(p.b.Part())));
  ASSERT_TRUE(products);
  // Root, A1 and B were made with the part as their shape; A and A2 were not, which leaves 3. This
  // list counts from 1.
  ASSERT_EQ(3, products->Size());
  EXPECT_EQ(p.root, KVOSpecFeature::From((*products)[1].get()));
  EXPECT_EQ(p.a1, KVOSpecFeature::From((*products)[2].get()));
  EXPECT_EQ(p.bb, KVOSpecFeature::From((*products)[3].get()));

  // What is not a part gives no list, while a part that no product shows gives an empty one, so
  // callers have to test for null before asking the size.
  EXPECT_EQ(nullptr, KVOGofGetProductsFromPart(U(p.b.MainBody())));
  EXPECT_EQ(nullptr, KVOGofGetProductsFromPart(nullptr));
  KVOPartBuilder alone;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> none(KVOGofGetProductsFromPart(U(alone.Part())));
  ASSERT_TRUE(none);
  EXPECT_EQ(0, none->Size());
}

TEST(KVOPrdServicesUI, VisualizableInstancesSkipHiddenAndInactiveBranches) {
  Products p;
  // The walk goes depth first and leaves out its starting product. A and A2 are listed although
  // they have no shape of their own.
  EXPECT_EQ("A;A1;A2;B;", p.Walk(p.root));
  EXPECT_EQ("A1;A2;", p.Walk(p.a));
  EXPECT_EQ("", p.Walk(p.a2));
  // Hiding A removes A, A1 and A2 in one go, so only B is left.
  p.a->SetShowFlag(1);  // hidden: nothing below it either
  EXPECT_EQ("B;", p.Walk(p.root));
  p.a->SetShowFlag(0);
  // A2 alone is inactive, so its sister A1 stays.
  p.a2->SetActiveFlag(false);
  EXPECT_EQ("A;A1;B;", p.Walk(p.root));
  // A part is no product, so there is no iterator.
  EXPECT_EQ("none", p.Walk(p.b.Part()));
}

// Publications count under every public container of the product, and only there.
TEST(PrdGetNumberOfPublications, CountsThePublicationsOfEachPublicContainer) {
  Products p;
  auto add = [&](KVOSpecFeature* father, const char* type, const char* alias) {
    KVOSpecFeature* f = p.c->CreateFeature(type, alias);
    father->AddChild(f, 0);
    return f;
  };
  EXPECT_EQ(0, PrdGetNumberOfPublications(U(p.root)));
  KVOSpecFeature* first = add(p.root, "PrdPublicContainer", "Publications");
  KVOSpecFeature* face = add(first, "PrdPublication", "Face");
  ASSERT_EQ(S_OK, face->SetFeatureAttr("Published", p.b.MainBody()));
  add(first, "PrdPublication", "Edge");
  add(add(p.root, "PrdPublicContainer", "More"), "PrdPublication", "Point");
  // Directly under A and not in a public container, so it counts neither for A nor for the root
  // above it.
  add(p.a, "PrdPublication", "NotInAContainer");
  // Face and Edge in the first container and Point in the second make 3; the containers themselves
  // are not counted.
  EXPECT_EQ(3, PrdGetNumberOfPublications(U(p.root)));
  EXPECT_EQ(0, PrdGetNumberOfPublications(U(p.a)));
  EXPECT_EQ(0, PrdGetNumberOfPublications(U(p.b.Part())));
  EXPECT_EQ(0, PrdGetNumberOfPublications(nullptr));

  KVOIPrdPublication_var publication(U(face));
  ASSERT_TRUE(!!publication);
  EXPECT_EQ("Face", publication->GetName().str());
  KVOBaseUnknown_var published;
  EXPECT_EQ(S_OK, publication->GetPublishedObject(published));
  EXPECT_EQ(KVOBaseUnknown_var(U(p.b.MainBody())), published);
  // GetChildren counts from 0, so 1 is Edge, which never got a Published attribute.
  KVOIPrdPublication_var edge(U(first->GetChildren()[1]));
  EXPECT_EQ(E_FAIL, edge->GetPublishedObject(published));
  // The failed call must clear the body left in the variable by the successful one.
  EXPECT_FALSE(published);
}

TEST(KVOICkeParm, TypesAreSortsThroughTheirLateTypesAndHiddenIsAProperty) {
  KVOPartBuilder b;
  struct Case {
    const char* type;
    // Whether the parameter's type is expected to be a sort of the feature type.
    KVOCke::Boolean feature;
  };
  const Case cases[] = {{"FeatureParameter", KVOCke::True},
                        {"LengthParameter", KVOCke::False},
                        {"BooleanParameter", KVOCke::False}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOICkeParm_var parm(U(b.Parameter(c.type, 1.0, c.type)));
    ASSERT_TRUE(!!parm);
    EXPECT_EQ(c.type, parm->Type().str());
    // The type is asked of the parameter and then looked up by name, so both steps have to agree
    // with the table.
    EXPECT_EQ(c.feature,
              KVOParmDictionary::IsaSortOf(parm->Type().str().c_str(), KVOParmDictionary::FeatureType()));
    EXPECT_EQ(KVOCke::False, parm->IsHidden());
    EXPECT_EQ(S_OK, parm->SetHidden(KVOCke::True));
    EXPECT_EQ(KVOCke::True, parm->IsHidden());
    // Set back again, so that the property is shown to work both ways.
    EXPECT_EQ(S_OK, parm->SetHidden(KVOCke::False));
    EXPECT_EQ(KVOCke::False, parm->IsHidden());
  }
  // An unknown type name and a null one are both answered with False, not with an error.
  EXPECT_EQ(KVOCke::False, KVOParmDictionary::IsaSortOf("Teleporter", KVOParmDictionary::FeatureType()));
  EXPECT_EQ(KVOCke::False, KVOParmDictionary::IsaSortOf(nullptr, KVOParmDictionary::FeatureType()));
  // A body offers no parameter interface, so the handle stays null.
  EXPECT_FALSE(KVOICkeParm_var(U(b.MainBody())));
}
