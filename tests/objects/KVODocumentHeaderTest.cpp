// What a document's file says of it beside its containers: the last-save version, the project flags on
// the root container, the graphic standards, the property sets and the camera, kept through a save and
// an open; a header that is not one refuses the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVODocId.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentServices.h"
#include "KVOEnv.h"
#include "KVOGeoBody.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIProperty.h"
#include "KVOIStandardManager.h"
#include "KVOIStorageProperty.h"
#include "KVOIStoredProjectFlag.h"
#include "KVOPartBuilder.h"
#include "KVOPvgHeader.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSurfacicRep.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "KVOWritePvgWithHeader.h"

namespace {
// A document of a file written by hand: the header given, one part container.
std::string FileText(const std::string& header, const std::string& layout = "SideBySide") {
  // An empty header leaves the member out altogether, while "{}" writes one that holds nothing;
  // the tests use both. The header goes in unescaped, so it must be given as JSON, though not
  // necessarily as a valid header.
  return R"({"format": "KVODocument", "version": 1, "kind": "KVOPart", "layout": ")" + layout + "\"" +
         (header.empty() ? "" : ", \"header\": " + header) +
         R"(, "containers": {"KVOPrtCont": {"roots": [1], "features": [{"id": 1, "type": "MechanicalPart"}]}}})";
}

KVOClassHandle<KVODocument> Read(const std::string& text, std::string& error) {
  // Stays null if the reader refuses the text, so the handle returned is empty and the reason is
  // in error.
  KVODocument* read = nullptr;
  KVODocumentReader::ReadText(text, &read, error);
  return Held(read);
}

std::string LastSave(KVODocument* document) {
  KVODocId* id = nullptr;
  document->GetDocId(id);
  KVOClassHandle<KVODocId> held;
  // Attach takes over the reference GetDocId handed out without adding one, so the identifier is
  // released when held goes.
  held.Attach(id);
  // Filled beforehand, so that the answer "none: untouched" proves a failing call left the
  // caller's text alone.
  KVOUnicodeString version("untouched");
  return SUCCEEDED(KVODocumentServices::GetDocumentLastSaveVersion(id, version)) ? version.str()
                                                                                 : "none: " + version.str();
}

std::vector<std::string> Flags(KVOBaseUnknown* container) {
  KVOIStoredProjectFlag_var flags(container);
  // Tells a container that does not offer the interface from one that offers it and has no flags,
  // which gives an empty list.
  if (!flags) return {"not answered"};
  KVOListValKVOUnicodeString list;
  // An entry put in beforehand shows whether GetProjectFlags empties the list before it fills it.
  list.Append(KVOUnicodeString("stale"));
  flags->GetProjectFlags(list);
  std::vector<std::string> texts;
  // These lists count from 1, so the last entry is at Size().
  for (int i = 1; i <= list.Size(); ++i) texts.push_back(list[i].str());
  return texts;
}

KVOIProperty_var Set(KVODocument* document, const char* name) {
  KVOIStorageProperty* descriptor = nullptr;
  EXPECT_EQ(S_OK, document->GetDocumentDescriptor(descriptor));
  KVOIStorageProperty_var held;
  // The descriptor comes with a reference, which the handle takes over and gives back at the end
  // of the function.
  held.Attach(descriptor);
  KVOBaseUnknown* set = nullptr;
  // A name the document refuses gives an empty handle, which the test of bad names relies on.
  if (FAILED(descriptor->GetPropertySet(name, set))) return KVOIProperty_var();
  KVOIProperty_var property(set);
  // The handle holds a reference of its own by now, so the one GetPropertySet handed out is given
  // back here.
  set->Release();
  return property;
}

// A cached stream of a bag holding one face whose geometric identifier is the tag.
std::vector<unsigned char> StreamOfOneFace(unsigned tag) {
  KVOClassHandle<KVO3DBagRep> root(new KVO3DBagRep);
  // The tag becomes the identifier of the face and is also listed in the stream's header below, so
  // the two agree.
  KVOClassHandle<KVOSurfacicRep> face(new KVOSurfacicRep(static_cast<int>(tag)));
  root->AddChild(face.get());
  std::vector<unsigned char> bytes;
  EXPECT_EQ(S_OK, KVOWritePvgWithHeader(root.get(), KVOPvgHeader(1101050, {tag}), bytes));
  return bytes;
}

