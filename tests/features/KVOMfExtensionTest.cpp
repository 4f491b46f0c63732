// Extension features of a part and the objects that stand for them in the tree: the part's external
// views reached from the document's first root, and the links both ways between an extension and its
// representative.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVOIDocRoots.h"
#include "KVOIDocumentExternalViews.h"
#include "KVOIExtendable.h"
#include "KVOIExtension.h"
#include "KVOIPrtPart.h"
#include "KVOIRepresentative.h"
#include "KVOMfFeatureExtensionExt.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
// Follows the links between a part, its extension and the extension's representative. The part
// finds an extension by interface id, the extension leads to its node object and its base, and the
// node leads back to the extension. Results arrive through out pointers that carry a reference the
// caller must take over. The other tests cover links that are missing or refused, and an update of
// the part that passes its extensions by.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Takes over the reference an out pointer was handed.
template <class I>
KVOHandle<I> Taken(void* out) {
  KVOHandle<I> handle;
  handle.Attach(static_cast<I*>(out));
  return handle;
}

// Creates the feature straight in the document's container with no father or link given, so the
// tests can join extensions and representatives by hand.
KVOSpecFeature* Make(KVOPartBuilder& b, const char* lateType) {
  return b.Document()->GetSpecContainerImpl()->CreateFeature(lateType, lateType);
}
}  // namespace

TEST(KVOMfExtension, TheExternalViewsOfAPartAreReachedFromTheFirstRootAndBack) {
  KVOPartBuilder b;
  KVOSpecFeature* extension = b.ExternalViews({"Front", "Top"});
  KVOListValKVOBaseUnknown_var* roots = KVOIDocRoots_var(b.Document())->GiveDocRoots();
  ASSERT_TRUE(roots && roots->Size() >= 1);
  // Lists count from 1, so this is the first root. The handle is filled before the list is
  // deleted, because the element cannot be read afterwards.
  KVOIExtendable_var root((*roots)[1]);
  delete roots;
  ASSERT_TRUE(!!root);

  void* out = nullptr;
  ASSERT_EQ(S_OK, root->GetExtension(IID_KVOIDocumentExternalViews, &out));
  KVOIDocumentExternalViews_var views = Taken<KVOIDocumentExternalViews>(out);
  // Both sides are turned into KVOBaseUnknown handles so that the comparison is between objects,
  // not between two different interfaces of one object.
  EXPECT_TRUE(KVOBaseUnknown_var(views) == KVOBaseUnknown_var(U(extension)));
  KVOListValKVOBaseUnknown_var list;
  EXPECT_EQ(S_OK, views->GetExternalViews(list));
  ASSERT_EQ(2, list.Size());
  EXPECT_EQ("Front", KVOSpecFeature::From(list[1].get())->GetAlias().str());
  EXPECT_EQ("Top", KVOSpecFeature::From(list[2].get())->GetAlias().str());

  KVOBaseUnknown* node = nullptr;
  ASSERT_EQ(S_OK, views->GetNodeObject(&node));
  KVOBaseUnknown_var nodeObject = Taken<KVOBaseUnknown>(node);
  EXPECT_TRUE(nodeObject->IsAKindOf("levExternalViews_Rep"));

  // The representative gives back the extension, and the extension its representative and its base.
  KVOIRepresentative_var representative(nodeObject);
  ASSERT_TRUE(!!representative);
  ASSERT_EQ(S_OK, representative->QueryRepresented(IID_KVOIDocumentExternalViews, &out));
  EXPECT_TRUE(KVOBaseUnknown_var(Taken<KVOIDocumentExternalViews>(out)) == KVOBaseUnknown_var(views));
  KVOIExtension_var asExtension(views);
  ASSERT_TRUE(!!asExtension);
  ASSERT_EQ(S_OK, asExtension->QueryRepresentative(IID_KVOIRepresentative, &out, 1));
  EXPECT_TRUE(KVOBaseUnknown_var(Taken<KVOIRepresentative>(out)) == nodeObject);
  ASSERT_EQ(S_OK, asExtension->QueryBaseObject(IID_KVOIPrtPart, &out));
  EXPECT_TRUE(KVOBaseUnknown_var(Taken<KVOIPrtPart>(out)) == KVOBaseUnknown_var(U(b.Part())));

  // What they do not answer is refused with a null out pointer.
  out = &out;
  EXPECT_TRUE(FAILED(representative->QueryRepresented(IID_KVOIPrtPart, &out)));
  EXPECT_EQ(nullptr, out);
  // The variable's own address serves as a non-null mark, so the null found afterwards must have
  // been written by the refused call.
  out = &out;
  EXPECT_TRUE(FAILED(root->GetExtension(IID_KVOIPrtPart, &out)));
  EXPECT_EQ(nullptr, out);
  // The interface is one the root does answer, so the refusal here is due to the null out pointer
  // alone.
  EXPECT_EQ(E_INVALIDARG, root->GetExtension(IID_KVOIDocumentExternalViews, nullptr));
}

