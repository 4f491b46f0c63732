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
  // This program gives bodies and 3D geometry an envelope with a rep: their refreshes are delivered,
  // in the pending list's order, each inside a visualisation transaction, the body's whole refresh
  // last. The refreshes of the parameter, the constraint, the part and the geometrical sets, which
  // nothing shows here, go unsent.
  std::string expected = "delivered 33 notifications; still pending 0\n";
  for (const char* shown : {"Pad.1", "Pocket.1", "Pad.2", "Add.1", "Point.1", "Point.2", "Line.1", "Plane.1",
                            "Point.3", "Plane.2"})
    for (const char* line : {"  KVOBeginTransactionOn ", "  KVOWoxModifyGeom ", "  KVOEndTransactionOn "})
      expected += std::string(line) + shown + "\n";
  expected +=
      "  KVOBeginTransactionOn PartBody\n  KVOWoxModifyInLinearBody PartBody\n  KVOEndTransactionOn "
      "PartBody\n";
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
