// Saving and reading documents: the round trip, the safe save, and refusal of bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KVOBaseUnknown.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// The file is opened in binary so that its bytes come back unchanged, with no newline translation
// on platforms that do one. A path that cannot be opened gives an empty string rather than an
// error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks in the feature container alone, so a feature of the B-Rep container is not found. The
// first feature with the alias wins, and an unknown alias gives null. Many callers use the answer
// at once, so they must pass an alias that the builder makes.
KVOSpecFeature* Find(KVODocument* doc, const char* alias) {
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->GetAlias().str() == alias) return f;
  return nullptr;
}

// A sample part with one of each kind of attribute and state.
KVODocument* RichSample() {
  // The caller receives the document and must release it.
  KVODocument* doc = KVOPartBuilder::BuildSample();
  KVOSpecFeature* pad = Find(doc, "Pad.1");
  pad->SetIntegerAttr("VisuOnOff", 1);
  // The quotes must be escaped in the file and the é takes more than one byte in UTF-8, so this
  // one text tries both the escaping and the encoding.
  pad->SetStringAttr("Comment", "first pad \"quoted\" é");
  // The attribute is declared before its key is asked for, because the appends below go through
  // that key.
  pad->DeclareAttribute("Codes", tk_list, tk_integer);
  KVOISpecAttrKey_var codes;
  codes.Attach(pad->GetAttrKey("Codes"));
  pad->AppendListInteger(codes, 4);
  pad->AppendListInteger(codes, -7);
  // A reference to another feature cannot be saved as a pointer; the round trip expects it to lead
  // to the read document's own Point.1.
  pad->AppendFeatureAttr("ListSpec", Find(doc, "Point.1"), 1);
  KVOISpecAttrKey_var placement;
  placement.Attach(pad->CreateAttribute("_TmpTransfo", tk_list, 7, 0));
  // 0.1 has no exact binary form, -2.5e-7 is negative and very small, and 1e300 is far beyond a
  // float. They are compared exactly after reading, so the text must carry enough digits for each
  // double. Position 0 adds at the end: the list is expected in the order of this loop.
  for (double v : {0.1, -2.5e-7, 1e300}) pad->SetListDouble(placement, v, 0);
  pad->SetProperty("ListVisuIntf");
  pad->SetShow(1);
  KVOMfModel::SetActivity(Find(doc, "Pocket.1"), false);
  // Updated alone, so that the file holds a feature that is up to date and has a result.
  Find(doc, "Point.3")->Update();
  return doc;
}
}  // namespace

// The two documents are compared as text and then value by value. The text alone is not enough:
// something the writer left out would be missing from both texts, and they would still be equal.
TEST(KVODocumentPersistence, ARoundTripKeepsEveryAttributeAndState) {
  KVODocument* doc = RichSample();
  std::string path = KVOTestTempDir() + "/rich.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  ASSERT_NE(nullptr, read);
  // Writing what was read gives the same text: nothing was lost or changed.
  EXPECT_EQ(KVODocumentWriter::WriteText(*doc), KVODocumentWriter::WriteText(*read));
  EXPECT_STREQ("KVOPart", read->GetKind());
  KVOSpecFeature* pad = Find(read, "Pad.1");
  ASSERT_NE(nullptr, pad);
  EXPECT_EQ(1, pad->GetIntegerAttr("VisuOnOff"));
  EXPECT_EQ("first pad \"quoted\" é", pad->FindAttribute("Comment")->stringValue);
  EXPECT_EQ((std::vector<int>{4, -7}), pad->FindAttribute("Codes")->ints);
  EXPECT_EQ((std::vector<double>{0.1, -2.5e-7, 1e300}), pad->FindAttribute("_TmpTransfo")->reals);
  // Pointers are compared, and both sides come from the read document, so a reference that led to
  // a feature of another document would fail here.
  EXPECT_EQ(Find(read, "Point.1"), pad->GetFeatureAttr("ListSpec"));
  EXPECT_EQ(1, pad->HasProperty("ListVisuIntf"));
  EXPECT_EQ(1, pad->GetShowState());
  EXPECT_FALSE(Find(read, "Pocket.1")->IsActive());
  EXPECT_TRUE(Find(read, "Point.3")->IsUpToDate());
  EXPECT_NE(nullptr, Find(read, "Point.3")->GetResult());
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(read->GetSpecContainerImpl());
  // Add.1 is expected in two roles: as the part's current feature, and as the father of Body.2,
  // the body hanging below it.
  EXPECT_EQ(Find(read, "Add.1"), KVOMfModel::GetCurrentFeature(part));
  EXPECT_EQ(Find(read, "Add.1"), Find(read, "Body.2")->GetFatherFeature());
  EXPECT_EQ(Find(read, "Pad.1"), Find(read, "Pocket.1")->GetFeatureAttr("MainInput"));
  read->Release();
  doc->Release();
}

