// Messages and resources from catalog files: parameters, escapes, and the defaults for what is missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KVOEnv.h"
#include "KVOMsg.h"
#include "KVOMsgCatalog.h"
#include "KVOMsgCatalogParser.h"
#include "KVORscCatalog.h"
#include "KVOTestEnvironment.h"

namespace {
// Points catalog lookups at the test resources for each test. Parsed catalogs stay cached beyond a
// test, and some tests switch to a folder of their own, so TearDown clears the cache as well as
// the override; otherwise a later test could get texts read from another folder.
class KVOMsgCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { KVOSetEnvOverride("KVO_RESOURCE_DIR", KVOTestResourceDir().c_str()); }
  void TearDown() override {
    KVORemoveEnvOverride("KVO_RESOURCE_DIR");
    KVOMsgCatalog::ClearCache();
  }
};

// Converts the plain strings and builds the message in one call. An empty parameter list is passed
// as a null pointer with count 0. The vector has to stay alive until BuildMessage returns, and the
// result becomes a std::string before the temporary message goes away.
std::string Msg(const char* key, std::initializer_list<const char*> params = {}, const char* def = "",
                const char* catalog = "KVOTestCatalog") {
  std::vector<KVOUnicodeString> p(params.begin(), params.end());
  return KVOMsgCatalog::BuildMessage(catalog, key, p.empty() ? nullptr : p.data(), static_cast<int>(p.size()),
                                     def)
      .ConvertToChar();
}
}  // namespace

