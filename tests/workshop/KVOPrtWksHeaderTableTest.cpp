// The part workbench's command headers, read back from the frame's header list: every value, setting and
// switch against the table kept beside this file, the headers each UI-level switch brings, the argument
// objects shared by every run, the duplicate identifier, and what starting a header asks the platform.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <typeinfo>

#include "KVOAfrSelectionModeHeader.h"
#include "KVOAfrSelectionTypeHeader.h"
#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCCPEditHeader.h"
#include "KVOCommandHeaderWithCSO.h"
#include "KVOCommandSelector.h"
#include "KVOCreateExternalObject.h"
#include "KVOForeignCommand.h"
#include "KVOIBreak.h"
#include "KVOIIsolate.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIParentChildrenList.h"
#include "KVOIWorkshop.h"
#include "KVOMcoDeleteArgument.h"
#include "KVOMechHeaderCurrentTool.h"
#include "KVOObject.h"
#include "KVOParentChildArgument.h"
#include "KVOPrtBidonHeaderCSOInterface.h"
#include "KVOPrtCSOHeader.h"
#include "KVOPrtConstraintHeader.h"
#include "KVOPrtDefaultHeader.h"
#include "KVOPrtEditComponentHeader.h"
#include "KVOPrtWksHeaderTable.h"
#include "KVOQXUpdateHeader.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOWoxFilter.h"
#include "KVOZukCheckHeader.h"

