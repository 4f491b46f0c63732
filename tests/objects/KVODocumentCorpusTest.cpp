// Every document of the reader's corpus reads as it always has: the good ones into a document, each
// bad one refused with the very problem kept for it, whatever the order of its members.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "KVOBaseUnknown.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVOTestEnvironment.h"

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// File name, a tab, and the problem its reading names; nothing after the tab for a good document.
std::map<std::string, std::string> KeptProblems() {
  std::map<std::string, std::string> problems;
  std::ifstream in(KVOTestSourceDir() + "/tests/objects/golden/corpus-problems.tsv");
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    if (tab != std::string::npos) problems[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return problems;
}
}  // namespace

TEST(KVODocumentCorpus, EachDocumentReadsAsItAlwaysHas) {
  std::map<std::string, std::string> kept = KeptProblems();
  ASSERT_FALSE(kept.empty());
  // What lives as long as the program is made by the first document read.
  KVODocument* first = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadText(
                      Slurp(KVOTestSourceDir() + "/fuzz/corpus/documents/sample.KVOPart"), &first, error))
      << error;
  first->Release();
  for (const fs::directory_entry& file :
       fs::directory_iterator(KVOTestSourceDir() + "/fuzz/corpus/documents")) {
    std::string name = file.path().filename().string();
    SCOPED_TRACE(name);
    auto problem = kept.find(name);
    ASSERT_NE(kept.end(), problem) << "no problem kept for this document";
    long live = KVOBaseUnknown::LiveCount();
    KVODocument* doc = reinterpret_cast<KVODocument*>(0x1);
    HRESULT hr = KVODocumentReader::ReadText(Slurp(file.path()), &doc, error);
    if (problem->second.empty()) {
      EXPECT_EQ(S_OK, hr) << error;
      EXPECT_NE(nullptr, doc);
      if (SUCCEEDED(hr) && doc) doc->Release();
    } else {
      EXPECT_EQ(E_FAIL, hr);
      EXPECT_EQ(nullptr, doc);
      EXPECT_EQ(problem->second, error);
    }
    EXPECT_EQ(live, KVOBaseUnknown::LiveCount());
  }
  // A problem kept for a document no longer in the corpus would no longer be checked.
  for (const auto& [name, problem] : kept)
    EXPECT_TRUE(fs::exists(KVOTestSourceDir() + "/fuzz/corpus/documents/" + name)) << name;
}

namespace {
// A container of count pads numbered from 1, the one at index bad (if any) of a type no catalog has.
std::string Container(const char* name, size_t count, size_t bad = SIZE_MAX) {
  std::string text = std::string("\"") + name + "\":{\"features\":[";
  for (size_t i = 0; i < count; ++i)
    text += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i + 1) +
            (i == bad ? ",\"type\":\"Teleporter\"}" : ",\"type\":\"Pad\"}");
  return text + "]}";
}

std::string Document(const std::string& first, const std::string& second) {
  return R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{)" + first + "," + second +
         "}}";
}
}  // namespace

TEST(KVODocumentCorpus, ContainersAreJudgedByNameWhateverTheirOrderInTheText) {
  // The B-Rep container comes first by name: its problems and its features count first, so that what
  // the container written first holds may not matter.
  const size_t most = KVODocumentReader::kMaxFeatures;
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"a bad feature, then enough features to pass the limit",
       Document(Container("KVOPrtCont", 5, 2), Container("KVOMFBRP", most)),
       "too many features (more than 200000)"},
      {"the limit reached, then a bad feature within it",
       Document(Container("KVOPrtCont", most), Container("KVOMFBRP", 3, 1)),
       "container KVOMFBRP: feature 2: unknown late type \"Teleporter\" (not in a feature catalog)"},
      {"a bad feature, then a bad feature late but within the limit",
       Document(Container("KVOPrtCont", 10, 0), Container("KVOMFBRP", most - 5, most - 6)),
       "container KVOMFBRP: feature 199995: unknown late type \"Teleporter\" (not in a feature catalog)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVODocument* doc = reinterpret_cast<KVODocument*>(0x1);
    std::string error;
    EXPECT_EQ(E_FAIL, KVODocumentReader::ReadText(c.text, &doc, error));
    EXPECT_EQ(nullptr, doc);
    EXPECT_EQ(c.problem, error);
  }
}