std::string Hex(const std::vector<unsigned char>& bytes) {
  std::string hex;
  for (unsigned char b : bytes) {
    const char digits[] = "0123456789abcdef";
    // The high half of the byte comes first: 0x4f gives "4", then "f". The digits are lower case
    // because the reader refuses upper case, as one of the bad headers shows.
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

// An empty answer means that both the save and the reading went well; otherwise it is the message
// of the step that failed, and after a failed save reopened is left as it was.
std::string SavedAndReopened(KVODocument* document, const char* file, KVOClassHandle<KVODocument>& reopened) {
  std::string path = KVOTestTempDir() + "/" + file, error;
  if (FAILED(document->Save(path, error))) return error;
  std::ifstream in(path);
  // Reads the file as text and parses it directly, so the reopened document comes from what the
  // save wrote and shares nothing with the one in memory.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  reopened = Read(text, error);
  return error;
}
}  // namespace

// A save writes the version that saved the document, which the document then says; a file that gives
// another says that one, and a document that was never saved has none.
TEST(KVODocumentHeader, TheLastSaveVersionIsTheFilesOrTheLastSavesOne) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOPart", &made));
  KVOClassHandle<KVODocument> fresh = Held(made);
  EXPECT_EQ("none: untouched", LastSave(fresh.get()));
  KVOClassHandle<KVODocument> reopened;
  ASSERT_EQ("", SavedAndReopened(fresh.get(), "last-save.KVOPart", reopened));
  // The saved document itself changes what it says, without having to be opened again.
  EXPECT_EQ(KVODocument::kSaveVersion, LastSave(fresh.get()));
  // Written out rather than taken from the constant, so that a change of the version saved in
  // files has to be made here knowingly.
  EXPECT_EQ("5/18/0", LastSave(reopened.get()));
  struct Case {
    const char* header;
    const char* says;
  };
  // The text is kept as it stands, tags included, and is not interpreted. A header without the
  // member and a file without a header both count as having no version.
  const Case cases[] = {{R"({"lastSave": "R10"})", "R10"},
                        {R"({"lastSave": "<Version>5</Version>/<Release>12</Release>/0"})",
                         "<Version>5</Version>/<Release>12</Release>/0"},
                        {R"({})", "none: untouched"},
                        {"", "none: untouched"}};
  for (const Case& c : cases) {
    std::string error;
    KVOClassHandle<KVODocument> read = Read(FileText(c.header), error);
    ASSERT_TRUE(read) << c.header << ": " << error;
    EXPECT_EQ(c.says, LastSave(read.get())) << c.header;
  }
}

// A save that fails leaves the document saying what it said before.
TEST(KVODocumentHeader, AFailedSaveKeepsTheVersionTheDocumentHad) {
  std::string error;
  KVOClassHandle<KVODocument> read = Read(FileText(R"({"lastSave": "R10"})"), error);
  ASSERT_TRUE(read) << error;
  // A folder standing at the target path is what makes the save fail, since only regular files are
  // replaced.
  const std::string folder = KVOTestTempDir() + "/a-folder.KVOPart";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(E_FAIL, read->Save(folder, error));
  // The version of this save would be another one, so finding R10 shows that it is recorded only
  // once the save has succeeded.
  EXPECT_EQ("R10", LastSave(read.get()));
}

