// The shared rules on vis-property owners and representations: who owns a B-Rep cell's properties,
// what a change of them impacts, the representations of an object in its views and in other ones.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOCallOnExit.h"
#include "KVOError.h"
#include "KVOEventSubscriber.h"
#include "KVOFeatureCatalog.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofGlobalDispatcher.h"
#include "KVOGofWarning.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIModelEvents.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPathAccess.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOLinearBodyTestModel.h"
#include "KVOModifyVisuMode.h"
#include "KVONotificationDispatcher.h"
#include "KVOObject.h"
#include "KVOShowAttribut.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOZOLTVisuInternalServices.h"
#include "LifeCycleObject.h"

namespace {
std::string FaceOf(KVOSpecFeature* maker) {
  return "Face:(F" + std::to_string(maker->GetId()) + ";1)";
}

// Cells of a part whose features are computed: Body.2 is consumed by Add.1 in PartBody, Body.3 stands
// alone, Functional.1 is a solid to connect, and Plane.1 is infinite.
struct Cells {
  KVOPartBuilder b;
  KVOSpecFeature *body, *pad1, *body2, *pad2, *add, *body3, *pad3, *functional, *padF, *plane;
  Cells() {
    body = b.MainBody();
    pad1 = b.Pad(body, "Pad.1", b.Sketch(body, "Sketch.1"));
    body2 = b.Body("Body.2");
    pad2 = b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.2"));
    add = b.Boolean(body, "Add", "Add.1", body2);
    body3 = b.Body("Body.3");
    pad3 = b.Pad(body3, "Pad.3", b.Sketch(body3, "Sketch.3"));
    functional = b.Add(b.Part(), "FunctionalSolidToConnect", "Functional.1");
    padF = b.Pad(functional, "Pad.F", b.Sketch(functional, "Sketch.F"));
    plane = b.Plane(b.Set("GS.1", false), "Plane.1", 0.0);
    b.SetCurrent(add);
    // The update comes after the last feature, since Face looks its cells up in computed results;
    // a feature added later would have none until the next update.
    b.Part()->Update();
  }
  // The face made by maker, as designated in holder's result.
  static KVOIBRepAccess_var Face(KVOSpecFeature* holder, KVOSpecFeature* maker) {
    // The holder matters as much as the maker: a face read through its own pad is owned with type
    // 2, one read through a body with type 1 or not at all.
    return KVOBRepAccessOf(holder, FaceOf(maker).c_str(), 2);
  }
};
}  // namespace

TEST(KVOZOLTVisuInternalServices, TheFeaturesThatOwnTheVisPropertiesOfACell) {
  Cells m;
  struct Case {
    const char* name;
    KVOIBRepAccess_var access;
    int keepFeature;
    bool functionalColours;
    HRESULT result;
    int type;
    const char *face, *global;
  };
  // The Body.3 rows show what keepFeature changes: with 0 the cell gives S_FALSE and no owner,
  // with 1 it gives S_OK and Body.3 owns the face properties, but there is still no global owner.
  // The Functional.1 rows change only the colour switch: on, the pad owns the face and the solid
  // to connect the whole; off, the answer is S_FALSE.
  const Case cases[] = {
      {"a shape feature owns its faces", Cells::Face(m.pad1, m.pad1), 0, false, S_OK, 2, "Pad.1", "Pad.1"},
      {"an infinite result", Cells::Face(m.plane, m.plane), 1, false, E_FAIL, 0, "", ""},
      {"a body whose solid takes in the face's maker", Cells::Face(m.body2, m.pad2), 0, false, S_OK, 1,
       "Pad.2", "Body.2"},
      {"another solid chain, not kept", Cells::Face(m.body3, m.pad3), 0, false, S_FALSE, 0, "", ""},
      {"another solid chain, kept", Cells::Face(m.body3, m.pad3), 1, false, S_OK, 1, "Body.3", ""},
      {"a solid to connect with functional colours", Cells::Face(m.functional, m.padF), 0, true, S_OK, 1,
       "Pad.F", "Functional.1"},
      {"a solid to connect without them", Cells::Face(m.functional, m.padF), 0, false, S_FALSE, 0, "", ""},
      {"no cell", KVOIBRepAccess_var(), 1, false, E_FAIL, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that expects a face owner needs a real cell. Without this check a face that was not
    // found would be taken for a wrong rule.
    ASSERT_TRUE(c.access || !*c.face);
    // The switch is global, so it is set for each case and the guard turns it off at the end of
    // each pass, before another case or test can see it.
    KVOGofColorOnNodeServices::SetColorsOnNodes(c.functionalColours ? 1 : 0);
    KVOCallOnExit off([] { KVOGofColorOnNodeServices::SetColorsOnNodes(0); });
    KVOGofVisPropOwner owner;
    EXPECT_EQ(c.result,
              KVOZOLTVisuInternalServices::GetFeatureForVisProperties(c.access, owner, 0, c.keepFeature));
    EXPECT_EQ(c.type, owner.GetOwnerType());
    EXPECT_EQ(c.face, AliasOf(owner.GetOwnerForFaceVisProperties()));
    EXPECT_EQ(c.global, AliasOf(owner.GetOwnerForGlobalVisProperties()));
  }
}

TEST(KVOZOLTVisuInternalServices, ACellWhoseFeatureIsGoneHasNoOwner) {
  Cells m;
  // Taken while the body still exists: the access outlives the feature it designates, which is the
  // state under test.
  KVOIBRepAccess_var access = Cells::Face(m.body3, m.pad3);
  LifeCycleObject_var(Unk(m.body3))->remove(0);
  KVOGofVisPropOwner owner;
  // The platform error of the cell is flushed: nothing of it outlives the call.
  EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::GetFeatureForVisProperties(access, owner, 0, 1));
  EXPECT_EQ(0, owner.GetOwnerType());
  // Preset to a live pad, so the null afterwards shows that the failing call cleared it.
  KVOBaseUnknown_var impacted(Unk(m.pad1));
  EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::GetImpactForVisProperties(KVOBaseUnknown_var(access.get()),
                                                                           impacted));
  EXPECT_FALSE(impacted);
}

