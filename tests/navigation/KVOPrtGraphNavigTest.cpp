// The navigation base: names of features and datums, the datum's positioned axis, the features of a
// mechanical element through their filters, and what navigation providers add.
#include <gtest/gtest.h>

#include <memory>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOHandle.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMechDatumNavigObject.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOPrtGraphNavig.h"
#include "KVOSpecContainer.h"
#include "KVOUILevelManager.h"

using Labels = std::vector<std::string>;

namespace {
// Opens the protected helpers to the test.
class HelpersOf : public KVOPrtGraphNavig {
 public:
  using KVOPrtGraphNavig::AddAggregatedElement;
  using KVOPrtGraphNavig::AddProvidedElement;
  using KVOPrtGraphNavig::AddSpecAttribute;
};

// GetIdentificators hands over a list that the caller deletes, so the unique_ptr takes it at once
// and the texts are copied out before it goes.
Labels Names(KVOINavigateObject* navigation) {
  std::unique_ptr<KVOListValKVOUnicodeString> texts(navigation->GetIdentificators());
  Labels names;
  for (const KVOUnicodeString& text : *texts) names.push_back(text.str());
  return names;
}
// The interface handle is a temporary that lives until the whole return expression is done, so the
// raw pointer stays valid during the inner call.
Labels Names(KVOBaseUnknown* object) {
  return Names(KVOINavigateObject_var(object).get());
}
// A null list becomes the single label (none) while an empty one stays empty, so an expectation of
// no labels fails when GetChildren answers null.
Labels Children(KVOINavigateObject* navigation) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigation->GetChildren());
  return children ? KVONavigationTestLabels(children.get()) : Labels{"(none)"};
}
}  // namespace

// The axis is listed as a child when the datum has one and the IRD_IMPORTPOS level is on; either
// alone gives an empty list. The text does not depend on the level: it is the alias, followed for
// an import by its source in parentheses, as in Point.1(Source.CATPart).
TEST(KVOMechDatumNavigObject, ChildrenAndNameFollowTheAxisTheLevelTheAliasAndTheImport) {
  struct Case {
    const char* name;
    bool axis, level, alias, imported;
    Labels children;
    std::string text;
  };
  const Case cases[] = {
      {"axis, level on", true, true, true, false, {"Axis.1"}, "Point.1"},
      {"axis, level off", true, false, true, false, {}, "Point.1"},
      {"no axis, level on", false, true, true, false, {}, "Point.1"},
      {"no axis, level off", false, false, true, false, {}, "Point.1"},
      {"imported with its source", true, true, true, true, {"Axis.1"}, "Point.1(Source.CATPart)"},
      {"imported, level off", false, false, true, true, {}, "Point.1(Source.CATPart)"},
      {"no alias, level on", true, true, false, false, {}, "no name"},
      {"no alias, level off", false, false, false, true, {}, "no name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUILevelManager::SetActive(KVOUILevelManager::IRD_IMPORTPOS, c.level);
    // The level is static state shared by the whole process. The guard resets it at the end of
    // each pass, so a case that turned it on cannot influence the next case or another test.
    KVOCallOnExit levels([] { KVOUILevelManager::Reset(); });
    KVOPartBuilder b;
    KVOSpecFeature* datum = b.Add(b.Part(), c.imported ? "MechanicalImport" : "GSMPoint", "Point.1");
    if (c.imported) datum->SetStringAttr("SourceName", "Source.CATPart");
    // The axis is a child of the part; the datum merely refers to it through PositionedAxis. It is
    // that reference, not the place in the model, that makes Axis.1 a child in the tree.
    if (c.axis) datum->SetFeatureAttr("PositionedAxis", b.Add(b.Part(), "AxisSystem", "Axis.1"));
    KVOINavigateObject_var navigation(U(datum));
    // An object that answers no alias: the navigation standing alone, extending nothing.
    KVOClassHandle<KVOMechDatumNavigObject> alone(new KVOMechDatumNavigObject);
    // In these cases the datum prepared above is left aside. The lone navigation extends nothing,
    // so it finds neither axis nor alias: the list is empty even with an axis and the level on,
    // and the text falls back to "no name".
    if (!c.alias) navigation = static_cast<KVOINavigateObject*>(alone.get());
    EXPECT_EQ(c.children, Children(navigation));
    EXPECT_EQ(Labels{c.text}, Names(navigation.get()));
  }
}

// Without SourceName no parentheses are added: the text is Import.1, not Import.1().
TEST(KVOMechDatumNavigObject, AnImportWithoutItsSourceShowsTheAliasAlone) {
  KVOPartBuilder b;
  KVOSpecFeature* datum = b.Add(b.Part(), "MechanicalImport", "Import.1");
  EXPECT_EQ(Labels{"Import.1"}, Names(U(datum)));
}

// Pad.1 is built on a sketch and Length.1 refers to one, yet neither lists it as a child. The base
// answers with an empty list, also when it stands alone without an object to extend.
TEST(KVOPrtGraphNavig, FeaturesConstraintsAndThePartContainerShowAnEmptyListAndTheirAlias) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* constraint = b.Constraint(sketch, "Length.1", sketch);
  KVOBaseUnknown_var container = b.Document()->FindContainer("KVOPrtCont");
  for (KVOBaseUnknown* object : {U(pad), U(constraint), container.get()}) {
    EXPECT_EQ(Labels{}, KVONavigationTestChildren(object)) << "an empty list, not a null one";
  }
  EXPECT_EQ(Labels{"Pad.1"}, Names(U(pad)));
  EXPECT_EQ(Labels{"Length.1"}, Names(U(constraint)));
  // An object without alias: the navigation standing alone.
  KVOClassHandle<KVOPrtGraphNavig> alone(dynamic_cast<KVOPrtGraphNavig*>(KVOPrtGraphNavig::CreateItself()));
  EXPECT_EQ(Labels{"no name"}, Names(static_cast<KVOINavigateObject*>(alone.get())));
  EXPECT_EQ(Labels{}, Children(alone.get()));
}