// The sample is saved without an update, so the update after reading has to compute from what the
// file gave: attributes, references and the tree.
TEST(KVODocumentPersistence, ASavedPartUpdatesAfterReading) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::string path = KVOTestTempDir() + "/sample.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, doc->Save(path, error));
  // Released before the file is opened, so the update below cannot lean on anything the first
  // document holds.
  doc->Release();
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(read->GetSpecContainerImpl());
  part->Update();
  EXPECT_TRUE(part->IsUpToDate());
  EXPECT_NE(nullptr, part->GetResult());
  read->Release();
}

namespace {
// The names of the cells of a feature's result, its inputs' included, in the order the body gives.
std::vector<std::string> CellNames(KVOSpecFeature* f) {
  std::vector<std::string> names;
  // When the result is null or is no body, the var is empty, the list stays empty and so does the
  // answer.
  KVOBody_var body(f->GetResult());
  KVOListValKVOBaseUnknown_var cells;
  if (body) body->GetAllCells(cells, -1);
  // These lists count from 1. The string is built inside the vector before the temporary cell var
  // goes at the end of the statement.
  for (int i = 1; i <= cells.Size(); ++i) names.emplace_back(KVOCell_var(cells[i])->GetCellName());
  return names;
}
}  // namespace

// Cell names are compared because the two documents hold different objects, so their results
// cannot be compared by pointer.
TEST(KVODocumentPersistence, AFeatureReadUpToDateHasTheResultItsUpdateMade) {
  // A long chain, its last pocket asked first: each result stands on its input's, made before it.
  KVODocument* doc = KVOPartBuilder::BuildChain(2000);
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
  part->Update();
  std::string path = KVOTestTempDir() + "/updated-chain.KVOPart", error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  // The order matters. Asking for Pocket.1994 first, while none of its inputs has been asked for,
  // makes the whole chain at once; a method that called itself for each input would go nearly 2000
  // calls deep. Starting from Sketch.1 would hide that.
  for (const char* alias : {"Pocket.1994", "Pocket.1", "Pad.1", "Sketch.1"}) {
    SCOPED_TRACE(alias);
    std::vector<std::string> made = CellNames(Find(doc, alias));
    // Without this check, two features that both lack a result would give two empty lists and pass
    // as equal.
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, CellNames(Find(read, alias)));
  }
  // The part shows its main body's result, which is its last pocket's.
  KVOSpecFeature* readPart = KVOMfModel::PartOfContainer(read->GetSpecContainerImpl());
  // The same object is expected, not an equal one: the part hands on the pocket's result.
  EXPECT_EQ(Find(read, "Pocket.1994")->GetResult(), readPart->GetResult());
  // Nothing is computed again: the part stays up to date and its update does nothing.
  EXPECT_TRUE(readPart->IsUpToDate());
  read->Release();
  doc->Release();
}