TEST(KVOZOLTVisuInternalServices, WhatAChangeOfVisPropertiesImpacts) {
  Cells m;
  struct Case {
    const char* name;
    KVOBaseUnknown_var object;
    HRESULT result;
    const char* impacted;
  };
  // Pad.2 lies in Body.2, which Add.1 consumes in PartBody, so the answer is the body that takes
  // it in and not its own. The Body.3 cell is the one that had no owner unless kept; here it makes
  // the call fail.
  const Case cases[] = {
      {"a solid: its body", Var(m.pad1), S_OK, "PartBody"},
      {"a solid of a consumed body: the body shown for it", Var(m.pad2), S_OK, "PartBody"},
      {"a cell: through its face owner", KVOBaseUnknown_var(Cells::Face(m.pad1, m.pad1).get()), S_OK,
       "PartBody"},
      {"a cell that nothing owns", KVOBaseUnknown_var(Cells::Face(m.body3, m.pad3).get()), E_FAIL, ""},
      {"what is no solid: itself", Var(m.plane), S_OK, "Plane.1"},
      {"nothing", KVOBaseUnknown_var(), E_FAIL, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pad.3 is no case's expected answer, so a call that leaves the output untouched fails in
    // every row.
    KVOBaseUnknown_var impacted(Unk(m.pad3));
    EXPECT_EQ(c.result, KVOZOLTVisuInternalServices::GetImpactForVisProperties(c.object, impacted));
    EXPECT_EQ(c.impacted, AliasOf(impacted));
  }
}

TEST(KVOZOLTVisuInternalServices, RepresentationsInTheCurrentWindow) {
  KVOLinearBodyTestModel m;
  KVOSpecFeature* surface = m.chain[3];
  KVORep* rep = reinterpret_cast<KVORep*>(0x1);  // must be overwritten
  // Nothing built yet.
  EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::GetRepForSimulation(Var(surface), rep, nullptr, nullptr));
  // The query does not build: it fails and clears the output until GiveRep below has made the rep.
  EXPECT_EQ(nullptr, rep);
  KVOI3DGeoVisu_var visu(Unk(surface));
  KVORep* built = visu->GiveRep();
  ASSERT_NE(nullptr, built);
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::GetRepForSimulation(Var(surface), rep, nullptr, nullptr));
  EXPECT_EQ(built, rep);
  KVOI3DGeoVisu_var(Unk(m.pad2))->GiveRep();
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::GetRepForSimulation(Var(m.pad2), rep, nullptr, nullptr));

  // The letter puts the element's own properties on its rep.
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(KVONoShow);
  KVOIVisProperties_var(Unk(surface))->SetPropertiesAtt(hidden, KVOVPShow, 0, 0, 0);
  // Put back to shown after the property change, so the KVONoShow read below can only come from
  // ApplyGlobalPropertiesToRep.
  built->SetShowMode(KVOShow);
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::ApplyGlobalPropertiesToRep(Var(surface), 0));
  EXPECT_EQ(KVONoShow, built->GetShowMode());
  // Another library's visualisation has no letter of the program.
  KVOVisuTestModel other;
  KVOSpecFeature* visible = other.b.Add(other.gs4, kVisibleType, "Visible.1");
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoVisu"));
  for (KVOBaseUnknown* object : {Unk(visible), static_cast<KVOBaseUnknown*>(plain.get())}) {
    EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::ApplyGlobalPropertiesToRep(KVOBaseUnknown_var(object), 0));
    EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::GetRepForSimulation(KVOBaseUnknown_var(object), rep,
                                                                       nullptr, nullptr));
  }
  EXPECT_EQ(E_FAIL, KVOZOLTVisuInternalServices::ApplyGlobalPropertiesToRep(NULL_var, 0));

  // Without other windows, the 3D view's rep alone is out of date.
  EXPECT_TRUE(visu->IsRepUpToDate());
  KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(Unk(surface));
  EXPECT_FALSE(visu->IsRepUpToDate());
  // No expectation follows: that a null element is accepted is all this checks.
  KVOZOLTVisuInternalServices::SetRepNotUpToDateInAllViews(nullptr);
}

