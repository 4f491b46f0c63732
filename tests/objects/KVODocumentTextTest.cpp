// The text a save writes: byte for byte the text kept beside this test, and a document read back from
// it writes the same text again.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Golden(const char* name) {
  return KVOTestSourceDir() + "/tests/objects/golden/" + name;
}

KVOSpecFeature* Find(KVODocument* doc, const char* alias) {
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  ADD_FAILURE() << "no feature " << alias;
  return nullptr;
}

// The sample part with every kind of attribute the writer knows, valued and declared only, texts and
// numbers that are hard to write, references to a feature that left the model, every state a feature
// keeps, and features in the B-Rep container too.
KVODocument* EveryKind() {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  KVOSpecFeature* pad = Find(doc, "Pad.1");
  pad->SetIntegerAttr("Least", INT_MIN);
  pad->SetIntegerAttr("Most", INT_MAX);
  const std::pair<const char*, double> doubles[] = {
      {"Third", 1.0 / 3},        {"Tenth", 0.1},    {"Tiniest", 4.9e-324}, {"Largest", DBL_MAX},
      {"NegativeZero", -0.0},    {"Whole", 1e17},   {"Small", 1.5e-7},     {"Negative", -2.5},
      {"Long", 123456789012.25}, {"Exponent", 1e21}};
  for (auto [name, value] : doubles) pad->SetDoubleAttr(name, value);
  pad->SetStringAttr("Comment", "\"quoted\" back\\slash /slash\ttab\nline \x01\x1f\x7f é 💡");
  pad->SetStringAttr("Empty", "");
  pad->DeclareAttribute("Codes", tk_list, tk_integer, 1);
  KVOISpecAttrKey_var codes;
  codes.Attach(pad->GetAttrKey("Codes"));
  for (int v : {4, -7, INT_MIN, INT_MAX}) pad->AppendListInteger(codes, v);
  for (int kind : {tk_integer, tk_double, tk_string, tk_component})
    pad->DeclareAttribute("Unset" + std::to_string(kind), kind);
  pad->DeclareAttribute("UnsetInts", tk_list, tk_integer);
  pad->DeclareAttribute("UnsetRefs", tk_list, tk_component, 1);
  pad->AppendFeatureAttr("Pointed", Find(doc, "Point.1"), 1);
  pad->AppendFeatureAttr("Pointed", Find(doc, "Point.3"));
  pad->AppendFeatureAttr("Pointed", Find(doc, "Plane.2"));
  pad->SetProperty("ListVisuIntf");
  pad->SetProperty("Second property");
  pad->SetShow(1);
  Find(doc, "Plane.2")->remove(0);  // the list keeps the others
  Find(doc, "Line.1")->SetAlias(KVOUnicodeString("Line \"1\"\tof two points, ∅ of none"));
  KVOMfModel::SetActivity(Find(doc, "Pocket.1"), false);
  Find(doc, "Pad.2")->SetErrorStatusFlag(1);
  Find(doc, "Point.3")->Update();
  KVOSpecContainer* brep = doc->GetBRepContainerImpl();
  KVOSpecFeature* root = brep->CreateFeature("KVOBRepAccessRootImpl", "Access");
  KVOSpecFeature* face = brep->CreateFeature("KVORSurImpl", nullptr);
  root->Append(face);
  face->SetFeatureAttr("Support", root);
  return doc;
}

// A component whose only feature left the model is written with no references; read back, it holds
// none and is written without them, so this one is kept apart from the round trips.
KVODocument* EmptiedComponent() {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  Find(doc, "Pad.1")->SetFeatureAttr("Gone", Find(doc, "Plane.2"));
  Find(doc, "Plane.2")->remove(0);
  return doc;
}
}  // namespace

