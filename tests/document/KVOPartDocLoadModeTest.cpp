// The part document's load modes: the change requests with their refusals and the last-save release
// they depend on, which containers each mode reads, the listeners, the notices, and what the windows of
// the document's editor show after a switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIEditor.h"
#include "KVOILoadMode.h"
#include "KVOILoadModeListener.h"
#include "KVOIMfLoadMode.h"
#include "KVOIPrtContainer.h"
#include "KVOIUIActivate.h"
#include "KVOMfLoadModeString.h"
#include "KVONavigBox.h"
#include "KVOPartDoc.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "KVOViewer.h"

namespace {
// Writes down what it is told: "from -> to" for a change, "container TYPE" for a container notice.
class HeardListener : public KVOILoadModeListener {
  // Changes, containers and values all go into one list, so a test also checks the order in which
  // the different kinds of notice arrive.
  KVO_OWN_INTERFACES(HeardListener, KVOBaseUnknown, KVOILoadModeListener)
 public:
  HRESULT OnContainer(KVOBaseUnknown*, KVOBaseUnknown* container) override {
    heard.push_back(std::string("container ") + (container ? container->GetImpl(0)->IsA() : "none"));
    return S_OK;
  }
  HRESULT OnModeChange(KVOBaseUnknown*, const KVOUnicodeString& from, const KVOUnicodeString& to) override {
    heard.push_back(from.str() + " -> " + to.str());
    return S_OK;
  }
  HRESULT OnValues(KVOBaseUnknown*, std::intptr_t first, std::intptr_t second) override {
    heard.push_back(std::to_string(first) + ", " + std::to_string(second));
    return S_OK;
  }
  std::vector<std::string> heard;
};

// Environment values are cached, so the cache is reset at the start and again after the overrides
// are cleared; in the other order, a read in between could cache an override. The dialog's answer
// provider and records are global too and go at the end.
struct Environment {
  Environment() { KVOResetEnvCache(); }
  ~Environment() {
    KVOClearEnvOverrides();
    KVOResetEnvCache();
    KVODlgNotify::SetAnswerProvider(nullptr);
    KVODlgNotify::ClearRecords();
  }
};

std::string Current(KVOILoadMode* mode) {
  KVOUnicodeString name;
  // A check that does not stop the test, because Google Test's fatal assertions cannot be used in
  // a function that returns a value.
  EXPECT_EQ(S_OK, mode->GetCurrentMode(name));
  return name.str();
}
}  // namespace