// The flags are the root container's: "AppliCont" where the part container stands beside or under it,
// the part container where it is the root.
TEST(KVODocumentHeader, TheProjectFlagsAreAnsweredByTheRootContainerAlone) {
  struct Case {
    const char* layout;
    const char* root;
    const char* notRoot;
  };
  // With RootIsPart the part container is itself the root, so there is no second container to ask
  // and notRoot is null.
  const Case cases[] = {{"SideBySide", "AppliCont", "KVOPrtCont"},
                        {"UnderPart", "AppliCont", "KVOPrtCont"},
                        {"RootIsPart", "KVOPrtCont", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    std::string error;
    KVOClassHandle<KVODocument> read =
        Read(FileText(R"({"projectFlags": ["R14", "R15", "R15SP2", "R16"]})", c.layout), error);
    ASSERT_TRUE(read) << error;
    // The flags come back in the order in which the file lists them.
    EXPECT_EQ((std::vector<std::string>{"R14", "R15", "R15SP2", "R16"}), Flags(read->FindContainer(c.root)));
    if (c.notRoot) {
      EXPECT_EQ(std::vector<std::string>{"not answered"}, Flags(read->FindContainer(c.notRoot)));
    }
    EXPECT_EQ(std::vector<std::string>{"not answered"}, Flags(read->FindContainer("KVOMFBRP")));
  }
  std::string error;
  KVOClassHandle<KVODocument> none = Read(FileText(""), error);
  // The root container answers even without a header, and it clears the stale entry from the list.
  EXPECT_EQ(std::vector<std::string>{}, Flags(none->FindContainer("AppliCont"))) << "emptied, then none";
}

// A property set keeps its properties with their values; a set that holds none is not written, and a
// query of a set never adds to the file.
TEST(KVODocumentHeader, PropertySetsKeepTheirPropertiesThroughASave) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOPart", &made));
  KVOClassHandle<KVODocument> doc = Held(made);
  KVOIProperty_var user = Set(doc.get(), "KVOUserProperties");
  ASSERT_TRUE(user);
  // HasProperty answers 1 or 0 and not a status, so it is compared with numbers here and after the
  // reopening.
  EXPECT_EQ(0, user->HasProperty("GofTemplatePart"));
  // Sets a property that is a name alone; it comes back further down with an empty value.
  EXPECT_EQ(S_OK, user->SetProperty("GofTemplatePart"));
  // The quotation marks have to be escaped in the file, so this text also checks that writing and
  // reading undo each other.
  EXPECT_EQ(S_OK, user->define_property("Designer", CORBAAny(KVOUnicodeString("J. \"Q\" Smith"))));
  EXPECT_EQ(S_OK, user->define_property("Revision", CORBAAny(std::uint32_t{7})));
  // A text of 5000 characters is refused when it is defined, and the set does not keep it;
  // otherwise the document would hold a property its own file could not give back.
  EXPECT_EQ(E_INVALIDARG, user->define_property("Huge", CORBAAny(KVOUnicodeString(std::string(5000, 'x')))));
  EXPECT_EQ(0, user->HasProperty("Huge"));
  // Asking for this set and failing to remove something from it are the only things done to it,
  // which must not be enough to put it in the file.
  KVOIProperty_var empty = Set(doc.get(), "KVOSummaryProperties");
  ASSERT_TRUE(empty);
  EXPECT_EQ(E_FAIL, empty->RemoveProperty("Nothing"));
  KVOClassHandle<KVODocument> reopened;
  ASSERT_EQ("", SavedAndReopened(doc.get(), "sets.KVOPart", reopened));
  EXPECT_EQ(1u, reopened->GetHeader().propertySets.size()) << "the empty set is not written";
  KVOIProperty_var again = Set(reopened.get(), "KVOUserProperties");
  EXPECT_EQ(1, again->HasProperty("GofTemplatePart"));
  CORBAAny value;
  KVOUnicodeString text;
  std::uint32_t number = 0;
  ASSERT_EQ(S_OK, again->get_property_value("Designer", value));
  // The extraction succeeds only if the value holds the type asked for, so this checks that a text
  // came back as a text, and the next one a number as a number.
  EXPECT_TRUE(value >>= text);
  EXPECT_EQ("J. \"Q\" Smith", text.str());
  ASSERT_EQ(S_OK, again->get_property_value("Revision", value));
  EXPECT_TRUE(value >>= number);
  EXPECT_EQ(7u, number);
  ASSERT_EQ(S_OK, again->get_property_value("GofTemplatePart", value));
  EXPECT_TRUE(value.IsEmpty());
  // Removing the last property of a set drops the set.
  for (const char* name : {"GofTemplatePart", "Designer", "Revision"})
    EXPECT_EQ(S_OK, again->RemoveProperty(name));
  // The three removals take away all that the set held, and the set goes with the last of them.
  EXPECT_TRUE(reopened->GetHeader().propertySets.empty());
  // A set's name goes into the file as it is: only plain names.
  for (const char* bad : {"", "a\"b", "with space", "a/b"}) EXPECT_FALSE(Set(reopened.get(), bad)) << bad;
}