// ShownUnder names the type of parent a feature accepts. B and E ask for a MechanicalPart and are
// dropped under this MechanicalElement; D names the element's own type and stays, as do the points
// without the attribute. Six features A to F therefore give A, C, D, F.
TEST(KVOMechaElemNavigObject, TheFeatureListKeepsItsOrderWithoutWhatItsFiltersRefuse) {
  KVOPartBuilder b;
  KVOSpecFeature* element = b.Add(b.Part(), "MechanicalElement", "Element.1");
  b.Add(element, "GSMPoint", "A");
  b.Add(element, "GSMPoint", "B")->SetStringAttr("ShownUnder", "MechanicalPart");
  b.Add(element, "GSMPoint", "C");
  b.Add(element, "GSMPoint", "D")->SetStringAttr("ShownUnder", "MechanicalElement");
  b.Add(element, "GSMPoint", "E")->SetStringAttr("ShownUnder", "MechanicalPart");
  b.Add(element, "GSMPoint", "F");
  EXPECT_EQ((Labels{"A", "C", "D", "F"}), KVONavigationTestChildren(U(element)));
  EXPECT_EQ(Labels{}, KVONavigationTestChildren(U(b.Add(b.Part(), "MechanicalElement", "Empty"))));
}

// Provided elements are appended after the part's own children, null entries are skipped and
// duplicates are kept. The lists {A, null, C}, {} and {D, A} therefore give A, C, D, A behind
// PartBody and Construction.
TEST(KVOPrtGraphNavig, ProvidedElementsComeInProviderOrderEachProviderInItsOwn) {
  KVOPartBuilder b;
  // Objects of the document outside the part's tree.
  KVOSpecContainer* spec = b.Document()->GetSpecContainerImpl();
  KVOSpecFeature* a = spec->CreateFeature("HYXTool", "A");
  KVOSpecFeature* c = spec->CreateFeature("HYXTool", "C");
  KVOSpecFeature* d = spec->CreateFeature("HYXTool", "D");
  // Taken before the providers exist and compared twice later: two higher while the list holds A
  // twice, and back to this value once the list is gone, although the providers are still alive. A
  // reference not released would show in the last comparison.
  const ULONG before = U(a)->GetRefCount();
  KVOClassHandle<KVONavigationTestProvider> first(new KVONavigationTestProvider({U(a), nullptr, U(c)}));
  KVOClassHandle<KVONavigationTestProvider> silent(new KVONavigationTestProvider({}));
  KVOClassHandle<KVONavigationTestProvider> second(new KVONavigationTestProvider({U(d), U(a)}));
  // The order of registration here is the order expected in the list.
  for (KVONavigationTestProvider* p : {first.get(), silent.get(), second.get()})
    ASSERT_EQ(S_OK, b.Document()->AddProvider(IID_KVOINavigateProvider, p));
  // What no navigation provider is, kept for another interface, is never asked.
  KVOClassHandle<KVONavigationTestProvider> other(new KVONavigationTestProvider({U(d)}));
  ASSERT_EQ(S_OK, b.Document()->AddProvider(IID_KVOINavigateObject, other.get()));

  {
    // The part's children end with them.
    KVOINavigateObject_var part(U(b.Part()));
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(part->GetChildren());
    EXPECT_EQ((Labels{"PartBody", "Construction", "A", "C", "D", "A"}),
              KVONavigationTestLabels(children.get()));
    EXPECT_EQ(before + 2, U(a)->GetRefCount()) << "the list's two handles";
  }
  EXPECT_EQ(before, U(a)->GetRefCount()) << "each provider's reference went once";
  EXPECT_EQ(1, first->GetCalls());
  EXPECT_EQ(1, silent->GetCalls());
  EXPECT_EQ(0, other->GetCalls());
}