TEST(KVOPartDocLoadMode, ChangeRequestsFollowTheModeForceAndSavedRelease) {
  Environment env;
  // Release 11 is late enough for the BRep modes, while "R10" reads as release 10 with service
  // pack 0, which is not. The text parsing test below covers both forms.
  constexpr const char* kHolds = "5/11/0";
  constexpr const char* kFails = "R10";
  // Here mode is the number after the request and written is the text ChangeMode leaves in its
  // argument. The two need not agree after a refusal: from 2, an unforced "LightBRepMode" answers
  // 1, stays at 2 and writes "EditMode".
  struct Case {
    int from;
    const char* requested;
    unsigned char force;
    std::optional<const char*> lastSave;
    HRESULT answer;
    int mode;
    const char* written;
    std::vector<std::string> heard;
  };
  // An answer of 1 is a refusal that changes nothing and tells no listener. S_OK does not mean the
  // requested mode was reached: "BRepMode" forced from 3 with "R10" answers S_OK, ends in 3 and
  // writes "EditMode", so a caller has to read the text back. That row is still told as "EditMode
  // -> EditMode", while a forced "EditMode" from 3 is told to nobody. Unknown, wrongly cased and
  // empty names answer E_FAIL and leave the text as it was.
  const Case cases[] = {
      {3, "BRepMode", 0, kHolds, 1, 3, "EditMode", {}},
      {3, "LightBRepMode", 0, kHolds, 1, 3, "EditMode", {}},
      {2, "LightBRepMode", 0, kHolds, 1, 2, "EditMode", {}},
      {3, "BRepMode", 1, kHolds, S_OK, 2, "BRepMode", {"EditMode -> BRepMode", "container KVOMFBRP"}},
      {0, "BRepMode", 0, kHolds, S_OK, 2, "BRepMode", {"ProdMode -> BRepMode", "container KVOMFBRP"}},
      {2, "BRepMode", 0, kHolds, S_OK, 2, "BRepMode", {}},
      {3,
       "BRepMode",
       1,
       kFails,
       S_OK,
       3,
       "EditMode",
       {"EditMode -> EditMode", "container KVOPrtCont", "container KVOMFBRP"}},
      {1,
       "BRepMode",
       0,
       std::nullopt,
       S_OK,
       3,
       "EditMode",
       {"TVRMode -> EditMode", "container KVOPrtCont", "container KVOMFBRP"}},
      {3,
       "LightBRepMode",
       1,
       kHolds,
       S_OK,
       4,
       "LightBRepMode",
       {"EditMode -> LightBRepMode", "container KVOMFBRP"}},
      // Told again although the mode stays.
      {4,
       "LightBRepMode",
       0,
       kHolds,
       S_OK,
       4,
       "LightBRepMode",
       {"LightBRepMode -> LightBRepMode", "container KVOMFBRP"}},
      {1,
       "LightBRepMode",
       0,
       kFails,
       S_OK,
       3,
       "EditMode",
       {"TVRMode -> EditMode", "container KVOPrtCont", "container KVOMFBRP"}},
      {3, "TVRMode", 0, kHolds, 1, 3, "EditMode", {}},
      {0, "TVRMode", 0, kHolds, S_OK, 1, "TVRMode", {"ProdMode -> TVRMode"}},
      {2, "TVRMode", 1, kHolds, S_OK, 1, "TVRMode", {"BRepMode -> TVRMode"}},
      {2, "ProdMode", 0, kHolds, 1, 2, "BRepMode", {}},
      {0, "ProdMode", 0, kHolds, 1, 0, "ProdMode", {}},
      {2, "ProdMode", 1, kHolds, S_OK, 0, "ProdMode", {"BRepMode -> ProdMode"}},
      {2, "EditMode", 0, kHolds, S_OK, 3, "EditMode", {"BRepMode -> EditMode", "container KVOPrtCont"}},
      {3, "EditMode", 1, kHolds, S_OK, 3, "EditMode", {}},
      {2, "editmode", 1, kHolds, E_FAIL, 2, "editmode", {}},
      {3, "", 1, kHolds, E_FAIL, 3, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.requested + (c.force ? " forced" : "") + " saved " +
                 c.lastSave.value_or("none"));
    KVOClassHandle<KVODocument> d = New("KVOPart");
    // Without a value the header keeps what a new document has, and the row for it shows that a
    // request for "BRepMode" then ends in edit mode.
    if (c.lastSave) d->EditHeader().lastSave = *c.lastSave;
    KVOIMfLoadMode_var number(Unk(d.get()));
    KVOILoadMode_var mode(Unk(d.get()));
    ASSERT_TRUE(number && mode);
    ASSERT_EQ(3, number->GetLoadMode()) << "a new part starts in edit mode";
    // The starting mode is set before the listener is added, so the switch to it is not among the
    // notices heard.
    number->SwitchToMode(c.from);
    KVOClassHandle<HeardListener> listener(new HeardListener);
    ASSERT_EQ(S_OK, mode->AddListener(listener.get()));
    KVOUnicodeString requested(c.requested);
    EXPECT_EQ(c.answer, mode->ChangeMode(requested, c.force));
    EXPECT_EQ(c.mode, number->GetLoadMode());
    // ChangeMode writes into this string, which is why each row makes its own copy of the
    // requested name.
    EXPECT_EQ(c.written, requested.str());
    EXPECT_EQ(c.heard, listener->heard);
    // The answer is not checked, because removing a listed listener answers E_FAIL although it
    // takes effect, as the listeners test shows.
    mode->RemoveListener(listener.get());
  }
}

