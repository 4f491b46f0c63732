// The part editor: the one editor of a part or shape document, made after the checks of its containers,
// with its drag source, drop target and default camera; or a save-load error naming the document and no
// editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCCPDropSource.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOFrmDropTarget.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIEditor.h"
#include "KVOMfGetDefaultContainerMode.h"
#include "KVOPartEditor.h"
#include "KVOQXDropSource.h"
#include "KVOQXDropTarget.h"
#include "KVORecord.h"
#include "KVOSession.h"
#include "KVOTestDocuments.h"

namespace {
// A part document read from a text: with its part feature or with none, and no product container.
KVOClassHandle<KVODocument> Read(bool withPart) {
  // The id in roots and the feature list change together: with the part they are [1] and feature
  // 1, without it both are empty, so no root names a missing feature.
  const std::string features = withPart ? R"([{"id":1,"type":"MechanicalPart","alias":"Part1"}])" : "[]";
  const std::string text =
      std::string(R"({"format":"KVODocument","version":1,"kind":"KVOPart","layout":"SideBySide",)") +
      R"("containers":{"KVOPrtCont":{"roots":[)" + (withPart ? "1" : "") + R"(],"features":)" + features +
      "}}}";
  KVODocument* read = nullptr;
  std::string error;
  // EXPECT, not ASSERT: an ASSERT macro returns with no value and does not compile in a function
  // that returns one. The caller stops on a null document instead.
  EXPECT_EQ(S_OK, KVODocument::OpenText(text, "", "read.KVOPart", &read, error)) << error;
  return Held(read);
}

// Null has two causes here: a document without the editor interface, which also fails the test,
// and a refused request, which does not and is left for the caller to judge.
KVOFrmEditor* Request(KVODocument* d) {
  KVOIEditor_var editor(Unk(d));
  EXPECT_TRUE(editor);
  return editor ? editor->RequestEditor() : nullptr;
}

// Order and repeats are kept, so comparing with a list of one key also fails when the same key was
// reported twice.
std::vector<std::string> Keys(const std::vector<KVOSession::CollectedError>& errors) {
  std::vector<std::string> keys;
  for (const auto& e : errors) keys.push_back(e.key);
  return keys;
}

// The frame an editor is made in, and the process-wide switches a test sets, put back however it ends.
struct Frame {
  // Members are built in this order and destroyed in reverse after the destructor body, so the
  // application is there before the frame and layout and outlives them.
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  Frame() {
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    KVOSession::GetPtrSession()->SetErrorFlag(0);
    KVOResetEnvCache();
  }
  // Runs also when an ASSERT returns from the test early. The overrides go before the cache is
  // reset, so that values read afterwards come from the environment without them.
  ~Frame() {
    KVOMfSetDefaultContainerMode(0);
    KVOClearEnvOverrides();
    KVOResetEnvCache();
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    KVOSession::GetPtrSession()->SetErrorFlag(0);
  }
};
}  // namespace

