// What the feature modeler is told about the colours of the cells a 3D element or a body shows: one
// record a cell, from the element's own colour (priority 2), the node colours (3) and the colour
// features (4), with and without a tag table.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <map>
#include <string>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOBrpBucketTable.h"
#include "KVOCell.h"
#include "KVOGofApplicativeAttributes.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGeometricalElement.h"
#include "KVOIQXProperties.h"
#include "KVOIVisProperties.h"
#include "KVOInit.h"
#include "KVOMechToolVisu.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOMfModel.h"
#include "KVOMfTopoServices.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOPropertiesTestModel.h"
#include "KVOQXGeometryWithProperties.h"
#include "KVOQXServicesForVisu.h"
#include "KVORep.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxToolVisuAbstract.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A set shown by the program's body envelope, whose visible children a test gives (Shows).
class TestShownSetVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  TestShownSetVisu() : KVOWoxToolVisuAbstract(IID_KVOI3DGeoVisu, MfDefault3DView) {
    auto* letter = new KVOMechToolVisu(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
  }
};
KVO_IMPLEMENT_EXTENSION(TestShownSetVisu, DataExtension, KVOWoxToolVisuAbstract, "TestShownSet")
KVO_TIE(KVOI3DGeoVisu, TestShownSetVisu)

// The set's letter builds its rep, then shows the extra children too.
void Shows(KVOSpecFeature* set, std::initializer_list<KVOSpecFeature*> extra) {
  KVOI3DGeoVisu_var visu(U(set));
  auto* envelope = KVOImplAs<KVOWoxToolVisuAbstract>(visu.get());
  ASSERT_TRUE(envelope);
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  static_cast<KVOMechToolVisu*>(envelope->GetLetter())->BuildBodyRep(bag.get());
  bag->Destroy();
  ASSERT_TRUE(envelope->ReadListOfVisibleChildren());
  for (KVOSpecFeature* child : extra)
    envelope->ReadListOfVisibleChildren()->Append(KVOBaseUnknown_var(U(child)));
}

// A join of a pad of six faces and a line: a surface of 3D geometry, no solid, that shows the cells of
// both.
struct Join {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* line =
      b.Line(set, "Line.1", b.Point(set, "Point.1", 0, 0, 0), b.Point(set, "Point.2", 1, 0, 0));
  KVOSpecFeature* join = b.Add(set, "HYXGeom", "Join.1");
  Join() {
    KVOPropertiesDeclareTestTypes();
    join->AppendFeatureAttr("Inputs", pad);
    join->AppendFeatureAttr("Inputs", line);
    b.Part()->Update();
  }
  std::string FaceName(int n) const {
    return "Face:(F" + std::to_string(pad->GetId()) + ";" + std::to_string(n) + ")";
  }
  KVOIBRepAccess_var Face(int n) const {
    KVOBody_var body(join->GetResult());
    KVOBaseUnknown_var cell = body->FindCell(FaceName(n).c_str());
    return KVOBRepDecode(cell.get(), KVOIGeometricalElement_var(U(join)).get());
  }
  // A colour feature of the join designating face n (a face the pad has not lost, or lost ones).
  KVOSpecFeature* ColourFeature(int n) {
    KVOSpecFeature* f = b.Add(join, "FeatureRSUR", ("Colour." + std::to_string(n)).c_str());
    f->SetFeatureAttr("Master", join);
    f->SetStringAttr("Name", FaceName(n));
    f->SetProperty("FeatureForColor");
    return f;
  }
  void NodeColour(int n, unsigned r, unsigned g, unsigned bl) const {
    KVOListValKVOBaseUnknown_var faces;
    faces.Append(KVOBaseUnknown_var(Face(n).get()));
    ASSERT_EQ(S_OK, KVOGofApplicativeAttributes::SetColorsOnFaces(faces, {r}, {g}, {bl}, {255}));
  }
};

HRESULT SetColour(KVOBaseUnknown* object, unsigned r, unsigned g, unsigned b) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b, 0);
  return KVOIVisProperties_var(object)->SetPropertiesAtt(v, KVOVPColor, KVOVPMesh, 0, 0);
}

