// The part's table of dress-up visualisation interfaces and the elements' masks over it: the stored
// form of an identifier, the operations of both sides, the check and clean of duplicates, and what a
// save and a read keep.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "KVODocument.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPartMultiVisu.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMechGeomMultiVisuPersist.h"
#include "KVOMechPartMultiVisuPersist.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOVisuTestModel.h"

namespace {
constexpr HRESULT kUnchanged = static_cast<HRESULT>(0x8000FFFF);
constexpr IID kP = IID::FromText("{5639A61D-30AB-11D4-9EE8-00508B6ABF83}");
constexpr IID kQ = IID::FromText("{26AD1583-3D10-11D4-9EE9-00508B6ABF83}");
constexpr IID kR = IID::FromText("{66C0B520-A73C-4038-8499-D733C435D41E}");
constexpr IID kS = IID::FromText("{00000001-0002-0003-0405-060708090A0B}");

// A part with three points; the table and the masks as the interfaces see them.
struct TablePart {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "Point.2", 1, 0, 0);
  KVOSpecFeature* p3 = b.Point(set, "Point.3", 2, 0, 0);
  KVOIPartMultiVisu_var table{Unk(b.Part())};
  KVOIQXCheckAndCleanMultiVisu_var check{Unk(b.Part())};

  static KVOIMultiVisuPersistent_var Of(KVOSpecFeature* f) { return KVOIMultiVisuPersistent_var(Unk(f)); }
  // Appends an entry to the table without looking for an equal one, as a merge of two parts can.
  void Append(const IID& iid) {
    int index = -1;
    ASSERT_EQ(S_OK, table->AddVisuIID(iid, index));
  }
  // The identifiers an element uses, as a set.
  static std::set<std::string> Used(KVOSpecFeature* f) {
    KVORawCollPV* list = nullptr;
    Of(f)->GetVisuIntfList(list);
    std::unique_ptr<KVORawCollPV> owned(list);
    std::set<std::string> used;
    if (list)
      for (void* p : *list) used.insert(static_cast<const IID*>(p)->ToText());
    return used;
  }
  static std::uint32_t Mask(KVOSpecFeature* f) { return KVOMechGeomMultiVisuPersist::ReadMask(Unk(f)); }
  int Entries() const { return static_cast<int>(b.Part()->GetFeatureListAttr("IIDManager").size()); }
};
}  // namespace

TEST(KVOMechPartMultiVisuPersist, IdentifiersAreStoredAsFourLittleEndianWords) {
  const std::array<int, 4> words = KVOMechPartMultiVisuPersist::ToWords(kP);
  EXPECT_EQ((std::array<int, 4>{1446618653, 299118763, 1342236830, -2084607349}), words);
  for (const IID& iid : {kP, kQ, kR, kS, IID{}})
    EXPECT_EQ(iid.ToText(),
              KVOMechPartMultiVisuPersist::FromWords(KVOMechPartMultiVisuPersist::ToWords(iid)).ToText());
}