// Results of a read document are made when they are first asked for, so an edit made between
// reading and asking counts. The chain is updated before saving; otherwise the features would not
// be read as up to date.
TEST(KVODocumentPersistence, AnEditThatMakesACycleBeforeAResultIsAskedForLeavesItWithout) {
  KVODocument* doc = KVOPartBuilder::BuildChain(20);
  KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl())->Update();
  std::string path = KVOTestTempDir() + "/cycle-after-reading.KVOPart", error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  doc->Release();
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  // The pad now stands on a pocket that stands on it.
  ASSERT_EQ(S_OK, Find(read, "Pad.1")->SetFeatureAttr("Extra", Find(read, "Pocket.5")));
  // Pocket.5 leads through its inputs to Pad.1, which now leads back to Pocket.5. The request must
  // end with null instead of following the loop forever.
  EXPECT_EQ(nullptr, Find(read, "Pocket.5")->GetResult());
  // The sketch lies below the loop and does not depend on the pad, so its result can still be
  // made, even after the failed request for the pocket.
  EXPECT_NE(nullptr, Find(read, "Sketch.1")->GetResult());
  read->Release();
}

TEST(KVODocumentPersistence, AFailedSaveLeavesThePreviousFile) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::string error;
  // The target is a folder: the rename fails after the temporary file was written.
  std::string folder = KVOTestTempDir() + "/occupied.KVOPart";
  // A file cannot be renamed over a folder, which makes the last step of the save fail while the
  // steps before it succeed.
  std::filesystem::create_directory(folder);
  EXPECT_EQ(E_FAIL, doc->Save(folder, error));
  EXPECT_NE(std::string::npos, error.find("cannot be written"));
  // Looks at the top level of the temporary folder only, and at whole paths. The folder's own path
  // must therefore not contain ".tmp", and a leftover of another test would fail here too.
  for (auto& e : std::filesystem::directory_iterator(KVOTestTempDir()))
    EXPECT_EQ(std::string::npos, e.path().string().find(".tmp")) << e.path();
  // The save does not create missing folders; it fails.
  EXPECT_EQ(E_FAIL, doc->Save(KVOTestTempDir() + "/no/such/folder/x.KVOPart", error));
  // Over an existing file: the new content replaces the old one whole.
  std::string path = KVOTestTempDir() + "/kept.KVOPart";
  // The stream is a temporary that closes at the end of the statement, so the old content is on
  // disk before the save starts.
  std::ofstream(path) << "old";
  ASSERT_EQ(S_OK, doc->Save(path, error));
  EXPECT_EQ(KVODocumentWriter::WriteText(*doc), Slurp(path));
  doc->Release();
}