// The part read without its feature also has no product container, so in product mode it lacks two
// things; the single expected key, ERR_0001, shows that the missing part is reported alone, not
// followed by ERR_0008.
TEST(KVOPartEditor, AnEditorOrTheKeyOfWhatKeepsTheDocumentFromEditing) {
  struct Case {
    const char* name;
    bool productMode;
    const char* kind;  // a new document of that kind, or a part read with or without its part feature
    bool withPart;
    const char* key;  // reported, else an editor
  } cases[] = {
      {"new part, product mode", true, "KVOPart", true, nullptr},
      {"new shape, product mode: no product needed", true, "KVOShape", true, nullptr},
      {"part read without product, outside product mode", false, nullptr, true, nullptr},
      {"part read without product, product mode", true, nullptr, true, "ERR_0008"},
      {"no part feature, product mode", true, nullptr, false, "ERR_0001"},
      {"no part feature, outside product mode: no error", false, nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    KVOMfSetDefaultContainerMode(c.productMode ? KVOMfProductContainerMode : 0);
    KVOClassHandle<KVODocument> d = c.kind ? New(c.kind) : Read(c.withPart);
    ASSERT_TRUE(d);
    KVOFrmEditor* editor = Request(d.get());
    const std::vector<KVOSession::CollectedError> errors = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    if (c.key) {
      EXPECT_EQ(nullptr, editor);
      EXPECT_EQ(std::vector<std::string>{c.key}, Keys(errors));
      ASSERT_EQ(1u, errors.size());
      EXPECT_NE(std::string::npos, errors[0].text.find(d->GetDisplayName())) << errors[0].text;
      EXPECT_EQ(1, KVOSession::GetPtrSession()->GetErrorFlag());
    } else {
      ASSERT_NE(nullptr, editor);
      EXPECT_TRUE(errors.empty());
      EXPECT_EQ(0, KVOSession::GetPtrSession()->GetErrorFlag());
      editor->Close();
    }
  }
}

TEST(KVOPartEditor, OneEditorWhileItIsOpenAndANewOneAfterItClosesOrTheDocumentGoes) {
  Frame f;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOFrmEditor* first = Request(d.get());
  ASSERT_NE(nullptr, first);
  // Keeps the closed editor's memory in use, so the second editor cannot get the same address and
  // make the comparison of the two pointers fail.
  KVOClassHandle<KVOFrmEditor> held(first);
  auto* source = dynamic_cast<KVOQXDropSource*>(first->GetDropSource());
  auto* target = dynamic_cast<KVOQXDropTarget*>(first->GetDropTarget());
  ASSERT_TRUE(source);
  ASSERT_TRUE(target);
  EXPECT_EQ(first, source->GetEditor());
  EXPECT_EQ(first, Request(d.get())) << "the same editor";
  EXPECT_EQ(source, first->GetDropSource()) << "its drag source is made once";
  EXPECT_EQ(target, first->GetDropTarget());

  ASSERT_EQ(S_OK, first->Close());
  KVOFrmEditor* second = Request(d.get());
  ASSERT_NE(nullptr, second);
  EXPECT_NE(first, second) << "a new editor once the first closed";
  EXPECT_NE(source, second->GetDropSource());

  // Its close event missed: an editor closed is not answered again.
  auto* edit = KVOImplAs<KVOPartEditor>(KVOIEditor_var(Unk(d.get())).get());
  ASSERT_TRUE(edit);
  KVOClassHandle<KVOFrmEditor> secondHeld(second);
  edit->ChangeComponentState(KVOComponentStateAlive, static_cast<KVOComponentState>(2), nullptr);
  KVOFrmEditor* third = Request(d.get());
  ASSERT_NE(nullptr, third);
  EXPECT_NE(second, third) << "a new editor once the component went to state 2";
  second->Close();
  third->Close();
}

// Reframing needs both the variable and a recording journal; either one alone leaves the camera
// placed, which the last two rows check.
TEST(KVOPartEditor, TheDefaultCameraIsPlacedUnlessAJournalAsksForAReframe) {
  struct Case {
    const char* name;
    bool reframeSet;
    bool capture;
    bool placed;
  } cases[] = {{"no journal", false, false, true},
               {"recording with PRTREFRAME", true, true, false},
               {"PRTREFRAME without a journal recording", true, false, true},
               {"recording without PRTREFRAME", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    KVORecord journal;
    journal.SetCapture(c.capture);
    if (c.reframeSet) KVOSetEnvOverride("PRTREFRAME", "1");
    // Reset after the override is set, so a value cached before it is not used when the editor is
    // made.
    KVOResetEnvCache();
    KVOClassHandle<KVODocument> d = New("KVOPart");
    KVOFrmEditor* editor = Request(d.get());
    ASSERT_NE(nullptr, editor);
    ASSERT_TRUE(d->GetHeader().camera);
    const auto& camera = *d->GetHeader().camera;
    if (c.placed) {
      // The origin lies 500 from the target, against the sight direction: in x, 0 + 500 * 0.823004
      // = 411.502, within the tolerance of 0.001.
      EXPECT_NEAR(411.5017, camera.origin[0], 1e-3);
      EXPECT_NEAR(183.9454, camera.origin[1], 1e-3);
      EXPECT_NEAR(216.4034, camera.origin[2], 1e-3);
      EXPECT_EQ(1, camera.projection) << "parallel";
      EXPECT_NEAR(0.0, camera.target[0], 1e-9);
    } else {
      EXPECT_NEAR(0.0, camera.origin[0], 1e-9) << "left for the reframe to place";
      EXPECT_EQ(0, camera.projection);
    }
    // Checked for both outcomes: leaving the camera unplaced affects its origin and projection,
    // not its directions.
    EXPECT_NEAR(-0.823004, camera.sight[0], 1e-6);
    EXPECT_NEAR(0.901486, camera.up[2], 1e-6);
    editor->Close();
  }
}

TEST(KVOPartEditor, EveryDocumentItEditsHoldsASolid) {
  EXPECT_EQ(1, KVOWoxIsASolid());
}
