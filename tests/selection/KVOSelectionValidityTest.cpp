// What a pick may be against the feature under edit: not future, not absorbed before it, not aggregated
// when the settings refuse it; the verdicts the agents keep on paths; the removal of extra geometry; and
// which picks in a passive context are activated, by the load mode of the product picked in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOAgentTestParts.h"
#include "KVOBRepDecode.h"
#include "KVOFeaturePath.h"
#include "KVOGofErrors.h"
#include "KVOIMfLoadMode.h"
#include "KVOIOrientation.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIRSur.h"
#include "KVOMfImportManagerExt.h"
#include "KVOMfUpdateEngine.h"
#include "KVOMsgCatalog.h"
#include "KVOPrdWorkModeServices.h"
#include "KVOSpecContainer.h"
#include "KVOUILevelManager.h"
#include "KVOZukPartAgent.h"

namespace {
struct ValidityTest : AgentTestParts {
  ~ValidityTest() override { KVOUILevelManager::Reset(); }
  std::string Future(const char* name) const {
    KVOUnicodeString p(name);
    return KVOMsgCatalog::BuildMessage("OstrelError", "MfErrSelFutureGeometry", &p, 1).str();
  }
  std::string NotDrawn(const char* name) const {
    KVOUnicodeString p(name);
    return KVOMsgCatalog::BuildMessage("OstrelError", "MfErrSelNotDrawnGeometry", &p, 1).str();
  }
};

// The design's own tables, taken once: the passive-context element types and the cursor's rows.
const std::vector<std::string> kPassiveContextTypes = {"KVOIPoint",
                                                       "KVOIMfPoint",
                                                       "KVOPoint",
                                                       "KVOILine",
                                                       "KVOIMfLine",
                                                       "KVOLine",
                                                       "KVOIPlane",
                                                       "KVOIMfPlane",
                                                       "KVOPlane",
                                                       "KVOIRSur",
                                                       "KVOIREdge",
                                                       "KVOTabulatedCylinder",
                                                       "KVOIShape",
                                                       "KVOIShapeFeatureBody",
                                                       "KVOIBodyRequest",
                                                       "KVOBody",
                                                       "KVOIMfZeroDimResult",
                                                       "KVOIMfMonoDimResult",
                                                       "KVOIPrtMonoDimPlanarResult",
                                                       "KVOIMfBiDimResult",
                                                       "KVOIMfTriDimResult",
                                                       "KVOISketch",
                                                       "KVOIMechanicalTool",
                                                       "KVOIGeometricalElement",
                                                       "KVOI2DPoint",
                                                       "KVOI2DLine",
                                                       "KVOI2DCurve",
                                                       "KVOI2DCircle",
                                                       "KVOI2DEllipse",
                                                       "KVOI2DParabola",
                                                       "KVOI2DHyperbola",
                                                       "KVOI2DSplineCurve",
                                                       "KVOI2DWFGeometry",
                                                       "KVOGeometry"};
const std::vector<std::string> kCursorRows = {
    "**                        ", "*.*                       ", "*..*                      ",
    "*...*                     ", "*....*                    ", "*.....*                   ",
    "*......*                  ", "*.......*                 ", "*........*                ",
    "*.........*               ", "*......*****  ******      ", "*...*..*     *         *  ",
    "*..**..*    *  *****  * * ", "*.*  *..*  *  *.***.** * *", "**   *..*    *..**.*.** * ",
    "*     *..*  *..***.*...*  ", "      *..* *.  .***.   ***", "       *..* *.  ...  **   ",
    "       *..*   *.    *     ", "        **     *****      ", "                          "};

std::vector<std::string> Listed(const char* const* names) {
  std::vector<std::string> all;
  for (; *names; ++names) all.emplace_back(*names);
  return all;
}
}  // namespace

TEST_F(ValidityTest, ThePassiveContextTypesAndTheCursorAreThoseOfTheirTables) {
  EXPECT_EQ(kPassiveContextTypes, Listed(KVOZukPartAgentImpl::PassiveContextTypes()));
  EXPECT_EQ(kCursorRows, Listed(KVOZukPartAgentImpl::PassiveContextCursor()));
}

