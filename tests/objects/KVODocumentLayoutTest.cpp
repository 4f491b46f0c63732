// Documents in each layout their files may give: where the part container is found, which containers
// the compound container and the part container hold as members, and a save that puts them side by
// side, read back the same.
#include <gtest/gtest.h>

#include <fstream>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// The types of the members of a container that are containers, in order.
std::string ContainersIn(KVOBaseUnknown* container) {
  // Null, or an object without KVOIContainer, gives "-"; a container that holds no containers
  // gives an empty string, so a missing part container cannot pass for an empty one.
  KVOIContainer_var c(container);
  if (!c) return "-";
  KVOListValKVOBaseUnknown_var members;
  c->ListMembersHere("KVOIContainer", members);
  std::string types;
  for (int i = 1; i <= members.Size(); ++i) types += (i > 1 ? " " : "") + std::string(members[i]->IsA());
  return types;
}

// The text of a document with a layout given and a product container beside its others.
std::string Written(std::string text, const char* layout, bool product) {
  // Position 1 is just behind the opening brace, and the trailing comma joins the new key to those
  // that follow. A null layout adds no key.
  if (layout) text.insert(1, std::string("\"layout\": \"") + layout + "\",");
  const std::string containers = "\"containers\": {";
  // Relies on the writer's exact spelling of the key, its one space included. The product
  // container goes in ahead of the others, yet the table expects it second in the compound
  // container: the order there is not that of the file.
  if (product)
    text.insert(text.find(containers) + containers.size(),
                "\"KVOProdCont\": {\"roots\": [], \"features\": []},");
  return text;
}

// EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT; after a failed
// open the handle is empty and the caller has to check it.
KVOClassHandle<KVODocument> Opened(const std::string& path) {
  KVODocument* doc = nullptr;
  std::string error;
  EXPECT_EQ(S_OK, KVODocument::Open(path, &doc, error)) << error;
  KVOClassHandle<KVODocument> held;
  held.Attach(doc);
  return held;
}
}  // namespace

TEST(KVODocumentLayout, EachLayoutIsFoundWhereItPutsItsContainersAndASavePutsThemSideBySide) {
  KVOClassHandle<KVODocument> sample;
  sample.Attach(KVOPartBuilder::BuildSample());
  const std::string text = KVODocumentWriter::WriteText(*sample.get());
  struct Case {
    const char* layout;  // null: a file written before documents had layouts
    bool product;
    bool rootIsPart;
    const char* inCompound;
    const char* inPart;
  } cases[] = {
      {"RootIsPart", false, true, "KVOPrtCont", "TVRGeom KVOMFBRP"},
      {"UnderPart", false, false, "KVOPrtCont", "TVRGeom KVOMFBRP"},
      {"SideBySide", true, false, "KVOPrtCont KVOProdCont TVRGeom KVOMFBRP", ""},
      {nullptr, false, false, "KVOPrtCont TVRGeom KVOMFBRP", ""},
  };
  for (const Case& c : cases) {
    const std::string name = c.layout ? c.layout : "none";
    SCOPED_TRACE(name);
    const std::string path = KVOTestTempDir() + "/layout-" + name + ".KVOPart";
    // The temporary stream closes at the end of this statement, so the whole text is written out
    // before Opened reads it.
    std::ofstream(path, std::ios::binary) << Written(text, c.layout, c.product);
    std::string read;
    {
      // The handle ends with this block. While it lived, opening the path again would give this
      // same document instead of reading the saved file.
      KVOClassHandle<KVODocument> doc = Opened(path);
      ASSERT_TRUE(doc);
      KVOBaseUnknown* part = doc->FindContainer("KVOPrtCont");
      // Asked for the part interface, only a RootIsPart document has a root to give; the other
      // layouts answer null.
      EXPECT_EQ(c.rootIsPart ? part : nullptr, doc->GetRootContainer("KVOIPrtContainer"));
      KVOBaseUnknown* root = doc->GetRootContainer("KVOIContainer");
      ASSERT_NE(nullptr, root);
      EXPECT_STREQ(c.rootIsPart ? "KVOPrtCont" : "AppliCont", root->IsA());
      EXPECT_EQ(c.inCompound, ContainersIn(doc->GetCompoundContainer().get()));
      EXPECT_EQ(c.inPart, ContainersIn(part));
      // By name, every container is found whatever the layout.
      KVOICompoundContainer_var compound(doc->GetCompoundContainer());
      // BraskGeom is in neither column of the table, yet the search by name has to reach it.
      for (const char* member : {"KVOPrtCont", "TVRGeom", "BraskGeom", "KVOMFBRP"})
        EXPECT_TRUE(compound->FindContainer(member)) << member;
      EXPECT_EQ(c.product, !compound->FindContainer("KVOProdCont").IsNull());
      EXPECT_EQ(sample->GetSpecContainerImpl()->Count(), doc->GetSpecContainerImpl()->Count());
      std::string error;
      ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
      read = KVODocumentWriter::WriteText(*doc.get());
    }
    KVOClassHandle<KVODocument> again = Opened(path);
    ASSERT_TRUE(again);
    // For a RootIsPart or UnderPart file, the save moves TVRGeom and KVOMFBRP out of the part
    // container to stand beside it.
    EXPECT_EQ(KVODocument::Layout::SideBySide, again->GetLayout());
    EXPECT_EQ(c.product ? "KVOPrtCont KVOProdCont TVRGeom KVOMFBRP" : "KVOPrtCont TVRGeom KVOMFBRP",
              ContainersIn(again->GetCompoundContainer().get()));
    EXPECT_EQ(read, KVODocumentWriter::WriteText(*again.get()));
  }
}

TEST(KVODocumentLayout, ALayoutThatIsNoneOrContradictsTheContainersIsRefused) {
  KVOClassHandle<KVODocument> sample;
  sample.Attach(KVOPartBuilder::BuildSample());
  const std::string text = KVODocumentWriter::WriteText(*sample.get());
  struct Case {
    // UnderPart and RootIsPart are valid by themselves; the last two rows fail only because a
    // product container comes with them.
    std::string text;
    const char* problem;
  } cases[] = {
      {Written(text, "Beside", false), "\"layout\" must be RootIsPart, UnderPart or SideBySide"},
      {Written(text, "", false), "\"layout\" must be RootIsPart, UnderPart or SideBySide"},
      {Written(text, "UnderPart", true),
       "container KVOProdCont: a product container stands only beside the part container (layout "
       "SideBySide)"},
      {Written(text, "RootIsPart", true),
       "container KVOProdCont: a product container stands only beside the part container (layout "
       "SideBySide)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    KVODocument* doc = nullptr;
    std::string error;
    // ReadText takes the text itself and has no path to put before the message, so the error can
    // be compared whole.
    EXPECT_EQ(E_FAIL, KVODocumentReader::ReadText(c.text, &doc, error));
    EXPECT_EQ(nullptr, doc);
    EXPECT_EQ(c.problem, error);
  }
}
