// The graphic standard file, the document's standards and the standard at creation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "KVODocument.h"
#include "KVOEDocumentStandards.h"
#include "KVOEToolVisProperties.h"
#include "KVOGraphicStandard.h"
#include "KVOGraphicStandardAtCreation.h"
#include "KVOInit.h"
#include "KVOPropertiesTestModel.h"
#include "KVOTestEnvironment.h"

// Reads the shipped file from the test resource directory and asks it for one colour per entry,
// then for three things it must refuse. The expected colours are the values in that file; the
// tests on document standards and on creation repeat some of them, so a change to the file has to
// be followed there too.
TEST(KVOGraphicStandard, TheShippedMechanicalDesignStandard) {
  KVOGraphicStandard* standard = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVOGraphicStandard::Load(KVOTestResourceDir() + "/standards/KVOStdMechanicalDesign.xml",
                                           &standard, error))
      << error;
  KVOClassHandle<KVOGraphicStandard> held(standard);
  // The handle took a reference of its own when built, so the one Load handed out is given back
  // here. The handle then keeps the standard alive until the test ends.
  standard->Release();
  EXPECT_EQ("KVOStdMechanicalDesign", held->GetName());
  struct Case {
    const char* entry;
    const char* colour;
  };
  const Case cases[] = {{"Solid", "210,210,255"}, {"OpenBody", "243,254,177"}, {"Surface", "243,254,177"},
                        {"Plane", "243,254,177"}, {"Line", "243,254,177"},     {"Point", "243,254,177"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    KVOVisPropertiesValues v;
    EXPECT_EQ(S_OK, held->GetStandardValue("KVOStdMechanicalDesign", c.entry, KVOVPColor, v));
    EXPECT_EQ(c.colour, ColourText(v));
  }
  // Each refused request differs from a good one in a single argument: the standard's name, the
  // entry, then the property. Point answered a colour in the loop above, so the last failure is
  // due to the rendering property alone.
  KVOVisPropertiesValues v;
  EXPECT_EQ(E_FAIL, held->GetStandardValue("OtherStandard", "Solid", KVOVPColor, v));
  EXPECT_EQ(E_FAIL, held->GetStandardValue("KVOStdMechanicalDesign", "NoEntry", KVOVPColor, v));
  EXPECT_EQ(E_FAIL, held->GetStandardValue("KVOStdMechanicalDesign", "Point", KVOVPRendering, v));
}

