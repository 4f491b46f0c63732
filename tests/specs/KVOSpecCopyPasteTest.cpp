// Removal through the copy/paste bases of features and of their container: the boundary a removal
// takes, the removal itself, and the formats.
#include <gtest/gtest.h>

#include <string>

#include "KVOEventSubscriber.h"
#include "KVOICutAndPastable.h"
#include "KVOINewDescendants.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestAliases.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list);
}

template <class List>
std::string FormatNames(const List& formats) {
  std::string text;
  for (int i = 1; i <= formats.Size(); ++i) text += (i > 1 ? " " : "") + formats[i]->GetName();
  return text;
}

struct Part {
  KVOPartBuilder b;
  KVOSpecFeature *body, *sketch, *pad, *set, *point;
  Part() {
    body = b.Body("Body.2");
    sketch = b.Sketch(body, "Sketch.2");
    pad = b.Pad(body, "Pad.2", sketch);
    set = b.Set("Points", false);
    point = b.Point(set, "Point.1", 0, 0, 0);
  }
  KVOICutAndPastable_var Container() const {
    return KVOICutAndPastable_var(b.Document()->FindContainer("KVOPrtCont"));
  }
};

// Deletes the caller's list when a feature it removes tells its subscribers.
class ListClearer : public KVOEventSubscriber {
 public:
  ListClearer(KVOSpecFeature* f, KVOListValKVOBaseUnknown_var* list) : _list(list) {
    AddCallback(U(f), f->GetDeleteEvent(), KVO_CALLBACK_METHOD(ListClearer::OnDelete));
  }
  void OnDelete(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) {
    _list->RemoveAll();
  }

 private:
  KVOListValKVOBaseUnknown_var* _list;
};
}  // namespace

// The container takes each chosen feature of its own with its descendants, once, depth first; what is
// no feature of it is passed over. Its removal then empties the model of them.
TEST(KVOSpecCopyPaste, TheContainerRemovesTheChosenFeaturesWithTheirDescendants) {
  Part p;
  KVOPartBuilder other;
  KVOICutAndPastable_var container = p.Container();
  ASSERT_TRUE(!!container);
  KVOListValKVOBaseUnknown_var chosen;
  for (KVOBaseUnknown* o : {U(p.body), U(other.MainBody()), U(p.pad), static_cast<KVOBaseUnknown*>(U(p.set))})
    chosen.Append(KVOBaseUnknown_var(o));
  chosen.Append(KVOBaseUnknown_var(p.b.Document()->FindContainer("BraskGeom")));
  KVOListValKVOBaseUnknown_var boundary;
  EXPECT_EQ(1, container->BoundaryRemove(boundary, &chosen, nullptr));
  EXPECT_EQ("Body.2 Sketch.2 Pad.2 Points Point.1", Names(boundary));
  EXPECT_EQ(1, container->Remove(boundary, nullptr));
  for (KVOSpecFeature* f : {p.body, p.sketch, p.pad, p.set, p.point})
    EXPECT_EQ(1, f->IsNull()) << f->GetAlias().str();
  EXPECT_EQ(0, other.MainBody()->IsNull());
  EXPECT_EQ(0, p.b.MainBody()->IsNull());

  KVOListValKVOBaseUnknown_var none;
  EXPECT_EQ(0, container->BoundaryRemove(none, nullptr, nullptr));
  EXPECT_EQ(0, container->BoundaryRemove(none, &chosen, nullptr));  // all gone: nothing to take
  EXPECT_EQ(0, none.Size());
}