TEST(KVOMechGeomMultiVisuPersist, TheOperationsOfBothSides) {
  TablePart t;
  ASSERT_TRUE(t.table && t.check);
  // Nothing in the table yet.
  int index = -1;
  EXPECT_EQ(0, t.table->GetNbVisuIID());
  EXPECT_EQ(E_FAIL, t.table->FindVisuIID(kP, index));
  const IID* iid = &kS;
  EXPECT_EQ(E_FAIL, t.table->GetVisuIID(0, iid));
  EXPECT_EQ(nullptr, iid);
  EXPECT_EQ(1, t.Of(t.p1)->IsVisuIntfUsed(kP));
  EXPECT_EQ(E_FAIL, t.Of(t.p1)->RemoveVisuIntf(kP));

  struct Step {
    const char* what;
    KVOSpecFeature* TablePart::*element;
    bool add;
    IID iid;
    HRESULT code;
    int tableSize;
    std::uint32_t mask;
  };
  const Step steps[] = {
      {"a first interface", &TablePart::p1, true, kP, S_OK, 1, 0x1},
      {"the same again changes nothing", &TablePart::p1, true, kP, kUnchanged, 1, 0x1},
      {"a second interface", &TablePart::p1, true, kQ, S_OK, 2, 0x3},
      {"another element reuses the index", &TablePart::p2, true, kQ, S_OK, 2, 0x2},
      {"removing one it does not use", &TablePart::p2, false, kP, kUnchanged, 2, 0x2},
      {"removing one the table lacks", &TablePart::p2, false, kR, E_FAIL, 2, 0x2},
      {"removing the last takes the mask away", &TablePart::p2, false, kQ, S_OK, 2, 0x0},
      {"removing one of two", &TablePart::p1, false, kP, S_OK, 2, 0x2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    KVOSpecFeature* element = t.*s.element;
    KVOIMultiVisuPersistent_var persistent = t.Of(element);
    EXPECT_EQ(s.code, s.add ? persistent->AddVisuIntf(s.iid) : persistent->RemoveVisuIntf(s.iid));
    EXPECT_EQ(s.tableSize, t.table->GetNbVisuIID());
    EXPECT_EQ(s.tableSize, t.Entries());
    EXPECT_EQ(s.mask, TablePart::Mask(element));
    EXPECT_EQ(s.mask != 0, element->HasProperty("ListVisuIntf") != 0);
  }
  EXPECT_EQ(S_OK, t.Of(t.p1)->IsVisuIntfUsed(kQ));
  EXPECT_EQ(1, t.Of(t.p1)->IsVisuIntfUsed(kP));
  EXPECT_EQ(1, t.Of(t.p1)->IsVisuIntfUsed(kR));  // not in the table: 1, not a failure
  EXPECT_EQ((std::set<std::string>{kQ.ToText()}), TablePart::Used(t.p1));

  // An empty mask gives 1 and an emptied list; a list given is emptied, not freed.
  KVORawCollPV list;
  list.Append(const_cast<IID*>(&kS));
  KVORawCollPV* given = &list;
  EXPECT_EQ(1, t.Of(t.p2)->GetVisuIntfList(given));
  EXPECT_EQ(&list, given);
  EXPECT_EQ(0, list.Size());
  KVORawCollPV* none = nullptr;
  EXPECT_EQ(1, t.Of(t.p2)->GetVisuIntfList(none));
  EXPECT_EQ(nullptr, none);
  EXPECT_EQ(S_OK, t.table->FindVisuIID(kQ, index));
  EXPECT_EQ(1, index);
}

TEST(KVOMechGeomMultiVisuPersist, IndexThirtyTwoSharesBitZero) {
  TablePart t;
  for (int i = 0; i < 32; ++i) {
    IID iid = kS;
    iid.Data1 = 100 + i;
    t.Append(iid);
  }
  ASSERT_EQ(S_OK, t.Of(t.p1)->AddVisuIntf(kP));  // index 32
  EXPECT_EQ(0x1u, TablePart::Mask(t.p1));
  IID first = kS;
  first.Data1 = 100;
  EXPECT_EQ(S_OK, t.Of(t.p1)->IsVisuIntfUsed(first));
  EXPECT_EQ(kUnchanged, t.Of(t.p1)->AddVisuIntf(first));
  EXPECT_EQ((std::set<std::string>{first.ToText(), kP.ToText()}), TablePart::Used(t.p1));
}

// P, Q, P, R, Q: positions 5 and 3 repeat 2 and 1.
TEST(KVOMechPartMultiVisuPersist, CheckAndCleanMergeDuplicatesAndKeepEveryElementsInterfaces) {
  TablePart t;
  for (const IID& iid : {kP, kQ, kP, kR, kQ}) t.Append(iid);
  const IID* handedOut = nullptr;
  ASSERT_EQ(S_OK, t.table->GetVisuIID(3, handedOut));  // R, before the clean
  EXPECT_EQ(S_OK, t.check->Clean());                   // without a check: nothing
  EXPECT_EQ(5, t.table->GetNbVisuIID());
  EXPECT_EQ(S_OK, t.check->Check());  // duplicates, but nobody uses them
  ASSERT_EQ(S_OK, KVOMechGeomMultiVisuPersist::WriteMask(Unk(t.p1), 1u << 2));            // the second P
  ASSERT_EQ(S_OK, KVOMechGeomMultiVisuPersist::WriteMask(Unk(t.p2), 1u << 3 | 1u << 4));  // R, second Q
  ASSERT_EQ(S_OK, KVOMechGeomMultiVisuPersist::WriteMask(Unk(t.p3), 1u << 1));            // Q
  const std::set<std::string> before[] = {TablePart::Used(t.p1), TablePart::Used(t.p2),
                                          TablePart::Used(t.p3)};
  EXPECT_EQ(E_FAIL, t.check->Check());
  EXPECT_EQ(S_OK, t.check->Clean());

  ASSERT_EQ(3, t.table->GetNbVisuIID());
  EXPECT_EQ(3, t.Entries());
  int index = -1;
  const IID kept[] = {kP, kQ, kR};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(S_OK, t.table->FindVisuIID(kept[i], index));
    EXPECT_EQ(i, index);
  }
  EXPECT_EQ(1u << 0, TablePart::Mask(t.p1));
  EXPECT_EQ(1u << 1 | 1u << 2, TablePart::Mask(t.p2));  // R moved down with the entries
  EXPECT_EQ(1u << 1, TablePart::Mask(t.p3));
  const std::set<std::string> after[] = {TablePart::Used(t.p1), TablePart::Used(t.p2), TablePart::Used(t.p3)};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(before[i], after[i]);
  EXPECT_EQ(kR.ToText(), handedOut->ToText());  // what was handed out stays readable
  EXPECT_EQ(S_OK, t.check->Check());
  EXPECT_EQ(S_OK, t.check->Clean());

  // A new entry takes a name no entry left has: IIDFeature.0, .1 and .3 remain.
  t.Append(kS);
  std::set<std::string> names;
  for (KVOSpecFeature* entry : t.b.Part()->GetFeatureListAttr("IIDManager"))
    names.insert(entry->GetAlias().str());
  EXPECT_EQ((std::set<std::string>{"IIDFeature.0", "IIDFeature.1", "IIDFeature.3", "IIDFeature.4"}), names);
}

