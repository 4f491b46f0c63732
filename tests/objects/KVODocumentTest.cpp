// Documents, their kinds, containers and roots.
#include <gtest/gtest.h>

#include "KVOActivateExtensions.h"
#include "KVODocument.h"
#include "KVOIActivatedExtensions.h"
#include "KVOIAlias.h"
#include "KVOIContainer.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIDocRoots.h"
#include "KVOILinkableObject.h"
#include "KVOIObjectRightsInSession.h"
#include "KVOIObjectRightsRuntime.h"
#include "KVOISpecVisible.h"
#include "KVOIUserId.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "ORVIXProductDocument.h"

// Each kind is checked against all four, so a kind that also answered to another's name would
// show.
TEST(KVODocument, KindsAreDocumentsButNotOfEachOther) {
  const char* kinds[] = {"KVOPart", "KVOShape", "KVOProduct", "KVOProcess"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    KVODocument* doc = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Create(kind, &doc));
    EXPECT_TRUE(doc->IsAKindOf("KVODocument"));
    // Comparing the pointers is enough, because both come from the same array.
    for (const char* other : kinds) EXPECT_EQ(other == kind, doc->IsAKindOf(other)) << other;
    // Only a product document answers as one.
    EXPECT_EQ(std::string(kind) == "KVOProduct",
              !!ORVIXProductDocument_var(static_cast<KVOIProviders*>(doc)));
    doc->Release();
  }
  // Starts as a pointer that is not null and is never followed, to show that a refused creation
  // sets it to null.
  KVODocument* doc = reinterpret_cast<KVODocument*>(0x1);
  EXPECT_EQ(E_INVALIDARG, KVODocument::Create("KVODrawing", &doc));
  EXPECT_EQ(nullptr, doc);
}

// The document belongs to the builder, which is why the test does not release it.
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
  // The list is made for the caller, who deletes it below.
  KVOListValKVOBaseUnknown_var* list = roots->GiveDocRoots();
  ASSERT_EQ(1, list->Size());
  // Both sides are brought to KVOBaseUnknown before they are compared, so that the test is about
  // the same object and not the same interface pointer.
  EXPECT_TRUE((*list)[1] == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(b.Part())));
  delete list;
  KVOILinkableObject_var link(static_cast<KVOISpecObject*>(b.MainBody()));
  EXPECT_EQ(doc, link->GetDocument());
  KVOIContainer_var c(spec);
  KVOListValKVOBaseUnknown_var bodies;
  c->ListMembersHere("KVOIMechanicalTool", bodies);
  // The fresh part holds one mechanical tool, its main body.
  EXPECT_EQ(1, bodies.Size());
}

// ListMembers lists what ListMembersHere lists, each member handed over with a reference of its own
// (a missing or extra release shows as a live component or a use after free).
TEST(KVODocument, ContainersHandTheirMembersOverWithAReferenceEach) {
  KVOPartBuilder b;
  b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  b.Point(b.Set("Points", false), "Point.1", 0, 0, 0);
  b.Part()->Update();
  for (KVOBaseUnknown* container :
       {b.Document()->FindContainer("KVOPrtCont"), b.Document()->FindContainer("BraskGeom")}) {
    SCOPED_TRACE(KVOIContainer_var(container)->GetContainerName().str());
    KVOIContainer_var c(container);
    // The names stand for three answers: the base type, an interface that some members have, and a
    // name that no member answers to.
    for (const char* name : {"KVOBaseUnknown", "KVOIMechanicalTool", "NoSuchInterface"}) {
      SCOPED_TRACE(name);
      KVOListValKVOBaseUnknown_var here;
      c->ListMembersHere(name, here);
      // An unknown name still gives a list, an empty one, and not null.
      KVOListPtrKVOBaseUnknown* members = c->ListMembers(name);
      ASSERT_NE(nullptr, members);
      ASSERT_EQ(here.Size(), members->Size());
      for (int i = 1; i <= members->Size(); ++i) {
        // The var is a temporary and goes at the end of this statement. The release after it gives
        // back the reference that came with the list.
        EXPECT_TRUE(here[i] == KVOBaseUnknown_var((*members)[i]));
        (*members)[i]->Release();
      }
      // Deleting the list frees the list alone; the members' references had to be released one by
      // one before it.
      delete members;
      if (std::string(name) == "NoSuchInterface") {
        EXPECT_EQ(0, here.Size());
      }
    }
  }
  KVOListPtrKVOBaseUnknown* bodies =
      KVOIContainer_var(b.Document()->FindContainer("KVOPrtCont"))->ListMembers("KVOIMechanicalTool");
  ASSERT_EQ(1, bodies->Size());
  EXPECT_TRUE(KVOBaseUnknown_var((*bodies)[1]) ==
              KVOBaseUnknown_var(static_cast<KVOISpecObject*>(b.MainBody())));
  (*bodies)[1]->Release();
  delete bodies;
}