TEST_F(KVOMsgCatalogTest, ReadsEntriesOfTheCatalogFormat) {
  struct Case {
    const char* key;
    const char* expected;
  };
  // Texts are expected with their escapes already turned into characters: "Escapes" holds real
  // newline and tab characters and a single backslash. The keys named After... prove that reading
  // goes on behind a malformed entry.
  const Case cases[] = {
      {"Plain", "Plain text"},
      {"Escapes", "He said \"stop\"\nthen left\\right\tafter a tab"},
      {"Joined", "first half, second half"},
      {"Commented", "// not a comment"},
      {"Spaced", "spaced"},
      // A malformed entry costs only itself.
      {"AfterBroken", "still read"},
      {"AfterNoSemicolon", "read as well"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Msg(c.key)) << c.key;
  // Msg gives an empty string both for a missing key and for an empty text, so only HasMessage can
  // show that the malformed entries were left out.
  EXPECT_FALSE(KVOMsgCatalog::HasMessage("KVOTestCatalog", "Broken"));
  EXPECT_FALSE(KVOMsgCatalog::HasMessage("KVOTestCatalog", "NoSemicolon"));
  EXPECT_TRUE(KVOMsgCatalog::HasMessage("KVOTestCatalog", "Plain"));
  EXPECT_EQ("Error", Msg("TitleError", {}, "", "KVOZOLTNotify"));
}

// A text read without its parameters keeps their places, which KVOMsg fills afterwards.
TEST_F(KVOMsgCatalogTest, AMessageReadAloneTakesItsParametersAfterwards) {
  KVOMsgCatalog catalog;
  ASSERT_EQ(S_OK, catalog.LoadMsgCatalog("KVOTestCatalog"));
  const KVOUnicodeString text = catalog.GetCatalogMsg("Params");
  const KVOUnicodeString params[] = {KVOUnicodeString("Pad.1"), KVOUnicodeString("12")};
  // The text still holds /p1 and /p2 at this point, and the numbers count from 1: /p1 takes
  // params[0] and /p2 takes params[1].
  EXPECT_EQ("Pad Pad.1 is 12 mm deep", KVOMsg::BuildMessage(text, params, 2).ConvertToChar());
  // The count decides, not the length of the array: with 1, the second entry is ignored and /p2
  // stays in the text.
  EXPECT_EQ("Pad Pad.1 is /p2 mm deep", KVOMsg::BuildMessage(text, params, 1).ConvertToChar());
  EXPECT_EQ(text.ConvertToChar(), KVOMsg::BuildMessage(text).ConvertToChar());
  // An empty text stays empty; parameters are not added to a text that has no place for them.
  EXPECT_EQ("", KVOMsg::BuildMessage(KVOUnicodeString(), params, 2).ConvertToChar());
}

TEST_F(KVOMsgCatalogTest, SubstitutesParameters) {
  EXPECT_EQ("Pad Pad.1 is 12 mm deep", Msg("Params", {"Pad.1", "12"}));
  // Each occurrence is replaced; a parameter not given stays visible.
  EXPECT_EQ("x and x again, not /p3", Msg("Repeated", {"x"}));
  EXPECT_EQ("/p1 and /p1 again, not /p3", Msg("Repeated"));
  // A parameter's own text is not scanned again.
  EXPECT_EQ("Pad /p2 is 5 mm deep", Msg("Params", {"/p2", "5"}));
  // \xC3\x89 is É in UTF-8, written as bytes so that the expectation does not depend on the
  // encoding of the source. The second escape ends at the p, which is not a hexadecimal digit; a
  // letter from a to f there would be taken into it.
  EXPECT_EQ("\xC3\x89paisseur 3 mm", Msg("Accented", {"3 mm"}));
}

TEST_F(KVOMsgCatalogTest, MissingMessagesGiveTheDefaultOrNothing) {
  EXPECT_EQ("", Msg("Unknown"));
  // Parameters given for a missing key or a missing catalog are dropped without a trace in the
  // result.
  EXPECT_EQ("", Msg("TitleQuestion", {"p1", "p2"}, "", "KVOZOLTNotify"));
  EXPECT_EQ("", Msg("TitleError", {"a", "b"}, "", "KVONoSuchCatalog"));
  // The default goes through the same substitution as a catalog text, so /p1 becomes "a".
  EXPECT_EQ("Default for a", Msg("Unknown", {"a"}, "Default for /p1"));
  EXPECT_EQ("Default", Msg("Anything", {}, "Default", "KVONoSuchCatalog"));
  // A present key wins over the default.
  EXPECT_EQ("Plain text", Msg("Plain", {}, "Default"));
  // A name that could reach outside the catalog directory names no catalog.
  EXPECT_EQ("", Msg("Plain", {}, "", "../KVOTestCatalog"));
  EXPECT_EQ("Default", Msg("Plain", {}, "Default", "../KVOTestCatalog"));
}

// The keys the modeler asks for are shipped, each showing the parameters its callers give it.
TEST_F(KVOMsgCatalogTest, TheShippedCatalogsHoldEveryKeyTheModelerAsksFor) {
  struct Case {
    const char* catalog;
    const char* key;
    int parameters;
  };
  // Each row names a catalog, a key and the number of parameters its callers pass. Keys are looked
  // up as spelled here, so an odd spelling has to be the same in the catalog and in the calling
  // code.
  const Case cases[] = {
      {"KVOZukAcquisition", "KVOZukAcquisition.KVOFeatureAgent.KeepLinkWarning.Title", 0},
      {"KVOZukAcquisition", "KVOZukAcquisition.KVOFeatureAgent.KeepLinkWarning.Message", 0},
      {"KVOZukAcquisition", "KVOZukAcquisition.KVOFeatureAgent.Title", 0},
      {"OstrelError", "MfErrSelFutureGeometry", 1},
      {"OstrelError", "MfErrSelNotDrawnGeometry", 1},
      {"OstrelError", "MfErrSelAggreagatedFeature", 0},
      {"OstrelError", "MfErrInvalidDestination", 0},
      {"KVOPrtDeleteCmd", "ErrorFirstShapeFeature", 0},
      {"KVOPrtDeleteCmd", "ErrorBRep", 0},
      {"KVOPrtDeleteCmd", "ErrorAggregatedGeometry", 0},
      {"KVOPrtDeleteCmd", "ErrorPrivateElement", 0},
      {"KVOPrtCCPCmd", "ErrorDeleteMainTool", 0},
      {"KVOPrtCCPCmd", "ErrorCopyFeature", 0},
      {"KVOPrtCCPCmd", "ErrorCopySubElement", 0},
      {"KVOMfErrLowMemory", "MfErrLowMemory", 2},
      {"KVOZukSelectionSetsError", "SelSetsERR_1001", 0},
      {"KVOFrmActivateHeader", "KVOFrmActivateHeader.Edit.Title", 0},
      {"KVOMechComboHeader", "KVOMechComboHeader.KVOMechCurrentTool.Title", 0},
      {"KVOMechComboHeader", "KVOMechComboHeader.KVOMechCurrentTool.ShortHelp", 0},
      {"KVOMechComboHeader", "KVOMechComboHeader.KVOMechCurrentTool.Help", 0},
      {"KVOMechComboHeader", "KVOMechComboHeader.KVOMechCurrentTool.LongHelp", 0},
      {"KVOQXSaveLoadError", "ERR_0001", 1},
      {"KVOQXSaveLoadError", "ERR_0002", 1},
      {"KVOQXSaveLoadError", "ERR_0003", 1},
      {"KVOQXSaveLoadError", "ERR_0008", 1},
      {"KVOQXSaveLoadError", "ERR_0009", 1},
      {"KVOQXSaveLoadError", "ERR_0010", 1},
      {"KVOQXSaveLoadError", "ERR_0011", 1},
      {"KVOQXSaveLoadError", "ERR_0012", 1},
      {"KVOQXSaveLoadError", "ERR_0201", 1},
      {"OstrelNLS", "PartBody", 0},
      {"OstrelNLS", "ExternalReferences", 0},
      {"OstrelNLS", "IsolatedExternalReferences", 0},
      {"OstrelNLS", "xyplane", 0},
      {"OstrelNLS", "yzplane", 0},
      {"OstrelNLS", "zxplane", 0},
      {"OstrelNLS", "MechanicalTool", 0},
      {"OstrelNLS", "HybridBody", 0},
      {"AxisSystemNLS", "AbsoluteAxisSystem", 0},
      {"KVOHalvorn", "EditError", 0},
      {"KVOHalvorn", "EditErrorProtected", 0},
      {"KVOZOLTNotify", "TitleWarning", 0},
      {"KVOZOLTNotify", "TitleError", 0},
      {"KVOWoxPanelNewPart", "WrongPartName", 0},
      {"KVOWoxPanelNewPart", "KVOWoxPanelNewPart.Title", 0},
      {"KVOWoxPanelNewPart", "Partnumber.Title", 0},
      {"KVOWoxPanelNewPart", "CheckOpenBody.Title", 0},
      {"KVOWoxPanelNewPart", "CheckOGS.Title", 0},
      {"KVOWoxPanelNewPart", "CheckDisplayPanel.Title", 0},
      {"KVOWoxPanelNewPart", "CheckHybridBody.Title", 0},
      {"KVOWoxPanelNewShape", "KVOWoxPanelNewShape.Title", 0},
      {"KVOWoxPanelNewShape", "Shapenumber.Title", 0},
  };
  // Two texts are enough because no row asks for more than two parameters; a row with three would
  // make the calls below read past this array. The angle brackets make the texts easy to find in a
  // message.
  const KVOUnicodeString given[] = {KVOUnicodeString("<first>"), KVOUnicodeString("<second>")};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + "/" + c.key);
    // A missing key ends the whole test here, with the trace naming the catalog and key. The
    // checks below it only record a failure and go on to the next row.
    ASSERT_TRUE(KVOMsgCatalog::HasMessage(c.catalog, c.key));
    const std::string text = KVOMsgCatalog::BuildMessage(c.catalog, c.key, given, c.parameters).str();
    EXPECT_FALSE(text.empty());
    // The message must show each parameter it is given, so a text that leaves one out fails.
    for (int i = 0; i < c.parameters; ++i) EXPECT_NE(std::string::npos, text.find(given[i].str())) << text;
    // A place left unfilled keeps its marker: a text using /p2 where the row says 1 parameter
    // would still contain "/p".
    EXPECT_EQ(std::string::npos, text.find("/p")) << "a parameter no caller gives: " << text;
  }
}

