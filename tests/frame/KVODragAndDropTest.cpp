// Drags run as the frame runs them (start, pass over paths, drop or cancel), the default drop that
// pastes what the drag carries, and the clipboards that keep a copy until the next one.
#include <gtest/gtest.h>

#include "KVOApplicationFrame.h"
#include "KVOCCPDropSource.h"
#include "KVOCCPDropTarget.h"
#include "KVOCCPNotification.h"
#include "KVOCCP_Actor.h"
#include "KVOCSO.h"
#include "KVODocEvents.h"
#include "KVOEventSubscriber.h"
#include "KVOFrmDragSession.h"
#include "KVOFrmEditor.h"
#include "KVOMfCopyServices.h"
#include "KVOPartBuilder.h"
#include "KVOSurfacicRep.h"

namespace {
// Going through KVOISpecObject turns a feature into the same KVOBaseUnknown pointer each time,
// which the pointer comparisons in the target and the tests rely on.
KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A drop target that refuses the feature being dragged itself, as a program's target decides per path.
class RefusingTarget : public KVOCCPDropTarget {
 public:
  // The refused object is kept as a plain pointer and only compared, so the target does not keep
  // it alive.
  RefusingTarget(KVOFrmEditor* editor, KVOBaseUnknown* refused)
      : KVOCCPDropTarget(editor), _refused(refused) {}
  HRESULT DragOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path, unsigned long allowed,
                      unsigned long& effect) override {
    // The base runs first, so the call is logged and the path becomes the current one as for any
    // other target. Only the effect is then overridden: a refusal still returns the base's result
    // and shows as effect 0.
    HRESULT hr = KVOCCPDropTarget::DragOverRep(dialog, keyState, path, allowed, effect);
    if (path && path->GetLeafElement() == _refused) effect = EffectNone;
    return hr;
  }

 private:
  KVOBaseUnknown* _refused;
};

// The members depend on their order: the pad needs the sketch, and the editor needs the builder's
// document. The model has Pad.1 in the main body, with Body.2 and Geometrical Set.1 as places to
// paste into.
struct DragFixture : ::testing::Test {
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  DragFixture() {
    editor->SetDropSource(new KVOCCPDropSource(editor.get()));
    editor->SetDropTarget(new RefusingTarget(editor.get(), Obj(pad)));
  }
  // The part, then each feature under it.
  KVOClassHandle<KVOPathElement> Path(std::initializer_list<KVOSpecFeature*> features) {
    // The part is element 1, so Path({b.MainBody(), pad}) has three elements and the pad is its
    // leaf.
    KVOClassHandle<KVOPathElement> p(new KVOPathElement(Obj(b.Part())));
    for (KVOSpecFeature* f : features) p->AddChildElement(Obj(f));
    return p;
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> names;
    for (const auto& c : editor->GetDropTarget()->GetCalls()) names.push_back(c.name);
    return names;
  }
  // Looks at direct children only and adds 1 for each alias that matches, so a copy that landed
  // deeper in the tree is not counted.
  int CountNamed(KVOSpecFeature* father, const char* alias) const {
    int n = 0;
    for (KVOSpecFeature* c : father->GetChildren()) n += c->GetAlias() == KVOUnicodeString(alias);
    return n;
  }
};
}  // namespace