TEST_F(ValidityTest, APickIsRefusedWhenItComesAfterOrIsAbsorbedBeforeTheFeatureUnderEdit) {
  enum Position { Derive = 0, SameIsAfter = 1, Four = 4 };
  struct Case {
    const char* name;
    KVOSpecFeature* ValidityTest::*picked;
    KVOSpecFeature* ValidityTest::*edited;  // null for none
    KVOSpecFeature* ValidityTest::*current;
    int position;
    HRESULT result;
    std::string (ValidityTest::*message)(const char*) const;
    const char* parameter;
  };
  using V = ValidityTest;
  const Case cases[] = {
      {"the edited feature itself", &V::pad1, &V::pad1, nullptr, Derive, 0, nullptr, nullptr},
      {"the edited feature itself, counted as after", &V::pad1, &V::pad1, nullptr, SameIsAfter, 1, &V::Future,
       "Pad.1"},
      {"after the edited feature", &V::pocket1, &V::pad1, nullptr, Derive, 1, &V::Future, "Pad.1"},
      {"before it, not absorbed", &V::point1, &V::line, nullptr, Derive, 0, nullptr, nullptr},
      {"absorbed before it", &V::pad1, &V::pad2, nullptr, Derive, 1, &V::NotDrawn, "Pocket.1"},
      {"absorbed by the current feature, position derived", &V::pad1, nullptr, &V::pocket1, Derive, 1,
       &V::NotDrawn, "Pocket.1"},
      {"absorbed by the edited current feature, position derived", &V::pad1, &V::pocket1, &V::pocket1, Derive,
       1, &V::NotDrawn, "Pocket.1"},
      {"absorbed by the edited current feature, position given", &V::pad1, &V::pocket1, &V::pocket1, Four, 0,
       nullptr, nullptr},
      {"absorbed by the edited feature itself", &V::pad1, &V::pocket1, nullptr, Derive, 0, nullptr, nullptr},
      {"a current set", &V::point1, nullptr, &V::set, Derive, 0, nullptr, nullptr},
      {"not drawn, but the edited link keeps no order", &V::pad1, &V::line, nullptr, Derive, 0, nullptr,
       nullptr},
      {"not drawn, and the edited link is ordered", &V::pad1, &V::orderedLine, nullptr, Derive, 1,
       &V::NotDrawn, "Pocket.1"},
      {"outside the edited part", &V::outside, &V::pad1, nullptr, Derive, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUnicodeString message("stale");
    KVOBaseUnknown_var editedFeature(c.edited ? Obj(this->*c.edited) : nullptr);
    KVOBaseUnknown_var current(c.current ? Obj(this->*c.current) : nullptr);
    // The link of the edited feature its input goes into.
    const char* link = c.edited && (this->*c.edited)->FindAttribute("Inputs") ? "Inputs" : "Profile";
    EXPECT_EQ(c.result,
              KVOZukPartAgent::IsSelectionValid(PathTo(this->*c.picked).get(), editedFeature,
                                                KVOUnicodeString(link), message, current, c.position));
    EXPECT_EQ(c.message ? (this->*c.message)(c.parameter) : std::string(), message.str());
    EXPECT_EQ(c.result, KVOGofErrors::GetLastCode());
  }
  KVOUnicodeString message;
  EXPECT_EQ(E_FAIL, KVOZukPartAgent::IsSelectionValid(nullptr, KVOBaseUnknown_var(Obj(pad1)),
                                                      KVOUnicodeString(), message, KVOBaseUnknown_var(), 0));
  EXPECT_EQ(E_FAIL, KVOZukPartAgent::IsSelectionValid(PathTo(pad1).get(), KVOBaseUnknown_var(),
                                                      KVOUnicodeString(), message, KVOBaseUnknown_var(), 0));
}

TEST_F(ValidityTest, APickBothAfterTheFeatureUnderEditAndAbsorbedBeforeItIsNotDrawn) {
  // Made last, in the ordered set, and absorbed by a point of the unordered set, which comes before.
  KVOSpecFeature* late = edited.Point(ordered, "Point.9", 0, 3, 0);
  edited.Point(set, "Point.8", 1, 3, 0)->SetFeatureAttr("MainInput", late);
  KVOUnicodeString message;
  EXPECT_EQ(1,
            KVOZukPartAgent::IsSelectionValid(PathTo(late).get(), KVOBaseUnknown_var(Obj(orderedLine)),
                                              KVOUnicodeString("Inputs"), message, KVOBaseUnknown_var(), 0));
  EXPECT_EQ(NotDrawn("Point.8"), message.str());
}

TEST_F(ValidityTest, AContextualPickSkipsTheHistoryButNotTheAggregationTest) {
  // Pocket.1 refers to an element imported with a link: it is contextual.
  KVOISpecImportManager_var manager(Obj(edited.Part()));
  KVOUnicodeString reason;
  int created = 0;
  KVOClassHandle<KVOPathElement> imported;
  imported.Attach(manager->Import(PathTo(outside).get(), &active, KVOString(""), 1, reason, created));
  ASSERT_TRUE(!!imported);
  pocket1->SetFeatureAttr("Support", KVOSpecFeature::From(imported->GetLeafElement()));
  // Point.5 stands inside a line rather than in a set: it is aggregated.
  KVOSpecFeature* aggregated = edited.Point(line, "Point.5", 2, 0, 0);
  struct Case {
    const char* name;
    KVOSpecFeature* picked;
    KVOSpecFeature* edited;
    bool level;
    unsigned char allowed;
    HRESULT result;
    const char* key;
  };
  const Case cases[] = {
      {"contextual, after the edited feature", pocket1, pad1, false, 1, 0, nullptr},
      {"contextual and aggregated, refused", pocket1, pad1, true, 0, 0, nullptr},
      {"aggregated, level off", aggregated, orderedLine, false, 0, 0, nullptr},
      {"aggregated, allowed", aggregated, orderedLine, true, 1, 0, nullptr},
      {"aggregated, refused", aggregated, orderedLine, true, 0, 1, "MfErrSelAggreagatedFeature"},
      {"not aggregated, refused setting", point1, orderedLine, true, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::AggregatedSelection, c.level);
    Settings()->SetAggregatedElementSelection(c.allowed);
    KVOUnicodeString message;
    EXPECT_EQ(c.result,
              KVOZukPartAgent::IsSelectionValid(PathTo(c.picked).get(), KVOBaseUnknown_var(Obj(c.edited)),
                                                KVOUnicodeString(), message, KVOBaseUnknown_var(), 0));
    EXPECT_EQ(c.key ? KVOMsgCatalog::BuildMessage("OstrelError", c.key).str() : std::string(), message.str());
  }
  // Without the settings controller aggregated elements pass.
  WithoutController none("KVOZukPartInfrastructureSettingCtrl");
  KVOUnicodeString message;
  EXPECT_EQ(0,
            KVOZukPartAgent::IsSelectionValid(PathTo(aggregated).get(), KVOBaseUnknown_var(Obj(orderedLine)),
                                              KVOUnicodeString(), message, KVOBaseUnknown_var(), 0));
}

TEST_F(ValidityTest, AnAgentRefusesWhatTheFeatureUnderEditCannotTakeWithTheReason) {
  auto* agent = Make<KVOZukPartAgent>();
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad1)), KVOUnicodeString("Inputs"));
  EXPECT_EQ(0, Pick(agent, pocket1));
  EXPECT_EQ(1u, agent->GetErrorStatus());
  EXPECT_EQ(Future("Pad.1"), agent->GetShownMessage().str());
  EXPECT_EQ(1, agent->AgentError());
  EXPECT_EQ(1, Pick(agent, pad1));
  EXPECT_EQ("", agent->GetShownMessage().str());
  // With tree selection off the history is not asked.
  agent->DisableTreeSelection();
  agent->UndoValue();
  EXPECT_EQ(1, Pick(agent, pocket1));
}