TEST(KVOPartDocLoadMode, TheLastSaveTextIsReadBoundedAndDecidesTheRelease) {
  // In these rows the BRep modes are allowed for a release above 10, or for release 10 with a
  // service pack of at least 1: 5/10/1 holds and 5/10/0 does not. The version does not decide,
  // since 0/12/3 holds too.
  struct Case {
    const char* text;
    int version, release, servicePack;
    bool holds;
  };
  // Fields that cannot be read stay 0: in "5/R11" the letter after the slash ends the reading, so
  // the release is 0. A leading "R" gives the release alone. Numbers too large stop at 1000000000
  // and the reading goes on, so the service pack after them is still found as 1. A minus sign is
  // kept, and -11 is simply below 10.
  const Case cases[] = {
      {"R10", 0, 10, 0, false},
      {"5/10/2", 5, 10, 2, true},
      {"5/11/0", 5, 11, 0, true},
      {"5/10/0", 5, 10, 0, false},
      {"<Version>5/<Release>10/<ServicePack>1", 5, 10, 1, true},
      {"<Release>R12", 0, 12, 0, true},
      {"  R11\n", 0, 11, 0, true},
      {"0/12/3", 0, 12, 3, true},
      {"5/R11", 5, 0, 0, false},
      {"R", 0, 0, 0, false},
      {"unreadable", 0, 0, 0, false},
      {"", 0, 0, 0, false},
      {"99999999999999999999999/99999999999999999999999/1", 1000000000, 1000000000, 1, true},
      {"-5/-11/0", -5, -11, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const KVOPartDoc::SaveVersion saved = KVOPartDoc::ReadSaveVersion(KVOUnicodeString(c.text));
    EXPECT_EQ(c.version, saved.version);
    EXPECT_EQ(c.release, saved.release);
    EXPECT_EQ(c.servicePack, saved.servicePack);
    EXPECT_EQ(c.holds, KVOPartDoc::AllowsBRep(saved));
  }
}

TEST(KVOPartDocLoadMode, EachModeReadsItsContainersAndOffersTheModesInOrder) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIMfLoadMode_var number(Unk(d.get()));
  KVOILoadMode_var mode(Unk(d.get()));
  // S_OK means the mode reads the container and 1 means it does not. E_FAIL is kept for a null or
  // unknown name, so 1 must not be treated as an error.
  struct Case {
    int mode;
    HRESULT part, product, brep, geometry;
    const char* name;
  };
  // In mode 1, for example, the product and geometry containers are read, while the part and BRep
  // ones answer 1. Only mode 3 reads all four.
  const Case cases[] = {{0, 1, S_OK, 1, 1, "ProdMode"},
                        {1, 1, S_OK, 1, S_OK, "TVRMode"},
                        {2, 1, S_OK, S_OK, S_OK, "BRepMode"},
                        {3, S_OK, S_OK, S_OK, S_OK, "EditMode"},
                        {4, 1, S_OK, S_OK, S_OK, "LightBRepMode"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    number->SwitchToMode(c.mode);
    EXPECT_EQ(c.name, Current(mode.get()));
    EXPECT_EQ(c.part, mode->TestContainer("KVOPrtCont"));
    EXPECT_EQ(c.product, mode->TestContainer("KVOProdCont"));
    EXPECT_EQ(c.brep, mode->TestContainer("KVOMFBRP"));
    EXPECT_EQ(c.geometry, mode->TestContainer("TVRGeom"));
    EXPECT_EQ(E_FAIL, mode->TestContainer(nullptr));
    EXPECT_EQ(E_FAIL, mode->TestContainer("KVOStdCont"));
    EXPECT_EQ(E_FAIL, mode->TestContainer("kvoprtcont")) << "names are compared exactly";
  }
  KVOListValKVOUnicodeString modes;
  // An entry put in beforehand shows that the call empties the list before filling it; otherwise
  // six names would come back instead of five.
  modes.Append(KVOUnicodeString("left over"));
  EXPECT_EQ(S_OK, mode->ListSupportedModes(modes));
  std::vector<std::string> names;
  for (int i = 1; i <= modes.Size(); ++i) names.push_back(modes[i].str());
  EXPECT_EQ((std::vector<std::string>{"EditMode", "BRepMode", "LightBRepMode", "TVRMode", "ProdMode"}),
            names);
  EXPECT_EQ(E_FAIL, mode->Reserved());
}

TEST(KVOPartDocLoadMode, ListenersAreListedOnceAndRemovalAnswersAsTheDocumentDoes) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOILoadMode_var mode(Unk(d.get()));
  // The listener called never is not added at any point, so its removal shows the answer for a
  // stranger while a list exists.
  KVOClassHandle<HeardListener> one(new HeardListener), two(new HeardListener), never(new HeardListener);
  EXPECT_EQ(E_FAIL, mode->AddListener(nullptr));
  EXPECT_EQ(E_INVALIDARG, mode->RemoveListener(nullptr));
  EXPECT_EQ(S_OK, mode->RemoveListener(one.get())) << "no list yet";
  EXPECT_EQ(S_OK, mode->AddListener(one.get()));
  EXPECT_EQ(S_OK, mode->AddListener(one.get()));
  EXPECT_EQ(S_OK, mode->AddListener(two.get()));
  EXPECT_EQ(S_OK, mode->NotifyValues(7, -2));
  EXPECT_EQ(S_OK, mode->NotifyContainer(nullptr));
  EXPECT_EQ((std::vector<std::string>{"7, -2", "container none"}), one->heard) << "told once";
  EXPECT_EQ(one->heard, two->heard);
  EXPECT_EQ(E_FAIL, mode->RemoveListener(never.get())) << "not listed, while others are";
  // E_FAIL comes back both for a listener that is not listed and for one that has just been
  // removed. S_OK means there is no list at all, before the first addition or after the last
  // removal. The answer therefore cannot tell whether a removal worked; the notices heard
  // afterwards do.
  EXPECT_EQ(E_FAIL, mode->RemoveListener(one.get())) << "removed, and still E_FAIL";
  EXPECT_EQ(E_FAIL, mode->RemoveListener(one.get()));
  EXPECT_EQ(S_OK, mode->NotifyValues(1, 1));
  // The first listener stays at its two notices, while the second one gets the new pair of values
  // as its third.
  EXPECT_EQ(2u, one->heard.size()) << "no longer told";
  EXPECT_EQ(3u, two->heard.size());
  EXPECT_EQ(E_FAIL, mode->RemoveListener(two.get())) << "the last one: the list goes";
  EXPECT_EQ(S_OK, mode->RemoveListener(two.get())) << "no list any more";
}

