// The host's view of the refresh road: an update of the sample part, then what the part delivered.
#include <gtest/gtest.h>

#include <sstream>

#include "KVOApplication.h"
#include "KVODocument.h"
#include "KVOEventsTestModel.h"
#include "KVOHalvornReport.h"
#include "KVOPartBuilder.h"

namespace {
int RunReport(const char* topic, KVODocument* document, std::string& out, std::string& error) {
  std::ostringstream stream;
  error.clear();
  int rc = KVOHalvornReport::Run(topic, document, {}, stream, error);
  out = stream.str();
  return rc;
}
}  // namespace

class KVOPartEventsReport : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }
};

TEST_F(KVOPartEventsReport, AnUpdateIsBufferedThenDeliveredAtIdle) {
  KVOApplication application;
  KVODocument* document = KVOPartBuilder::BuildSample();
  // What building the sample refreshed goes first.
  application.RunIdle();
  std::string out, error;
  ASSERT_EQ(0, RunReport("update", document, out, error)) << error;
  EXPECT_NE(std::string::npos, out.find("buffering mode 1")) << out;
  EXPECT_EQ(std::string::npos, out.find("updated 0 features")) << out;
  EXPECT_EQ(std::string::npos, out.find("pending 0,")) << "an update leaves refreshes to deliver: " << out;
  // Each buffered refresh is listed, merged to one per changed feature.
  EXPECT_NE(std::string::npos, out.find("  pending KVOWoxModifyGeom Pad.1\n")) << out;
  EXPECT_EQ(out.find("pending KVOWoxModifyGeom Pad.1"), out.rfind("pending KVOWoxModifyGeom Pad.1")) << out;

  ASSERT_EQ(0, RunReport("delivered", document, out, error)) << error;
  EXPECT_NE(std::string::npos, out.find("delivered 0 notifications")) << "nothing before the idle: " << out;

  application.RunIdle();
  ASSERT_EQ(0, RunReport("delivered", document, out, error)) << error;
  // The part, its bodies and sets, its 3D geometry and the sketches' constraints have a visualisation
  // with a rep: their refreshes are delivered, in the pending list's order, the features' and sets'
  // each inside a visualisation transaction, the main body's whole refresh last. The parameters'
  // refreshes, which nothing shows, go unsent.
  std::string expected = "delivered 48 notifications; still pending 0\n  KVOModify Length.1\n";
  auto bracketed = [&expected](const char* refresh, const char* shown) {
    for (std::string line : {std::string("  KVOBeginTransactionOn "), "  " + std::string(refresh) + " ",
                             std::string("  KVOEndTransactionOn ")})
      expected += line + shown + "\n";
  };
  bracketed("KVOWoxModifyGeom", "Pad.1");
  expected += "  KVOModify Coincidence.1\n";
  for (const char* shown :
       {"Pocket.1", "Pad.2", "Add.1", "Point.1", "Point.2", "Line.1", "Plane.1", "Point.3", "Plane.2"})
    bracketed("KVOWoxModifyGeom", shown);
  expected += "  KVOWoxModifySolid Part1\n";
  bracketed("KVOWoxModifyInLinearBody", "Geometrical Set.2");
  for (const char* set : {"Geometrical Set.1", "Construction", "External References"})
    bracketed("KVOWoxModifySolid", set);
  bracketed("KVOWoxModifyInLinearBody", "PartBody");
  EXPECT_EQ(expected, out);
  document->Release();
  KVOApplication::ReleaseDeferred();
}

TEST_F(KVOPartEventsReport, FailsWithoutADocumentOrBeforeAnUpdate) {
  std::string out, error;
  EXPECT_EQ(1, RunReport("update", nullptr, out, error));
  EXPECT_EQ("no document is open", error);
  KVODocument* document = KVOPartBuilder::BuildSample();
  EXPECT_EQ(1, RunReport("delivered", document, out, error));
  EXPECT_NE(std::string::npos, error.find("report update")) << error;
  document->Release();
}
