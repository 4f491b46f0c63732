// The specification modeler: catalogs, attribute access, pointing features, children.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "KVOFeatureCatalog.h"
#include "KVOFormat.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMmSpecRelations.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

TEST(KVOFeatureCatalog, DeclaresTheLateTypesWithTheirInheritance) {
  struct Case {
    const char* type;
    const char* base;
    bool kind;
  };
  const Case cases[] = {
      {"Pad", "MechanicalFeature", true},
      {"HYXTool", "MechanicalSet", true},
      {"MechanicalPart", "MechanicalElement", true},
      {"Sketch", "MechanicalElement", false},
      {"LengthParameter", "MFparameter", true},
      {"MechanicalTool", "HybridBody", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOMetaClass* meta = KVOFeatureCatalog::FindType(c.type);
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(c.kind, meta->IsAKindOf(c.base));
  }
  std::string error;
  EXPECT_EQ(nullptr, KVOFeatureCatalog::FindType("Teleporter", &error));
  EXPECT_NE(std::string::npos, error.find("unknown late type \"Teleporter\""));
  KVOPartBuilder b;
  // The same unknown name is refused at each level: FindType and CreateFeature return null, while
  // the builder's Add throws.
  EXPECT_EQ(nullptr, b.Document()->GetSpecContainerImpl()->CreateFeature("Teleporter", "T", &error));
  EXPECT_THROW(b.Add(b.MainBody(), "Teleporter", "T"), std::runtime_error);
}

// The product container's catalog is read like the others, though it declares nothing.
TEST(KVOFeatureCatalog, TheProductCatalogIsShippedAndReads) {
  std::string error;
  EXPECT_TRUE(KVOFeatureCatalog::Load(KVOTestResourceDir() + "/ProductModel.feat", error)) << error;
}

TEST(KVOFeatureCatalog, ABadCatalogDeclaresNothingAndSaysWhere) {
  std::string loaded;
  // The standard types must be in first: the row with Pad is refused only because Pad is already
  // declared with another base.
  ASSERT_TRUE(KVOFeatureCatalog::LoadStandard(loaded)) << loaded;
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"CatA\nCatB : CatMissing\n", "CatMissing of CatB is not declared"},
      {"CatC\nCatC\n", "declared twice"},
      {"Cat D\n", "expected"},
      {"Pad : HYXTool\n", "already declared otherwise"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string path = KVOTestTempDir() + "/bad" + std::to_string(n++) + ".feat";
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before Load opens the file.
    std::ofstream(path) << c.text;
    std::string error;
    EXPECT_FALSE(KVOFeatureCatalog::Load(path, error));
    EXPECT_NE(std::string::npos, error.find(c.expected)) << error;
  }
  // CatA was well formed and stood before the bad line. A catalog is taken whole or not at all, so
  // it must not be left behind.
  EXPECT_EQ(nullptr, KVOMetaClass::Find("CatA"));
  std::string error;
  EXPECT_FALSE(KVOFeatureCatalog::Load(KVOTestTempDir() + "/none.feat", error));
  // A FIFO with no writer would hold the reader for ever.
  std::string fifo = KVOTestTempDir() + "/fifo.feat";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  // Load has to look at the kind of the file before it reads; coming back at all is half of the
  // check.
  EXPECT_FALSE(KVOFeatureCatalog::Load(fifo, error));
  EXPECT_EQ("the feature catalog " + fifo + " cannot be read (not a regular file)", error);
}