TEST_F(DragFixture, ADragPassesOverThreeTargetsEachGivingItsEffectThenDropsOnTheLast) {
  KVOFrmDragSession drag(editor.get());
  auto from = Path({b.MainBody(), pad});
  ASSERT_EQ(S_OK, drag.Start(*from.get()));
  EXPECT_EQ(1, editor->GetDropSource()->IsDragged());
  // The drag carries the selection it started on.
  EXPECT_EQ(from.get(), editor->GetCSO()->GetElement(1));

  struct Over {
    KVOClassHandle<KVOPathElement> path;
    unsigned long effect;
  };
  // The set and the second body accept with 1. The pad gives 0 because it is the object the
  // fixture's target refuses.
  const Over overs[] = {{Path({set}), 1}, {Path({b.MainBody(), pad}), 0}, {Path({body2}), 1}};
  for (const Over& o : overs) {
    // Starts at a value no target here gives, so a call that left the effect unwritten would fail
    // the comparison.
    unsigned long effect = 99;
    EXPECT_EQ(S_OK, drag.Over(*o.path.get(), effect));
    EXPECT_EQ(o.effect, effect);
    // Holds for the refused pad as well: the path passed over becomes the current one whatever
    // effect it gives.
    EXPECT_EQ(o.path->GetLeafElement(), editor->GetDropTarget()->GetCurrentDropPath()->GetLeafElement());
  }

  unsigned long effect = 99;
  ASSERT_EQ(S_OK, drag.Drop(effect));
  EXPECT_EQ(KVOFrmDropTarget::EffectCopy, effect);
  // The target is entered once for the whole drag, however many paths follow, and the drop reaches
  // it as two calls.
  EXPECT_EQ((std::vector<std::string>{"DragEnter", "DragOverRep", "DragOverRep", "DragOverRep", "Drop",
                                      "DropOverRep"}),
            Calls());
  // The default drop pasted the pad into the body passed over last, and nowhere else.
  EXPECT_EQ(1, CountNamed(body2, "Pad.1"));
  // Still one in the main body: the drop copies the pad and does not move it.
  EXPECT_EQ(1, CountNamed(b.MainBody(), "Pad.1"));
  EXPECT_EQ(0, CountNamed(set, "Pad.1"));
  EXPECT_EQ(0, editor->GetDropSource()->IsDragged());
  EXPECT_EQ(KVOFrmDropTarget::EffectCopy, editor->GetDropSource()->GetLastEffect());
  EXPECT_FALSE(drag.IsUnderWay());
  // The first drop ended the session, so a second one has no drag to act on.
  EXPECT_EQ(E_FAIL, drag.Drop(effect));
}

TEST_F(DragFixture, ACancelledDragPastesNothingAndForgetsThePathPassedOver) {
  KVOFrmDragSession drag(editor.get());
  auto from = Path({b.MainBody(), pad});
  ASSERT_EQ(S_OK, drag.Start(*from.get()));
  unsigned long effect = 0;
  // The path handle is a temporary that ends with this statement; after the cancel the target must
  // hold no current path.
  drag.Over(*Path({body2}).get(), effect);
  EXPECT_EQ(S_OK, drag.Cancel());
  EXPECT_EQ("DragLeave", Calls().back());
  EXPECT_EQ(nullptr, editor->GetDropTarget()->GetCurrentDropPath());
  EXPECT_EQ(0, CountNamed(body2, "Pad.1"));
  EXPECT_EQ(0, editor->GetDropSource()->IsDragged());
  EXPECT_EQ(E_FAIL, drag.Over(*Path({body2}).get(), effect));
  EXPECT_EQ(E_FAIL, drag.Cancel());
}

TEST_F(DragFixture, ADragStartsOnlyOnceAndOnlyWhereASourceAndATargetAre) {
  KVOFrmDragSession drag(editor.get());
  auto from = Path({b.MainBody(), pad});
  ASSERT_EQ(S_OK, drag.Start(*from.get()));
  EXPECT_EQ(E_FAIL, drag.Start(*from.get()));
  {
    KVOFrmDragSession second(editor.get());
    // The session is new but shares the editor's source, which is already being dragged, so the
    // refusal comes from the source's state and not from the session's.
    EXPECT_EQ(E_FAIL, second.Start(*from.get()));  // the source's drag is under way
  }
  // The refused second session has been destroyed by now. Its end must leave the drag of the first
  // one running, since it never started one itself.
  EXPECT_EQ(1, editor->GetDropSource()->IsDragged());

  // This editor has the same document but was given neither source nor target.
  KVOClassHandle<KVOFrmEditor> bare(new KVOFrmEditor(b.Document()));
  KVOFrmDragSession nowhere(bare.get());
  EXPECT_EQ(E_FAIL, nowhere.Start(*from.get()));
}

TEST_F(DragFixture, ASessionThatGoesMidDragCancelsIt) {
  {
    KVOFrmDragSession drag(editor.get());
    auto from = Path({b.MainBody(), pad});
    ASSERT_EQ(S_OK, drag.Start(*from.get()));
  }
  // The session's destructor has run at the end of the block above and did what Cancel does. The
  // target hears DragLeave although no path was ever passed over.
  EXPECT_EQ(0, editor->GetDropSource()->IsDragged());
  EXPECT_EQ("DragLeave", Calls().back());
}