TEST(KVOGraphicStandard, BadFilesAreRefusedWithTheirLineAndProblem) {
  struct Case {
    const char* label;
    const char* text;
    const char* error;  // part of the message
  };
  // The numeric cases sit just outside a limit: 256 follows the last colour value 255, and x110000
  // follows the last character x10FFFF. The wrapping case is 4294967296 + 65, which cut to 32 bits
  // would leave 65, the letter A, and so pass for a good character.
  const Case cases[] = {
      {"not XML", "<GraphicStandard name=\"S\">\n<Entry name=\"A\">\n</GraphicStandard>",
       "line 3: not well-formed"},
      {"empty", "", "not well-formed"},
      {"other root", "<Standard name=\"S\"/>", "root element must be <GraphicStandard>"},
      {"no name", "<GraphicStandard/>", "needs a name"},
      {"stray element", "<GraphicStandard name=\"S\">\n  <Thing/>\n</GraphicStandard>",
       "line 2: unexpected <Thing>"},
      {"unnamed entry", "<GraphicStandard name=\"S\"><Entry/></GraphicStandard>", "<Entry> needs a name"},
      {"entry twice",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"/>\n<Entry name=\"A\"/></GraphicStandard>",
       "line 2: the entry \"A\" is given twice"},
      {"unknown property",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Glow value=\"1\"/></Entry></GraphicStandard>",
       "unknown property <Glow>"},
      {"missing value", "<GraphicStandard name=\"S\"><Entry name=\"A\"><Layer/></Entry></GraphicStandard>",
       "<Layer> needs the attribute value"},
      {"colour out of range",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Color red=\"256\" green=\"0\" blue=\"0\"/></Entry>"
       "</GraphicStandard>",
       "red=\"256\" is not a whole number from 0 to 255"},
      {"not a number",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Pick value=\"yes\"/></Entry></GraphicStandard>",
       "value=\"yes\" is not a whole number"},
      {"trailing text",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Width value=\"2px\"/></Entry></GraphicStandard>",
       "value=\"2px\""},
      {"property twice",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Show value=\"0\"/><Show "
       "value=\"1\"/></Entry></GraphicStandard>",
       "<Show> is given twice"},
      // The parser itself lets these pass; each would change silently what the file says.
      {"attribute twice",
       "<GraphicStandard name=\"S\"><Entry name=\"A\">\n<Color red=\"1\" green=\"2\" blue=\"3\" red=\"9\"/>"
       "</Entry></GraphicStandard>",
       "line 2: <Color> gives the attribute red twice"},
      {"name twice", "<GraphicStandard name=\"S\" name=\"T\"/>",
       "<GraphicStandard> gives the attribute name twice"},
      {"NUL reference in a name",
       "<GraphicStandard name=\"S\"><Entry name=\"Point&#0;Solid\"/></GraphicStandard>",
       "the character reference &#0; names no character XML allows"},
      {"NUL reference in hexadecimal", "<GraphicStandard name=\"S&#x000;\"/>", "&#x000; names no character"},
      {"NUL reference in a value",
       "<GraphicStandard name=\"S\"><Entry name=\"A\"><Layer value=\"1&#0;5\"/></Entry></GraphicStandard>",
       "&#0; names no character"},
      {"NUL reference in text",
       "<GraphicStandard name=\"S\">\n\n<Entry name=\"A\">x&#0;</Entry></GraphicStandard>",
       "line 3: the character reference &#0;"},
      {"control character", "<GraphicStandard name=\"S&#1;\"/>", "&#1; names no character"},
      {"surrogate", "<GraphicStandard name=\"S&#xD800;\"/>", "&#xD800; names no character"},
      {"beyond the last character", "<GraphicStandard name=\"S&#x110000;\"/>",
       "&#x110000; names no character"},
      {"wrapping around", "<GraphicStandard name=\"S&#4294967361;\"/>", "names no character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Starts as a non-null marker that is never dereferenced, so the null check below proves that
    // Parse itself clears the result on failure.
    KVOGraphicStandard* standard = reinterpret_cast<KVOGraphicStandard*>(1);
    std::string error;
    // The second argument only labels the messages; the text to parse is passed in directly and no
    // such file is needed.
    EXPECT_EQ(E_FAIL, KVOGraphicStandard::Parse(c.text, "bad.xml", &standard, error));
    EXPECT_EQ(nullptr, standard);
    EXPECT_NE(std::string::npos, error.find("bad.xml: ")) << error;
    EXPECT_NE(std::string::npos, error.find(c.error)) << error;
  }
  KVOGraphicStandard* standard = nullptr;
  std::string error;
  EXPECT_EQ(E_FAIL, KVOGraphicStandard::Load(KVOTestTempDir() + "/missing.xml", &standard, error));
  EXPECT_NE(std::string::npos, error.find("missing.xml: cannot be read")) << error;
  // A FIFO with no writer would hold the reader for ever.
  std::string fifo = KVOTestTempDir() + "/fifo.xml";
  // mkfifo fails if the path already exists, so the temporary directory must not hold a fifo.xml
  // from an earlier run.
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  EXPECT_EQ(E_FAIL, KVOGraphicStandard::Load(fifo, &standard, error));
  // The whole message is compared here, not a part of it. As the string still held the text about
  // missing.xml, this also shows that a new error replaces the old one.
  EXPECT_EQ(fifo + ": cannot be read (not a regular file)", error);
}

// The counterpart of the refusals above: references that name real characters are replaced, and
// text that merely looks like a NUL reference does no harm.
TEST(KVOGraphicStandard, ReferencesToCharactersAreReplacedWhereTheyCount) {
  KVOGraphicStandard* standard = nullptr;
  std::string error;
  // In the name, &#38; gives &, &#x54; gives T and &amp; gives &, hence S&T&. In the layer, &#49;
  // is the digit 1, which with the 2 after it makes 12. Inside a comment or a CDATA section &#0;
  // is plain text, so it must not be refused.
  ASSERT_EQ(S_OK, KVOGraphicStandard::Parse("<GraphicStandard name=\"S&#38;&#x54;&amp;\">"
                                            "<!-- &#0; is no reference here --><![CDATA[ nor &#0; ]]>"
                                            "<Entry name=\"A&#0B\"><Layer value=\"&#49;2\"/></Entry>"
                                            "</GraphicStandard>",
                                            "good.xml", &standard, error))
      << error;
  KVOClassHandle<KVOGraphicStandard> held(standard);
  standard->Release();
  EXPECT_EQ("S&T&", held->GetName());
  KVOVisPropertiesValues v;
  ASSERT_EQ(S_OK, held->GetStandardValue("S&T&", "A&#0B", KVOVPLayer, v));  // not closed: kept as text
  int layer = 0;
  v.GetLayer(layer);
  EXPECT_EQ(12, layer);
}

// Standards are loaded into a document by file name and then asked for by the name written in the
// file, both directly and through the document's KVOIStandardValue interface.
TEST(KVOGraphicStandard, DocumentStandardsAnswerByName) {
  KVOPropertiesTestPart m;
  KVOEDocumentStandards* standards = KVOEDocumentStandards::Of(m.builder.Document());
  ASSERT_NE(nullptr, standards);
  std::string error;
  ASSERT_EQ(S_OK, standards->LoadStandard("KVOStdMechanicalDesign.xml", error)) << error;
  // A failed load must leave the list as it was, which the next check confirms.
  EXPECT_EQ(E_FAIL, standards->LoadStandard("NoSuchStandard.xml", error));
  EXPECT_EQ(std::vector<std::string>{"KVOStdMechanicalDesign"}, standards->ListStandards());
  KVOIStandardValue_var value(m.builder.Document());
  ASSERT_TRUE(value);
  KVOVisPropertiesValues v;
  EXPECT_EQ(S_OK, value->GetStandardValue("KVOStdMechanicalDesign", "Solid", KVOVPColor, v));
  EXPECT_EQ("210,210,255", ColourText(v));
  // This standard is not loaded yet. Once it is, the same question still fails because it has no
  // such entry, so E_FAIL alone does not tell a caller which of the two holds.
  EXPECT_EQ(E_FAIL, value->GetStandardValue("KVOStdLayersAndFilters", "Solid", KVOVPColor, v));
  // The layers-and-filters standard is shipped too; it gives no entry of its own.
  ASSERT_EQ(S_OK, standards->LoadStandard("KVOStdLayersAndFilters.xml", error)) << error;
  // The list follows the order of loading. The extra parentheses keep the comma between the braces
  // from splitting the macro's arguments.
  EXPECT_EQ((std::vector<std::string>{"KVOStdMechanicalDesign", "KVOStdLayersAndFilters"}),
            standards->ListStandards());
  EXPECT_EQ(E_FAIL, value->GetStandardValue("KVOStdLayersAndFilters", "Solid", KVOVPColor, v));
}

// The order of steps matters: what can only be seen before activation comes first, and each later
// check relies on the switch being on and the standard being loaded in this document.
TEST(KVOGraphicStandard, AppliedAtCreationOnlyOnceActivated) {
  KVOPropertiesTestPart m;
  std::string error;
  ASSERT_EQ(
      S_OK,
      KVOEDocumentStandards::Of(m.builder.Document())->LoadStandard("KVOStdMechanicalDesign.xml", error));
  // Returns the result code with the colour, because the code tells a value that was set (S_OK)
  // from one that merely falls back on the standard.
  auto read = [](KVOBaseUnknown* object) {
    KVOIVisProperties_var p(object);
    KVOVisPropertiesValues v;
    HRESULT hr = p->GetPropertiesAtt(v, KVOVPColor, KVOVPGlobalType, 0, 0);
    return std::make_pair(hr, ColourText(v));
  };
  // The switch never goes off: only a process in which nothing turned it on yet shows the no-op.
  if (!KVOGraphicStandardAtCreation::IsActive()) {
    KVOGraphicStandardAtCreation::Apply(m.body);
    EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, read(m.body).first);
  }

  KVOGraphicStandardAtCreation::Activate();
  EXPECT_EQ(1, KVOGraphicStandardAtCreation::IsActive());
  // A null object must be accepted and ignored.
  KVOGraphicStandardAtCreation::Apply(nullptr);
  KVOGraphicStandardAtCreation::Apply(m.body);
  EXPECT_EQ(std::make_pair(S_OK, std::string("210,210,255")), read(m.body));
  KVOGraphicStandardAtCreation::Apply(m.set);
  EXPECT_EQ(std::make_pair(S_OK, std::string("243,254,177")), read(m.set));
  // Geometry would read its father's values anyway: what it holds itself shows what was applied.
  auto local = [](KVOBaseUnknown* object) {
    KVOVisPropertiesValues v;
    HRESULT hr = PropertiesOf<KVOEMechFeatVisProperties>(object)->GetLocalPropertiesAtt(
        v, KVOVPColor, KVOVPGlobalType, 0, 0);
    return std::make_pair(hr, ColourText(v));
  };
  // The point's entry is found through its kind.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, local(m.point).first);
  KVOGraphicStandardAtCreation::Apply(m.point);
  EXPECT_EQ(std::make_pair(S_OK, std::string("243,254,177")), local(m.point));
  // A solid has no entry.
  KVOGraphicStandardAtCreation::Apply(m.solid);
  // The entry called Solid serves bodies, not solid features, so this one keeps no colour of its
  // own.
  EXPECT_EQ(KVO_VIS_STANDARD_VALUE_ONLY, local(m.solid).first);
}

