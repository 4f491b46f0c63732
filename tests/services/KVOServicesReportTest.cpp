// The "services" report the host prints for a document: what the facade finds from its part.
#include <gtest/gtest.h>

#include <sstream>

#include "KVOCheck.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOHalvornReport.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

namespace {
// The sample part, open in the current editor with its part UI-active, as the host opens it.
struct OpenSample {
  // Declared before the editor, so that the editor built on this document is released first.
  KVOClassHandle<KVODocument> document;
  KVOClassHandle<KVOFrmEditor> editor;
  OpenSample() {
    KVODocument* made = KVOPartBuilder::BuildSample();
    document = KVOClassHandle<KVODocument>(made);
    made->Release();  // the builder's reference, now held by the handle
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(made));
    KVOFrmEditor::SetCurrentEditor(editor.get());
    // The path runs from the document to its part, found through the specification container.
    KVOPathElement active(made);
    active.AddChildElement(
        static_cast<KVOISpecObject*>(KVOMfModel::PartOfContainer(made->GetSpecContainerImpl())));
    editor->SetUIActiveObject(active);
  }
  // The body runs before the members are destroyed, so the current editor is cleared while the
  // editor still exists.
  ~OpenSample() { KVOFrmEditor::SetCurrentEditor(nullptr); }
};

// Runs the "services" topic without arguments. The text is replaced on each call, also after a
// refusal; the result is 0 for a report and 1 for a refusal, with the reason in error.
int RunReport(KVODocument* document, std::string& text, std::string& error) {
  std::ostringstream out;
  int result = KVOHalvornReport::Run("services", document, {}, out, error);
  text = out.str();
  return result;
}
}  // namespace

TEST(KVOServicesReport, ShowsThePartItsCurrentFeatureAndBodies) {
  OpenSample sample;
  std::string text, error;
  ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
  // The whole text is compared, so an added line or another order of the bodies fails too.
  EXPECT_EQ(
      "part: Part1\n"
      "current feature: Add.1\n"
      "main body: PartBody\n"
      "current body: PartBody\n"
      "visible public bodies: Body.2, Geometrical Set.1, Geometrical Set.2, PartBody\n",
      text);
}

TEST(KVOServicesReport, AHiddenBodyAndAnotherEditorAreShownAsSuch) {
  OpenSample sample;
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(sample.document->GetSpecContainerImpl());
  KVOListValKVOISpecObject_var bodies;
  part->GetAllChildren("KVOIBasicTool", bodies);
  // A show flag of 1 hides the body: the list goes from the four names of the test above to three.
  for (const KVOISpecObject_var& body : bodies)
    if (KVOSpecFeature::From(body)->GetAlias() == KVOUnicodeString("Body.2"))
      KVOSpecFeature::From(body)->SetShowFlag(1);
  std::string text, error;
  ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
  EXPECT_NE(std::string::npos,
            text.find("visible public bodies: Geometrical Set.1, Geometrical Set.2, PartBody\n"));
  // Without a current editor the report still succeeds; only the line of the bodies says that no
  // part is edited.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
  EXPECT_NE(std::string::npos, text.find("visible public bodies: (no edited part)\n"));
  KVOCheckReports().clear();  // the facade's check of a missing editor
}

TEST(KVOServicesReport, RefusesWithoutADocument) {
  std::string text, error;
  EXPECT_EQ(1, RunReport(nullptr, text, error));
  EXPECT_EQ("no document is open", error);
}

// Every topic that shows the part finds it alike and says alike why it cannot.
TEST(KVOServicesReport, EveryPartTopicRefusesAlikeWhatHoldsNoPart) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &made));
  KVOClassHandle<KVODocument> empty(made);
  made->Release();  // the creator's reference, now held by the handle
  struct Case {
    const char* topic;
    std::vector<std::string> args;
  };
  // The "current" topic gets a feature name, so that its refusal is about the missing part and not
  // about a missing argument.
  const Case topics[] = {
      {"services", {}}, {"visu", {}}, {"current", {"Pad.1"}}, {"update", {}}, {"delivered", {}}};
  for (const Case& c : topics) {
    SCOPED_TRACE(c.topic);
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the second is converted to it.
    for (auto [document, reason] : {std::pair<KVODocument*, const char*>{nullptr, "no document is open"},
                                    {empty.get(), "the document has no root"}}) {
      std::ostringstream out;
      std::string error;
      EXPECT_EQ(1, KVOHalvornReport::Run(c.topic, document, c.args, out, error));
      EXPECT_EQ(reason, error);
      // A refused topic must not leave a half-written report behind.
      EXPECT_EQ("", out.str());
    }
  }
}

namespace {
// Prints a text unlike the real report, so the test would notice if this function answered for the
// topic.
bool ShowsOther(KVODocument*, const std::vector<std::string>&, std::ostream& out, std::string&) {
  out << "other\n";
  return true;
}
}  // namespace

TEST(KVOServicesReport, ASecondTopicOfTheSameNameNeitherHidesNorEndsTheFirst) {
  OpenSample sample;
  std::string text, error;
  ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
  const std::string first = text;
  {
    // The second topic exists only within this block. The run inside shows that it doesn't take
    // over the name, and the run after the block that its destruction doesn't remove the first
    // topic.
    KVOHalvornReport again("services", "services (again)", &ShowsOther);
    ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
    EXPECT_EQ(first, text);
  }
  ASSERT_EQ(0, RunReport(sample.document.get(), text, error)) << error;
  EXPECT_EQ(first, text);
}
