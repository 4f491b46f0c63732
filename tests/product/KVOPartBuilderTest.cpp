// The builder's sample part and the host's part report.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KVOHostPartReport.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

// Checks the ready-made documents of the builder and then the text report made from a part file or
// from the sample. The builder's documents come with a reference that the caller releases. The
// report takes a file to read, or null for the sample, and a path to save to, or null; it writes
// its tree and errors to two streams and returns 0 or 1. One test feeds the report the file that
// an earlier call saved, so the calls must stay in that order.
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
  // Position 0 makes this the very start of the output. Each tree line has its depth in three
  // columns, one space, then two spaces for each level: depth 1 puts three spaces before PartBody.
  EXPECT_EQ(0u, text.find("Document (sample part) [KVOPart]\n  0 Part1 [MechanicalPart] active, to update\n"
                          "  1   PartBody [MechanicalTool] active, to update\n"))
      << text;
  EXPECT_NE(std::string::npos, text.find("\n  2     Pad.1 [Pad] active, to update\n")) << text;
  EXPECT_NE(std::string::npos, text.find("Update computed")) << text;
  EXPECT_NE(std::string::npos, text.find("  Pocket.1 [Pocket]")) << text;
  // The saved part reads back up to date: its update computes nothing.
  std::ostringstream again;
  // The file written by the first call is read here. It was saved after the update, so its part
  // must report itself up to date and leave 0 features to compute.
  EXPECT_EQ(0, KVOHostRunPartReport(saved.c_str(), nullptr, again, err)) << err.str();
  EXPECT_NE(std::string::npos, again.str().find("\n  0 Part1 [MechanicalPart] active, up to date\n"))
      << again.str();
  EXPECT_NE(std::string::npos, again.str().find("Update computed 0 feature(s)")) << again.str();
}

TEST(KVOHostPartReport, ABadFilePrintsTheReadersErrorAndFails) {
  std::string path = KVOTestTempDir() + "/bad.KVOPart";
  // The JSON stops after its first key, so the reader must fail while parsing. The temporary
  // stream closes at the end of the statement, which puts the text on disk before the report opens
  // it.
  std::ofstream(path) << "{\"format\":";
  std::ostringstream out, err;
  EXPECT_EQ(1, KVOHostRunPartReport(path.c_str(), nullptr, out, err));
  EXPECT_NE(std::string::npos, err.str().find("not a document")) << err.str();
}

// A tree as deep as it is long prints in the size of the part: each line says its depth once and the
// indentation stops growing.
TEST(KVOHostPartReport, ADeepChainPrintsEachDepthOnce) {
  const int depth = 3000;
  const std::string file = KVOTestTempDir() + "/deep.KVOPart";
  {
    // The builder lives in this block, so the document is gone before the report reads the file
    // and the tree comes from disk alone.
    KVOPartBuilder b;
    KVOSpecFeature* father = nullptr;
    // Each set becomes the father of the next, so Set.i stands at depth i. The first has a null
    // father and comes directly below the part at depth 0.
    for (int i = 1; i <= depth; ++i) father = b.Set(("Set." + std::to_string(i)).c_str(), false, father);
    std::string error;
    ASSERT_EQ(S_OK, b.Document()->Save(file, error)) << error;
  }
  std::ostringstream out, err;
  EXPECT_EQ(0, KVOHostRunPartReport(file.c_str(), nullptr, out, err)) << err.str();
  const std::string text = out.str();
  // The limit is 300000 characters for 3000 levels. Two more spaces at every level would alone add
  // 2 + 4 + ... + 6000, about nine million, so the limit fails if the indentation is not capped.
  EXPECT_LT(text.size(), 100u * depth) << "the output grows faster than the part";
  EXPECT_NE(std::string::npos, text.find("\n  9                   Set.9 [")) << "indented below the cap";
  // One separating space and two for each of ten levels make 21. Depth 3000 is thus indented like
  // depth 10, while Set.9 above still has its own 1 + 18 = 19.
  const std::string deepest =
      "\n" + std::to_string(depth) + std::string(21, ' ') + "Set." + std::to_string(depth) + " [";
  EXPECT_NE(std::string::npos, text.find(deepest)) << "capped at the depth of ten";
}