TEST(KVOSpecAttrAccess, TypedValuesThroughKeys) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOSpecFeature* point = b.Point(b.Set("GS", false), "Point.1", 1, 2, 3);
  KVOISpecAttrAccess_var access(static_cast<KVOISpecObject*>(pad));
  EXPECT_EQ(nullptr, access->GetAttrKey("Count"));
  EXPECT_EQ(S_OK, static_cast<KVOISpecObject*>(pad)->AddAttribute("Count", tk_integer));
  // A name is taken once, even for another type, and the refusal leaves the first type in place,
  // as the key shows below.
  EXPECT_EQ(E_FAIL, static_cast<KVOISpecObject*>(pad)->AddAttribute("Count", tk_double));
  KVOISpecAttrKey_var count;
  count.Attach(access->GetAttrKey("Count"));
  ASSERT_TRUE(!!count);
  EXPECT_EQ(tk_integer, count->GetType());
  // Being declared and having a value are two states: a new attribute is known, but
  // TestAttributeValue stays 0 until the first write.
  EXPECT_EQ(1, access->IsKnown(count));
  EXPECT_EQ(0, access->TestAttributeValue(count));
  EXPECT_EQ(S_OK, access->SetInteger(count, 42));
  EXPECT_EQ(42, access->GetInteger(count));
  EXPECT_EQ(1, access->TestAttributeValue(count));
  EXPECT_EQ(E_FAIL, access->SetDouble(count, 1.0));
  EXPECT_EQ(E_INVALIDARG, access->SetInteger(nullptr, 1));
  pad->DeclareAttribute("ResultOUT", tk_list, tk_component);
  KVOISpecAttrKey_var list;
  list.Attach(access->GetAttrKey("ResultOUT"));
  EXPECT_EQ(S_OK, access->AppendSpecObject(list, point));
  EXPECT_EQ(1, access->GetListSize(list));
  KVOISpecObject* held = access->GetSpecObject(list, 1);
  EXPECT_EQ(KVOSpecFeature::From(held), point);
  // GetSpecObject gives a raw pointer with a reference for the caller, so it is released by hand;
  // the guard covers a null result.
  if (held) held->Release();

  // Who points to the point, through which attribute.
  KVOISpecAttrAccess_var pointAccess(static_cast<KVOISpecObject*>(point));
  KVOListValKVOBaseUnknown_var pointing;
  // The name filters by the attribute that points, so MainInput finds nothing though the pad does
  // point to the point. A null name, as used at the end, takes any attribute.
  pointAccess->ListPointingObjects(pointing, "ResultOUT");
  ASSERT_EQ(1, pointing.Size());
  KVOListValKVOBaseUnknown_var none;
  pointAccess->ListPointingObjects(none, "MainInput");
  EXPECT_EQ(0, none.Size());
  KVOListValKVOBaseUnknown_var keys;
  // The key that comes back is for the attribute of the pointing feature, here the pad's
  // ResultOUT, not for one of the point's own.
  static_cast<KVOISpecObject*>(point)->ListPointingAttributes("KVOISpecObject", keys);
  ASSERT_EQ(1, keys.Size());
  KVOISpecAttrKey_var key(keys[1]);
  EXPECT_STREQ("ResultOUT", key->GetName());
  EXPECT_EQ(tk_list, key->GetType());
  EXPECT_EQ(tk_component, key->GetListType());
  KVOListValKVOBaseUnknown_var* relations = KVOMmSpecRelations::GetPointingElements(
      static_cast<KVOISpecObject*>(point), IID_KVOISpecObject, KVOMmAttributeLink);
  ASSERT_NE(nullptr, relations);
  EXPECT_EQ(1, relations->Size());
  delete relations;
  // Once the pad goes, the point has no pointing feature left.
  pad->remove(0);
  KVOListValKVOBaseUnknown_var after;
  pointAccess->ListPointingObjects(after, nullptr);
  EXPECT_EQ(0, after.Size());
}