namespace {
const char* const kDressedType = "KVOTestDressedPoint";
// Kept at namespace scope because GetVisuIntfList hands out their addresses, which are read after
// it returns.
const IID kFirstDressUp = IID::FromText("{6D1F0B6A-7E1C-4A39-9C61-0F1B3E5A2C01}");
const IID kSecondDressUp = IID::FromText("{6D1F0B6A-7E1C-4A39-9C61-0F1B3E5A2C02}");

// What the part's table of visualisation interfaces gives a dressed element, and its path from the
// part: the two interfaces of another application, which point into a table that outlives the call.
class KVOTestDressUp : public KVOIMultiVisuPersistent, public KVOIPathAccess {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOTestDressUp, KVOBaseUnknown, KVOIMultiVisuPersistent, KVOIPathAccess)
 public:
  HRESULT AddVisuIntf(const IID&) override { return E_NOTIMPL; }
  HRESULT RemoveVisuIntf(const IID&) override { return E_NOTIMPL; }
  // Answers 0 for an interface in use and 1 otherwise, so the result has to be compared and cannot
  // be read as a truth value.
  HRESULT IsVisuIntfUsed(const IID& iid) override {
    return iid == kFirstDressUp || iid == kSecondDressUp ? 0 : 1;
  }
  HRESULT GetVisuIntfList(KVORawCollPV*& identifiers) override {
    // A list given by the caller is added to and keeps what it holds; one made here is left to the
    // caller. The entries point at the constants above, so they must not be deleted.
    if (!identifiers) identifiers = new KVORawCollPV;
    identifiers->Append(const_cast<IID*>(&kFirstDressUp));
    identifiers->Append(const_cast<IID*>(&kSecondDressUp));
    return S_OK;
  }
  KVOPathElement* GetPath() override {
    auto* path = new KVOPathElement;
    path->AddRef();  // the caller's
    // Climbs from the extended element and puts each father in front: Dressed.1, then GS.1, then
    // the part, which reads Part1/GS.1/Dressed.1 from the top.
    for (KVOSpecFeature* f = KVOSpecFeature::From(ExtendedObject()); f; f = f->GetFatherFeature())
      path->AddFatherElement(static_cast<KVOISpecObject*>(f));
    return path;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestDressUp, CodeExtension, KVOBaseUnknown, "KVOTestDressedPoint")
KVO_BOA(KVOIMultiVisuPersistent, KVOTestDressUp)
KVO_BOA(KVOIPathAccess, KVOTestDressUp)

// Two sets and a dressed point in the first.
struct Dressed {
  KVOPartBuilder b;
  KVOSpecFeature* from = b.Set("GS.1", false);
  KVOSpecFeature* to = b.Set("GS.2", false);
  KVOSpecFeature* point;
  Dressed() {
    // The catalogue outlives the test, so the type is written to a file and loaded only when it is
    // not known yet.
    if (!KVOFeatureCatalog::IsKnown(kDressedType)) {
      const std::string file = KVOTestTempDir() + "/KVODressUpTest.feat";
      // The stream is a temporary, closed at the end of this statement, so the file is complete
      // when Load reads it.
      std::ofstream(file) << kDressedType << " : GSMPoint\n";
      std::string error;
      // Thrown because the fatal assertions of GoogleTest return from the function and cannot be
      // used in a constructor.
      if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
    }
    point = b.Add(from, kDressedType, "Dressed.1");
    // Without this property GetDressUpInterfaces answers S_FALSE, as for Point.1 in the last
    // dress-up test, and nothing is dispatched.
    point->SetProperty("ListVisuIntf");
  }
};

std::string PathText(const KVOPathElement& path) {
  std::string out;
  for (int i = 1; i <= path.GetSize(); ++i) out += (i > 1 ? "/" : "") + AliasOf(path.GetElement(i));
  return out;
}

// The visualisation-mode changes dispatched on an element, with the visualisation mode meanwhile; the
// first one throws a platform error when asked to.
class VisuModeLog : public KVOEventSubscriber {
 public:
  explicit VisuModeLog(KVOBaseUnknown* object, bool throwFirst = false) : _throw(throwFirst) {
    KVOIModelEvents_var events(object);
    events->GetDispatcher();
    AddCallback(events, KVONotificationDispatcher::GetConnexion(),
                KVO_CALLBACK_METHOD(VisuModeLog::OnNotification));
    _events = events.get();
  }
  // The callbacks lead into this object, so they are removed before it goes; _events keeps the
  // object they were added on.
  ~VisuModeLog() override { RemoveSubscriberCallbacks(_events); }
  std::vector<std::string> lines;