TEST_F(ValidityTest, AVerdictIsKeptOnThePathUntilAnUndoEvenWhenTheFeatureUnderEditChanged) {
  auto* agent = Make<KVOZukPartAgent>();
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad1)), KVOUnicodeString());
  EXPECT_EQ(0, Pick(agent, pocket1));
  // The pocket would now be fine, but the kept verdict and its message answer.
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad2)), KVOUnicodeString());
  EXPECT_EQ(0, Pick(agent, pocket1));
  EXPECT_EQ(Future("Pad.1"), agent->GetShownMessage().str());
  // An accepted path is served too, and counts as accepted.
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pocket1)), KVOUnicodeString());
  EXPECT_EQ(1, Pick(agent, pad1));
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(sketch1)), KVOUnicodeString());
  EXPECT_EQ(1, Pick(agent, pad1));
  EXPECT_EQ(1, agent->GetValidCount());
  agent->UndoValue();
  EXPECT_EQ(0, Pick(agent, pad1));
  EXPECT_EQ(Future("Sketch.1"), agent->GetShownMessage().str());
  agent->UndoValue();
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad2)), KVOUnicodeString());
  EXPECT_EQ(1, Pick(agent, pocket1));
}

TEST_F(ValidityTest, AProgrammaticListLeavesNoVerdictBehind) {
  auto* agent = Make<KVOZukPartAgent>(KVOFeatureAgent::ListInProgress);
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad1)), KVOUnicodeString());
  KVOClassHandle<KVOPathElement> path = PathTo(pocket1), checked;
  checked.Attach(agent->CheckPath(path.get(), 0));
  EXPECT_EQ(nullptr, checked.get());
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad2)), KVOUnicodeString());
  checked.Attach(agent->CheckPath(path.get(), 0));
  EXPECT_EQ(path.get(), checked.get());
}