// Attributes made from the codes callers pass: the kind, a list's element code, the quality.
TEST(KVOSpecAttrAccess, AttributesAreMadeFromTheirCodes) {
  // kind, elementCode and quality are passed in; type, listType and keptQuality are what the key
  // reports afterwards. Code and report can differ: reals go in as 7 and come back as tk_double.
  struct Case {
    int kind, elementCode, quality;
    bool made;
    int type, listType, keptQuality;
  };
  // A kind that is no list ignores the element code, so tk_double with 7 reports list type 0.
  // Qualities 0 and 2 both come back as sp_referenced.
  const Case cases[] = {
      {tk_list, 7, 0, true, tk_list, tk_double, sp_referenced},
      {tk_list, tk_component, sp_aggregated, true, tk_list, tk_component, sp_aggregated},
      {tk_list, tk_integer, 2, true, tk_list, tk_integer, sp_referenced},
      {tk_integer, 0, 0, true, tk_integer, 0, sp_referenced},
      {tk_double, 7, 0, true, tk_double, 0, sp_referenced},
      {tk_list, tk_double, 0, false, 0, 0, 0},  // the element code of reals is 7
      {tk_list, tk_string, 0, false, 0, 0, 0},
      {tk_list, 0, 0, false, 0, 0, 0},
      {99, 0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.elementCode));
    KVOPartBuilder b;
    KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
    KVOISpecAttrKey_var key;
    key.Attach(pad->CreateAttribute("A", c.kind, c.elementCode, c.quality));
    ASSERT_EQ(c.made, !!key);
    EXPECT_EQ(c.made, pad->FindAttribute("A") != nullptr);
    if (!c.made) continue;
    EXPECT_EQ(c.type, key->GetType());
    EXPECT_EQ(c.listType, key->GetListType());
    EXPECT_EQ(c.keptQuality, key->GetQuality());
    // A name held already is not made twice.
    EXPECT_EQ(nullptr, pad->CreateAttribute("A", c.kind, c.elementCode, c.quality));
  }
}

TEST(KVOSpecAttrAccess, AListOfRealsIsWrittenInOrderAndReset) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOISpecAttrAccess_var access(static_cast<KVOISpecObject*>(pad));
  KVOISpecAttrKey_var reals;
  // 7 is the element code that makes a list of reals; tk_double in its place is refused.
  reals.Attach(access->CreateAttribute("_TmpTransfo", tk_list, 7, 0));
  ASSERT_TRUE(!!reals);
  EXPECT_EQ(0, access->TestAttributeValue(reals));
  // Index 0 appends: two writes at 0 give u then v.
  EXPECT_EQ(S_OK, access->SetListDouble(reals, 12.5, 0));
  EXPECT_EQ(S_OK, access->SetListDouble(reals, -3.0, 0));
  EXPECT_EQ(2, access->GetListSize(reals));
  EXPECT_EQ(12.5, access->GetListDouble(reals, 1));
  EXPECT_EQ(-3.0, access->GetListDouble(reals, 2));
  EXPECT_EQ(S_OK, access->SetListDouble(reals, 4.0, 2));
  EXPECT_EQ(4.0, access->GetListDouble(reals, 2));
  // Only 0 appends. With two values, 3 is past the end and refused, although it is the next free
  // place.
  EXPECT_EQ(E_INVALIDARG, access->SetListDouble(reals, 1.0, 3));
  EXPECT_EQ(E_INVALIDARG, access->SetListDouble(reals, 1.0, -1));
  // NaN and infinity are refused whether the index is 0 to append or 1 to overwrite, and the size
  // checked below shows that nothing got in.
  EXPECT_EQ(E_INVALIDARG, access->SetListDouble(reals, std::nan(""), 0));
  EXPECT_EQ(E_INVALIDARG, access->SetListDouble(reals, HUGE_VAL, 1));
  EXPECT_EQ(2, access->GetListSize(reals));
  EXPECT_EQ(S_OK, access->RemoveListValue(reals, 1));
  EXPECT_EQ(4.0, access->GetListDouble(reals, 1));
  // A reset drops the values and keeps the attribute: no size, no value, but still known under the
  // same key.
  EXPECT_EQ(S_OK, access->ResetAttribute(reals));
  EXPECT_EQ(0, access->GetListSize(reals));
  EXPECT_EQ(0, access->TestAttributeValue(reals));
  EXPECT_EQ(1, access->IsKnown(reals));
  // Reals go only into a list of reals.
  KVOISpecAttrKey_var ints;
  ints.Attach(access->CreateAttribute("Codes", tk_list, tk_integer, 0));
  EXPECT_EQ(E_FAIL, access->SetListDouble(ints, 1.0, 0));
  EXPECT_EQ(E_INVALIDARG, access->SetListDouble(nullptr, 1.0, 0));
  EXPECT_EQ(E_INVALIDARG, access->ResetAttribute(nullptr));
}

