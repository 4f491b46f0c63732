// Undo and redo of a feature's deletion in an editor's document: the features come back under their
// numbers where they stood, with what they designate and what designates them, and the part's current
// feature; the document hears which came back.
#include <gtest/gtest.h>

#include "KVODiaNoEngine.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOEventSubscriber.h"
#include "KVOFeatureDeletionRecord.h"
#include "KVOFrmEditor.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNotification.h"

namespace {
std::string Name(const KVOSpecFeature* f) {
  return f ? f->GetMessageName() : "-";
}

// The tree from the part, each feature with its number, what it designates and what designates it,
// and the part's current feature: what a deletion changes and its undo must give back.
std::string ModelText(KVODocument* document) {
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(document->GetSpecContainerImpl());
  std::string text = "current " + Name(KVOMfModel::GetCurrentFeature(part)) + "\n";
  std::vector<std::pair<KVOSpecFeature*, int>> stack{{part, 0}};
  while (!stack.empty()) {
    auto [f, depth] = stack.back();
    stack.pop_back();
    text += std::string(2 * depth, ' ') + Name(f) + "#" + std::to_string(f->GetId());
    for (const KVOSpecAttribute& a : f->GetAttributes())
      for (unsigned id : a.refs)
        if (KVOSpecFeature* target = document->GetSpecContainerImpl()->Find(id))
          if (target->GetContainer()) text += " " + a.name + ">" + Name(target);
    for (KVOSpecFeature* p : f->GetPointingFeatures()) text += " <" + Name(p);
    text += "\n";
    for (auto c = f->GetChildren().rbegin(); c != f->GetChildren().rend(); ++c)
      stack.push_back({*c, depth + 1});
  }
  return text;
}

KVOSpecFeature* Find(KVODocument* document, const std::string& name) {
  for (KVOSpecFeature* f : document->GetSpecContainerImpl()->AllFeatures())
    if (Name(f) == name) return f;
  return nullptr;
}

// The names of the objects the document heard of after each undo or redo.
class Heard : public KVOEventSubscriber {
 public:
  explicit Heard(KVOBaseUnknown* document) {
    AddCallback(document, KVODocEvents::AfterUndoRedoEvent(), KVO_CALLBACK_METHOD(Heard::OnEvent));
  }
  void OnEvent(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    std::string line;
    if (auto* n = dynamic_cast<KVOSpecNotification*>(notification))
      for (int i = 1; i <= n->GetPath().Size(); ++i)
        line += (i > 1 ? " " : "") + Name(KVOSpecFeature::From(n->GetPath()[i].get()));
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

struct DeletionUndoTest : ::testing::Test {
  DeletionUndoTest()
      : doc([] {
          KVOClassHandle<KVODocument> d;
          d.Attach(KVOPartBuilder::BuildSample());
          return d;
        }()),
        editor(new KVOFrmEditor(static_cast<KVOIProviders*>(doc.get()))) {}
  KVODiaNoEngine* Engine() const { return editor->GetNoEngine(); }
  KVOClassHandle<KVODocument> doc;
  KVOClassHandle<KVOFrmEditor> editor;
};
}  // namespace

TEST_F(DeletionUndoTest, UndoGivesTheModelBackAndRedoDeletesAgain) {
  struct Case {
    const char* deleted;
    const char* heard;  // what an undo brings back, the deleted feature first; a redo brings nothing
  } cases[] = {
      // A set whose line designates the points under it.
      {"Geometrical Set.1", "Geometrical Set.1 Point.1 Point.2 Line.1 Plane.1"},
      // A pad that designates its sketch and that a constraint of another sketch designates.
      {"Pad.1", "Pad.1"},
      // The part's current feature, which the deletion moves to the feature before it, with the body
      // it adds.
      {"Add.1", "Add.1 Body.2 Sketch.3 Pad.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    Heard heard(static_cast<KVOIProviders*>(doc.get()));
    const std::string before = ModelText(doc.get());
    KVOSpecFeature* deleted = Find(doc.get(), c.deleted);
    ASSERT_NE(nullptr, deleted);
    deleted->remove(0);
    const std::string after = ModelText(doc.get());
    ASSERT_NE(before, after);
    ASSERT_EQ(S_OK, Engine()->Undo());
    EXPECT_EQ(before, ModelText(doc.get()));
    EXPECT_EQ(deleted, Find(doc.get(), c.deleted)) << "the feature itself comes back";
    ASSERT_EQ(S_OK, Engine()->Redo());
    EXPECT_EQ(after, ModelText(doc.get()));
    ASSERT_EQ(S_OK, Engine()->Undo());
    EXPECT_EQ(before, ModelText(doc.get()));
    EXPECT_EQ((std::vector<std::string>{c.heard, "", c.heard}), heard.lines);
    EXPECT_EQ(1, Engine()->GetRedoCount()) << "a replay logs nothing of its own";
  }
}

// A deletion whose father left the model since cannot be undone, and its undo changes nothing.
TEST_F(DeletionUndoTest, AFatherThatLeftTheModelRefusesTheUndo) {
  KVOSpecFeature* line = Find(doc.get(), "Line.1");
  KVOClassHandle<KVOFeatureDeletionRecord> record(new KVOFeatureDeletionRecord(line));
  line->remove(0);
  Find(doc.get(), "Geometrical Set.1")->remove(0);
  const std::string text = ModelText(doc.get());
  EXPECT_EQ(E_FAIL, record->Undo());
  EXPECT_EQ(text, ModelText(doc.get()));
  EXPECT_EQ(nullptr, line->GetContainer());
}