TEST_F(ValidityTest, TwoPathsAreTheSameVerdictOnlyWhenTheyHoldTheSameElements) {
  auto* agent = Make<KVOZukPartAgent>();
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad1)), KVOUnicodeString());
  EXPECT_EQ(0, Pick(agent, pocket1));
  agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad2)), KVOUnicodeString());
  // Another path object with the same elements is the same; a path that differs above the leaf is not.
  EXPECT_EQ(0, Pick(agent, PathTo(pocket1).get()));
  KVOClassHandle<KVOPathElement> shorter = PathTo(pocket1);
  shorter->RemoveElement(Obj(body));
  EXPECT_EQ(1, Pick(agent, shorter.get()));
}

TEST_F(ValidityTest, TwoPicksOfOneFaceAreOneVerdictWhicheverOfItsInterfacesTheyEndWith) {
  struct Exposed : KVOZukPartAgent {
    using KVOZukPartAgent::GiveDecodeStatus;
    using KVOZukPartAgent::KVOZukPartAgent;
  };
  KVOMfUpdateEngine::Update(edited.Part());
  auto faceOf = [this](int n) {
    const std::string name = "Face:(F" + std::to_string(pad1->GetId()) + ";" + std::to_string(n) + ")";
    return KVOBRepAccessOf(pad1, name.c_str(), 2);
  };
  auto pathEndingWith = [this](KVOBaseUnknown* leaf) {
    KVOClassHandle<KVOPathElement> path = PathTo(pad1);
    path->AddChildElement(leaf);
    return path;
  };
  KVOIRSur_var face(faceOf(1).get());
  KVOIOrientation_var sameFace(face.get());
  KVOIRSur_var otherFace(faceOf(2).get());
  ASSERT_TRUE(face && sameFace && otherFace);
  auto* agent = Make<Exposed>();
  KVOClassHandle<KVOPathElement> checked;
  checked.Attach(agent->CheckPath(pathEndingWith(face.get()).get(), 0));
  ASSERT_TRUE(!!checked);
  EXPECT_EQ(0, agent->GiveDecodeStatus(pathEndingWith(sameFace.get()).get()));
  EXPECT_EQ(-1, agent->GiveDecodeStatus(pathEndingWith(otherFace.get()).get()));
}