TEST(KVOSpecAttrAccess, AResetListOfFeaturesNoLongerPointsToThem) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOSpecFeature* point = b.Point(b.Set("GS", false), "Point.1", 1, 2, 3);
  KVOISpecAttrKey_var list;
  list.Attach(pad->CreateAttribute("Held", tk_list, tk_component, 0));
  ASSERT_EQ(S_OK, pad->AppendSpecObject(list, point));
  // Emptying the list is not enough: the point must also stop naming the pad among the features
  // that point to it.
  ASSERT_EQ(S_OK, pad->ResetAttribute(list));
  KVOListValKVOBaseUnknown_var pointing;
  KVOISpecAttrAccess_var(static_cast<KVOISpecObject*>(point))->ListPointingObjects(pointing, nullptr);
  EXPECT_EQ(0, pointing.Size());
}

TEST(KVOSpecObject, ChildrenRefuseCyclesAndStrangers) {
  KVOPartBuilder a, b;
  KVOSpecFeature* set = a.Set("GS", false);
  KVOSpecFeature* inner = a.Set("Inner", false, set);
  EXPECT_EQ(E_INVALIDARG, inner->Append(set));         // its own ancestor
  EXPECT_EQ(E_INVALIDARG, set->Append(b.MainBody()));  // another document
  EXPECT_EQ(E_FAIL, set->Append(a.MainBody()));        // already has a father
  EXPECT_EQ(E_INVALIDARG, static_cast<KVOISpecObject*>(set)->RemoveComponent(a.MainBody(), 0));
  EXPECT_EQ(S_OK, static_cast<KVOISpecObject*>(set)->RemoveComponent(inner, 0));
  EXPECT_TRUE(set->GetChildren().empty());
  // GetFather hands over a reference, released once the comparison is done. The set itself keeps
  // its father when it loses its child.
  KVOISpecObject* father = static_cast<KVOISpecObject*>(set)->GetFather();
  EXPECT_EQ(KVOSpecFeature::From(father), a.Part());
  father->Release();
  EXPECT_EQ(1, static_cast<KVOISpecObject*>(set)->IsSubTypeOf("MechanicalSet"));
  EXPECT_STREQ("HYXTool", static_cast<KVOISpecObject*>(set)->GetType());
}

// A target position counts the slots of the list with the moving child still in it, so "the other's
// position + 1" lands right after the other child and "the other's position" right before it.
TEST(KVOSpecObject, SetPositionCountsSlotsWithTheChildStillInTheList) {
  struct Case {
    const char* child;
    int position;
    HRESULT rc;
    const char* order;
  };
  // Traced for A to 4 in A B C D: slot 4 is D's, so A goes in before D, and its old slot 1 then
  // closes, which leaves it third in B C A D. A move down thus ends at the number asked for less
  // one, while D to 2 moves up and ends at 2 exactly.
  const Case cases[] = {
      {"A", 4, S_OK, "B C A D"},  // down, right after C (C is 3)
      {"D", 2, S_OK, "A D B C"},  // up, right before B (B is 2)
      {"A", 5, S_OK, "B C D A"},  // size + 1 is the end
      {"B", 2, S_OK, "A B C D"},  // its own slot
      {"B", 3, S_OK, "A B C D"},  // the slot after it is its own too
      {"C", 1, S_OK, "C A B D"},  // first
      {"A", 0, E_INVALIDARG, "A B C D"},
      {"A", 6, E_INVALIDARG, "A B C D"},
      {"Other", 1, E_INVALIDARG, "A B C D"},  // not a direct child
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.child) + " to " + std::to_string(c.position));
    KVOPartBuilder b;
    KVOSpecFeature* set = b.Set("GS", false);
    std::map<std::string, KVOSpecFeature*> byName;
    for (const char* name : {"A", "B", "C", "D"}) byName[name] = b.Set(name, false, set);
    // A real feature with another father, so the refusal is for not being a child of the set.
    byName["Other"] = b.Set("Other", false);
    EXPECT_EQ(c.rc, set->SetPosition(byName[c.child], c.position));
    std::string order;
    for (KVOSpecFeature* child : set->GetChildren())
      order += (order.empty() ? "" : " ") + child->GetAlias().str();
    EXPECT_EQ(c.order, order);
  }
}