// A navigation that extends no object has no document to ask for providers, so the call must leave
// the list as it was.
TEST(KVOPrtGraphNavig, AnObjectOutsideADocumentHasNoProvidedElements) {
  KVOClassHandle<HelpersOf> alone(new HelpersOf);
  KVOListValKVOBaseUnknown_var list;
  alone->AddProvidedElement(list);
  EXPECT_EQ(0, list.Size());
}

// AddSpecAttribute is tried by attribute name and by attribute key, AddAggregatedElement by the
// type of the children wanted.
TEST(KVOPrtGraphNavig, TheHelpersAddWhatAttributesDesignateAndTheChildrenOfAType) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  b.Sketch(b.MainBody(), "Sketch.2");
  // A navigation of the derived kind other libraries write, extending the body or the pad.
  KVOClassHandle<HelpersOf> ofPad(new HelpersOf), ofBody(new HelpersOf);
  ofPad->BecomeExtensionOf(U(pad), KVOBaseUnknown::Role::CodeExtension);
  ofBody->BecomeExtensionOf(U(b.MainBody()), KVOBaseUnknown::Role::CodeExtension);
  // One list goes through all the calls, since the helpers append. Profile adds Sketch.1 by name
  // and again by key, the unknown attribute and the null key add nothing, and the body then adds
  // Sketch.1 and Sketch.2 but not Pad.1, which is of another type.
  KVOListValKVOBaseUnknown_var list;
  ofPad->AddSpecAttribute(list, KVOUnicodeString("Profile"));
  ofPad->AddSpecAttribute(list, KVOUnicodeString("NoSuchAttribute"));
  KVOHandle<KVOISpecAttrKey> key;
  key.Attach(KVOISpecAttrAccess_var(U(pad))->GetAttrKey("Profile"));
  ofPad->AddSpecAttribute(list, key.get());
  // The cast gives the null pointer the key type, so that the overload taking a key is the one
  // called.
  ofPad->AddSpecAttribute(list, static_cast<KVOISpecAttrKey*>(nullptr));
  const char* sketches = "Sketch";
  ofBody->AddAggregatedElement(list, sketches);
  EXPECT_EQ((Labels{"Sketch.1", "Sketch.1", "Sketch.1", "Sketch.2"}), KVONavigationTestLabels(&list));
}