 private:
  void OnNotification(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                      KVOCallback) {
    auto* change = dynamic_cast<KVOModifyVisuMode*>(notification);
    if (!change) return;
    // A line reads "first 2 Part1/GS.2/Dressed.1 in mode 2": interface, change type, path, mode.
    // The mode is read here, during the dispatch, because it is back to its former value once the
    // service returns.
    lines.push_back(std::string(change->GetInterfaceIID() == kFirstDressUp ? "first" : "second") + " " +
                    std::to_string(change->GetVisuModeType()) + " " + PathText(change->GetPathElement()) +
                    " in mode " + std::to_string(KVOWoxVisuManageInternal::GetIt()->GetVisuMode()));
    // The line is recorded before the throw, and the flag is cleared so that later notifications
    // of the same log pass.
    if (_throw) {
      _throw = false;
      throw new KVOError(KVOUnicodeString("a listener fails"));
    }
  }
  bool _throw;
  KVOBaseUnknown_var _events;
};
}  // namespace

TEST(KVOZOLTVisuInternalServices, DressUpRepresentationsFollowAnElementToItsNewFather) {
  Dressed m;
  KVORawCollPV identifiers;
  ASSERT_EQ(S_OK, KVOZOLTVisuInternalServices::GetDressUpInterfaces(Unk(m.point), &identifiers));
  ASSERT_EQ(2, identifiers.Size());
  // The list counts from 1, so entry 1 is the first interface.
  EXPECT_EQ(kFirstDressUp, *static_cast<const IID*>(identifiers[1]));
  EXPECT_EQ(S_OK, KVOZOLTVisuInternalServices::GetDressUpInterfaces(Unk(m.point), nullptr));

  VisuModeLog log(Unk(m.point));
  EXPECT_EQ(S_OK,
            KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(Var(m.point), Var(m.to), Var(m.from)));
  // For each interface, the new path first.
  const std::vector<std::string> expected{
      "first 2 Part1/GS.2/Dressed.1 in mode 2", "first 1 Part1/GS.1/Dressed.1 in mode 2",
      "second 2 Part1/GS.2/Dressed.1 in mode 2", "second 1 Part1/GS.1/Dressed.1 in mode 2"};
  // Two interfaces with two paths each make four lines. The test itself moves nothing: the paths
  // follow from the two fathers given, type 2 with the new one and type 1 with the former.
  EXPECT_EQ(expected, log.lines);
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
}