// What the session keeps with a document: its access rights, its activated extension types and the
// user identifier of its feature container.
TEST(KVODocument, RightsActivatedExtensionsAndUserIdAreTheDocuments) {
  KVOPartBuilder b;
  KVOBaseUnknown* doc = static_cast<KVOIProviders*>(b.Document());
  KVOIObjectRightsRuntime_var rights(doc);
  ASSERT_TRUE(!!rights);
  struct Case {
    int restricted, given, answered;
  };
  // The answer is the given value unless the document is restricted, when it is 0. The restriction
  // can only take access away: a given 0 stays 0 in a document that is not restricted.
  for (const Case& c : {Case{0, 1, 1}, Case{0, 0, 0}, Case{1, 1, 0}, Case{1, 0, 0}}) {
    EXPECT_EQ(S_OK, rights->SetRestricted(c.restricted));
    int allowed = c.given;
    // The flag goes in with the caller's value and comes out with the answer, so it must be set
    // before each call. The interface is asked for again here, which shows that the restriction is
    // kept with the document and not with one var.
    EXPECT_EQ(S_OK, KVOIObjectRightsRuntime_var(doc)->QueryAccess(allowed, 0));
    EXPECT_EQ(c.answered, allowed) << c.restricted << " " << c.given;
  }

  KVOIActivatedExtensions_var activated(doc);
  ASSERT_TRUE(!!activated);
  EXPECT_EQ(0, activated->IsActivated("KVOExtViewCont"));
  EXPECT_EQ(E_INVALIDARG, KVOActivateExtensions(doc, "NoSuchType"));
  EXPECT_EQ(E_INVALIDARG, KVOActivateExtensions(doc, nullptr));
  // A part is a valid object but no document, and extensions are activated on documents only.
  EXPECT_EQ(E_INVALIDARG, KVOActivateExtensions(static_cast<KVOISpecObject*>(b.Part()), "KVOExtViewCont"));
  EXPECT_EQ(E_INVALIDARG, KVOActivateExtensions(nullptr, "KVOExtViewCont"));
  EXPECT_EQ(0, activated->IsActivated("NoSuchType"));
  EXPECT_EQ(S_OK, KVOActivateExtensions(doc, "KVOExtViewCont"));
  // Activating a type twice is no error and changes nothing.
  EXPECT_EQ(S_OK, KVOActivateExtensions(doc, "KVOExtViewCont"));
  EXPECT_EQ(1, activated->IsActivated("KVOExtViewCont"));
  // A second document, to show that an activation counts for its own document and not for the
  // whole session.
  KVOPartBuilder other;
  EXPECT_EQ(0, KVOIActivatedExtensions_var(static_cast<KVOIProviders*>(other.Document()))
                   ->IsActivated("KVOExtViewCont"));

  KVOIUserId_var partId(b.Document()->FindContainer("KVOPrtCont"));
  KVOIUserId_var brepId(b.Document()->FindContainer("KVOMFBRP"));
  ASSERT_TRUE(partId && brepId);
  EXPECT_EQ(KVOUnicodeString(), partId->GetUserId());
  EXPECT_EQ(S_OK, partId->SetUserId("Bracket"));
  // Reached through a new var, so the identifier must have been stored in the container itself.
  // The B-Rep container of the same document keeps its empty one.
  EXPECT_EQ(KVOUnicodeString("Bracket"),
            KVOIUserId_var(b.Document()->FindContainer("KVOPrtCont"))->GetUserId());
  EXPECT_EQ(KVOUnicodeString(), brepId->GetUserId());
}

// The var keeps the pad alive after the builder and its document have gone at the end of the
// block. Questions that lead to the document must then answer null.
TEST(KVODocument, FeaturesHeldAfterTheirDocumentIsGoneReachNothing) {
  KVOISpecObject_var pad;
  {
    KVOPartBuilder b;
    pad = static_cast<KVOISpecObject*>(b.Pad(b.MainBody(), "Pad.1", nullptr));
  }
  EXPECT_EQ(nullptr, pad->GetFather());
  EXPECT_EQ(nullptr, pad->GetFeatContainer());
  EXPECT_EQ(nullptr, KVOILinkableObject_var(pad)->GetDocument());
  // Must return without a document to work in, and must not mark the pad as up to date.
  pad->Update();
  EXPECT_EQ(0, pad->IsUpToDate());
  // Changes of a feature the document left behind are its own: no model is told of them.
  KVOIAlias_var(pad)->SetAlias("Kept");
  EXPECT_EQ(KVOUnicodeString("Kept"), KVOIAlias_var(pad)->GetAlias());
  EXPECT_EQ(S_OK, KVOISpecVisible_var(pad)->SetShow(1));
}

// Rights the session sets on a document protect it, as its restriction does, until each is taken back.
TEST(KVODocument, RightsSetInTheSessionProtectTheDocument) {
  KVOPartBuilder b;
  KVOBaseUnknown* doc = static_cast<KVOIProviders*>(b.Document());
  KVOIObjectRightsInSession_var rights(doc);
  ASSERT_TRUE(!!rights);
  // The flag starts at 1 for each question, since the query can lower what it is given; a 0
  // therefore comes from the document.
  auto flag = [&] {
    int given = 1;
    EXPECT_EQ(S_OK, rights->QueryRights(given, 0));
    return given;
  };
  EXPECT_EQ(1, flag()) << "no right set";
  struct Case {
    int right;
    const char* name;
    HRESULT answer;
    int flag;
  };
  // The cases build on each other, so their order matters. Taking back "Other" before it is set
  // succeeds and leaves LockSave in force. Once both are set, taking back LockSave still gives 0
  // because "Other" holds, and the flag returns to 1 when that goes too. An empty or null name is
  // refused and changes nothing.
  const Case cases[] = {{2, "LockSave", S_OK, 0},     {0, "Other", S_OK, 0}, {1, "Other", S_OK, 0},
                        {0, "LockSave", S_OK, 0},     {0, "Other", S_OK, 1}, {2, "", E_INVALIDARG, 1},
                        {2, nullptr, E_INVALIDARG, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer, rights->SetRight(c.right, c.name)) << (c.name ? c.name : "null");
    EXPECT_EQ(c.flag, flag()) << c.right << " " << (c.name ? c.name : "null");
  }
  // By now no right is left, so the 0 can only come from the restriction, which is set through the
  // other interface.
  KVOIObjectRightsRuntime_var(doc)->SetRestricted(1);
  EXPECT_EQ(0, flag()) << "restricted";
}
