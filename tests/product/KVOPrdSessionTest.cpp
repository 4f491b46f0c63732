// A product's life in the session: its work mode is the load mode of the document of its part, which
// its context switches and its representation's activation loads.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVOIPVGDocument.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIProductContext.h"
#include "KVOIProductInSession.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPrdPVGDocument.h"
#include "KVOPrdWorkModeServices.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "PrdInitContainerForPrdStructure.h"

namespace {
// Goes to KVOBaseUnknown by way of the KVOISpecObject base; null gives null, so a missing product
// can be handed on as a null object.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}

// A part document with its product, saved and read again in a load mode.
struct ReadPartDocument {
  // Keeps the read document alive; product points into it without a reference of its own, so it is
  // good only as long as this struct.
  KVOClassHandle<KVODocument> doc;
  KVOSpecFeature* product = nullptr;
  // Fatal assertions cannot be used in a constructor, so a failed step is recorded and the rest
  // still runs. A test must therefore check product itself before using it.
  explicit ReadPartDocument(const char* mode) {
    const std::string path = KVOTestTempDir() + "/session.KVOPart";
    std::string error;
    {
      KVODocument* made = nullptr;
      EXPECT_EQ(S_OK, KVODocument::New("KVOPart", &made));
      KVOMfModel::CreatePart(made->GetSpecContainerImpl(), "Part1");
      // The product structure goes into a container of its own, apart from the part's, which is
      // what lets the one be read without the other.
      EXPECT_EQ(S_OK,
                PrdInitContainerForPrdStructure(static_cast<KVOIContainer*>(made->AddProductContainer())));
      EXPECT_EQ(S_OK, made->Save(path, error)) << error;
      // The reference is given up before the file is opened, so the tests look at a document built
      // from the file and not at this one.
      made->Release();
    }
    KVODocument* read = nullptr;
    EXPECT_EQ(S_OK, KVODocument::Open(path, &read, error, mode)) << error;
    // The handle takes over the reference that Open handed out, so nothing is released here.
    doc.Attach(read);
    if (read && read->GetProductContainerImpl()) product = read->GetProductContainerImpl()->GetRoots()[0];
  }
  // A failing call leaves the string as it was, so "none" comes back for a product without a work
  // mode.
  std::string WorkMode() {
    KVOUnicodeString mode("none");
    KVOPrdWorkModeServices::CurrentWorkMode(U(product), mode);
    return mode.str();
  }
  // Null as long as the part has not been read into the document's container.
  KVOSpecFeature* Part() { return KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl()); }
};
}  // namespace

TEST(KVOIProductContext, TheDesignModeLoadsThePartOfAProductReadInTheProductMode) {
  ReadPartDocument d("ProdMode");
  ASSERT_TRUE(d.product);
  EXPECT_EQ("ProdMode", d.WorkMode());
  KVOIProductInSession_var session(U(d.product));
  KVOBaseUnknown_var rep;
  int count = -1;
  // A representation that is not loaded is no error: the call succeeds with a null object and a
  // count of 0. A product that shows no part gets E_FAIL instead.
  EXPECT_EQ(S_OK, session->GetShapeRepInSession(rep, count, 1));
  EXPECT_FALSE(rep);
  EXPECT_EQ(0, count);
  EXPECT_EQ(nullptr, d.Part());  // its part is not read yet

  KVOIProductContext_var context(U(d.product));
  // 3 is not a work mode; the refusal must leave the current mode alone.
  EXPECT_EQ(E_INVALIDARG, context->SetWorkMode(3, 1));
  EXPECT_EQ("ProdMode", d.WorkMode());
  // 2 stands for EditMode and 1 for ProdMode. Switching to 2 reads the part, so the same session
  // object now finds it with a count of 1.
  ASSERT_EQ(S_OK, context->SetWorkMode(2, 1));
  EXPECT_EQ("EditMode", d.WorkMode());
  ASSERT_NE(nullptr, d.Part());
  EXPECT_EQ(S_OK, session->GetShapeRepInSession(rep, count, 1));
  EXPECT_EQ(d.Part(), KVOSpecFeature::From(rep.get()));
  EXPECT_EQ(1, count);
  EXPECT_EQ(S_OK, context->SetWorkMode(1, 1));
  EXPECT_EQ("ProdMode", d.WorkMode());
}