TEST_F(ValidityTest, AnElementBelowTheFeatureOfItsTypeIsLeftOutUnlessReachedThroughAPublication) {
  struct Case {
    const char* name;
    unsigned int context;
    unsigned char removal;
    bool removed;
  };
  const Case cases[] = {
      {"removed", 0, 1, true}, {"removal off", 0, 0, false}, {"through a publication", 0x400, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* agent = Make<KVOZukPartAgent>(0, 0, "KVOIMechanicalFeature");
    agent->SetRemoveExtraGeometryMode(c.removal);
    agent->DisableTreeSelection();
    KVOPathElement below = *PathTo(point1).get();
    below.AddChildElement(command);
    KVOClassHandle<KVOPathElement> path(new KVOFeaturePath(below, c.context, KVOMathTransformation(), 0, 0)),
        checked;
    checked.Attach(agent->CheckPath(path.get(), 0));
    ASSERT_EQ(path.get(), checked.get());
    EXPECT_EQ(c.removed ? Obj(point1) : command, checked->GetLeafElement());
  }
}

TEST_F(ValidityTest, APickInAProductLoadedLighterThanAskedIsAPassiveContext) {
  struct Case {
    int loaded;  // the other document's load mode number
    bool brepLevel;
    bool passive;
  };
  // 0 ProdMode, 1 TVRMode, 2 BRepMode, 3 EditMode, 4 LightBRepMode; the level asks for BRepMode, else
  // EditMode.
  const Case cases[] = {{0, false, true},  {1, false, false}, {2, false, true}, {3, false, false},
                        {4, false, false}, {0, true, true},   {1, true, false}, {2, true, false},
                        {3, true, false},  {4, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loaded) + (c.brepLevel ? " asked BRepMode" : " asked EditMode"));
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::BRepModePart, c.brepLevel);
    for (bool publicationLevel : {false, true}) {
      KVOUILevelManager::SetActive(KVOUILevelManager::Level::DruAccessFromPub, publicationLevel);
      auto* agent = Make<KVOZukPartAgent>();
      KVOClassHandle<KVOPathElement> path = PathThroughProduct(outside, c.loaded), decoded;
      KVOString type;
      int mode = -1;
      decoded.Attach(agent->DecodePath(path.get(), type, &mode));
      EXPECT_EQ(path.get(), decoded.get());
      EXPECT_EQ(c.passive ? KVOZukPartAgentImpl::PassiveContextMode : 0, mode);
      EXPECT_EQ(c.passive ? 0x4u : 0u, agent->GetContextWord());
      EXPECT_EQ(path->GetSize(), decoded->GetSize()) << "nothing is added through publications";
    }
  }
}

TEST_F(ValidityTest, AProductShownFromItsStreamIsLighterThanEveryModeThatReadsThePart) {
  struct Exposed : KVOZukPartAgent {
    using KVOFeatureAgent::GetImplementation;
    using KVOZukPartAgent::KVOZukPartAgent;
  };
  KVOClassHandle<KVOPathElement> path = PathThroughProduct(outside, 3);
  KVOBaseUnknown* product = Obj(other.Document()->GetProductContainerImpl()->GetRoots()[0]);
  const char stream[] = "stream";
  ASSERT_EQ(S_OK, KVOIPVGVisuAccess_var(static_cast<KVOIProviders*>(other.Document()))
                      ->SetPVGStream(stream, sizeof stream));
  ASSERT_EQ(S_OK, KVOPrdWorkModeServices::ChangeWorkMode(product, KVOUnicodeString("VisuMode")));
  struct Case {
    const char* asked;
    HRESULT status;
  };
  const Case cases[] = {{"BRepMode", 0}, {"EditMode", 0}, {"ProdMode", 1}, {"TVRMode", 1}, {"VisuMode", 1}};
  auto* agent = Make<Exposed>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    KVOUnicodeString asked(c.asked);
    EXPECT_EQ(c.status, agent->GetImplementation()->LoadModeStatus(path.get(), asked));
  }
  // Shown as the part again, in the edit mode it was read in.
  ASSERT_EQ(S_OK, KVOPrdWorkModeServices::ChangeWorkMode(product, KVOUnicodeString("EditMode")));
  KVOUnicodeString edit("EditMode");
  EXPECT_EQ(1, agent->GetImplementation()->LoadModeStatus(path.get(), edit));
}

TEST_F(ValidityTest, OnlyAnAgentThatMayTakePassiveGeometryOrAnAgentOfEverythingActivatesAContext) {
  struct Case {
    const char* type;
    bool external;
    bool passive;
  };
  const Case cases[] = {{nullptr, true, true},
                        {"KVOIGeometricalElement", true, true},
                        {"KVOIPrtPart", true, false},
                        {nullptr, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type ? c.type : "any type");
    auto* agent = Make<KVOZukPartAgent>(0, 0, c.type);
    agent->SetExternalSelectionCapability(c.external ? 1 : 0);
    KVOClassHandle<KVOPathElement> path = PathThroughProduct(outside, 0), decoded;
    KVOString type;
    int mode = -1;
    decoded.Attach(agent->DecodePath(path.get(), type, &mode));
    EXPECT_EQ(c.passive ? KVOZukPartAgentImpl::PassiveContextMode : 0, mode);
  }
}
