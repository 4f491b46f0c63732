// The update header follows the update state of the feature it is bound to, through the feature's
// update events and its document's undo and redo, and keeps no subscription once unbound.
#include <gtest/gtest.h>

#include "KVOCallbackManager.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPartBuilder.h"
#include "KVOQXUpdateHeader.h"

namespace {
// Goes through the KVOISpecObject base, which settles which KVOBaseUnknown pointer is handed out.
// A null feature stays null.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct UpdateHeaderTest : ::testing::Test {
  KVOBaseUnknown* Document() const { return static_cast<KVOBaseUnknown*>(b.Document())->GetImpl(0); }
  // Counts every callback on the publisher, whoever made it. Where others may have subscribed
  // already, a test has to compare with a count taken beforehand.
  static int Subscriptions(KVOBaseUnknown* publisher) {
    return GetDefaultCallbackManager(publisher)->CountCallbacks();
  }
  // Sends the document's event by hand with an empty list. Nothing is undone, so any change in the
  // header comes from it reading the feature's state again.
  void UndoOrRedo() const {
    KVODocEvents::Dispatch(Document(), KVODocEvents::AfterUndoRedoEvent(), KVOListValKVOBaseUnknown_var());
  }
  static KVOQXUpdateHeader* Make() {
    return new KVOQXUpdateHeader("UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom", nullptr, 1);
  }

  // The builder comes first because the features are made from it, and the header comes last, so
  // it is destroyed before the part it may still be bound to.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOClassHandle<KVOQXUpdateHeader> header{Make()};
};
}  // namespace

TEST_F(UpdateHeaderTest, ABoundPartShowsWhetherItNeedsAnUpdateAsItsEventsCome) {
  pad->MarkOutOfDate();
  ASSERT_EQ(0, KVOISpecObject_var(Unk(b.Part()))->IsUpToDate());
  // Binding reads the state at once, without waiting for an event. It places two callbacks on the
  // feature and one on its document.
  header->SetUpdatedObject(Unk(b.Part()));
  EXPECT_EQ(1, header->IsAvailable()) << "a part that needs an update, at once";
  EXPECT_EQ(2, Subscriptions(Unk(b.Part())));
  EXPECT_EQ(1, Subscriptions(Document()));

  KVOISpecObject_var(Unk(b.Part()))->Update();
  EXPECT_EQ(0, header->IsAvailable()) << "the update's stamp and end tell it";

  // A change that sends no event leaves the header as it is, until an undo or redo comes.
  pad->MarkOutOfDate();
  // Makes sure the part really needs an update again, so that the 0 on the next line shows a
  // header that was not told and not a part that did not change.
  ASSERT_EQ(0, KVOISpecObject_var(Unk(b.Part()))->IsUpToDate());
  EXPECT_EQ(0, header->IsAvailable());
  UndoOrRedo();
  EXPECT_EQ(1, header->IsAvailable());
}

TEST_F(UpdateHeaderTest, UnbindingKeepsTheLastStateAndDropsEverySubscription) {
  KVOISpecObject_var(Unk(b.Part()))->Update();
  header->SetUpdatedObject(Unk(b.Part()));
  EXPECT_EQ(0, header->IsAvailable()) << "up to date";
  // Binding the same object again must not pile up callbacks, or a single unbinding would leave
  // some behind.
  header->SetUpdatedObject(Unk(b.Part()));
  EXPECT_EQ(2, Subscriptions(Unk(b.Part()))) << "binding again subscribes once";
  EXPECT_EQ(1, Subscriptions(Document()));
  header->SetUpdatedObject(nullptr);
  EXPECT_EQ(0, header->IsAvailable()) << "the last state stays";
  EXPECT_EQ(0, Subscriptions(Unk(b.Part())));
  EXPECT_EQ(0, Subscriptions(Document()));
  EXPECT_EQ(nullptr, header->GetUpdatedObject());
  // Both sources of change are tried after unbinding: the part goes out of date and the undo event
  // is sent, yet the header keeps its 0.
  pad->MarkOutOfDate();
  UndoOrRedo();
  EXPECT_EQ(0, header->IsAvailable()) << "an unbound header follows nothing";
}