TEST(KVOZOLTVisuInternalServices, TheVisualisationModeComesBackWhenAListenerThrows) {
  Dressed m;
  VisuModeLog log(Unk(m.point), true);
  bool thrown = false;
  try {
    KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(Var(m.point), Var(m.to), Var(m.from));
  } catch (KVOError* error) {
    thrown = true;
    error->Flush();
  }
  EXPECT_TRUE(thrown);
  // The error leaves the service at the first of four notifications, and the other three are not
  // sent.
  EXPECT_EQ(1u, log.lines.size());
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  // A rebuild already running keeps its mode.
  KVOWoxVisuManageInternal::GetIt()->SetVisuMode(KVOWoxVisuManage::Rebuild);
  // The mode belongs to a shared object, so the guard sets it to Normal for the tests that follow.
  KVOCallOnExit normal([] { KVOWoxVisuManageInternal::GetIt()->SetVisuMode(KVOWoxVisuManage::Normal); });
  EXPECT_EQ(S_OK,
            KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(Var(m.point), Var(m.to), Var(m.from)));
  // The mode found on entry is restored, not Normal; a fixed reset would end the running rebuild.
  EXPECT_EQ(KVOWoxVisuManage::Rebuild, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
}

TEST(KVOZOLTVisuInternalServices, ElementsWithoutDressUpInterfaces) {
  Dressed m;
  KVOSpecFeature* plain = m.b.Point(m.from, "Point.1", 0, 0, 0);
  KVOSpecFeature* marked = m.b.Point(m.from, "Point.2", 0, 0, 0);
  marked->SetProperty("ListVisuIntf");  // but naming no interface of its part's table
  KVOClassHandle<KVOObject> noProperties(new KVOObject("KVOTestNoProperties"));
  struct Case {
    const char* name;
    KVOBaseUnknown* element;
    HRESULT result;
  };
  // Both services answer the same code for each row, so a caller can tell an unmarked element
  // (S_FALSE) from one that has no properties (E_FAIL).
  const Case cases[] = {
      {"no mask", Unk(plain), S_FALSE},
      {"a mask that names no interface", Unk(marked), 1},
      {"no properties", noProperties.get(), E_FAIL},
      {"nothing", nullptr, E_FAIL},
  };
  VisuModeLog log(Unk(plain));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, KVOZOLTVisuInternalServices::GetDressUpInterfaces(c.element, nullptr));
    EXPECT_EQ(c.result, KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(
                            KVOBaseUnknown_var(c.element), Var(m.to), Var(m.from)));
  }
  EXPECT_TRUE(log.lines.empty());
  // The point is dressed and the new father is valid, so the failure comes from the missing former
  // father alone.
  EXPECT_EQ(E_FAIL,
            KVOZOLTVisuInternalServices::ManageMultiVisuRepresentation(Var(m.point), Var(m.to), NULL_var));
}

namespace {
class WarningLog : public KVOEventSubscriber {
 public:
  explicit WarningLog(KVOBaseUnknown* dispatcher) {
    AddCallback(dispatcher, KVOGofGlobalDispatcher::WarningEvent(),
                KVO_CALLBACK_METHOD(WarningLog::OnWarning));
    _dispatcher = dispatcher;
  }
  ~WarningLog() override { RemoveSubscriberCallbacks(_dispatcher); }
  std::vector<int> kinds;

 private:
  void OnWarning(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
    if (auto* warning = dynamic_cast<KVOGofWarning*>(n)) kinds.push_back(warning->GetKind());
  }
  KVOBaseUnknown_var _dispatcher;
};
}  // namespace

TEST(KVOZOLTVisuInternalServices, AShowChangeWakesThePartsShowStateUp) {
  KVOLinearBodyTestModel m;
  KVOIWoxModifyShowTransaction_var container(m.b.Document()->FindContainer("KVOPrtCont"));
  KVOIWoxModifyShowTransaction_var part(Unk(m.b.Part()));
  ASSERT_TRUE(container && part);
  KVOSpecFeature* surface = m.chain[1];
  // Subscribed on the surface itself: the service sends its warning there, while the show mode
  // goes to the part and its container.
  WarningLog warnings(Unk(surface));
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(Unk(surface), MWoxModifyShowPending);
  EXPECT_EQ(MWoxModifyShowPending, container->GetModifyShowMode());
  EXPECT_EQ(MWoxModifyShowPending, part->GetModifyShowMode());
  EXPECT_EQ(std::vector<int>{4}, warnings.kinds);

  // The part woken up at its delivery tells its container.
  part->SetModifyShowMode(MWoxModifyShowApplied);
  // Both are now at Applied, so the Pending checked below can only come from the property change
  // on chain[3].
  EXPECT_EQ(MWoxModifyShowApplied, container->GetModifyShowMode());
  // A show change made on an element reaches them the same way.
  KVOVisPropertiesValues hidden;
  hidden.SetShowAttr(KVONoShow);
  ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(m.chain[3]))->SetPropertiesAtt(hidden, KVOVPShow, 0, 0, 0));
  EXPECT_EQ(MWoxModifyShowPending, part->GetModifyShowMode());

  KVOClassHandle<KVOObject> plain(new KVOObject("KVOTestNoFeature"));
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(plain.get(), MWoxModifyShowPending);
  KVOZOLTVisuInternalServices::WakeUpOnModifyShowAttribute(nullptr, MWoxModifyShowPending);
  // Neither an object that is no feature nor null adds a warning, and the change on chain[3] was
  // not reported to the listener on chain[1].
  EXPECT_EQ(1u, warnings.kinds.size());
}