// A standard is read from the resources' standards by file name and kept by its own name, once.
TEST(KVODocumentHeader, AStandardLoadedIsListedByItsNameAndKept) {
  // The override lasts for the whole process, so the guard removes it at the end; tests that run
  // later then find their resources as before.
  KVOSetEnvOverride("KVO_RESOURCE_DIR", KVOTestResourceDir().c_str());
  KVOCallOnExit restore([] { KVORemoveEnvOverride("KVO_RESOURCE_DIR"); });
  // Made, not initialised: the initialisation of a new document loads standards of its own.
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOShape", &made));
  KVOClassHandle<KVODocument> doc = Held(made);
  KVOIStandardManager_var standards(Unk(doc.get()));
  ASSERT_TRUE(standards);
  auto listed = [](KVOIStandardManager* manager) {
    KVOListValKVOUnicodeString names;
    // As with the project flags, a stale entry shows that ListStandards empties the list it is
    // given.
    names.Append(KVOUnicodeString("stale"));
    manager->ListStandards(names);
    std::vector<std::string> texts;
    for (int i = 1; i <= names.Size(); ++i) texts.push_back(names[i].str());
    return texts;
  };
  EXPECT_EQ(std::vector<std::string>{}, listed(standards.get()));
  struct Case {
    const char* file;
    HRESULT answer;
  };
  // The first file is loaded twice and succeeds both times, although it may be listed only once. A
  // plain name that is not there fails with E_FAIL, while a name that leads out of the folder, or
  // an empty one, is an invalid argument.
  const Case cases[] = {{"KVOStdMechanicalDesign.xml", S_OK},
                        {"KVOStdMechanicalDesign.xml", S_OK},
                        {"KVOStdLayersAndFilters.xml", S_OK},
                        {"KVOStdMissing.xml", E_FAIL},
                        {"../msgcatalog/KVOHalvorn.KVONls", E_INVALIDARG},
                        {"/etc/passwd", E_INVALIDARG},
                        {"", E_INVALIDARG}};
  for (const Case& c : cases) EXPECT_EQ(c.answer, standards->Load(KVOUnicodeString(c.file), 0)) << c.file;
  // The names are those of the standards, without the file's extension, in the order of loading.
  EXPECT_EQ((std::vector<std::string>{"KVOStdMechanicalDesign", "KVOStdLayersAndFilters"}),
            listed(standards.get()));
  KVOClassHandle<KVODocument> reopened;
  // The reopened document lists them from its file: no Load is called on it.
  ASSERT_EQ("", SavedAndReopened(doc.get(), "standards.KVOShape", reopened));
  EXPECT_EQ((std::vector<std::string>{"KVOStdMechanicalDesign", "KVOStdLayersAndFilters"}),
            listed(KVOIStandardManager_var(Unk(reopened.get())).get()));
}

// A file not a graphic standard is not kept, whatever its name.
TEST(KVODocumentHeader, AFileThatIsNoGraphicStandardIsNotLoaded) {
  namespace fs = std::filesystem;
  // The test makes its own resource folder, with the standards subfolder where Load looks.
  const fs::path resources = fs::path(KVOTestTempDir()) / "bad-standards";
  fs::create_directories(resources / "standards");
  // One file for each way to be wrong: cut off inside an element, another root element, no name,
  // and a name that is a"b once the XML entity is resolved.
  const std::pair<const char*, const char*> files[] = {
      {"Truncated.xml", "<GraphicStandard name=\"Cut\"><Entry"},
      {"Other.xml", "<Catalog name=\"Other\"/>"},
      {"Unnamed.xml", "<GraphicStandard/>"},
      {"Quoted.xml", "<GraphicStandard name=\"a&quot;b\"/>"}};
  for (const auto& [name, text] : files) std::ofstream(resources / "standards" / name) << text;
  // An entry with a fitting name that is a folder and not a file must be refused like the others.
  fs::create_directories(resources / "standards" / "Folder.xml");
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &made));
  KVOClassHandle<KVODocument> doc = Held(made);
  // The feature catalogs a document needs are read from the resources first.
  KVOSetEnvOverride("KVO_RESOURCE_DIR", resources.c_str());
  KVOCallOnExit restore([] { KVORemoveEnvOverride("KVO_RESOURCE_DIR"); });
  KVOIStandardManager_var standards(Unk(doc.get()));
  for (const char* name : {"Truncated.xml", "Other.xml", "Unnamed.xml", "Quoted.xml", "Folder.xml"})
    EXPECT_EQ(E_FAIL, standards->Load(KVOUnicodeString(name), 0)) << name;
  // Five failed loads leave nothing in the header, so nothing of them could reach a saved file.
  EXPECT_TRUE(doc->GetHeader().standards.empty());
}