TEST_F(UpdateHeaderTest, BindingAnotherFeatureFollowsOnlyThatOne) {
  // The pad may have callbacks of its own, so the header's two are counted on top of these.
  const int others = Subscriptions(Unk(pad));
  header->SetUpdatedObject(Unk(b.Part()));
  header->SetUpdatedObject(Unk(pad));
  EXPECT_EQ(0, Subscriptions(Unk(b.Part())));
  EXPECT_EQ(others + 2, Subscriptions(Unk(pad)));
  // Both features live in the same document, so the old document callback has to go as the new one
  // comes, which leaves one and not two.
  EXPECT_EQ(1, Subscriptions(Document()));
}

// A feature that left its document before it is unbound no longer leads to that document: the
// document subscribed to is the one let go.
TEST_F(UpdateHeaderTest, AFeatureDeletedWhileBoundLeavesNoCallbackOnItsDocument) {
  // This reference keeps the pad alive once its body has let it go.
  KVOISpecObject_var held(Unk(pad));
  header->SetUpdatedObject(held.get());
  ASSERT_EQ(S_OK, KVOISpecObject_var(Unk(b.MainBody()))->RemoveComponent(held.get(), 0));
  header->SetUpdatedObject(nullptr);
  EXPECT_EQ(0, Subscriptions(Document()));
  UndoOrRedo();
}

TEST_F(UpdateHeaderTest, DestroyedWhileBoundItLetsTheFeatureGo) {
  header->SetUpdatedObject(Unk(b.Part()));
  // The count is taken while the header is bound and includes its reference, so it has to fall by
  // exactly one when the header is destroyed.
  const ULONG held = Unk(b.Part())->GetImpl(0)->GetRefCount();
  header = KVOClassHandle<KVOQXUpdateHeader>();
  EXPECT_EQ(held - 1, Unk(b.Part())->GetImpl(0)->GetRefCount());
  EXPECT_EQ(0, Subscriptions(Unk(b.Part())));
  EXPECT_EQ(0, Subscriptions(Document()));
}

TEST_F(UpdateHeaderTest, MadeWhileAFeatureIsUIActiveItIsBoundToIt) {
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(b.Document()));
  KVOFrmEditor::SetCurrentEditor(editor.get());
  KVOPathElement path;
  path.AddChildElement(Unk(b.Part()));
  // The active object has to be set before the header is made, because the header looks for it
  // during construction.
  editor->GetUIActiveObject() = path;
  KVOClassHandle<KVOQXUpdateHeader> made(Make());
  EXPECT_EQ(Unk(b.Part())->GetImpl(0), made->GetUpdatedObject());
  EXPECT_EQ(1, made->IsAvailable());
  EXPECT_EQ(made.get(), KVOQXUpdateHeader::GetUpdateHeader()) << "the one made last of that name";
  // The current editor is a static setting, so it is cleared before the local handle lets the
  // editor go.
  KVOFrmEditor::SetCurrentEditor(nullptr);
}

TEST_F(UpdateHeaderTest, OnlyAnUpdateHeaderOfThisClassIsFound) {
  EXPECT_EQ(header.get(), KVOQXUpdateHeader::GetUpdateHeader());
  KVOClassHandle<KVOCommandHeader> plain(
      new KVOCommandHeader("UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom"));
  // The fixture's header still exists here, but the lookup stops at the header made last under the
  // name and then finds the wrong class.
  EXPECT_EQ(nullptr, KVOQXUpdateHeader::GetUpdateHeader()) << "another class under the name";
  plain = KVOClassHandle<KVOCommandHeader>();
  header = KVOClassHandle<KVOQXUpdateHeader>();
  EXPECT_EQ(nullptr, KVOQXUpdateHeader::GetUpdateHeader());
}

TEST_F(UpdateHeaderTest, ItsResourcesComeFirstThenTheFrames) {
  EXPECT_EQ("KVOQXUpdateHeader", header->GetResourceFile(0).str());
  EXPECT_EQ("KVOCommandHeader", header->GetResourceFile(1).str());
  EXPECT_EQ("Halvorn", header->GetFW().str());
}