// Each case is either a good document with one thing changed or a small document written by hand,
// so that the expected problem is the one the reader meets.
TEST(KVODocumentPersistence, BadFilesAreRefusedWithTheProblemNamed) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::string good = KVODocumentWriter::WriteText(*doc);
  doc->Release();
  // Changes the first occurrence only. If the writer's layout changes and the pattern is no longer
  // found, the expectation names it; otherwise the case would quietly test the unchanged good
  // text. Patterns follow the writer's spacing, and the comma in "id": 1, keeps it from matching
  // 10 or 12.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  // Stops where the value of KVOPrtCont begins. A case adds that object and then two more braces,
  // one for the containers and one for the document.
  const std::string minimal =
      R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":)";
  // The expected text is a part of the message, not the whole of it.
  struct Case {
    const char* name;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"empty", "", "not a document"},
      {"truncated", good.substr(0, good.size() / 2), "not a document"},
      {"not json", "KVOPart document, honest", "not a document"},
      {"not an object", "[1,2]", "expected an object"},
      {"wrong format", replace("\"KVODocument\"", "\"Spreadsheet\""), "format"},
      {"future version", replace("\"version\": 1", "\"version\": 7"), "unsupported version"},
      {"unknown kind", replace("\"kind\": \"KVOPart\"", "\"kind\": \"KVOSpreadsheet\""),
       "unknown document kind"},
      {"id as text", replace("\"id\": 1,", "\"id\": \"1\","), "identifier"},
      {"negative id", replace("\"id\": 1,", "\"id\": -1,"), "identifier"},
      {"type as number", replace("\"type\": \"MechanicalPart\"", "\"type\": 5"), "\"type\" must be text"},
      {"unknown late type", replace("\"type\": \"Pad\"", "\"type\": \"Teleporter\""),
       "unknown late type \"Teleporter\""},
      {"duplicate id", minimal + R"({"features":[{"id":3,"type":"Pad"},{"id":3,"type":"Pad"}]}}})",
       "identifier used twice"},
      {"dangling child", minimal + R"({"features":[{"id":1,"type":"MechanicalPart","children":[9]}]}}})",
       "child 9 does not exist"},
      {"dangling reference",
       minimal +
           R"({"features":[{"id":1,"type":"Pad","attributes":[{"name":"MainInput","kind":23,"refs":[4]}]}]}}})",
       "feature 4 does not exist"},
      {"cycle",
       minimal +
           R"({"features":[{"id":1,"type":"MechanicalTool","children":[2]},{"id":2,"type":"MechanicalTool","children":[1]}]}}})",
       "cycle"},
      {"own child", minimal + R"({"features":[{"id":1,"type":"MechanicalTool","children":[1]}]}}})",
       "own child"},
      {"two fathers",
       minimal +
           R"({"features":[{"id":1,"type":"MechanicalTool","children":[3]},{"id":2,"type":"MechanicalTool","children":[3]},{"id":3,"type":"Pad"}]}}})",
       "two fathers"},
      {"root with father",
       minimal +
           R"({"roots":[2],"features":[{"id":1,"type":"MechanicalTool","children":[2]},{"id":2,"type":"Pad"}]}}})",
       "has a father"},
      {"attribute of wrong type",
       minimal +
           R"({"features":[{"id":1,"type":"Pad","attributes":[{"name":"Length","kind":27,"value":"long"}]}]}}})",
       "expected a number"},
      {"unknown attribute kind",
       minimal + R"({"features":[{"id":1,"type":"Pad","attributes":[{"name":"X","kind":99}]}]}}})",
       "unknown kind 99"},
      {"attribute twice",
       minimal +
           R"({"features":[{"id":1,"type":"Pad","attributes":[{"name":"X","kind":28},{"name":"X","kind":28}]}]}}})",
       "declared twice"},
      {"unknown container",
       R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"Attic":{}}})",
       "unknown container Attic"},
      {"absurd nesting", std::string(100000, '[') + std::string(100000, ']'), "nesting deeper than 64"},
      {"huge number", replace("\"id\": 1,", "\"id\": 99999999999999999999,"), "identifier"},
      // Every reader of a name would stop at a NUL: "Pad\0Teleporter" would read as a pad.
      {"NUL in a type", minimal + R"({"features":[{"id":1,"type":"Pad\u0000Teleporter"}]}}})",
       "NUL character"},
      {"NUL in the kind", replace("\"kind\": \"KVOPart\"", "\"kind\": \"KVOPart\\u0000\""), "NUL character"},
      {"NUL in a key", replace("\"stamp\":", "\"stamp\\u0000\": 1, \"stamp\":"), "NUL character"},
      {"raw NUL byte", replace("\"Pad.1\"", std::string("\"Pad\0.1\"", 8)), "not a document"},
      // With a key twice, one of the two would silently win.
      {"key twice in a feature", minimal + R"({"features":[{"id":1,"type":"Pad","id":2}]}}})",
       "the key \"id\" is given twice"},
      {"kind twice", replace("\"kind\": \"KVOPart\"", "\"kind\": \"KVOShape\", \"kind\": \"KVOPart\""),
       "the key \"kind\" is given twice"},
      {"container twice",
       R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":{"features":[]},"KVOPrtCont":{"features":[]}}})",
       "the key \"KVOPrtCont\" is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew for each case, so that a leak is reported under the name of the case that
    // caused it.
    long live = KVOBaseUnknown::LiveCount();
    // A pointer that is not null and is never followed: only a reader that sets it to null itself
    // passes the check below.
    KVODocument* read = reinterpret_cast<KVODocument*>(0x1);
    std::string error;
    EXPECT_EQ(E_FAIL, KVODocumentReader::ReadText(c.text, &read, error));
    EXPECT_EQ(nullptr, read);
    EXPECT_NE(std::string::npos, error.find(c.expected)) << error;
    // The reader may have built features before it met the problem; all of them must be gone after
    // the refusal.
    EXPECT_EQ(live, KVOBaseUnknown::LiveCount());
  }
}