TEST_F(DragFixture, SourceAndTargetOutlivingTheirEditorRefuseToWork) {
  // These handles keep both objects alive when the editor goes, so their links back to it can be
  // checked for null.
  KVOClassHandle<KVOCCPDropSource> source(editor->GetDropSource());
  KVOClassHandle<KVOFrmDropTarget> target(editor->GetDropTarget());
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_EQ(nullptr, source->GetEditor());
  EXPECT_EQ(nullptr, target->GetEditor());
  EXPECT_EQ(E_FAIL, source->StartDrag());
}

TEST_F(DragFixture, TheClipboardKeepsACopyInItsFormatsUntilTheNextCopy) {
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, editor.get());
  EXPECT_EQ(0, actor.Initialization());
  EXPECT_EQ(E_FAIL, actor.Copy());  // nothing selected

  auto padPath = Path({b.MainBody(), pad});
  editor->GetCSO()->AddElement(padPath.get());
  ASSERT_EQ(S_OK, actor.Copy());
  EXPECT_EQ(KVOCCPClipboard::CopyPaste, KVOCCP_Actor::GetCCPType());
  const KVOFormat* rep = SpecBindNativeFormat("Rep");
  KVOClassHandle<KVOSurfacicRep> shown(new KVOSurfacicRep(1));
  // Set after the copy, because a copy drops the formats already on the clipboard.
  ASSERT_EQ(S_OK, KVOCCPClipboard::Get(KVOCCPClipboard::CopyPaste)->SetFormat(rep, shown.get()));

  // The selection changes; the clipboard keeps what was copied, and pastes it again and again.
  editor->GetCSO()->Empty();
  EXPECT_EQ(1, actor.Initialization());
  ASSERT_NE(nullptr, actor.GetCSO());
  EXPECT_EQ(padPath.get(), actor.GetCSO()->GetElement(1));
  EXPECT_EQ(1, actor.GetObjectCSO()->Size());
  EXPECT_EQ(shown.get(), actor.GetClipboard(rep));
  KVOListValKVOBaseUnknown_var pasted;
  // The first paste also returns what it made and the second asks for no list, so the set ends up
  // with two pads while the list holds one entry.
  EXPECT_EQ(S_OK, actor.Paste(*Path({set}).get(), &pasted));
  EXPECT_EQ(S_OK, actor.Paste(*Path({set}).get()));
  EXPECT_EQ(2, CountNamed(set, "Pad.1"));
  ASSERT_EQ(1, pasted.Size());
  auto* path = KVOImplAs<KVOPathElement>(pasted[1].get(), 0);
  ASSERT_NE(nullptr, path);
  // What comes back is a full path: part, set, new pad. Path elements count from 1, so the set is
  // element 2, while GetChildren counts from 0.
  EXPECT_EQ(3, path->GetSize());
  EXPECT_EQ(Obj(set), path->GetElement(2));
  EXPECT_EQ(Obj(set->GetChildren()[0]), path->GetLeafElement());
  // The drag's clipboard is another one.
  EXPECT_EQ(0, KVOCCP_Actor(KVOCCPClipboard::Drag, editor.get()).Initialization());

  // The next copy replaces the entries and drops the formats of the last one.
  auto setPath = Path({set});
  // The selection was emptied earlier, so this copy holds the set alone and not the pad beside it.
  editor->GetCSO()->AddElement(setPath.get());
  ASSERT_EQ(S_OK, actor.Copy());
  EXPECT_EQ(setPath.get(), actor.GetCSO()->GetElement(1));
  EXPECT_EQ(1, actor.GetObjectCSO()->Size());
  EXPECT_EQ(nullptr, actor.GetClipboard(rep));
}

