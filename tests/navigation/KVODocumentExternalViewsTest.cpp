// The external views of a document in the specification tree: the node that the external-view
// container's initialisation provides under the part, its children, activation and look, the adaptor
// other libraries build, and what removing the node or removing from the container takes and redraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KVODocExternalViewNavig.h"
#include "KVOEnv.h"
#include "KVOExtViewNavigateProviderExt.h"
#include "KVOExternalViewsEditCommand.h"
#include "KVOFeatureCatalog.h"
#include "KVOFormat.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOFrmObjectEditor.h"
#include "KVOGraphNode.h"
#include "KVOIActivatedExtensions.h"
#include "KVOICutAndPastable.h"
#include "KVOIDocumentExternalViews.h"
#include "KVOIEdit.h"
#include "KVOIIcon.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIRedrawEvent.h"
#include "KVOIUpdateError.h"
#include "KVOInit.h"
#include "KVONavigBox.h"
#include "KVONavigContainer.h"
#include "KVONavigController.h"
#include "KVONavigationTestTree.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOTestTraceLines.h"
#include "KVOTrace.h"

using Labels = std::vector<std::string>;

namespace {
// A part with the external views "Front" and "Top".
struct ViewsPart {
  // Sets up a part with external views and follows their node through the tree: listing,
  // activation, icon and masks, then deletion and removal from the container. The node object can
  // be fetched from the views straight away, but it appears under the part only after the
  // container's initialisation has registered its provider, so tests that look it up in a tree
  // call Init first. Several interfaces return references or lists the caller must release, which
  // the tests do with Attach, unique_ptr or explicit Release calls.
  ViewsPart() {
    views = b.ExternalViews({"Front", "Top"});
    KVOBaseUnknown* made = nullptr;
    KVOIDocumentExternalViews_var(U(views))->GetNodeObject(&made);
    node.Attach(made);  // the node object's reference
  }
  KVOBaseUnknown* Container() const { return b.Document()->FindContainer("KVOExtViewCont"); }
  // Left to each test rather than done in the constructor, so that the state before initialisation
  // can be checked too.
  void Init() const { KVOInit_var(Container())->Init(0); }
  // The type name also serves as the feature's name. A representative made this way is tied to no
  // external views, which the tests use for the case of nothing behind the node.
  KVOSpecFeature* Make(const char* type) const {
    return b.Document()->GetSpecContainerImpl()->CreateFeature(type, type);
  }
  // Declared first and so destroyed last: the node's reference is released while the document
  // still exists.
  KVOPartBuilder b;
  KVOSpecFeature* views = nullptr;
  KVOBaseUnknown_var node;
};

// Adds the objects in the order given, root first, so the last one becomes the leaf.
KVOClassHandle<KVOPathElement> PathOf(std::initializer_list<KVOBaseUnknown*> objects) {
  KVOClassHandle<KVOPathElement> path(new KVOPathElement);
  for (KVOBaseUnknown* o : objects) path->AddChildElement(o);
  return path;
}

int Count(const Labels& labels, const std::string& label) {
  return static_cast<int>(std::count(labels.begin(), labels.end(), label));
}

}  // namespace

TEST(KVOExternalViews, TheContainersInitialisationEndsThePartsChildrenWithTheExternalViewsOnce) {
  ViewsPart p;
  EXPECT_EQ(0, Count(KVONavigationTestChildren(U(p.b.Part())), "External Views")) << "before";
  p.Init();
  p.Init();  // a second initialisation registers no second provider
  Labels children = KVONavigationTestChildren(U(p.b.Part()));
  EXPECT_EQ(1, Count(children, "External Views"));
  // The position counts as well as the presence: the provider's node must come after the part's
  // other children.
  EXPECT_EQ("External Views", children.back());
  EXPECT_EQ((Labels{"Front", "Top"}), KVONavigationTestChildren(p.node.get()));
  // Initialisation also has two effects outside the tree: the document lists the container as an
  // activated extension, and the container's clipboard format is registered.
  EXPECT_EQ(1, KVOIActivatedExtensions_var(static_cast<KVOIProviders*>(p.b.Document()))
                   ->IsActivated("KVOExtViewCont"));
  EXPECT_NE(nullptr, KVOFormat::GetRegisteredFormat("KVOExtViewContFormat"));
}