// A record as the modeler reads it: the cell's name, the priority, the colour or "none".
struct Record {
  int position;
  short priority;
  std::string colour;
  bool operator==(const Record&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Record& r) {
  return out << r.position << ":" << r.priority << ":" << r.colour;
}

// Asks the object and reads the records, which it then deletes with the list, as the caller owns both.
struct Answer {
  HRESULT result = E_FAIL;
  bool listMade = false;
  int listed = 0;  // records in the list, a cell listed twice counting twice
  std::map<std::string, Record> records;
};
Answer Ask(KVOBaseUnknown* object, int mode, KVOBrpBucketTable* table = nullptr, unsigned filter = 0) {
  Answer answer;
  KVOIQXProperties_var properties(object);
  if (!properties) return answer;
  KVORawCollPV* list = nullptr;
  answer.result = properties->GetGeometriesWithProperties(&list, mode, 0, filter, table);
  answer.listMade = list != nullptr;
  answer.listed = list ? list->Size() : 0;
  for (int i = 1; list && i <= list->Size(); ++i) {
    auto* record = static_cast<KVOQXGeometryWithProperties*>((*list)[i]);
    KVOCell_var cell(record->GetGeometry());
    std::string colour = "none";
    if (KVOVisPropertiesValues* v = record->GetProperty(1)) {
      unsigned r = 0, g = 0, b = 0;
      if (SUCCEEDED(v->GetColor(r, g, b)))
        colour = std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    }
    answer.records[cell ? cell->GetCellName() : "?"] = {i, record->GetPriority(), colour};
    delete record;
  }
  delete list;
  return answer;
}
}  // namespace

TEST(KVOEGeomProperties, TheSourceOfHighestPriorityColoursACell) {
  struct Case {
    const char* name;
    bool own, node, colourFeature;
    short priority;
    const char* colour;
  };
  const Case cases[] = {
      {"the element's own colour", true, false, false, 2, "10,0,0"},
      {"a node colour over it", true, true, false, 3, "0,20,0"},
      {"a colour feature over both", true, true, true, 4, "0,0,30"},
      {"a colour feature over the element's", true, false, true, 4, "0,0,30"},
      {"a node colour alone", false, true, false, 3, "0,20,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Join j;
    if (c.own) {
      ASSERT_EQ(S_OK, SetColour(U(j.join), 10, 0, 0));
    }
    if (c.node) j.NodeColour(2, 0, 20, 0);
    if (c.colourFeature) {
      ASSERT_EQ(S_OK, SetColour(U(j.ColourFeature(2)), 0, 0, 30));
    }
    for (KVOBrpBucketTable* table : {static_cast<KVOBrpBucketTable*>(nullptr), new KVOBrpBucketTable}) {
      SCOPED_TRACE(table ? "with a tag table" : "without a tag table");
      Answer a = Ask(U(j.join), 1, table);
      delete table;
      EXPECT_EQ(S_OK, a.result);
      ASSERT_TRUE(a.records.count(j.FaceName(2)));
      EXPECT_EQ(c.priority, a.records[j.FaceName(2)].priority);
      EXPECT_EQ(c.colour, a.records[j.FaceName(2)].colour);
      // The element's own colour is on every face; nothing else is on the others.
      EXPECT_EQ(c.own ? 6u : 1u, a.records.size());
    }
  }
}

TEST(KVOEGeomProperties, TheModesAndWhatTheyAnswer) {
  Join j;
  KVOIQXProperties_var properties(U(j.join));
  ASSERT_TRUE(properties);
  struct Case {
    const char* name;
    int mode;
    bool listAddress;
    HRESULT result;
    bool listMade;
  };
  const Case cases[] = {{"mode 0", 0, true, E_FAIL, true},
                        {"mode 1", 1, true, E_FAIL, true},
                        {"mode 2", 2, true, E_FAIL, false},
                        {"mode -1", -1, true, E_FAIL, false},
                        {"no list address", 0, false, E_FAIL, false}};
  // Nothing set anywhere: no record, and the element says so.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVORawCollPV* list = nullptr;
    EXPECT_EQ(c.result, properties->GetGeometriesWithProperties(c.listAddress ? &list : nullptr, c.mode, 0, 0,
                                                                nullptr));
    EXPECT_EQ(c.listMade, list != nullptr);
    if (list) {
      EXPECT_EQ(0, list->Size());
    }
    delete list;
  }
  // Propagation from the root body is switched on for an element's collection in mode 0 and put back.
  KVOQXServicesForVisu::SetPropagationFromRootBody(0);
  ASSERT_EQ(S_OK, SetColour(U(j.join), 1, 2, 3));
  EXPECT_EQ(S_OK, Ask(U(j.join), 0).result);
  EXPECT_NE(0, KVOQXServicesForVisu::GetPropagationFromRootBody());
  KVOQXServicesForVisu::SetPropagationFromRootBody(1);
  EXPECT_EQ(S_OK, Ask(U(j.join), 0).result);
  EXPECT_EQ(0, KVOQXServicesForVisu::GetPropagationFromRootBody());
}