TEST(KVOIProductInSession, ActivatingTheRepresentationLoadsIt) {
  ReadPartDocument d("ProdMode");
  ASSERT_TRUE(d.product);
  KVOIProductInSession_var session(U(d.product));
  EXPECT_EQ(E_INVALIDARG, session->ActivateShapeRep(2, 1, nullptr));
  EXPECT_EQ(E_INVALIDARG, session->ActivateShapeRep(1, 1, U(d.product)));
  // With 0 as second argument the call succeeds but loads nothing, so the mode stays ProdMode;
  // with 1 the part is read and the mode becomes EditMode.
  EXPECT_EQ(S_OK, session->ActivateShapeRep(1, 0, nullptr));
  EXPECT_EQ("ProdMode", d.WorkMode());
  EXPECT_EQ(S_OK, session->ActivateShapeRep(1, 1, nullptr));
  EXPECT_EQ("EditMode", d.WorkMode());
  EXPECT_NE(nullptr, d.Part());
}

TEST(KVOPrdWorkModeServices, WhatShowsNoPartHasNoWorkMode) {
  KVOPartBuilder b;
  KVOSpecFeature* empty = b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Empty");
  KVOSpecFeature* showing = b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Showing");
  showing->SetFeatureAttr("ShapeRep", b.Part());
  KVOUnicodeString mode("untouched");
  EXPECT_EQ(E_FAIL, KVOPrdWorkModeServices::CurrentWorkMode(U(empty), mode));
  EXPECT_EQ(E_FAIL, KVOPrdWorkModeServices::CurrentWorkMode(U(b.Part()), mode));
  EXPECT_EQ(E_FAIL, KVOPrdWorkModeServices::CurrentWorkMode(nullptr, mode));
  // Checked once after three failures: none of them may write to the caller's string.
  EXPECT_EQ("untouched", mode.str());
  EXPECT_EQ(E_FAIL, KVOIProductContext_var(U(empty))->SetWorkMode(2, 1));
  KVOBaseUnknown_var rep;
  int count = -1;
  // The count is written even on failure: it goes from -1 to 0.
  EXPECT_EQ(E_FAIL, KVOIProductInSession_var(U(empty))->GetShapeRepInSession(rep, count, 0));
  EXPECT_EQ(0, count);
  EXPECT_EQ(E_FAIL, KVOIProductInSession_var(U(empty))->ActivateShapeRep(1, 1, nullptr));
  // A product of an assembly shows its part where it stands.
  EXPECT_EQ(S_OK, KVOPrdWorkModeServices::CurrentWorkMode(U(showing), mode));
  EXPECT_EQ("EditMode", mode.str());
  EXPECT_EQ(S_OK, KVOIProductInSession_var(U(showing))->GetShapeRepInSession(rep, count, 1));
  EXPECT_EQ(b.Part(), KVOSpecFeature::From(rep.get()));
}

TEST(KVOPrdPVGDocument, OnlyADocumentHoldingAStreamIsShownFromIt) {
  KVOPartBuilder b;
  KVOBaseUnknown* document = static_cast<KVOIProviders*>(b.Document());
  // A pointer that is not null and is never followed: it shows that a failing Create resets its
  // output to null.
  KVOIPVGDocument* made = reinterpret_cast<KVOIPVGDocument*>(0x1);
  EXPECT_EQ(E_FAIL, KVOPrdPVGDocument::Create(document, &made));
  EXPECT_EQ(nullptr, made);
  // An object that is no document, or null, is a wrong argument, whereas a document without a
  // stream only fails.
  EXPECT_EQ(E_INVALIDARG, KVOPrdPVGDocument::Create(U(b.Part()), &made));
  EXPECT_EQ(E_INVALIDARG, KVOPrdPVGDocument::Create(nullptr, &made));
  const char stream[] = "stream";
  // sizeof counts the closing zero too, so 7 bytes are stored.
  ASSERT_EQ(S_OK, KVOIPVGVisuAccess_var(document)->SetPVGStream(stream, sizeof stream));
  ASSERT_EQ(S_OK, KVOPrdPVGDocument::Create(document, &made));
  KVOIPVGDocument_var shown;
  // Create hands out a reference, which the handle takes over and releases.
  shown.Attach(made);
  KVOBaseUnknown_var of;
  EXPECT_EQ(S_OK, shown->GetDocument(of));
  EXPECT_EQ(b.Document(), of->GetImpl(0));
}