// Each way a header can be wrong refuses the file with the problem named, before any document is made.
TEST(KVODocumentHeader, ABadHeaderRefusesTheFile) {
  // One character over the limit, the shortest text that must be refused.
  const std::string longText(KVODocumentHeader::kMaxText + 1, 'x');
  std::string manyFlags = "[";
  // The loop includes the limit itself, so it writes one entry too many: 257 where 256 are
  // allowed. The comma is left out before the first.
  for (size_t i = 0; i <= KVODocumentHeader::kMaxFlags; ++i) manyFlags += (i ? ",\"R1\"" : "\"R1\"");
  manyFlags += "]";
  std::string manyValues = "[";
  // One value over the limit, as above. The list is given to lastSave, which expects a text, and
  // the error is still the number of values: the count is judged before the members.
  for (size_t i = 0; i <= KVODocumentHeader::kMaxValues; ++i) manyValues += (i ? ",0" : "0");
  manyValues += "]";
  // A camera complete but for its sight. Used alone it gives the case of a missing member; the
  // cases after it put a wrong sight in front.
  const std::string camera =
      R"("projection": 1, "angle": 30, "zoom": 1, "origin": [0, 0, 0], "up": [0, 0, 1], "target": [0, 0, 0])";
  const std::string stream = Hex(StreamOfOneFace(9));
  std::string upper = stream;
  // toupper is only defined for values an unsigned char can hold, hence the inner cast.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Two digits make a byte, so this is one byte over the limit: 2 * 4194304 + 2 = 8388610 digits.
  // They are all proper digits, so only the length is at fault.
  const std::string oversized(2 * KVODocumentHeader::kMaxStreamBytes + 2, '0');
  struct Case {
    std::string header;
    const char* problem;
  };
  // Each case is right except for one thing, so the problem named can only be that one. For the
  // stream, dropping the first digit leaves an odd number of them, and dropping the last two
  // leaves whole bytes but one too few. For the bodies, 4294967296 is the first number that does
  // not fit in 32 bits, and the last case uses the tag 9 for two features.
  const Case cases[] = {
      {"[]", "header: header: expected an object"},
      {R"({"owner": "me"})", "header: owner: unknown member"},
      {R"({"lastSave": 5})", "header: lastSave: expected text"},
      {R"({"lastSave": ")" + longText + "\"}", "header: lastSave: text too long"},
      {R"({"projectFlags": "R10"})", "header: projectFlags: expected a list of texts"},
      {R"({"projectFlags": [1]})", "header: projectFlags: expected text"},
      {R"({"projectFlags": )" + manyFlags + "}", "header: projectFlags: more than 256 entries"},
      {R"({"standards": [")" + longText + "\"]}", "header: standards: text too long"},
      {R"({"propertySets": []})", "header: propertySets: expected an object of sets by name"},
      {R"({"propertySets": {"a b": []}})",
       "header: propertySets: a set's name is made of letters, digits, '_', '.' and '-'"},
      {R"({"propertySets": {"S": [""]}})", "header: S: a property must be a name"},
      {R"({"propertySets": {"S": [{"name": "p", "value": -1}]}})",
       "header: S: property \"p\" must hold a whole number of 32 bits"},
      {R"({"propertySets": {"S": [{"name": "p", "value": 1, "text": "t"}]}})",
       "header: S: a property is a name, or a name with one \"value\" or \"text\""},
      {R"({"camera": {)" + camera + "}}",
       "header: camera: the camera must give its projection, angle, zoom, origin, sight, up and target"},
      {R"({"camera": {"sight": [0, 0, 0], )" + camera + "}}",
       "header: camera: the camera's sight and up directions must have a length"},
      {R"({"camera": {"sight": [1, 0], )" + camera + "}}",
       "header: camera: the camera's origin, sight, up and target must be lists of three numbers"},
      {R"({"camera": {"sight": [1, 0, 0], "projection": 2, "angle": 30, "zoom": 1, "origin": [0, 0, 0], "up": [0, 0, 1], "target": [0, 0, 0]}})",
       "header: camera: the camera's projection must be 0 or 1"},
      {R"({"camera": {"sight": [1, 0, 0], "projection": 0, "angle": 180, "zoom": 1, "origin": [0, 0, 0], "up": [0, 0, 1], "target": [0, 0, 0]}})",
       "header: camera: the camera's angle must be above 0 and below 180 degrees"},
      {R"({"camera": {"sight": [1, 0, 0], "projection": 0, "angle": 30, "zoom": 0, "origin": [0, 0, 0], "up": [0, 0, 1], "target": [0, 0, 0]}})",
       "header: camera: the camera's zoom must be above 0"},
      {R"({"lastSave": )" + manyValues + "}", "header: more than 20000 values"},
      {R"({"cachedStream": "00"})", "header: cachedStream: expected the stream and its bodies"},
      {R"({"cachedStream": {"stream": "", "bodies": [], "tags": []}})",
       "header: cachedStream: expected the stream and its bodies"},
      {R"({"cachedStream": {"stream": ")" + stream.substr(1) + R"(", "bodies": []}})",
       "header: cachedStream: the stream must be a hexadecimal text"},
      {R"({"cachedStream": {"stream": ")" + upper + R"(", "bodies": []}})",
       "header: cachedStream: the stream must be a hexadecimal text"},
      {R"({"cachedStream": {"stream": ")" + stream.substr(0, stream.size() - 2) + R"(", "bodies": []}})",
       "header: cachedStream: the stream is not a cached graphic stream, or is cut short"},
      {R"({"cachedStream": {"stream": "", "bodies": []}})",
       "header: cachedStream: the stream is not a cached graphic stream, or is cut short"},
      {R"({"cachedStream": {"stream": ")" + oversized + R"(", "bodies": []}})",
       "header: cachedStream: the stream is longer than 4194304 bytes"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": {}}})",
       "header: cachedStream: the bodies must be a list"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": [[9, 1]]}})",
       "header: cachedStream: a body is its tag, its feature and its rank among the feature's results"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": [[0, 1, 0]]}})",
       "header: cachedStream: a body's tag and feature must be whole numbers above 0, its rank a whole "
       "number"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": [[9, 1, -1]]}})",
       "header: cachedStream: a body's tag and feature must be whole numbers above 0, its rank a whole "
       "number"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": [[4294967296, 1, 0]]}})",
       "header: cachedStream: a body's tag and feature must be whole numbers above 0, its rank a whole "
       "number"},
      {R"({"cachedStream": {"stream": ")" + stream + R"(", "bodies": [[9, 1, 0], [9, 2, 0]]}})",
       "header: cachedStream: the tag 9 names two bodies"},
  };
  for (const Case& c : cases) {
    std::string error;
    KVOClassHandle<KVODocument> read = Read(FileText(c.header), error);
    // Only the start of the header is shown on failure, since one of the cases is more than eight
    // million characters long.
    EXPECT_FALSE(read) << c.header.substr(0, 80);
    EXPECT_EQ(c.problem, error) << c.header.substr(0, 80);
  }
  // The same header standing before the format still refuses the file by the format first.
  std::string error;
  // Both the header and the format are wrong here, and the header comes first in the text; the
  // format must win all the same.
  EXPECT_FALSE(Read(R"({"header": 5, "format": "other", "containers": {}})", error));
  EXPECT_EQ("not a document (format)", error);
}