// A deleted body's features leave the lists of the features they designated outside it, whose other
// entries stay in their order; what designated a deleted feature from outside needs an update again.
TEST(KVOSpecObject, ADeletedSubtreeLeavesTheListsOfWhatItDesignated) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* body = b.Body("Body.2");
  b.Pad(b.MainBody(), "Pad.1", sketch);
  // Held, to be read once it has left the model.
  const KVOClassHandle<KVOSpecFeature> inner(b.Pocket(body, "Pocket.2", sketch));
  // Features that stay and features that go take turns in pointing to the sketch, so the removal
  // has to take entries from the middle of its list and keep the rest, such as Pad.1, Pocket.3,
  // Pocket.5 and Pocket.6, in order.
  b.Pocket(b.MainBody(), "Pocket.3", sketch);
  // Twice more, through a list: each entry goes.
  KVOSpecFeature* twice = b.Pad(body, "Pad.4", sketch);
  ASSERT_EQ(S_OK, twice->AppendFeatureAttr("Limits", sketch));
  ASSERT_EQ(S_OK, twice->AppendFeatureAttr("Limits", sketch));
  b.Pocket(b.MainBody(), "Pocket.5", sketch);
  KVOSpecFeature* user = b.Pocket(b.MainBody(), "Pocket.6", sketch);
  ASSERT_EQ(S_OK, user->AppendFeatureAttr("Limits", inner.get()));
  ASSERT_EQ(S_OK, user->AppendFeatureAttr("Limits", inner.get()));
  std::vector<KVOSpecFeature*> staying;
  // The expected list is worked out before the removal, while the body can still be asked for its
  // descendants. The body is tested apart from them.
  for (KVOSpecFeature* p : sketch->GetPointingFeatures())
    if (p != body && !body->IsAncestorOf(p)) staying.push_back(p);
  // Proves that the filter dropped something; otherwise the comparison after the removal would
  // hold even if nothing were taken out.
  ASSERT_LT(staying.size(), sketch->GetPointingFeatures().size());
  // Set after the links are made and before the removal, so that the 0 read below comes from the
  // removal alone.
  user->SetUpToDate(true, 1);
  body->remove(0);
  EXPECT_EQ(staying, sketch->GetPointingFeatures());
  EXPECT_EQ(0, user->IsUpToDate());
  // user is still in the model, yet its two entries in Limits no longer point to the removed
  // feature.
  EXPECT_TRUE(inner->GetPointingFeatures().empty());
}

TEST(KVOFormat, BindingANameAgainKeepsTheFirstFormat) {
  // No other test in the program may bind this name earlier, or this check fails.
  EXPECT_EQ(nullptr, KVOFormat::GetRegisteredFormat("KVOTestFormat"));
  const KVOFormat* bound = SpecBindNativeFormat("KVOTestFormat", "As specified in the test");
  ASSERT_NE(nullptr, bound);
  EXPECT_EQ(bound, KVOFormat::GetRegisteredFormat("KVOTestFormat"));
  // A null description on the second call does not erase the first one.
  EXPECT_EQ(bound, SpecBindNativeFormat("KVOTestFormat", nullptr));
  EXPECT_EQ("As specified in the test", bound->GetDescription());
  EXPECT_EQ("", SpecBindNativeFormat("KVOTestFormatBare")->GetDescription());
  // An empty or null name binds nothing, whatever the description.
  EXPECT_EQ(nullptr, SpecBindNativeFormat("", "empty"));
  EXPECT_EQ(nullptr, SpecBindNativeFormat(nullptr, "null"));
  EXPECT_EQ(nullptr, KVOFormat::GetRegisteredFormat(nullptr));
}