// A feature's own boundary is itself with its descendants, added to what the list holds already.
TEST(KVOSpecCopyPaste, AFeatureTakesItselfAndItsDescendantsOnce) {
  Part p;
  KVOICutAndPastable_var body(U(p.body));
  ASSERT_TRUE(!!body);
  KVOListValKVOBaseUnknown_var boundary;
  boundary.Append(KVOBaseUnknown_var(U(p.pad)));
  EXPECT_EQ(1, body->BoundaryRemove(boundary, nullptr, nullptr));
  EXPECT_EQ("Pad.2 Body.2 Sketch.2", Names(boundary));
  // What is no feature stays in the list, so the removal cannot say that all of it went.
  boundary.Append(KVOBaseUnknown_var(p.b.Document()->FindContainer("BraskGeom")));
  EXPECT_EQ(0, body->Remove(boundary, nullptr));
  EXPECT_EQ(1, p.body->IsNull());
  EXPECT_EQ(1, p.pad->IsNull());
  EXPECT_EQ(4, boundary.Size());
}

// A subscriber told of a removal may change the caller's list: the removal goes on over what it was
// given.
TEST(KVOSpecCopyPaste, ARemovalGoesOnWhenASubscriberEmptiesTheList) {
  Part p;
  // Held here: a removed feature lives only while someone holds it, and the subscriber's publisher must
  // outlive it.
  const KVOBaseUnknown_var sketch(U(p.sketch)), point(U(p.point));
  KVOListValKVOBaseUnknown_var boundary;
  boundary.Append(sketch);
  boundary.Append(point);
  ListClearer clearer(p.sketch, &boundary);
  EXPECT_EQ(1, p.Container()->Remove(boundary, nullptr));
  EXPECT_EQ(0, boundary.Size());
  EXPECT_EQ(1, p.sketch->IsNull());
  EXPECT_EQ(1, p.point->IsNull());
}

TEST(KVOSpecCopyPaste, OnlyRemovalHasAFormat) {
  Part p;
  for (KVOICutAndPastable_var ccp : {p.Container(), KVOICutAndPastable_var(U(p.pad))}) {
    ASSERT_TRUE(!!ccp);
    EXPECT_EQ("KVOSpecFormat", FormatNames(ccp->ListRemoveFormats()));
    EXPECT_EQ(ccp->ListRemoveFormats()[1], KVOFormat::GetRegisteredFormat("KVOSpecFormat"));
    EXPECT_EQ(0, ccp->ListExtractFormats().Size());
    EXPECT_EQ(0, ccp->ListPasteFormats().Size());
    EXPECT_EQ(0, ccp->ListLinkFormats().Size());
  }
}

// The features a feature lists: its own ("_FtrList", its children) or another feature list.
TEST(KVOSpecCopyPaste, ListedDescendantsAreReadInListOrder) {
  Part p;
  KVOINewDescendants_var body(U(p.body));
  ASSERT_TRUE(!!body);
  KVOListValKVOISpecObject_var listed;
  EXPECT_EQ(S_OK, body->GetListedDescendants("_FtrList", "KVOISpecObject", listed));
  ASSERT_EQ(2, listed.Size());
  EXPECT_EQ(U(p.sketch), static_cast<KVOBaseUnknown*>(listed[1].get()));
  EXPECT_EQ(U(p.pad), static_cast<KVOBaseUnknown*>(listed[2].get()));
  ASSERT_EQ(S_OK, p.body->AppendFeatureAttr("Kept", p.point));
  ASSERT_EQ(S_OK, p.body->AppendFeatureAttr("Kept", p.sketch));
  KVOListValKVOISpecObject_var kept;
  EXPECT_EQ(S_OK, body->GetListedDescendants("Kept", "Sketch", kept));
  ASSERT_EQ(1, kept.Size());
  EXPECT_EQ(U(p.sketch), static_cast<KVOBaseUnknown*>(kept[1].get()));
  ASSERT_EQ(S_OK, p.body->SetIntegerAttr("Count", 2));
  KVOListValKVOISpecObject_var none;
  EXPECT_EQ(E_FAIL, body->GetListedDescendants("Count", nullptr, none));
  EXPECT_EQ(E_FAIL, body->GetListedDescendants("Missing", nullptr, none));
  EXPECT_EQ(E_INVALIDARG, body->GetListedDescendants(nullptr, nullptr, none));
  EXPECT_EQ(0, none.Size());
}