TEST(KVODocumentPersistence, AMissingFileIsNamed) {
  KVODocument* read = nullptr;
  std::string error;
  EXPECT_EQ(E_FAIL, KVODocument::Open("/no/such/part.KVOPart", &read, error));
  EXPECT_EQ(nullptr, read);
  EXPECT_NE(std::string::npos, error.find("/no/such/part.KVOPart"));
}

namespace {
// Left open inside the containers: the text that follows must close both them and the document.
const std::string kHead = R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{)";

// A document of n features of no father in the feature container and m in the B-Rep one.
std::string Features(size_t n, size_t m) {
  std::string text = kHead;
  // The numbers run on from one container to the next: Features(2, 1) gives 1 and 2 to the first
  // and 3 to the second, so no identifier is used twice.
  size_t id = 1;
  for (auto [name, count] : {std::pair{"KVOPrtCont", n}, std::pair{"KVOMFBRP", m}}) {
    // The name is a plain character pointer here, so it is turned into a string to compare the
    // text and not the address.
    if (name != std::string("KVOPrtCont")) text += ",";
    text += std::string("\"") + name + "\":{\"features\":[";
    for (size_t i = 0; i < count; ++i, ++id)
      text += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(id) + ",\"type\":\"Pad\"}";
    text += "]}";
  }
  return text + "}}";
}

// Gives only the answer and the message and releases a document that was read, so that the large
// ones below do not pile up.
HRESULT Read(const std::string& text, std::string& error) {
  KVODocument* read = nullptr;
  HRESULT hr = KVODocumentReader::ReadText(text, &read, error);
  if (read) read->Release();
  return hr;
}
}  // namespace

TEST(KVODocumentPersistence, EachLimitAcceptsItsBoundAndRefusesOneMore) {
  std::string error;
  // Nesting: the document's own object is the first level; a member nobody reads makes the others.
  auto nested = [](int levels) {
    // With 64 levels, the document is one and 63 arrays are the rest. The containers are closed
    // before "notes" and go only four levels deep, so the arrays alone decide the depth.
    return kHead + R"("KVOPrtCont":{"features":[]}},"notes":)" + std::string(levels - 1, '[') +
           std::string(levels - 1, ']') + "}";
  };
  EXPECT_EQ(S_OK, Read(nested(KVODocumentReader::kMaxNesting), error)) << error;
  EXPECT_EQ(E_FAIL, Read(nested(KVODocumentReader::kMaxNesting + 1), error));
  // The messages here spell the limits out as numbers, so a change of a limit must be made in
  // these texts as well.
  EXPECT_EQ("nesting deeper than 64 levels", error);
  // Size: what the limit holds is read, whitespace included.
  std::string small = Features(1, 0);
  // Spaces after the last brace mean nothing in JSON, so the text grows to exactly the limit while
  // the document stays the same.
  std::string full = small + std::string(KVODocumentReader::kMaxFileBytes - small.size(), ' ');
  EXPECT_EQ(S_OK, Read(full, error)) << error;
  EXPECT_EQ(E_FAIL, Read(full + " ", error));
  EXPECT_EQ("too large to be a document (more than 67108864 bytes)", error);
  std::string path = KVOTestTempDir() + "/full.KVOPart";
  // Binary keeps the size on disk equal to the size of the string; the next check depends on the
  // exact byte.
  std::ofstream(path, std::ios::binary) << full;
  KVODocument* read = nullptr;
  EXPECT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  if (read) read->Release();
  std::ofstream(path, std::ios::binary | std::ios::app) << " ";
  EXPECT_EQ(E_FAIL, KVODocument::Open(path, &read, error));
  // A file over the limit is refused with a message of its own that begins with the path, unlike
  // the text refused above.
  EXPECT_EQ(path + ": cannot be read (larger than 67108864 bytes)", error);
  std::filesystem::remove(path);
  // Features, counted in all containers together.
  const size_t most = KVODocumentReader::kMaxFeatures;
  // 199990 and 10 make 200000, which is accepted. With 11 the sum is 200001 although neither
  // container is over the limit, so only a count across both can refuse it.
  EXPECT_EQ(S_OK, Read(Features(most - 10, 10), error)) << error;
  EXPECT_EQ(E_FAIL, Read(Features(most - 10, 11), error));
  EXPECT_EQ("too many features (more than 200000)", error);
}