TEST_F(KVOMsgCatalogTest, ALoadedCatalogSaysWhetherItLoaded) {
  struct Case {
    const char* catalog;
    HRESULT loaded;
    const char* plain;
  };
  // Besides a name with no file, a name leading out of the folder and a null name also give
  // E_FAIL.
  const Case cases[] = {
      {"KVOTestCatalog", S_OK, "Plain text"},
      {"KVONoSuchCatalog", E_FAIL, ""},
      {"../KVOTestCatalog", E_FAIL, ""},
      {nullptr, E_FAIL, ""},
  };
  for (const Case& c : cases) {
    KVOMsgCatalog catalog;
    EXPECT_EQ(c.loaded, catalog.LoadMsgCatalog(c.catalog)) << (c.catalog ? c.catalog : "null");
    // A catalog that failed to load can still be asked: it knows no keys, so "Plain" comes back
    // empty and "Missing" gives the default, just as a loaded catalog does for an unknown key.
    EXPECT_EQ(c.plain, catalog.GetCatalogMsg("Plain").str());
    EXPECT_EQ("Default 3", catalog.GetCatalogMsg("Missing", nullptr, 0, "Default 3").str());
  }
  KVOMsgCatalog catalog;
  ASSERT_EQ(S_OK, catalog.LoadMsgCatalog("KVOTestCatalog"));
  KVOUnicodeString params[] = {KVOUnicodeString("Pad.1"), KVOUnicodeString("12")};
  // Parameters may also be given straight to the loaded catalog, with the same result as the
  // static BuildMessage.
  EXPECT_EQ("Pad Pad.1 is 12 mm deep", catalog.GetCatalogMsg("Params", params, 2).str());
}