// Bodies, inner ones included, take the entry Solid, and both kinds of geometrical set take
// OpenBody. These names must match entries of the standard file, or nothing would be found for
// them at creation.
TEST(KVOGraphicStandard, EntryNamesOfBodies) {
  KVOPropertiesTestPart m;
  struct Case {
    KVOSpecFeature* object;
    const char* entry;
  };
  const Case cases[] = {
      {m.body, "Solid"}, {m.innerBody, "Solid"}, {m.set, "OpenBody"}, {m.orderedSet, "OpenBody"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->GetAlias().str());
    auto* tool = PropertiesOf<KVOEToolVisProperties>(c.object);
    ASSERT_NE(nullptr, tool);
    // The call allocates the name and the caller frees it, with delete[] as it is an array.
    // Starting from null shows that the call filled it in.
    char* name = nullptr;
    EXPECT_EQ(1, tool->GetStandardPropertiesToApply(name));
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ(c.entry, name);
    delete[] name;
  }
}

TEST(KVOGraphicStandard, ANewDocumentReadsTheStandardAndTurnsItOn) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOPart", &made));
  KVOClassHandle<KVODocument> doc;
  // Attach takes over the reference New handed out, so no Release follows, unlike a handle built
  // from a pointer.
  doc.Attach(made);
  EXPECT_EQ(1, KVOGraphicStandardAtCreation::IsActive());
  KVOEDocumentStandards* standards = KVOEDocumentStandards::Of(static_cast<KVOIProviders*>(doc.get()));
  ASSERT_TRUE(standards);
  const std::vector<std::string> held = standards->ListStandards();
  // Only the presence of this standard is checked, so a new document may hold others as well.
  EXPECT_NE(held.end(), std::find(held.begin(), held.end(), "KVOStdMechanicalDesign"));
  KVOVisPropertiesValues values;
  // The test never calls LoadStandard, so an answer here means that making the document read the
  // file's entries too.
  EXPECT_EQ(S_OK, standards->GetStandardValue("KVOStdMechanicalDesign", "Solid", KVOVPColor, values));
}