TEST(KVODocumentText, ASaveWritesTheKeptText) {
  struct Case {
    const char* golden;
    KVODocument* (*build)();
  };
  const Case cases[] = {{"sample.KVOPart", KVOPartBuilder::BuildSample},
                        {"every-kind.KVOPart", EveryKind},
                        {"emptied-component.KVOPart", EmptiedComponent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    KVODocument* doc = c.build();
    std::string path = KVOTestTempDir() + "/" + c.golden, error;
    ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
    EXPECT_EQ(Slurp(Golden(c.golden)), Slurp(path));
    doc->Release();
  }
}

TEST(KVODocumentText, WhatIsReadBackWritesTheSameText) {
  for (auto build : {KVOPartBuilder::BuildSample, EveryKind}) {
    KVODocument* doc = build();
    std::string first = KVOTestTempDir() + "/first.KVOPart", second = KVOTestTempDir() + "/second.KVOPart";
    std::string error;
    ASSERT_EQ(S_OK, doc->Save(first, error)) << error;
    doc->Release();
    KVODocument* read = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Open(first, &read, error)) << error;
    ASSERT_EQ(S_OK, read->Save(second, error)) << error;
    read->Release();
    EXPECT_EQ(Slurp(first), Slurp(second));
  }
}

TEST(KVODocumentText, MembersInAnotherOrderReadAsTheSameDocument) {
  // Sorted by name, the containers come before the header and a feature's attributes before its id.
  for (const char* golden : {"sample.KVOPart", "every-kind.KVOPart"}) {
    SCOPED_TRACE(golden);
    std::string text = Slurp(Golden(golden));
    KVODocument* read = nullptr;
    std::string error;
    ASSERT_EQ(S_OK, KVODocumentReader::ReadText(nlohmann::json::parse(text).dump(), &read, error)) << error;
    EXPECT_EQ(text, KVODocumentWriter::WriteText(*read));
    read->Release();
  }
}

namespace {
// What the folder of a save holds: the saved file and nothing left beside it.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  return names;
}

std::string Folder(const char* name) {
  std::string folder = KVOTestTempDir() + "/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

TEST(KVODocumentText, ANumberADocumentCannotHoldIsNotSaved) {
  // JSON has no such numbers: the file would be refused when read back, and the document lost.
  for (double value : {NAN, INFINITY, -INFINITY}) {
    SCOPED_TRACE(value);
    KVODocument* doc = KVOPartBuilder::BuildSample();
    std::string folder = Folder("not-finite"), path = folder + "/part.KVOPart", error;
    ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
    std::string before = Slurp(path);
    KVOSpecFeature* pad = Find(doc, "Pad.1");
    pad->SetDoubleAttr("Length", value);
    EXPECT_EQ(E_FAIL, doc->Save(path, error));
    EXPECT_EQ(path + ": cannot be written (feature " + std::to_string(pad->GetId()) +
                  ": attribute Length holds a number that is not finite, which a document cannot keep)",
              error);
    EXPECT_EQ(before, Slurp(path));
    EXPECT_EQ(std::vector<std::string>{"part.KVOPart"}, Entries(folder));
    doc->Release();
  }
}

TEST(KVODocumentText, ATextTooLargeToBeReadBackIsNotSavedAndItsSizeIsTold) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::string folder = Folder("large-text"), path = folder + "/part.KVOPart", error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  std::string before = Slurp(path);
  // Few features, but one alias as long as the whole file may be.
  Find(doc, "Pad.1")->SetAlias(KVOUnicodeString(std::string(KVODocumentReader::kMaxFileBytes, 'x')));
  size_t bytes = KVODocumentWriter::WriteText(*doc).size();
  EXPECT_EQ(E_FAIL, doc->Save(path, error));
  EXPECT_EQ(path + ": cannot be written (the document is too large to be read back: " +
                std::to_string(doc->GetSpecContainerImpl()->Count()) + " features, " + std::to_string(bytes) +
                " bytes)",
            error);
  EXPECT_EQ(before, Slurp(path));
  EXPECT_EQ(std::vector<std::string>{"part.KVOPart"}, Entries(folder));
  doc->Release();
}