TEST(KVOEGeomProperties, RecordsComeInTheSameOrderWithOrWithoutATagTable) {
  Join j;
  ASSERT_EQ(S_OK, SetColour(U(j.join), 10, 0, 0));
  j.NodeColour(4, 0, 20, 0);
  ASSERT_EQ(S_OK, SetColour(U(j.ColourFeature(1)), 0, 0, 30));
  KVOBrpBucketTable table;
  Answer with = Ask(U(j.join), 1, &table), without = Ask(U(j.join), 1);
  EXPECT_EQ(without.records, with.records);
  // The table tells each cell's position in the list.
  KVOBody_var body(j.join->GetResult());
  for (const auto& [name, record] : with.records)
    EXPECT_EQ(record.position,
              table.Find(static_cast<int>(KVOMfTopoServices::GetTag(body->FindCell(name.c_str()).get()))))
        << name;
}

TEST(KVOEGeomProperties, ANodeColourOfALostFacesCellStandsForTheFaceOnTheCellsAfterIt) {
  Join j;
  // The colour feature's face is gone: the cells the pad still gives stand for it, all its faces.
  KVOSpecFeature* lost = j.ColourFeature(99);
  KVOVisPropertiesValues opaque;
  opaque.SetOpacity(100, 0);
  ASSERT_EQ(S_OK, KVOIVisProperties_var(U(lost))->SetPropertiesAtt(opaque, KVOVPOpacity, KVOVPMesh, 0, 0));
  ASSERT_EQ(S_OK, SetColour(U(j.join), 10, 0, 0));
  // The colour is the join's (an owner): each cell takes its node's, and a node colour that differs
  // from the standard goes on to the cells visited after it, from the last cell to the first.
  j.NodeColour(4, 0, 20, 0);
  Answer a = Ask(U(j.join), 1);
  ASSERT_EQ(S_OK, a.result);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(4, a.records[j.FaceName(n)].priority);
    EXPECT_EQ(n <= 4 ? "0,20,0" : "10,0,0", a.records[j.FaceName(n)].colour);
  }
}

TEST(KVOEGeomProperties, ADeactivatedElementGivesNoFaceColours) {
  Join j;
  ASSERT_EQ(S_OK, SetColour(U(j.ColourFeature(2)), 0, 0, 30));
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(j.join, false));
  j.b.Part()->Update();
  Answer a = Ask(U(j.join), 1);
  EXPECT_EQ(E_FAIL, a.result);
  EXPECT_TRUE(a.records.empty());
}

TEST(KVOEGeomProperties, ASolidAnswersThroughItsBodyButNotUnderAGeometricalSet) {
  KVOPartBuilder b;
  KVOSpecFeature* solid = b.Add(b.Set("Geometrical Set.1", false), "GSMSolid", "Solid.1");
  b.Part()->Update();
  Answer a = Ask(U(solid), 1);
  EXPECT_EQ(E_FAIL, a.result);
  EXPECT_TRUE(a.listMade);
}

TEST(KVOEToolProperties, ABodyThatShowsNothingOfItsOwnAnswersOne) {
  KVOPartBuilder b;
  KVOSpecFeature* empty = b.Body("Body.2");
  Answer a = Ask(U(empty), 1);
  EXPECT_EQ(1, a.result);
  EXPECT_TRUE(a.listMade);
  EXPECT_TRUE(a.records.empty());
  EXPECT_EQ(E_FAIL, Ask(U(empty), 2).result);
}