TEST_F(DragFixture, APasteNeedsAFeatureOnThePathAndNeverLandsInsideWhatItCopies) {
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, editor.get());
  auto bodyPath = Path({body2});
  editor->GetCSO()->AddElement(bodyPath.get());
  ASSERT_EQ(S_OK, actor.Copy());
  // Its one element is the document itself, so there is no feature to paste under.
  KVOClassHandle<KVOPathElement> noFeature(new KVOPathElement(b.Document()));
  EXPECT_EQ(E_FAIL, actor.Paste(*noFeature.get()));
  // Into itself: the copy would be copied again with it.
  std::size_t before = body2->GetChildren().size();
  EXPECT_EQ(E_FAIL, actor.Paste(*bodyPath.get()));
  EXPECT_EQ(before, body2->GetChildren().size());
  // The same rule one level down: the pad is a child of the main body, so the copy would land
  // inside its own source.
  EXPECT_EQ(nullptr, KVOMfCopyServices::Copy(b.MainBody(), pad));
}

namespace {
// What a document heard after pastes into it: the aliases of what each made, and the status.
class PasteLog : public KVOEventSubscriber {
 public:
  explicit PasteLog(KVOBaseUnknown* document) {
    AddCallback(document, KVODocEvents::PasteEvent(), KVO_CALLBACK_METHOD(PasteLog::OnPaste));
  }
  void OnPaste(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    auto* paste = dynamic_cast<KVOCCPNotification*>(notification);
    ASSERT_NE(nullptr, paste);
    // One line per paste: the status, a colon, then the names. Pad.1 pasted within its own
    // document gives "0: Pad.1", a feature from another document starts with "1:". The pasted list
    // counts from 1.
    std::string line = std::to_string(paste->GetStatus()) + ":";
    for (int i = 1; i <= paste->GivePath().Size(); ++i)
      line += " " + KVOSpecFeature::From(paste->GivePath()[i].get())->GetMessageName();
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};
}  // namespace

TEST_F(DragFixture, TheDocumentPastedIntoHearsWhatCameAndWhetherFromItself) {
  PasteLog heard(b.Document());
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, editor.get());
  auto padPath = Path({b.MainBody(), pad});
  auto setPath = Path({set});
  editor->GetCSO()->AddElement(padPath.get());
  editor->GetCSO()->AddElement(setPath.get());
  ASSERT_EQ(S_OK, actor.Copy());
  ASSERT_EQ(S_OK, actor.Paste(*Path({body2}).get()));
  // Into the set itself only the pad lands, which is all the document hears of.
  ASSERT_EQ(S_OK, actor.Paste(*setPath.get()));

  // From another document: that one hears nothing.
  KVOPartBuilder other;
  KVOSpecFeature* point = other.Point(other.Set("Geometrical Set.9", false), "Point.9", 1, 2, 3);
  PasteLog otherHeard(other.Document());
  KVOClassHandle<KVOFrmEditor> otherEditor(new KVOFrmEditor(other.Document()));
  // Built by hand because the fixture's Path always starts at its own part, and this one belongs
  // to the other document.
  KVOClassHandle<KVOPathElement> pointPath(new KVOPathElement(Obj(other.Part())));
  pointPath->AddChildElement(Obj(point));
  otherEditor->GetCSO()->AddElement(pointPath.get());
  // Both actors use the same clipboard, so what this temporary one copies from the other editor is
  // what the first actor pastes next.
  ASSERT_EQ(S_OK, KVOCCP_Actor(KVOCCPClipboard::CopyPaste, otherEditor.get()).Copy());
  ASSERT_EQ(S_OK, actor.Paste(*setPath.get()));
  // A paste that makes nothing is not heard of.
  KVOClassHandle<KVOPathElement> noFeature(new KVOPathElement(b.Document()));
  EXPECT_EQ(E_FAIL, actor.Paste(*noFeature.get()));

  // Three lines for the three pastes that made something; the failed one adds none. The document
  // the point came from was only read, so its log stays empty.
  EXPECT_EQ((std::vector<std::string>{"0: Pad.1 Geometrical Set.1", "0: Pad.1", "1: Point.9"}), heard.lines);
  EXPECT_EQ(std::vector<std::string>{}, otherHeard.lines);
}

// A plain TEST, without the fixture and so without its frame: the actor can still be made, but it
// has nothing to read and its copy fails.
TEST(KVOCCP_Actor, WithoutAFrameThereIsNoClipboard) {
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, nullptr);
  EXPECT_EQ(0, actor.Initialization());
  EXPECT_EQ(nullptr, actor.GetObjectCSO());
  EXPECT_EQ(E_FAIL, actor.Copy());
  EXPECT_EQ(nullptr, KVOCCPClipboard::Get(2));
}