TEST(KVOMfExtension, AFeatureWithoutExtensionsOrARepresentativeAnswersNone) {
  KVOPartBuilder b;
  void* out = &out;
  EXPECT_EQ(E_FAIL, KVOIExtendable_var(U(b.Part()))->GetExtension(IID_KVOIDocumentExternalViews, &out));
  EXPECT_EQ(nullptr, out);
  // This extension is never added to a part nor given a representative, so it has neither a node
  // object nor a base to return.
  KVOSpecFeature* lone = Make(b, "ExternalViews");
  // The cast only makes a non-null mark for the check below; the pointer must not be used as an
  // object.
  KVOBaseUnknown* node = reinterpret_cast<KVOBaseUnknown*>(&out);
  EXPECT_EQ(E_FAIL, KVOIDocumentExternalViews_var(U(lone))->GetNodeObject(&node));
  EXPECT_EQ(nullptr, node);
  EXPECT_EQ(E_FAIL, KVOIExtension_var(U(lone))->QueryBaseObject(IID_KVOBaseUnknown, &out));
  EXPECT_EQ(
      E_FAIL,
      KVOIRepresentative_var(U(Make(b, "levExternalViews_Rep")))->QueryRepresented(IID_KVOBaseUnknown, &out));
  // A representative whose extension was deleted stands for nothing.
  KVOSpecFeature* gone = Make(b, "ExternalViews");
  KVOSpecFeature* rep = Make(b, "levExternalViews_Rep");
  ASSERT_EQ(S_OK, KVOMfFeatureExtensionExt::Represent(gone, rep));
  // The link was made successfully first, so the failure that follows comes from the removal and
  // not from a link that never existed.
  gone->remove(0);
  EXPECT_EQ(E_FAIL, KVOIRepresentative_var(U(rep))->QueryRepresented(IID_KVOBaseUnknown, &out));
}

// An extension extends one feature of its own model, once; links are made only between an extension
// and a representative.
TEST(KVOMfExtension, WhatCannotBeAnExtensionOrARepresentativeIsRefused) {
  KVOPartBuilder b;
  KVOPartBuilder other;
  KVOSpecFeature* extension = Make(b, "ExternalViews");
  KVOSpecFeature* representative = Make(b, "levExternalViews_Rep");
  KVOIExtendable_var part(U(b.Part()));
  KVOIExtendable_var body(U(b.MainBody()));
  EXPECT_EQ(E_INVALIDARG, part->AddExtension(nullptr));
  EXPECT_EQ(E_INVALIDARG, part->AddExtension(static_cast<KVOISpecObject*>(b.MainBody())));
  EXPECT_EQ(E_INVALIDARG, part->AddExtension(static_cast<KVOISpecObject*>(Make(other, "ExternalViews"))));
  EXPECT_EQ(S_OK, part->AddExtension(static_cast<KVOISpecObject*>(extension)));
  // Adding the same extension to the same feature again succeeds without a second entry, as the
  // list size of 1 shows. The body is then refused because the part already has this extension.
  EXPECT_EQ(S_OK, part->AddExtension(static_cast<KVOISpecObject*>(extension)));
  EXPECT_EQ(1, static_cast<int>(b.Part()->GetFeatureListAttr("Extensions").size()));
  EXPECT_EQ(E_INVALIDARG, body->AddExtension(static_cast<KVOISpecObject*>(extension)));
  void* out = nullptr;
  // The refused call left no link behind: the body still finds no extension.
  EXPECT_EQ(E_FAIL, body->GetExtension(IID_KVOIDocumentExternalViews, &out));

  EXPECT_EQ(E_INVALIDARG, KVOMfFeatureExtensionExt::Represent(extension, b.MainBody()));
  // The argument order counts: the extension comes first and the representative second, so the
  // swapped pair is refused although both features are of the right kinds.
  EXPECT_EQ(E_INVALIDARG, KVOMfFeatureExtensionExt::Represent(representative, extension));
  EXPECT_EQ(E_INVALIDARG,
            KVOMfFeatureExtensionExt::Represent(extension, Make(other, "levExternalViews_Rep")));
  EXPECT_EQ(E_INVALIDARG, KVOMfFeatureExtensionExt::Represent(nullptr, representative));
  EXPECT_EQ(S_OK, KVOMfFeatureExtensionExt::Represent(extension, representative));
}

TEST(KVOMfExtension, APartUpdatesWithItsExtensionsWhoseLinksAreNoInputs) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* views = b.ExternalViews({"Front"});
  // The update reaches the pad through the part. The views hang on the part by its extension
  // links, and if those counted as inputs the views would come out up to date as well.
  EXPECT_NO_THROW(KVOMfUpdateEngine::Update(b.Part()));
  EXPECT_TRUE(pad->IsUpToDate());
  EXPECT_FALSE(views->IsUpToDate()) << "the part's update leaves its extensions alone";
}