TEST(KVOMechPartMultiVisuPersist, ATableSavedAndReadBackKeepsItsEntriesAndMasks) {
  const std::string path = KVOTestTempDir() + "/visuinterfaces.KVOPart";
  {
    TablePart t;
    ASSERT_EQ(S_OK, t.Of(t.p1)->AddVisuIntf(kP));
    ASSERT_EQ(S_OK, t.Of(t.p1)->AddVisuIntf(kQ));
    ASSERT_EQ(S_OK, t.Of(t.p3)->AddVisuIntf(kQ));
    // A duplicate in use, which the save cleans.
    t.Append(kP);
    ASSERT_EQ(S_OK, KVOMechGeomMultiVisuPersist::WriteMask(Unk(t.p2), 1u << 2));
    std::string error;
    ASSERT_EQ(S_OK, t.b.Document()->Save(path, error)) << error;
  }
  KVODocument* doc = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &doc, error)) << error;
  std::unique_ptr<KVODocument, void (*)(KVODocument*)> release(doc, [](KVODocument* d) { d->Release(); });
  KVOSpecFeature* part = nullptr;
  std::map<std::string, KVOSpecFeature*> byName;
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures()) {
    byName[f->GetAlias().str()] = f;
    if (f->IsSubTypeOf("MechanicalPart")) part = f;
  }
  ASSERT_NE(nullptr, part);
  KVOIPartMultiVisu_var table(Unk(part));
  EXPECT_EQ(2, table->GetNbVisuIID());
  EXPECT_EQ((std::set<std::string>{kP.ToText(), kQ.ToText()}), TablePart::Used(byName["Point.1"]));
  EXPECT_EQ((std::set<std::string>{kP.ToText()}), TablePart::Used(byName["Point.2"]));
  EXPECT_EQ((std::set<std::string>{kQ.ToText()}), TablePart::Used(byName["Point.3"]));
}

// Entries the document holds broken keep their place, so that the indexes after them keep theirs.
TEST(KVOMechPartMultiVisuPersist, ABrokenEntryKeepsItsIndex) {
  const std::string path = KVOTestTempDir() + "/broken.KVOPart";
  std::string error;
  {
    TablePart t;
    for (const IID& iid : {kP, kQ, kR}) t.Append(iid);
    ASSERT_EQ(S_OK, t.Of(t.p1)->AddVisuIntf(kR));
    KVOSpecFeature* second = t.b.Part()->GetFeatureListAttr("IIDManager")[1];
    second->FindAttribute("IIDValue")->ints.resize(2);  // a short identifier
    ASSERT_EQ(S_OK, t.b.Document()->Save(path, error)) << error;
  }
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &doc, error)) << error;
  std::unique_ptr<KVODocument, void (*)(KVODocument*)> release(doc, [](KVODocument* d) { d->Release(); });
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures()) {
    if (f->IsSubTypeOf("MechanicalPart")) {
      KVOIPartMultiVisu_var table(Unk(f));
      EXPECT_EQ(3, table->GetNbVisuIID());
      const IID* iid = nullptr;
      EXPECT_EQ(E_FAIL, table->GetVisuIID(1, iid));
      int index = -1;
      EXPECT_EQ(S_OK, table->FindVisuIID(kR, index));
      EXPECT_EQ(2, index);
    }
    if (f->GetAlias().str() == "Point.1") {
      EXPECT_EQ((std::set<std::string>{kR.ToText()}), TablePart::Used(f));
    }
  }
}