// Saving holds to the reader's limit on features, and the refusal must come before the file is
// replaced.
TEST(KVODocumentPersistence, ADocumentTooLargeToBeReadBackIsNotSaved) {
  KVODocument* doc = KVOPartBuilder::BuildSample();
  std::string path = KVOTestTempDir() + "/large.KVOPart", error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  std::string before = Slurp(path);
  KVOSpecContainer* brep = doc->GetBRepContainerImpl();
  // The loop still runs at exactly the limit, so it ends with one feature too many in the two
  // containers together.
  while (doc->GetSpecContainerImpl()->Count() + brep->Count() <= KVODocumentReader::kMaxFeatures)
    ASSERT_NE(nullptr, brep->CreateFeature("Pad", nullptr));
  EXPECT_EQ(E_FAIL, doc->Save(path, error));
  EXPECT_NE(std::string::npos, error.find("too large to be read back")) << error;
  EXPECT_EQ(before, Slurp(path));
  doc->Release();
}

// Numbers go on from the highest one held and stop where a file's numbers stop, so that what is saved
// always reads back.
TEST(KVODocumentPersistence, NoFeatureNumberIsGivenThatAFileCannotHold) {
  const unsigned most = KVOSpecContainer::kMaxId;
  struct Case {
    unsigned highest;
    std::vector<unsigned> given;  // by two creations; a creation past them is refused
  };
  // After 5 come 6 and 7. From one below the highest number only that number is left, and from the
  // highest none, so the second and third cases meet a refusal.
  const Case cases[] = {{5, {6, 7}}, {most - 1, {most}}, {most, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    KVODocument* doc = nullptr;
    std::string error;
    ASSERT_EQ(S_OK, KVODocumentReader::ReadText(kHead + R"("KVOPrtCont":{"features":[{"id":)" +
                                                    std::to_string(c.highest) + R"(,"type":"Pad"}]}}})",
                                                &doc, error))
        << error;
    KVOSpecContainer* spec = doc->GetSpecContainerImpl();
    for (size_t i = 0; i < 2; ++i) {
      // Cleared so that the message checked below belongs to this creation and not to an earlier
      // one.
      error.clear();
      // Both creations ask for the same alias, and both succeed in the first case: an alias
      // already in use does not stop a creation.
      KVOSpecFeature* made = spec->CreateFeature("Pad", "Pad.2", &error);
      if (i < c.given.size()) {
        ASSERT_NE(nullptr, made) << error;
        EXPECT_EQ(c.given[i], made->GetId());
      } else {
        EXPECT_EQ(nullptr, made);
        EXPECT_EQ("no feature number is left in KVOPrtCont (numbers end at 2147483647)", error);
      }
    }
    // The one feature read plus those given: a refused creation leaves nothing in the container.
    EXPECT_EQ(1 + c.given.size(), spec->Count());
    // A number chosen by the caller is held to the same bound. 2147483648 still fits an unsigned,
    // so it arrives as it is and has not wrapped to a small number.
    EXPECT_EQ(nullptr, spec->CreateFeatureWithId(spec->Find(c.highest)->GetMetaObject(), most + 1));
    EXPECT_EQ(S_OK, Read(KVODocumentWriter::WriteText(*doc), error)) << error;
    doc->Release();
  }
}