// A header given twice the same member is not JSON a document is read from.
TEST(KVODocumentHeader, AMemberGivenTwiceInTheHeaderRefusesTheFile) {
  std::string error;
  EXPECT_FALSE(Read(FileText(R"({"lastSave": "R10", "lastSave": "R11"})"), error));
  // Only the name of the repeated member is looked for, so the wording of the parser's message may
  // change.
  EXPECT_NE(std::string::npos, error.find("lastSave")) << error;
}

// The cached stream a save kept comes back to the document's cached-stream access, and each of its tags
// finds the body its feature makes in the document read, once rebuilt; a file without one gives none.
TEST(KVODocumentHeader, TheCachedStreamComesBackWithTheBodiesItsTagsName) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // The update builds the pad's result, and the next line needs the body in it to read the tag.
  b.Part()->Update();
  const unsigned tag = dynamic_cast<KVOGeoBody*>(pad->GetResult()->GetImpl(0))->GetTag();
  const std::vector<unsigned char> bytes = StreamOfOneFace(tag);
  // Placed in the header by hand, as a viewer's save would leave it: the bytes, and for the tag
  // the feature that makes the body with the rank 0 among its results.
  b.Document()->EditHeader().cachedStream =
      KVODocumentHeader::CachedStream{bytes, {{tag, {pad->GetId(), 0}}}};
  KVOClassHandle<KVODocument> reopened;
  ASSERT_EQ("", SavedAndReopened(b.Document(), "cached-stream.KVOPart", reopened));
  KVOIPVGVisuAccess_var access(Unk(reopened.get()));
  ASSERT_TRUE(!!access);
  void* given = nullptr;
  std::size_t size = 0;
  // The access hands out a buffer and its size; the bytes are compared while it is held, and it
  // then goes back through ReleasePVGStream and not through delete.
  ASSERT_EQ(S_OK, access->GetPVGStream(0, &given, &size, 16));
  EXPECT_EQ(bytes, std::vector<unsigned char>(static_cast<unsigned char*>(given),
                                              static_cast<unsigned char*>(given) + size));
  access->ReleasePVGStream(given);
  // Features keep their identifiers through a save, so the pad's number from the first document
  // finds its counterpart in the one read.
  KVOSpecFeature* read = reopened->GetSpecContainerImpl()->Find(pad->GetId());
  ASSERT_NE(nullptr, read);
  KVOBaseUnknown_var found;
  // The tag asked for is the one from the first document, and the stored triple of tag, feature
  // and rank is what leads from it to a body of this one.
  found.Attach(reopened->GetGeometricContainerImpl()->FindObjectFromTag(tag, 1));  // the lookup's reference
  ASSERT_TRUE(!!found);
  // Two interface pointers to the same object can differ, so the identities are compared instead.
  EXPECT_EQ(KVOIdentityOf(read->GetResult()), KVOIdentityOf(found.get()));
  // A file written without a stream opens as before, with none.
  std::string error;
  KVOClassHandle<KVODocument> plain = Read(FileText(""), error);
  ASSERT_TRUE(plain) << error;
  // The document still answers the interface when it has no stream; it is the question that fails.
  EXPECT_EQ(E_FAIL, KVOIPVGVisuAccess_var(Unk(plain.get()))->HasPVGStream(nullptr));
}