TEST(KVOPartDocLoadMode, TheWindowsOfTheEditorShowThePartInEditModeAndTheContainerInBRepModes) {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOFrmLayout::SetCurrentLayout(layout.get());
  KVOClassHandle<KVODocument> d = New("KVOPart");
  // The release must allow the BRep modes, or the forced request below would end in edit mode and
  // the windows would keep the part.
  d->EditHeader().lastSave = "5/11/0";
  KVOFrmEditor* editor = KVOIEditor_var(Unk(d.get()))->RequestEditor();
  ASSERT_NE(nullptr, editor);
  KVOClassHandle<KVOFrmEditor> held(editor);
  // Declared after the handle, so it runs first: the editor is closed while the handle still keeps
  // it alive.
  KVOCallOnExit close([editor] { editor->Close(); });
  KVOIPrtContainer_var container =
      KVOImplAs<KVOPartDoc>(KVOIMfLoadMode_var(Unk(d.get())).get())->GetPartContainer();
  ASSERT_TRUE(container);
  KVOBaseUnknown_var part(container->GetPart().get());
  auto* window = new KVOFrmNavigGraphicWindow("Part1", editor, part.get(), &IID_KVOI3DGeoVisu);
  layout->AddWindow(window);
  // Shows the same part but belongs to no editor, so a switch of this document's mode must leave
  // it as it is.
  KVOFrmNavigGraphicWindow* other =
      new KVOFrmNavigGraphicWindow("Other", nullptr, part.get(), &IID_KVOI3DGeoVisu);
  layout->AddWindow(other);
  // Lists what the window shows, first the roots of its navigation box and then the objects
  // attached to its 3D viewpoint, the latter marked "viewer". It captures window by reference, so
  // pointing that variable at the other window later makes the same lambda describe that one.
  auto shown = [&] {
    std::vector<std::string> roots;
    for (const KVOBaseUnknown_var& r : window->GetNavigBox()->GetAllRoots())
      roots.push_back(r->GetImpl(0) == part->GetImpl(0)        ? "part"
                      : r->GetImpl(0) == container->GetImpl(0) ? "container"
                                                               : "other");
    for (const auto& a : window->GetViewer()->GetMain3DViewpoint()->GetAttachments())
      roots.push_back(std::string("viewer ") + (a.object->GetImpl(0) == part->GetImpl(0)        ? "part"
                                                : a.object->GetImpl(0) == container->GetImpl(0) ? "container"
                                                                                                : "other"));
    return roots;
  };
  KVOILoadMode_var mode(Unk(d.get()));
  KVOUnicodeString brep(KVOMfLoadModeString::BRepMode);
  KVOIUIActivate_var activation(part.get());
  ASSERT_TRUE(activation);
  KVOIUIActivate_var containerActivation(container.get());
  ASSERT_TRUE(containerActivation);
  // Forced, because an unforced request for a BRep mode is refused while the part is in edit mode.
  ASSERT_EQ(S_OK, mode->ChangeMode(brep, 1));
  EXPECT_EQ((std::vector<std::string>{"container", "viewer container"}), shown());
  EXPECT_EQ(0, activation->IsActive());
  EXPECT_EQ(1, containerActivation->IsActive()) << "the container activated on the path its windows show";
  // Goes from one BRep mode to the other, where the container is already shown. The list must stay
  // at one root and one attachment and not gain a second pair.
  KVOIMfLoadMode_var(Unk(d.get()))->SwitchToMode(4);
  EXPECT_EQ((std::vector<std::string>{"container", "viewer container"}), shown()) << "bound again, once";
  KVOUnicodeString edit(KVOMfLoadModeString::EditMode);
  ASSERT_EQ(S_OK, mode->ChangeMode(edit, 0));
  EXPECT_EQ((std::vector<std::string>{"part", "viewer part"}), shown());
  EXPECT_EQ(1, activation->IsActive()) << "activated on the path its windows show it on";
  window = other;
  EXPECT_EQ((std::vector<std::string>{"part", "viewer part"}), shown())
      << "a window of another editor is left";
}