TEST(KVOExternalViews, TheNodeListsNoChildrenButNeverNullWhenTheViewsCannotBeReached) {
  ViewsPart p;
  KVOSpecFeature* empty = p.b.ExternalViews({});
  KVOBaseUnknown* emptyNode = nullptr;
  KVOIDocumentExternalViews_var(U(empty))->GetNodeObject(&emptyNode);
  KVOBaseUnknown_var held;
  // Takes over the reference returned by GetNodeObject, which keeps emptyNode valid through the
  // loop and releases it at the end.
  held.Attach(emptyNode);
  struct Case {
    const char* name;
    KVOBaseUnknown* node;
  };
  const Case cases[] = {
      {"external views without views", emptyNode},
      {"a representative of nothing", U(p.Make("levExternalViews_Rep"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOINavigateObject_var navigation(c.node);
    ASSERT_TRUE(!!navigation);
    // The caller owns the returned list, hence the unique_ptr. The list must exist even when there
    // is nothing in it, because callers read its size without a further case.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation->GetChildren());
    ASSERT_NE(nullptr, children);
    EXPECT_EQ(0, children->Size());
    std::unique_ptr<KVOListValKVOUnicodeString> texts(navigation->GetIdentificators());
    // The label does not depend on the views behind the node; KVO lists count from 1, so this is
    // the first text.
    EXPECT_EQ("External Views", (*texts)[1].str());
  }
}

TEST(KVOExternalViews, ActivatingTheNodeEditsTheExternalViewsOnThePathEndingAtTheirEditInterface) {
  ViewsPart p;
  KVOIEdit_var edit(p.node.get());
  ASSERT_TRUE(!!edit);
  // Without a path there is nothing to edit on, and no command is made.
  EXPECT_EQ(nullptr, edit->Activate(nullptr));

  KVOClassHandle<KVOPathElement> path = PathOf({U(p.b.Part()), p.node.get()});
  KVOClassHandle<KVOCommand> command;
  // Attach keeps the reference the command was created with, where a plain handle construction
  // would add a second one.
  command.Attach(edit->Activate(path.get()));  // the creation reference
  auto* editing = dynamic_cast<KVOExternalViewsEditCommand*>(command.get());
  ASSERT_NE(nullptr, editing);
  // The path is rewritten in place: still two elements, the part still first, but the leaf has
  // changed from the node to the external views.
  ASSERT_EQ(2, path->GetSize());
  EXPECT_EQ(U(p.b.Part()), path->GetElement(1));
  KVOBaseUnknown* leaf = path->GetLeafElement();
  EXPECT_TRUE(!!KVOIEdit_var(leaf)) << "the leaf is the external views' edit interface";
  // Compared through handles, since the leaf is an edit interface pointer and need not have the
  // same address as the feature's base pointer.
  EXPECT_TRUE(KVOBaseUnknown_var(leaf) == KVOBaseUnknown_var(U(p.views)));
  ASSERT_NE(nullptr, editing->GetPath());
  EXPECT_EQ(leaf, editing->GetPath()->GetLeafElement()) << "the command got the rewritten path";

  // Without external views behind the node the path stays as it was.
  KVOBaseUnknown* lone = U(p.Make("levExternalViews_Rep"));
  // The lone representative leads to no views: no command comes back, and the path must keep both
  // its length and its leaf.
  KVOClassHandle<KVOPathElement> untouched = PathOf({U(p.b.Part()), lone});
  EXPECT_EQ(nullptr, KVOIEdit_var(lone)->Activate(untouched.get()));
  EXPECT_EQ(lone, untouched->GetLeafElement());
  EXPECT_EQ(2, untouched->GetSize());
}

TEST(KVOExternalViews, TheNodeShowsItsIconCollapsedAndKeepsItsIconName) {
  ViewsPart p;
  // Without this the node would not be listed under the part and the lookup below would return
  // null.
  p.Init();
  KVONavigController c(U(p.b.Part()));
  KVOGraphNode* node = c.FindNode({"Part1", "External Views"});
  ASSERT_NE(nullptr, node);
  // Set by hand so that the zeros expected after the redraw show a reset rather than an initial
  // state.
  node->SetBold(1);
  node->SetUnderline(1);
  c.Redraw(p.node.get());
  EXPECT_EQ("I_ExternalView", node->GetIconName().str());
  EXPECT_EQ(0, node->GetMaskCount());
  EXPECT_EQ(0, node->GetCurrentMark());
  // Counts the calls that set the mark, not its value, so a redundant set would be noticed even
  // though the mark itself stayed 0.
  EXPECT_EQ(0, node->GetCurrentMarkSets()) << "a mark already right is not set again";
  EXPECT_EQ(0, node->IsExpanded());
  EXPECT_EQ(0, node->GetBold());
  EXPECT_EQ(0, node->GetUnderline());
  EXPECT_EQ(nullptr, c.FindNode({"Part1", "External Views", "Front"})) << "collapsed";

  KVOIIcon_var icon(p.node.get());
  // The call reports success, yet the name read back is unchanged: a caller cannot tell from the
  // result that the new icon was ignored.
  EXPECT_EQ(S_OK, icon->SetIconName("I_Other"));
  KVOUnicodeString name;
  EXPECT_EQ(S_OK, icon->GetIconName(name));
  EXPECT_EQ("I_ExternalView", name.str());
}

namespace {
// An object standing for external views whose activity and update state a test sets.
class StatedRepresentative : public KVOObject, public KVOIMechanicalProperties, public KVOIUpdateError {
  KVO_OWN_INTERFACES(StatedRepresentative, KVOObject, KVOIMechanicalProperties, KVOIUpdateError)
 public:
  // The second argument gives the object the representative's type, through which it gets the node
  // behaviour under test without a real external-views feature.
  StatedRepresentative() : KVOObject("NavTestExternalViewsRep", "levExternalViews_Rep") {}
  int IsInactive() override { return inactive; }
  HRESULT Activate() override { return E_NOTIMPL; }
  HRESULT InActivate() override { return E_NOTIMPL; }
  KVOError* GetUpdateError() override { return nullptr; }
  HRESULT SetUpdateError(KVOError*) override { return E_NOTIMPL; }
  HRESULT UnsetUpdateError() override { return E_NOTIMPL; }
  int IsInError() override { return inError; }
  HRESULT StartErrorDisplay() override { return E_NOTIMPL; }
  HRESULT EndErrorDisplay() override { return E_NOTIMPL; }
  // The two inputs of the mask choice. The other overrides answer with fixed values, since the
  // interfaces demand them but the test does not use them.
  int inactive = 0, inError = 0;
};
}  // namespace

TEST(KVOExternalViews, TheNodeShowsOneMaskInactiveBeforeUnresolvedAndForgetsTheFormerOne) {
  ViewsPart p;  // the catalog that declares the representative's type
  // Masks are looked up among the known pixmap names, so both are registered first. The list is
  // static, which is why the test resets it at the end.
  for (const char* mask : {"I_MaskInactive", "I_MaskUnresolved"}) KVOGraphNode::AddKnownPixmapName(mask);
  KVOClassHandle<StatedRepresentative> rep(new StatedRepresentative);
  KVONavigController c(static_cast<KVOObject*>(rep.get()));
  KVOGraphNode* node = c.GetRootNode();
  struct Case {
    int inactive, inError;
    const char* mask;
  };
  // In turn on one node: each update starts from the masks the one before left.
  const Case cases[] = {
      {1, 1, "I_MaskInactive"}, {0, 1, "I_MaskUnresolved"}, {1, 0, "I_MaskInactive"}, {0, 0, nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.inactive) + " " + std::to_string(k.inError));
    rep->inactive = k.inactive;
    rep->inError = k.inError;
    c.Redraw(static_cast<KVOObject*>(rep.get()));
    // The count must never reach 2: a redraw replaces the former mask. Row one shows that inactive
    // wins when both states hold, and the last row that the mask goes when neither does.
    ASSERT_EQ(k.mask ? 1 : 0, node->GetMaskCount());
    if (k.mask) {
      EXPECT_EQ(k.mask, node->GetMaskName(1).str());
    }
  }
  EXPECT_EQ(0, node->GetCurrentMark()) << "no feature is current";
  KVOGraphNode::ResetKnownPixmapNames();
}

TEST(KVOExternalViews, TheProviderGivesTheNodeOnceACallAndLeavesTheListWhenThereIsNothing) {
  ViewsPart p;
  // A second document without external views, for the cases where the provider has nothing to
  // give.
  KVOPartBuilder without;
  KVOClassHandle<KVOExtViewNavigateProviderExt> provider(new KVOExtViewNavigateProviderExt);
  KVOINavigateProvider_var navigate(static_cast<KVOBaseUnknown*>(provider.get()));
  ASSERT_TRUE(!!navigate);
  KVOClassHandle<KVOObject> loose(new KVOObject("NavTestLoose"));
  // listBefore chooses between passing a null list and one that already holds the part. The
  // expected size includes that first entry, so a given list grows from 1 to 2 when the node is
  // added.
  struct Case {
    const char* name;
    KVOBaseUnknown* object;
    bool listBefore;
    int sizeAfter;  // -1: no list
  };
  const Case cases[] = {
      {"no list yet", U(p.b.MainBody()), false, 1},
      {"a list given", U(p.b.MainBody()), true, 2},
      {"an object of no document", static_cast<KVOObject*>(loose.get()), false, -1},
      {"a document without external views", U(without.Part()), false, -1},
      {"a document without external views, a list given", U(without.Part()), true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOListPtrKVOBaseUnknown* list = nullptr;
    KVOBaseUnknown_var first(U(p.b.Part()));
    if (c.listBefore) {
      list = new KVOListPtrKVOBaseUnknown;
      // The list holds one reference per entry, which the release loop at the end gives back.
      // Without this extra reference that loop would release one the handle still counts on.
      first->AddRef();  // the list's
      list->Append(first.get());
    }
    EXPECT_EQ(S_OK, navigate->GetChildren(c.object, &list));
    // The provider creates a list only when it has a node to put in it; otherwise a null list
    // stays null, and the call still answers S_OK.
    ASSERT_EQ(c.sizeAfter < 0, list == nullptr);
    if (!list) continue;
    EXPECT_EQ(c.sizeAfter, list->Size());
    // True only when the call added something: the size after is compared with 1 or 0 entries
    // before.
    if (c.sizeAfter > (c.listBefore ? 1 : 0)) {
      EXPECT_TRUE(KVOBaseUnknown_var((*list)[list->Size()]) == p.node) << "appended last";
    }
    // Both the references in the list and the list itself belong to the caller, whether the test
    // or the provider created it.
    for (KVOBaseUnknown* e : *list) e->Release();
    delete list;
  }
  // A missing place for the list is tolerated and also answers S_OK.
  EXPECT_EQ(S_OK, navigate->GetChildren(U(p.b.Part()), nullptr));
}

TEST(KVOExternalViews, TheContainersInitialisationTracesItsStepsAndDoesNothingWithoutADocument) {
  ViewsPart p;
  // Created after the fixture, so that the lines compared below come from the calls on the lone
  // container.
  KVOTestTraceLines trace("KVOPrtEnvTrace");
  // Built without a document, the condition under which the initialisation finds no root container
  // and does no work.
  KVOClassHandle<KVOSpecContainer> alone(new KVOSpecContainer(
      "KVOExtViewCont", KVOFeatureCatalog::FindType("KVOExtViewCont"), nullptr, nullptr));
  // Asking for the interface creates the extension, which accounts for the constructor line at the
  // head of the expected trace.
  KVOInit_var init(static_cast<KVOIContainer*>(alone.get()));
  ASSERT_TRUE(!!init);
  EXPECT_EQ(nullptr, init->GetRootContainer("KVOIContainer"));
  init->Init(1);
  const std::string prefix = "KVOPrtEnvTrace: ";
  // The whole vector is compared, so the order, the exact texts and the absence of further lines
  // all count: root container first, then initialisation.
  EXPECT_EQ((std::vector<std::string>{
                prefix + "KVOExtViewContInit - Constructor\n",
                prefix + "Entering KVOExtViewContInit::GetRootContainer(const KVOIdent  iInterfaceID)\n",
                prefix + "Exiting KVOExtViewContInit::GetRootContainer(const KVOIdent  iInterfaceID)\n",
                prefix + "Entering KVOExtViewContInit::Init(KVOBoolean  iDestroyExistingData)\n",
                prefix + "Exiting KVOExtViewContInit::Init(KVOBoolean  iDestroyExistingData)\n"}),
            trace.lines);
  // In a document: the document's root container.
  EXPECT_EQ(p.b.Document()->GetRootContainer("KVOIContainer"),
            KVOInit_var(p.Container())->GetRootContainer("KVOIContainer"));
  // Guards the comparison above, which would also hold between two null pointers.
  EXPECT_NE(nullptr, p.b.Document()->GetRootContainer("KVOIContainer"));
}

TEST(KVOExternalViews, TheAdaptorAsksTheViewsForTextsAndPanelsAndTheirRepresentativeForTheRest) {
  ViewsPart p;
  EXPECT_EQ(nullptr, KVODocExternalViewNavig::CreateItself());
  // Has no representative to hand requests to, so the activation that works for p.views must give
  // no command here.
  KVOSpecFeature* alone = p.Make("ExternalViews");  // no representative
  struct Case {
    const char* name;
    KVOSpecFeature* views;
    bool activates;
  };
  for (const Case& c : {Case{"with a representative", p.views, true}, Case{"without", alone, false}}) {
    SCOPED_TRACE(c.name);
    // The adaptor wraps the views themselves, not their node, and is asked below for the same two
    // interfaces that the node offers.
    KVOClassHandle<KVODocExternalViewNavig> adaptor(
        new KVODocExternalViewNavig(KVOIDocumentExternalViews_var(U(c.views))));
    KVOIEdit_var edit(static_cast<KVOBaseUnknown*>(adaptor.get()));
    KVOINavigateObject_var navigation(static_cast<KVOBaseUnknown*>(adaptor.get()));
    ASSERT_TRUE(edit && navigation);
    KVOClassHandle<KVOPathElement> path = PathOf({U(p.b.Part()), U(c.views)});
    KVOClassHandle<KVOCommand> command;
    // Takes over the creation reference, or stays empty when no command is returned.
    command.Attach(edit->Activate(path.get()));
    EXPECT_EQ(c.activates, command.get() != nullptr);
    EXPECT_EQ(U(c.views), path->GetLeafElement()) << "the path is passed on as it is";
    EXPECT_EQ(nullptr, edit->GetInPanelEditor());
    EXPECT_EQ(nullptr, edit->GetPanelItem(nullptr, "Panel"));
    // The external views have no navigation of their own.
    EXPECT_EQ(nullptr, std::unique_ptr<KVOListValKVOUnicodeString>(navigation->GetIdentificators()));
    // The unique_ptr would free a list if one were returned by mistake, so a failing check does
    // not leak.
    EXPECT_EQ(nullptr, std::unique_ptr<KVOListValKVOBaseUnknown_var>(navigation->GetChildren()));
  }
}

TEST(KVOExternalViews, DeletingTheNodeTakesTheExternalViewsFeatureAndAnswersZeroAllTheSame) {
  ViewsPart p;
  struct Case {
    const char* name;
    KVOBaseUnknown* node;
    int filled;
  };
  const Case cases[] = {{"the node", p.node.get(), 1},
                        {"a representative of nothing", U(p.Make("levExternalViews_Rep")), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOICutAndPastable_var ccp(c.node);
    ASSERT_TRUE(!!ccp);
    KVOListValKVOBaseUnknown_var boundary;
    // The answer is 0 whether or not the boundary was filled, so a caller has to look at the list
    // and not at the result.
    EXPECT_EQ(0, ccp->BoundaryRemove(boundary, nullptr, nullptr));
    ASSERT_EQ(c.filled, boundary.Size());
    if (c.filled) {
      EXPECT_TRUE(boundary[1] == KVOBaseUnknown_var(U(p.views)));
    }
  }
}

TEST(KVOExternalViews, TheContainersBoundaryGathersWhatTheChosenPathsElementsTake) {
  ViewsPart p;
  KVOICutAndPastable_var container(p.Container());
  ASSERT_TRUE(!!container);
  // This list of features is indexed from 0, unlike the KVO lists; the first view made by the
  // fixture is "Front".
  KVOSpecFeature* front = p.views->GetFeatureListAttr("Views")[0];
  // The temporary handle from PathOf dies at the end of the statement; the variable's own
  // reference keeps the path alive for the cases.
  KVOBaseUnknown_var toNode(PathOf({U(p.b.Part()), p.node.get()}).get());
  KVOBaseUnknown_var toFront(PathOf({U(p.b.Part()), U(front)}).get());
  KVOBaseUnknown_var toDocument(PathOf({static_cast<KVOIProviders*>(p.b.Document())}).get());
  KVOBaseUnknown_var plain(U(front));
  KVOBaseUnknown_var viewsFeature(U(p.views)), frontFeature(U(front));
  struct Case {
    const char* name;
    std::vector<KVOBaseUnknown_var> chosen;
    // noChosenList passes a null pointer instead of an empty list; filledBefore puts the node into
    // the boundary before the call.
    bool noChosenList, filledBefore;
    int result;
    std::vector<KVOBaseUnknown_var> boundary;
  };
  // An entry can stop the walk or merely be skipped. After a null entry or the document's path,
  // later paths are not looked at, but what was gathered before stays. An object that is no path
  // is skipped, so the view's path behind it still counts. A boundary that already holds something
  // is left alone.
  const Case cases[] = {
      {"no chosen list", {}, true, false, 0, {}},
      {"a list to fill that holds something", {toNode}, false, true, 0, {p.node}},
      {"the node's path", {toNode}, false, false, 1, {viewsFeature}},
      {"a view's path", {toFront}, false, false, 1, {frontFeature}},
      {"an empty entry ends the walk", {toNode, NULL_var, toFront}, false, false, 1, {viewsFeature}},
      {"a path without a copy/paste element ends the walk", {toDocument, toNode}, false, false, 0, {}},
      {"what is no path is passed over", {plain, toFront}, false, false, 1, {frontFeature}},
      {"nothing but objects", {plain}, false, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOListValKVOBaseUnknown_var chosen, boundary;
    for (const KVOBaseUnknown_var& e : c.chosen) chosen.Append(e);
    if (c.filledBefore) boundary.Append(p.node);
    // The result is 1 exactly when the call added to the boundary. This differs from the node's
    // own BoundaryRemove, which answers 0 even after filling it.
    EXPECT_EQ(c.result, container->BoundaryRemove(boundary, c.noChosenList ? nullptr : &chosen, nullptr));
    ASSERT_EQ(static_cast<int>(c.boundary.size()), boundary.Size());
    for (int i = 1; i <= boundary.Size(); ++i) EXPECT_TRUE(boundary[i] == c.boundary[i - 1]) << i;
  }
}

TEST(KVOExternalViews, TheContainersRemoveFormatsEndWithItsOwnBoundOnce) {
  ViewsPart p;
  KVOICutAndPastable_var container(p.Container());
  // Must be read before the first ListRemoveFormats, which registers the format itself. An earlier
  // test in the same process may already have bound it, and the description depends on who came
  // first.
  const KVOFormat* before = KVOFormat::GetRegisteredFormat("KVOExtViewContFormat");
  KVOListPtrKVOFormat first = container->ListRemoveFormats();
  KVOListPtrKVOFormat second = container->ListRemoveFormats();
  ASSERT_EQ(2, first.Size());
  EXPECT_EQ("KVOSpecFormat", first[1]->GetName()) << "the base's formats first";
  EXPECT_EQ("KVOExtViewContFormat", first[2]->GetName());
  // The second call must return the same object, not another format of the same name.
  EXPECT_EQ(first[2], second[2]) << "bound once";
  EXPECT_EQ(first[2], KVOFormat::GetRegisteredFormat("KVOExtViewContFormat"));
  // Bound here first, it carries this description; bound by an initialisation first, none.
  if (!before) {
    EXPECT_EQ("As specified in ExtView", first[2]->GetDescription());
  }
}

TEST(KVOExternalViews, ARemovalFromTheContainerAnswersTheBaseResultAndRedrawsTheRemovedObjectsParents) {
  struct Case {
    const char* name;
    bool layout, treeWindow;
  };
  const Case cases[] = {
      {"no layout", false, false}, {"another window", true, false}, {"a tree window", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made afresh for each case, because the removal destroys the node.
    ViewsPart p;
    p.Init();
    KVOClassHandle<KVOFrmEditor> editor(new KVOFrmObjectEditor(static_cast<KVOIProviders*>(p.b.Document())));
    KVOClassHandle<KVOFrmLayout> layout;
    if (c.layout) layout = KVOClassHandle<KVOFrmLayout>(new KVOFrmLayout);
    // Points either to the controller inside the tree window or to the test's own, so the counts
    // below are read the same way in the three cases.
    KVONavigController* tree = nullptr;
    std::unique_ptr<KVONavigController> own;
    if (c.treeWindow) {
      auto* window = new KVOFrmNavigGraphicWindow("Tree", editor.get(), U(p.b.Part()));
      ASSERT_EQ(S_OK, layout->AddWindow(window));
      tree = window->GetNavigBox()->GetController();
    } else {
      if (c.layout) {
        ASSERT_EQ(S_OK, layout->AddWindow(new KVOFrmWindow("Plain", editor.get())));
      }
      // With no tree window in the layout, a free-standing controller on the part shows whether
      // its node is still redrawn.
      own.reset(new KVONavigController(U(p.b.Part())));
      tree = own.get();
    }
    KVOGraphNode* part = tree->GetRootNode();
    ASSERT_NE(nullptr, tree->FindNode({"Part1", "External Views"}));
    // Both counts are taken before the removal, since building the tree may already have raised
    // them.
    const int redraws = part->GetRedrawCount();
    const int clears = static_cast<KVONavigContainer*>(tree->GetContainer())->GetClearCount();

    KVOListValKVOBaseUnknown_var removed;
    removed.Append(p.node);
    EXPECT_EQ(1, KVOICutAndPastable_var(p.Container())->Remove(removed, nullptr));
    // The fixture's handle still holds the object, so it can be asked whether it has been removed.
    EXPECT_TRUE(p.node->IsNull()) << "removed";
    // Only an increase is required, not a number of redraws. It is expected with and without a
    // layout.
    EXPECT_LT(redraws, part->GetRedrawCount()) << "the part's node is redrawn";
    // Only a tree window found through the layout has its container cleared, once: a count of n
    // becomes n + 1 there and stays n in the other two cases.
    EXPECT_EQ(clears + (c.treeWindow ? 1 : 0),
              static_cast<KVONavigContainer*>(tree->GetContainer())->GetClearCount());
  }
}