namespace {
using L = KVOUILevelManager::Level;
// The switches the workbench's headers are built under, by the names the table file gives them.
const struct {
  // The position of a pair matters as well as its spelling: the dump appends the names in this
  // order, so a header that needs two switches reads as first+second, and the table file has to
  // list them the same way.
  L level;
  const char* name;
} kSwitches[] = {{L::ZOLT_KEEP_CMD, "ZOLT_KEEP_CMD"},
                 {L::CustomerConversion, "CustomerConversion"},
                 {L::IRD_SELECT_SETTING, "IRD_SELECT_SETTING"},
                 {L::GridFilter, "GridFilter"},
                 {L::RUZ_LAYOUT, "RUZ_LAYOUT"},
                 {L::RUZ18_LMG_SKETCH_INTERFACE, "RUZ18_LMG_SKETCH_INTERFACE"},
                 {L::DTE_PARTPACKAGE, "DTE_PARTPACKAGE"},
                 {L::PRT_CONVERT_TO_HYBRID, "PRT_CONVERT_TO_HYBRID"},
                 {L::IRD_PART_COMPARISON, "IRD_PART_COMPARISON"},
                 {L::IRD_PART_COMPARISON_2_WINDOWS, "IRD_PART_COMPARISON_2_WINDOWS"}};

// Turns an identifier into the name used in the table file, by comparing values. An identifier
// that is not listed comes back as its own text, so it shows up as a difference from the table
// instead of being hidden. The interface and class identifiers of KVOBaseUnknown have separate
// names, so a header that takes one cannot pass for a header that takes the other.
std::string NameOf(const IID& iid) {
  const struct {
    const IID& iid;
    const char* name;
  } named[] = {{IID_KVOBaseUnknown, "KVOBaseUnknown"},
               {CLSID_KVOBaseUnknown, "CLSID_KVOBaseUnknown"},
               {IID_KVOIMechanicalFeature, "KVOIMechanicalFeature"},
               {IID_KVOIIsolate, "KVOIIsolate"},
               {IID_KVOIMechanicalImportInternal, "KVOIMechanicalImportInternal"},
               {IID_KVOIBreak, "KVOIBreak"},
               {IID_KVOIParentChildrenList, "KVOIParentChildrenList"}};
  for (const auto& n : named)
    if (n.iid == iid) return n.name;
  return iid.ToText();
}

// An empty text is written as a dash, so that the column stays visible between its separators.
std::string OrNone(const KVOString& text) {
  return text.str().empty() ? "-" : text.str();
}

// The header's class and the values only that class takes.
std::string KindOf(KVOCommandHeader* h) {
  const std::string state = " state " + std::to_string(h->GetState());
  // The order of these tests matters. A dynamic_cast also accepts derived classes and the first
  // match returns, so a class has to be tested before any base of it that is listed here.
  if (dynamic_cast<KVOQXUpdateHeader*>(h)) return "update" + state;
  if (dynamic_cast<KVOPrtDefaultHeader*>(h)) return "default" + state;
  if (auto* cso = dynamic_cast<KVOPrtHeaderCSOInterface*>(h)) {
    const std::string multi = " multi " + std::to_string(cso->GetMultiSelection());
    // A filter takes precedence over the single accepted interface. Its interfaces are written in
    // the order the filter holds them, so reordering them changes the line.
    if (const KVOWoxFilter* filter = cso->GetFilter()) {
      std::string accepted;
      for (const IID* iid : filter->GetAcceptedInterfaces()) accepted += " " + NameOf(*iid);
      return "selection by filter" + accepted + multi;
    }
    // A header that is a KVOPrtHeaderCSOInterface without being a KVOPrtCSOHeader is marked
    // "(direct)", which keeps the two classes apart in the table even when they accept the same
    // interface.
    return std::string(dynamic_cast<KVOPrtCSOHeader*>(h) ? "selection by interface "
                                                         : "selection by interface (direct) ") +
           NameOf(cso->GetAcceptedInterface()) + multi;
  }
  if (auto* constraint = dynamic_cast<KVOPrtConstraintHeader*>(h))
    return "constraint mode " + std::to_string(constraint->GetMode());
  if (dynamic_cast<KVOPrtBidonHeaderCSOInterface*>(h)) return "plain with selection resources" + state;
  if (dynamic_cast<KVOPrtEditComponentHeader*>(h)) return "edit component";
  if (dynamic_cast<KVOMechHeaderCurrentTool*>(h)) return "current body";
  if (auto* check = dynamic_cast<KVOZukCheckHeader*>(h))
    return "check type " + std::to_string(check->GetType());
  if (auto* edit = dynamic_cast<KVOCCPEditHeader*>(h))
    return "delete ccp " + std::to_string(edit->GetCCPMode());
  if (auto* mode = dynamic_cast<KVOAfrSelectionModeHeader*>(h))
    return "selection mode " + std::to_string(mode->GetMode());
  if (auto* type = dynamic_cast<KVOAfrSelectionTypeHeader*>(h)) {
    std::string lists = "selection type";
    // Modes 0 to 2 are each written, even when empty. With no names in mode 0 and A and B in mode
    // 1, the text starts "selection type types0 - types1 A,B".
    for (int mode = 0; mode < 3; ++mode) {
      const KVOListValKVOString names = type->GetTypeList(mode);
      lists += " types" + std::to_string(mode) + " ";
      if (!names.Size()) lists += "-";
      // The list counts from 1, so the comma goes before every name but the first.
      for (int i = 1; i <= names.Size(); ++i) lists += (i > 1 ? "," : "") + names[i].str();
    }
    return lists;
  }
  // The exact type is compared here, because a dynamic_cast to the base class would accept any
  // header. A subclass that none of the tests above knows falls through to "unexpected" with its
  // class name, which then fails against the table.
  if (typeid(*h) == typeid(KVOCommandHeader)) return "plain" + state;
  return std::string("unexpected ") + h->IsA();
}

// One line a header, as the table file writes it; the switches it needs are added by the caller.
std::string LineOf(KVOCommandHeader* h) {
  // The name has to stay the first field: the tests cut each line at its first " | " to get the
  // identifier back. The five leading fields are written for every header, and the ones after them
  // only when a value differs from the usual one.
  std::string line = h->GetName().str() + " | " + OrNone(h->GetLibrary()) + " | " +
                     OrNone(h->GetClassName()) + " | " +
                     KVOPrtWksHeaderTable::DescribeArgument(h->GetArgumentPointer()) + " | " + KindOf(h);
  if (!h->GetVisibility()) line += " | hidden";
  // The two context kinds are asked separately and joined in one field: both give "contexts 8 16",
  // one alone gives "context 8" or "context 16", and neither adds nothing.
  const int k8 = h->GetAvailability(KVOCommandHeader::ContextKind8),
            k16 = h->GetAvailability(KVOCommandHeader::ContextKind16);
  if (k8 && k16)
    line += " | contexts 8 16";
  else if (k8 || k16)
    line += k8 ? " | context 8" : " | context 16";
  if (!h->GetRepeatability()) line += " | no repeat";
  if (h->GetAuthorizationLevel()) line += " | authorization " + std::to_string(h->GetAuthorizationLevel());
  // The cursor belongs to selection mode headers only, and a cursor of 0 is left out.
  if (auto* mode = dynamic_cast<KVOAfrSelectionModeHeader*>(h); mode && mode->GetModeCursor())
    line += " | cursor " + std::to_string(mode->GetModeCursor());
  return line;
}

// Reads the file afresh on each call and keeps every line, blank ones included, so line n of the
// file stands for header n. A file that cannot be opened gives an empty list, which the size
// checks in the tests then report.
std::vector<std::string> ReadTable() {
  std::ifstream in(KVOTestSourceDir() + "/tests/workshop/PartWorkbenchHeaders.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Sets up what the workbench needs to create its commands and clears the start and external object
// records on both sides of a test. Those records are reached through static calls and outlive the
// fixture, so entries left by one test would otherwise be counted in the next.
struct HeaderTableTest : ::testing::Test {
  HeaderTableTest() {
    KVOCommandHeader::ClearStartRecords();
    KVOClearExternalObjectRecords();
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  }
  ~HeaderTableTest() override {
    KVOUILevelManager::Reset();
    KVOCommandHeader::ClearStartRecords();
    KVOClearExternalObjectRecords();
    // The selector is held by a plain pointer and is given up by a delayed request. The idle run
    // comes right after it, while the application is still there: members are destroyed only after
    // this body ends.
    selector->RequestDelayedDestruction();
    app.RunIdle();
  }
  // The headers one run of the workbench's commands makes, in the order made: with the given switches
  // on, every other one off.
  std::vector<KVOCommandHeader*> Build(const std::vector<L>& on) {
    // Every listed switch is turned off first, so the result does not depend on an earlier call.
    // Levels that are not in kSwitches are left alone.
    for (const auto& s : kSwitches) KVOUILevelManager::SetActive(s.level, false);
    for (L level : on) KVOUILevelManager::SetActive(level, true);
    // The header list is shared and still holds the headers of earlier runs. Its size before the
    // run marks where the new ones begin, which relies on new headers being added at the end.
    const size_t before = KVOCommandHeader::GetHeaders().size();
    KVOBaseUnknown_var workbench(new KVOObject("PrtWks"));
    KVOIWorkshop_var workshop(workbench);
    // If the workbench does not answer the interface, no command is created and the result is
    // empty.
    if (workshop) workshop->CreateCommands();
    std::vector<KVOCommandHeader*> made = KVOCommandHeader::GetHeaders();
    made.erase(made.begin(), made.begin() + before);
    return made;
  }
  // With every switch on but the one given (none by default).
  std::vector<KVOCommandHeader*> BuildAllBut(L off = L::LevelCount) {
    std::vector<L> on;
    // LevelCount matches no entry of kSwitches, so the default argument leaves every switch on.
    for (const auto& s : kSwitches)
      if (s.level != off) on.push_back(s.level);
    return Build(on);
  }
  static std::vector<std::string> Names(const std::vector<KVOCommandHeader*>& headers) {
    std::vector<std::string> names;
    for (KVOCommandHeader* h : headers) names.push_back(h->GetName().str());
    return names;
  }
  // Returns the first header of that name in build order, or null if there is none. For a name
  // built twice this is not the one GetHeaderFromList gives, which is the last.
  static KVOCommandHeader* Find(const std::vector<KVOCommandHeader*>& headers, const char* name) {
    for (KVOCommandHeader* h : headers)
      if (h->GetName().str() == name) return h;
    return nullptr;
  }
  // The identifiers the table file builds without any switch, in its order.
  static std::vector<std::string> Unguarded() {
    // A line with a " | level " field needs at least one switch and is skipped. The others give
    // the text before their first separator, in file order, which is also the expected build
    // order.
    std::vector<std::string> names;
    for (const std::string& line : ReadTable())
      if (line.find(" | level ") == std::string::npos) names.push_back(line.substr(0, line.find(" | ")));
    return names;
  }

  // The application is declared first, so it exists before the frame and the selector are made and
  // is destroyed after the frame.
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOCommandSelector* selector = new KVOCommandSelector;
};
}  // namespace

// Every header built with every switch on, with each switch it disappears without.
TEST_F(HeaderTableTest, TheHeadersReadBackAsTheTableWithTheSwitchesEachNeeds) {
  // The lines are taken once with every switch on. The loop below then turns off one switch at a
  // time and adds that switch to each line whose header is gone.
  std::vector<std::string> dump;
  for (KVOCommandHeader* h : BuildAllBut()) dump.push_back(LineOf(h));
  for (const auto& s : kSwitches) {
    const std::vector<std::string> present = Names(BuildAllBut(s.level));
    const std::set<std::string> kept(present.begin(), present.end());
    for (std::string& line : dump) {
      // Presence is judged by name, so a name that is built twice counts as kept while one of its
      // headers remains.
      if (kept.count(line.substr(0, line.find(" | ")))) continue;
      // The first missing switch opens the field and later ones are joined with a plus.
      // PartComparisonProto goes away without either comparison switch, so its line ends " | level
      // IRD_PART_COMPARISON+IRD_PART_COMPARISON_2_WINDOWS".
      line += line.find(" | level ") == std::string::npos ? " | level " : "+";
      line += s.name;
    }
  }
  const std::vector<std::string> table = ReadTable();
  // The sizes have to agree before the loop, which indexes both lists by the same position. The
  // number in the message is the line number in the table file.
  ASSERT_EQ(table.size(), dump.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], dump[i]) << "header " << i + 1;
}

TEST_F(HeaderTableTest, WithEverySwitchOffOnlyTheUnguardedHeadersAreBuilt) {
  const std::vector<std::string> names = Names(Build({}));
  // The fixed count is checked apart from the table because an unreadable table and a run that
  // creates nothing would give two equal empty lists.
  EXPECT_EQ(166u, names.size());
  EXPECT_EQ(Unguarded(), names);
}

TEST_F(HeaderTableTest, EachSwitchBringsItsOwnGroupOfHeaders) {
  struct Case {
    std::vector<L> on;
    std::set<std::string> brought;
  };
  // The last two cases belong together: the two-window switch alone brings nothing, and together
  // with the comparison switch it adds PartComparisonProto to the two headers the comparison
  // switch brings by itself.
  const Case cases[] = {
      {{L::ZOLT_KEEP_CMD}, {"KVOGofKeepAndEraseHdr"}},
      {{L::CustomerConversion}, {"KVOZukConvertToShapeBody", "KVOGuiConvertOldContextualFeatHdr"}},
      {{L::IRD_SELECT_SETTING}, {"SelectNotDrawnGeo", "SelectFutureGeo", "SelectAggregatedGeo"}},
      {{L::GridFilter}, {"KVOZukGridFilterHdr"}},
      {{L::RUZ_LAYOUT}, {"SketchLayoutHeader"}},
      {{L::RUZ18_LMG_SKETCH_INTERFACE}, {"EditLMGControlHeader"}},
      {{L::DTE_PARTPACKAGE}, {"Activate", "DeActivate"}},
      {{L::PRT_CONVERT_TO_HYBRID}, {"PrtConvertToHybridCom"}},
      {{L::IRD_PART_COMPARISON}, {"PartComparison", "SavePartForComparison"}},
      {{L::IRD_PART_COMPARISON_2_WINDOWS}, {}},
      {{L::IRD_PART_COMPARISON, L::IRD_PART_COMPARISON_2_WINDOWS},
       {"PartComparison", "PartComparisonProto", "SavePartForComparison"}},
  };
  const std::vector<std::string> unguarded = Unguarded();
  const std::set<std::string> plain(unguarded.begin(), unguarded.end());
  for (const Case& c : cases) {
    // Only names outside the unguarded list are collected. Being a set, it ignores the build order
    // and repeated names.
    std::set<std::string> brought;
    for (const std::string& name : Names(Build(c.on)))
      if (!plain.count(name)) brought.insert(name);
    EXPECT_EQ(c.brought, brought) << "switch " << static_cast<int>(c.on[0]);
  }
}

TEST_F(HeaderTableTest, ASecondRunMakesNewHeadersOnTheSameArgumentObjects) {
  // The first run is complete before the second begins, and its headers stay in the list, so the
  // loop can compare both runs position by position.
  const std::vector<KVOCommandHeader*> first = Build({}), second = Build({});
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NE(first[i], second[i]);
    EXPECT_EQ(first[i]->GetArgumentPointer(), second[i]->GetArgumentPointer()) << first[i]->GetName().str();
  }
  // "NULL" is a text of four letters, one object for the three headers that take it.
  void* null = Find(second, "UpdateAllLink")->GetArgumentPointer();
  ASSERT_NE(nullptr, null);
  EXPECT_EQ("NULL", static_cast<KVOString*>(null)->str());
  // These compare addresses and not texts: an equal string held in a second object would fail.
  EXPECT_EQ(null, Find(second, "CreateConstraint")->GetArgumentPointer());
  EXPECT_EQ(null, Find(second, "ConstraintWithPanel")->GetArgumentPointer());
  EXPECT_EQ(nullptr, Find(second, "UpdateLink")->GetArgumentPointer());
  const struct {
    const char *first, *second;
  } shared[] = {{"PrtInactive", "PrtInactiveComponents"},
                {"DefineFeature", "KVOInsertBody"},
                {"KVOCreateHYXBody", "KVOZukConvertToOpenBody"},
                {"KVOCreateShapeBody", "KVOInsertShapeBody"}};
  for (const auto& s : shared)
    EXPECT_EQ(Find(second, s.first)->GetArgumentPointer(), Find(second, s.second)->GetArgumentPointer())
        << s.first;
  // The parent-children argument points at the identifier that is the other graph header's argument.
  auto* graph =
      static_cast<KVOParentChildArgument*>(Find(second, "SharedParentChildren")->GetArgumentPointer());
  EXPECT_EQ(Find(second, "ParentChildren")->GetArgumentPointer(), graph->GetIID());
  EXPECT_EQ(IID_KVOIParentChildrenList, *graph->GetIID());
  auto* deletion = static_cast<KVOMcoDeleteArgument*>(Find(second, "Delete")->GetArgumentPointer());
  // 0x5C40 is 23616 in decimal, the number that DescribeArgument prints for the same header in the
  // start test below.
  EXPECT_EQ(0x5C40, deletion->GetOptions());
}