TEST_F(KVOMsgCatalogTest, ResourcesComeFromTheirOwnCatalogFiles) {
  // The same catalog name leads to one file for messages and another for resources, so "IconName"
  // is found here and "Plain" is not.
  EXPECT_EQ("I_TestConstraint", KVORscCatalog::BuildResource("KVOTestCatalog", "IconName").str());
  // A message catalog's entries are not resources, nor the other way round.
  EXPECT_EQ("", KVORscCatalog::BuildResource("KVOTestCatalog", "Plain").str());
  EXPECT_EQ("", Msg("IconName"));
  EXPECT_EQ("", KVORscCatalog::BuildResource("KVONoSuchCatalog", "IconName").str());
  EXPECT_EQ("I_Default",
            KVORscCatalog::BuildResource("KVONoSuchCatalog", "IconName", nullptr, 0, "I_Default").str());
}

TEST_F(KVOMsgCatalogTest, ReadsEachFileOnceFromTheResourceDir) {
  std::filesystem::path dir = std::filesystem::path(KVOTestTempDir()) / "catalogs";
  std::filesystem::create_directories(dir / "msgcatalog");
  std::filesystem::path file = dir / "msgcatalog" / "KVOTempCatalog.KVONls";
  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the first read. The last entry ends at the end of the file, without a newline.
  std::ofstream(file) << "Key = \"first\";\nLast = \"no newline at the end\";";
  // Replaces the folder set in SetUp; TearDown removes this override too.
  KVOSetEnvOverride("KVO_RESOURCE_DIR", dir.c_str());
  EXPECT_EQ("first", Msg("Key", {}, "", "KVOTempCatalog"));
  EXPECT_EQ("no newline at the end", Msg("Last", {}, "", "KVOTempCatalog"));
  std::ofstream(file) << "Key = \"second\";\n";
  // The file already says "second", but the catalog was parsed on the first request and is
  // answered from the cache until ClearCache.
  EXPECT_EQ("first", Msg("Key", {}, "", "KVOTempCatalog"));
  KVOMsgCatalog::ClearCache();
  EXPECT_EQ("second", Msg("Key", {}, "", "KVOTempCatalog"));
}

TEST(KVOMsgCatalogParser, ABrokenEntryIsSkippedWithTheCommentsAndTextsItHeld) {
  // What the broken entry read as a comment or a text is not read again as entries of its own.
  const std::string text =
      "Bad /* a comment\n"
      "Hidden = \"inside the comment\";\n"
      "*/ = oops;\n"
      "Quoted = \"a;b\" Smuggled = \"in a text\";\n"
      "Next = \"read\";\n";
  KVOMsgCatalogParser::Entries entries;
  KVOMsgCatalogParser::Parse(text, "test", entries);
  // Comparing the whole map catches extra entries as well as missing ones. "Bad" has no quoted
  // value, and "Quoted" has no semicolon after its text. The semicolon inside "a;b" does not end
  // the entry, so "Smuggled" is skipped along with it, and reading resumes at "Next".
  EXPECT_EQ((KVOMsgCatalogParser::Entries{{"Next", "read"}}), entries);
}

TEST_F(KVOMsgCatalogTest, ACatalogThatIsNotARegularFileIsNotRead) {
  // A FIFO with no writer would hold the reader for ever.
  std::filesystem::path dir = std::filesystem::path(KVOTestTempDir()) / "special-catalogs";
  std::filesystem::create_directories(dir / "msgcatalog");
  ASSERT_EQ(0, mkfifo((dir / "msgcatalog" / "KVOFifo.KVONls").c_str(), 0600));
  // A folder bearing a catalog's file name is the second case: the path exists, but there is no
  // text to read.
  std::filesystem::create_directory(dir / "msgcatalog" / "KVOFolder.KVONls");
  KVOSetEnvOverride("KVO_RESOURCE_DIR", dir.c_str());
  for (const char* name : {"KVOFifo", "KVOFolder"}) {
    // Both kinds behave like a missing catalog: the caller's default is used, and an explicit load
    // reports E_FAIL.
    EXPECT_EQ("fallback", Msg("Key", {}, "fallback", name)) << name;
    KVOMsgCatalog catalog;
    EXPECT_EQ(E_FAIL, catalog.LoadMsgCatalog(name)) << name;
  }
}
