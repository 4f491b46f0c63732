// The part editor's drag source: a drag starts only through a part's activation object, whose drag flag
// stays up from the start until the drop or the cancel, on the part the drag started in.
#include <gtest/gtest.h>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmObjectEditor.h"
#include "KVOHSO.h"
#include "KVOIUIActivate.h"
#include "KVOMechPartActivate.h"
#include "KVOPartBuilder.h"
#include "KVOQXDropSource.h"
#include "KVOSpecFeature.h"

namespace {
// The cast names one interface base, so a feature gives the same pointer wherever a path or a
// comparison needs it.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Gives 1 or 0 for the flag, and -1 when the part has no activation object of the expected class,
// so a missing object fails a check for 0 instead of passing it.
int DragFlag(KVOSpecFeature* part) {
  KVOIUIActivate_var activate(U(part));
  auto* impl = activate ? dynamic_cast<KVOMechPartActivate*>(activate->GetImpl(1)) : nullptr;
  return impl ? impl->IsDragInProgress() : -1;
}

// An editor on a part document, its part UI-active, the main body selected to be dragged.
struct Editing {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmObjectEditor(static_cast<KVOIProviders*>(b.Document()))};
  // The source needs the editor and the editor needs the builder's document, so these members must
  // stay declared in this order.
  KVOClassHandle<KVOQXDropSource> source{new KVOQXDropSource(editor.get())};
  Editing() {
    KVOClassHandle<KVOPathElement> body(new KVOPathElement(U(b.Part())));
    body->AddChildElement(U(b.MainBody()));
    // The selected path is what a drag carries: with this set emptied, StartDrag fails.
    editor->GetCSO()->AddElement(body.get());
  }
  ~Editing() { editor->Close(); }
  void Activate(KVOSpecFeature* part) { EXPECT_EQ(S_OK, editor->SetUIActiveObject(KVOPathElement(U(part)))); }
  // Fills the highlighted set during a drag, so that finding it empty afterwards shows that the
  // end of the drag cleared it.
  void Highlight() {
    KVOClassHandle<KVOPathElement> part(new KVOPathElement(U(b.Part())));
    editor->GetHSO()->AddElement(part.get());
  }
};
}  // namespace

TEST(KVOQXDropSource, NoDragStartsWithoutAPartOnTheUIActivePath) {
  Editing e;
  EXPECT_EQ(E_FAIL, e.source->StartDrag());
  EXPECT_EQ(0, e.source->IsDragged()) << "the frame's drag was not started";
  // A result of 0 and not -1 also shows that the activation object exists, so the start failed for
  // want of a UI-active part.
  EXPECT_EQ(0, DragFlag(e.b.Part()));
}

TEST(KVOQXDropSource, TheDropAndTheCancelLowerThePartsFlagAndEmptyTheHighlight) {
  for (bool dropped : {true, false}) {
    SCOPED_TRACE(dropped ? "dropped" : "cancelled");
    Editing e;
    e.Activate(e.b.Part());
    ASSERT_EQ(S_OK, e.source->StartDrag());
    EXPECT_EQ(1, e.source->IsDragged());
    EXPECT_EQ(1, DragFlag(e.b.Part()));
    e.Highlight();
    EXPECT_EQ(S_OK, dropped ? e.source->EndDrop(1) : e.source->CancelDrag());
    EXPECT_EQ(0, DragFlag(e.b.Part()));
    EXPECT_EQ(0, e.editor->GetHSO()->GetSize());
    EXPECT_EQ(0, e.source->IsDragged());
  }
}

TEST(KVOQXDropSource, TheFlagGoesDownOnThePartTheDragStartedInWhateverIsUIActiveThen) {
  Editing e;
  KVOPartBuilder other;
  e.Activate(e.b.Part());
  ASSERT_EQ(S_OK, e.source->StartDrag());
  // The UI-active object changes in mid-drag. A source that looked it up again at the drop would
  // lower the flag of the wrong part and leave the first one at 1.
  e.Activate(other.Part());
  EXPECT_EQ(S_OK, e.source->EndDrop(1));
  EXPECT_EQ(0, DragFlag(e.b.Part()));
  EXPECT_EQ(0, DragFlag(other.Part())) << "never raised";
}

TEST(KVOQXDropSource, AStartDuringADragLeavesThatDragToThePartItStartedIn) {
  Editing e;
  KVOPartBuilder other;
  e.Activate(e.b.Part());
  ASSERT_EQ(S_OK, e.source->StartDrag());
  e.Activate(other.Part());
  EXPECT_EQ(E_FAIL, e.source->StartDrag());
  EXPECT_EQ(0, DragFlag(other.Part())) << "no second drag started";
  EXPECT_EQ(1, DragFlag(e.b.Part()));
  EXPECT_EQ(S_OK, e.source->EndDrop(1));
  EXPECT_EQ(0, DragFlag(e.b.Part())) << "the part the drag started in";
}

TEST(KVOQXDropSource, ADragTheFrameRefusesLeavesNoFlagUp) {
  Editing e;
  // Emptied before the start while the part is made UI-active as usual, so the empty selection is
  // the one thing that can make the start fail.
  e.editor->GetCSO()->Empty();  // nothing to carry
  e.Activate(e.b.Part());
  EXPECT_EQ(E_FAIL, e.source->StartDrag());
  EXPECT_EQ(0, DragFlag(e.b.Part()));
}

TEST(KVOQXDropSource, ThePartNearestTheLeafOfTheUIActivePathCarriesTheFlag) {
  Editing e;
  KVOPartBuilder inner;
  // The path runs from the outer part to the inner one, its leaf. Both have an activation object,
  // so the flags show which end of the path is searched first.
  KVOPathElement path(U(e.b.Part()));
  path.AddChildElement(U(inner.Part()));
  ASSERT_EQ(S_OK, e.editor->SetUIActiveObject(path));
  ASSERT_EQ(S_OK, e.source->StartDrag());
  EXPECT_EQ(1, DragFlag(inner.Part()));
  EXPECT_EQ(0, DragFlag(e.b.Part()));
  e.source->CancelDrag();
}