TEST(KVOEToolProperties, ASetHandsOnWhatItShowsAndSetsThatShowEachOtherEnd) {
  Join j;
  // The first set shows a join of the pad and the line, and the second set, which shows the first too.
  KVOSpecFeature* first = j.b.Add(j.b.Part(), "TestShownSet", "Set.A");
  KVOSpecFeature* join = j.b.Add(first, "HYXGeom", "Join.A");
  join->AppendFeatureAttr("Inputs", j.pad);
  join->AppendFeatureAttr("Inputs", j.line);
  KVOSpecFeature* second = j.b.Add(first, "TestShownSet", "Set.B");
  j.b.SetCurrent(j.b.Point(second, "Point.B", 5, 5, 5));
  j.b.Part()->Update();
  ASSERT_EQ(S_OK, SetColour(U(join), 10, 0, 0));
  Shows(first, {});
  Shows(second, {first});
  struct Case {
    unsigned filter;
    size_t records;
  };
  // Sets are handed on whatever the filter; a feature that is no solid only with 0 and 2.
  const Case cases[] = {{0, 6}, {1, 0}, {2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    Answer a = Ask(U(first), 1, nullptr, c.filter);
    EXPECT_EQ(S_OK, a.result);
    EXPECT_EQ(c.records, a.records.size());
  }
}

namespace {
// The pad of six faces in the part's body, current, its body's rep built; a node colour on face 2 and,
// through face 1's selection object, a colour feature on face 1.
struct PadInBody {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOListValKVOBaseUnknown_var cells;
  PadInBody() {
    b.SetCurrent(pad);
    b.Part()->Update();
    if (KVOInit_var init{b.Document()}) init->Init(0);
    KVOClassHandle<KVORep> rep(KVOI3DGeoVisu_var(U(b.MainBody()))->BuildRep());
    if (rep) rep->Destroy();
    KVOBody_var(pad->GetResult())->GetAllCells(cells, -1);
    KVOListValKVOBaseUnknown_var second;
    second.Append(KVOBaseUnknown_var(Face(2).get()));
    KVOGofApplicativeAttributes::SetColorsOnFaces(second, {0}, {20}, {0}, {255});
    SetColour(Face(1).get(), 0, 0, 30);
  }
  std::string FaceName(int n) const {
    return "Face:(F" + std::to_string(pad->GetId()) + ";" + std::to_string(n) + ")";
  }
  KVOIBRepAccess_var Face(int n) const {
    KVOBaseUnknown_var cell = KVOBody_var(pad->GetResult())->FindCell(FaceName(n).c_str());
    return KVOBRepDecode(cell.get(), KVOIGeometricalElement_var(U(pad)).get());
  }
  // A successful answer with one record for each cell of the pad, none listed twice.
  void ExpectEachCellOnce(const Answer& a) const {
    EXPECT_EQ(S_OK, a.result);
    EXPECT_EQ(cells.Size(), a.listed);
    EXPECT_EQ(size_t(cells.Size()), a.records.size());
  }
};
}  // namespace

TEST(KVOEToolProperties, ASolidBodyTellsEachCellOfItsMainSolidOnceWithOrWithoutATagTable) {
  PadInBody p;
  ASSERT_EQ(S_OK, SetColour(U(p.pad), 10, 0, 0));
  struct Case {
    int face;
    short priority;
    const char* colour;
  };
  const Case cases[] = {{1, 4, "0,0,30"}, {2, 3, "0,20,0"}, {3, 2, "10,0,0"},
                        {4, 2, "10,0,0"}, {5, 2, "10,0,0"}, {6, 2, "10,0,0"}};
  // The pad's colour goes to every cell the body shows of it, its edges and vertices too.
  KVOBrpBucketTable table;
  Answer without = Ask(U(p.b.MainBody()), 1), with = Ask(U(p.b.MainBody()), 1, &table);
  for (const Answer* a : {&without, &with}) {
    SCOPED_TRACE(a == &with ? "with a tag table" : "without a tag table");
    p.ExpectEachCellOnce(*a);
    for (const auto& [name, record] : a->records)
      if (name.rfind("Face:", 0) != 0) {
        EXPECT_EQ(2, record.priority) << name;
        EXPECT_EQ("10,0,0", record.colour) << name;
      }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.face);
      auto found = a->records.find(p.FaceName(c.face));
      ASSERT_NE(a->records.end(), found);
      EXPECT_EQ(c.priority, found->second.priority);
      EXPECT_EQ(c.colour, found->second.colour);
    }
  }
  EXPECT_EQ(without.records, with.records);
}

TEST(KVOEToolProperties, ASolidOfStandardColourGetsItOnlyOnRecordsATagTableMakesNew) {
  PadInBody p;
  KVOBrpBucketTable table;
  Answer without = Ask(U(p.b.MainBody()), 1), with = Ask(U(p.b.MainBody()), 1, &table);
  for (const Answer* a : {&without, &with}) {
    SCOPED_TRACE(a == &with ? "with a tag table" : "without a tag table");
    p.ExpectEachCellOnce(*a);
  }
  EXPECT_EQ("0,0,30", without.records[p.FaceName(1)].colour);
  EXPECT_EQ("0,20,0", without.records[p.FaceName(2)].colour);
  const std::string standard = with.records[p.FaceName(3)].colour;
  EXPECT_NE("none", standard);
  for (const auto& [name, record] : without.records) {
    if (name == p.FaceName(1) || name == p.FaceName(2)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(2, record.priority);
    EXPECT_EQ("none", record.colour);
    EXPECT_EQ(standard, with.records[name].colour);
  }
}
