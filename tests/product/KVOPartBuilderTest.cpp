// The builder's sample part and the host's part report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KVOHostPartReport.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

TEST(KVOPartBuilder, TheSamplePartHasEveryKindOfElement) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::vector<std::string> types;
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures()) types.push_back(f->GetType());
  for (const char* t :
       {"MechanicalPart", "MechanicalTool", "Sketch", "Pad", "Pocket", "Add", "HYXTool", "GSMPoint",
        "GSMLine", "GSMPlane", "DimensionConstraint", "ConstraintPRT", "LengthParameter"})
    EXPECT_NE(types.end(), std::find(types.begin(), types.end(), t)) << t;
  doc->Release();
  KVODocument* chain = KVOPartBuilder::BuildChain(100);
  EXPECT_EQ(100u, chain->GetSpecContainerImpl()->Count());
  chain->Release();
}

TEST(KVOHostPartReport, PrintsTheTreeAndWhatTheUpdateComputed) {
  std::ostringstream out, err;
  std::string saved = KVOTestTempDir() + "/host.KVOPart";
  EXPECT_EQ(0, KVOHostRunPartReport(nullptr, saved.c_str(), out, err)) << err.str();
  std::string text = out.str();
  EXPECT_NE(std::string::npos, text.find("Part1 [MechanicalPart] active, to update")) << text;
  EXPECT_NE(std::string::npos, text.find("    Pad.1 [Pad] active, to update")) << text;
  EXPECT_NE(std::string::npos, text.find("Update computed")) << text;
  EXPECT_NE(std::string::npos, text.find("  Pocket.1 [Pocket]")) << text;
  // The saved part reads back up to date: its update computes nothing.
  std::ostringstream again;
  EXPECT_EQ(0, KVOHostRunPartReport(saved.c_str(), nullptr, again, err)) << err.str();
  EXPECT_NE(std::string::npos, again.str().find("Part1 [MechanicalPart] active, up to date")) << again.str();
  EXPECT_NE(std::string::npos, again.str().find("Update computed 0 feature(s)")) << again.str();
}

TEST(KVOHostPartReport, ABadFilePrintsTheReadersErrorAndFails) {
  std::string path = KVOTestTempDir() + "/bad.KVOPart";
  std::ofstream(path) << "{\"format\":";
  std::ostringstream out, err;
  EXPECT_EQ(1, KVOHostRunPartReport(path.c_str(), nullptr, out, err));
  EXPECT_NE(std::string::npos, err.str().find("not a document")) << err.str();
}
