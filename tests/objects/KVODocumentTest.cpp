// Documents, their kinds, containers and roots.
#include <gtest/gtest.h>

#include "KVODocument.h"
#include "KVOIAlias.h"
#include "KVOIContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIDocRoots.h"
#include "KVOILinkableObject.h"
#include "KVOISpecVisible.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

TEST(KVODocument, KindsAreDocumentsButNotOfEachOther) {
  const char* kinds[] = {"KVOPart", "KVOShape"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    KVODocument* doc = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Create(kind, &doc));
    EXPECT_TRUE(doc->IsAKindOf("KVODocument"));
    EXPECT_TRUE(doc->IsAKindOf(kind));
    EXPECT_FALSE(doc->IsAKindOf(std::string(kind) == "KVOPart" ? "KVOShape" : "KVOPart"));
    doc->Release();
  }
  KVODocument* doc = reinterpret_cast<KVODocument*>(0x1);
  EXPECT_EQ(E_INVALIDARG, KVODocument::Create("KVODrawing", &doc));
  EXPECT_EQ(nullptr, doc);
}

TEST(KVODocument, ContainersAndRootsAreReachedThroughItsInterfaces) {
  KVOPartBuilder b;
  KVODocument* doc = b.Document();
  KVOIContainerOfDocument_var containers(doc);
  KVOBaseUnknown_var spec, geo, brep;
  EXPECT_EQ(S_OK, containers->GetSpecContainer(spec));
  EXPECT_EQ(S_OK, containers->GetGeometricContainer(geo));
  EXPECT_EQ(S_OK, containers->GetBRepContainer(brep));
  EXPECT_TRUE(spec->IsAKindOf("KVOPrtCont"));
  EXPECT_TRUE(geo->IsAKindOf("BraskGeom"));
  EXPECT_TRUE(brep->IsAKindOf("KVOMFBRP"));
  EXPECT_EQ(nullptr, doc->FindContainer("Attic"));
  KVOIDocRoots_var roots(doc);
  KVOListValKVOBaseUnknown_var* list = roots->GiveDocRoots();
  ASSERT_EQ(1, list->Size());
  EXPECT_TRUE((*list)[1] == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(b.Part())));
  delete list;
  KVOILinkableObject_var link(static_cast<KVOISpecObject*>(b.MainBody()));
  EXPECT_EQ(doc, link->GetDocument());
  KVOIContainer_var c(spec);
  KVOListValKVOBaseUnknown_var bodies;
  c->ListMembersHere("KVOIMechanicalTool", bodies);
  EXPECT_EQ(1, bodies.Size());
}

TEST(KVODocument, FeaturesHeldAfterTheirDocumentIsGoneReachNothing) {
  KVOISpecObject_var pad;
  {
    KVOPartBuilder b;
    pad = static_cast<KVOISpecObject*>(b.Pad(b.MainBody(), "Pad.1", nullptr));
  }
  EXPECT_EQ(nullptr, pad->GetFather());
  EXPECT_EQ(nullptr, pad->GetFeatContainer());
  EXPECT_EQ(nullptr, KVOILinkableObject_var(pad)->GetDocument());
  pad->Update();
  EXPECT_EQ(0, pad->IsUpToDate());
  // Changes of a feature the document left behind are its own: no model is told of them.
  KVOIAlias_var(pad)->SetAlias("Kept");
  EXPECT_EQ(KVOUnicodeString("Kept"), KVOIAlias_var(pad)->GetAlias());
  EXPECT_EQ(S_OK, KVOISpecVisible_var(pad)->SetShow(1));
}