// A stream longer than a file may keep is not written: the save fails, saying why, and the file stays.
TEST(KVODocumentHeader, AStreamTooLongToBeReadBackRefusesTheSave) {
  std::string error;
  KVOClassHandle<KVODocument> doc = Read(FileText(""), error);
  ASSERT_TRUE(doc) << error;
  const std::string path = KVOTestTempDir() + "/too-long-stream.KVOPart";
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  std::ifstream before(path);
  // The contents of a good save are kept aside, to show at the end that the refused one did not
  // touch them.
  const std::string kept((std::istreambuf_iterator<char>(before)), {});
  // Set directly in the header, so the limit is met only when saving. One byte too many is enough,
  // and the bytes need not be a real stream for the length to be refused.
  doc->EditHeader().cachedStream =
      KVODocumentHeader::CachedStream{std::vector<unsigned char>(KVODocumentHeader::kMaxStreamBytes + 1), {}};
  EXPECT_EQ(E_FAIL, doc->Save(path, error));
  EXPECT_NE(std::string::npos, error.find("cached graphic stream is longer than 4194304 bytes")) << error;
  // A second stream is opened on the path, so that it reads what stands there after the failed
  // save, even if the file had been replaced.
  std::ifstream after(path);
  EXPECT_EQ(kept, std::string((std::istreambuf_iterator<char>(after)), {}));
}