TEST(KVOPartDocLoadMode, NoticesShowWhileTheBRepModeVariableBeginsWithVerbUntilCancelled) {
  struct Case {
    const char* value;
    int answer;
    std::size_t shown;
  };
  // The comparison heeds case, so "VERBOSE" shows nothing, and four letters are enough, so
  // "verbatim" shows all three notices. With Cancel as the answer, the first notice appears and
  // the two later switches stay silent.
  const Case cases[] = {{nullptr, KVODlgNotify::AnswerOK, 0},
                        {"VERBOSE", KVODlgNotify::AnswerOK, 0},
                        {"verbatim", KVODlgNotify::AnswerOK, 3},
                        {"verbose", KVODlgNotify::AnswerCancel, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    KVOApplication app;
    Environment env;
    if (c.value) KVOSetEnvOverride("BRepMode", c.value);
    // The override is set after the guard has reset the cache, so the cache is reset again to make
    // sure the new value is read.
    KVOResetEnvCache();
    // The lambda refers to the row of this round. The environment guard removes it from the dialog
    // when the round ends, before the next row is taken.
    KVODlgNotify::SetAnswerProvider([&](const KVODlgNotifyRecord&) { return c.answer; });
    KVOClassHandle<KVODocument> d = New("KVOPart");
    KVOIMfLoadMode_var number(Unk(d.get()));
    // Three switches, from 3 to 2, to 1 and back to 3, each of them a real change, which gives the
    // count of three when nothing is cancelled.
    for (int m : {2, 1, 3}) number->SwitchToMode(m);
    ASSERT_EQ(c.shown, KVODlgNotify::GetRecords().size());
    if (c.shown) {
      EXPECT_EQ("Warning : Switching to BRep Mode on " + d->GetDisplayName(),
                KVODlgNotify::GetRecords()[0].text);
      EXPECT_EQ("load mode", KVODlgNotify::GetRecords()[0].title);
    }
  }
}