TEST_F(HeaderTableTest, TheDuplicateIdentifierFindsTheHeaderBuiltLast) {
  const std::vector<KVOCommandHeader*> made = Build({});
  std::vector<KVOCommandHeader*> both;
  for (KVOCommandHeader* h : made)
    if (h->GetName().str() == "EditParmFeature") both.push_back(h);
  // Both positions are read below, so a count other than two has to stop the test here.
  ASSERT_EQ(2u, both.size());
  EXPECT_NE(nullptr, dynamic_cast<KVOPrtHeaderCSOInterface*>(both[0])) << "the selection header first";
  EXPECT_NE(nullptr, dynamic_cast<KVOPrtBidonHeaderCSOInterface*>(both[1]));
  // Find would return the first of the two, while the platform's own lookup by name returns the
  // later one.
  EXPECT_EQ(both[1], KVOCommandHeader::GetHeaderFromList("EditParmFeature"));
}

// The platform makes the command by its library and class, with the header's argument as given.
TEST_F(HeaderTableTest, StartingAHeaderAsksThePlatformForItsLibraryClassAndArgument) {
  // The argument is the text DescribeArgument gives, with a dash for a header without one. The
  // last field tells whether starting the header is expected to yield a command.
  struct Case {
    const char *header, *library, *className, *argument;
    bool made;
  };
  const Case cases[] = {
      {"HPoints", "KVOZukCommands", "KVOZukTypeShowHideCommand", "\"HPoints\"", true},
      {"Delete", "KVOMechanicalCommands", "KVOMcoDeleteCommand",
       "delete(23616, KVOIPartReplaceInverse2, KVOIPartReplaceAggregate)", true},
      {"ParentChildren", "KVOZukCommands", "KVOParentChildGraph", "identifier KVOIParentChildrenList", true},
      {"EditParm", "KVOHalvorn", "KVOEditParmCom", "-", true},
      // No library of the program makes this class: the start fails and says why.
      {"EditComponent", "KVOHalvorn", "KVOPrtCmdEditComponent", "-", false},
  };
  const std::vector<KVOCommandHeader*> made = Build({});
  KVOCommandHeaderWithCSO::RefreshAll();  // no selection set: the selection headers are available
  for (const Case& c : cases) {
    // Both records are emptied for each case, so the single entry expected below can only come
    // from this start.
    KVOClearExternalObjectRecords();
    KVOCommandHeader::ClearStartRecords();
    KVOCommandHeader* header = Find(made, c.header);
    ASSERT_NE(nullptr, header) << c.header;
    KVOCommand* command = header->StartCommand();
    EXPECT_EQ(c.made, command != nullptr) << c.header << ": " << header->GetLastError();
    const auto& asked = KVOGetExternalObjectRecords();
    // The platform is asked exactly once, also in the case where it cannot make the class: the
    // request is recorded whether or not it succeeds.
    ASSERT_EQ(1u, asked.size()) << c.header;
    EXPECT_EQ(c.library, asked[0].library);
    EXPECT_EQ(c.className, asked[0].className);
    // The pointer handed over has to be the header's own argument object. The next check then
    // compares its described content.
    EXPECT_EQ(header->GetArgumentPointer(), asked[0].data) << c.header;
    EXPECT_EQ(c.argument, KVOPrtWksHeaderTable::DescribeArgument(asked[0].data));
    // A failed start leaves a null command, for which the cast also gives null, so the check is
    // skipped there.
    if (auto* foreign = dynamic_cast<KVOForeignCommand*>(command)) {
      EXPECT_EQ(asked[0].data, foreign->GetArgument()) << "the stand-in keeps what it was given";
    }
    ASSERT_EQ(1u, KVOCommandHeader::GetStartRecords().size());
    // A failed start is recorded too, with its started flag off.
    EXPECT_EQ(c.made, KVOCommandHeader::GetStartRecords()[0].started);
    app.RunIdle();
  }
  KVOCommandHeader* edit = Find(made, "EditComponent");
  // The message names the creation function looked for, which is "fctCreate" followed by the class
  // name, and the library that lacks it.
  EXPECT_EQ("fctCreateKVOPrtCmdEditComponent is not in KVOHalvorn", edit->GetLastError());
  EXPECT_EQ(1, edit->IsAvailable()) << "it stays offered";
}
