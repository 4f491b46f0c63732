// The reports the host prints of the sample part: visualisation parents and steps of the display.
#include <gtest/gtest.h>

#include <sstream>

#include "KVODocument.h"
#include "KVOHalvornReport.h"
#include "KVOPartBuilder.h"

namespace {
struct Sample {
  KVOClassHandle<KVODocument> document;
  Sample() {
    // The raw pointer is released after the handle has been assigned. Released earlier, the
    // document could lose its last reference before the handle holds it.
    KVODocument* made = KVOPartBuilder::BuildSample();
    document = KVOClassHandle<KVODocument>(made);
    made->Release();  // the builder's reference, now held by the handle
  }
};

// The text is replaced on each run, also on a failing one, whereas error goes straight to the
// report and may keep an earlier message.
int RunReport(const char* topic, KVODocument* document, const std::vector<std::string>& args,
              std::string& text, std::string& error) {
  std::ostringstream out;
  int result = KVOHalvornReport::Run(topic, document, args, out, error);
  text = out.str();
  return result;
}
}  // namespace

TEST(KVOVisuTreeReport, PrintsEachParentAndTheStepsAroundTheCurrentFeature) {
  Sample sample;
  std::string text, error;
  ASSERT_EQ(0, RunReport("visu", sample.document.get(), {}, text, error)) << error;
  // Lines are looked up as fragments, so their order and other output are not checked. The line
  // break at the end pins the end of a line: "Pad.2: PartBody" alone would not match the one that
  // goes on with a path.
  for (const char* line :
       {"  Pad.1: PartBody\n", "  Body.2: PartBody\n", "  Pad.2: PartBody (path Body.2)\n",
        "  Point.1: Geometrical Set.1\n", "  Geometrical Set.2: Part1\n",
        "moving the current feature of PartBody:\n", "  Add.1 to Pocket.1: adds Pocket.1; removes Add.1\n",
        "  Pocket.1 to Add.1: adds Add.1; removes Pocket.1\n"})
    EXPECT_NE(std::string::npos, text.find(line)) << line << "\nin:\n" << text;
}

TEST(KVOVisuTreeReport, MovesTheCurrentFeatureToTheNamedOne) {
  Sample sample;
  std::string text, error;
  ASSERT_EQ(0, RunReport("current", sample.document.get(), {"Pad.1"}, text, error)) << error;
  // Compared as a whole, unlike the lines above: a further step in the output fails the test.
  EXPECT_EQ("  Add.1 to Pad.1: adds Pad.1; removes Sketch.2, Add.1\n", text);

  struct Case {
    const char* name;
    KVODocument* document;
    std::vector<std::string> args;
  };
  const Case refused[] = {
      {"no feature named", sample.document.get(), {}},
      {"a feature outside the body", sample.document.get(), {"Point.1"}},
      {"no document", nullptr, {"Pad.1"}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Cleared so that the message found below comes from this run and not from the case before.
    error.clear();
    EXPECT_EQ(1, RunReport("current", c.document, c.args, text, error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(1, RunReport("visu", nullptr, {}, text, error));
}
