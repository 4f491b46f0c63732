// The tree of features an update left in error: one node a feature, causes below, listed by depth.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KVOCommandsTestObjects.h"
#include "KVOIMechanicalProperties.h"
#include "KVOMfErrUpdate.h"
#include "KVOSpecContainer.h"
#include "KVOTestAliases.h"
#include "KVOUpdateErrorTree.h"
#include "KVOWoxFilter.h"

namespace {
// The names listed, one a line, and the features beside them.
struct Listing {
  std::string names, features;
};
// Lists the tree and flattens the result for comparison; a null filter refuses nothing.
Listing ListOf(const KVOUpdateErrorTree& tree, const KVOWoxFilter* filter = nullptr) {
  KVOListValKVOBaseUnknown_var features;
  KVOListValKVOUnicodeString names;
  EXPECT_EQ(S_OK, tree.GetErrorFeatures(features, names, filter));
  Listing l;
  // The bar closes each name and the leading blanks are kept, so "F3|  F2|" reads as F3 at the top
  // with F2 one level below it.
  for (const KVOUnicodeString& n : names) l.names += n.str() + "|";
  l.features = KVOTestAliases(features);
  return l;
}
}  // namespace

TEST(KVOUpdateErrorTree, FeaturesInErrorAreListedWithTheirCausesIndentedByDepth) {
  struct Case {
    const char* what;
    std::vector<const char*> errors;  // "A>B C": A failed because of B and C
    const char* added;                // the features of the driver's errors, in order ("-": none)
    const char* refused;              // the filter refuses this feature (none when null)
    const char* names;
    int size;
  };
  // The walk goes down before it goes sideways. In the diamond, B is followed by its cause D and
  // then E before C is reached, and C finds D already placed. The size counts nodes and not names:
  // "- A" with "A>B" gives 3 nodes but 2 names.
  const Case cases[] = {
      {"one error", {"F3>F2"}, "F3", nullptr, "F3|  F2|", 2},
      {"a shared cause is listed once, under the first error that met it",
       {"A>S", "B>S"},
       "A B",
       nullptr,
       "A|  S|B|",
       3},
      {"an error met as a cause keeps its place", {"A>B", "B>C"}, "A B", nullptr, "A|  B|    C|", 3},
      {"an error met first keeps its place when it becomes a cause",
       {"A>B", "B>C"},
       "B A",
       nullptr,
       "B|  C|A|",
       3},
      {"depth 3 is six blanks", {"A>B", "B>C", "C>D"}, "A", nullptr, "A|  B|    C|      D|", 4},
      {"a refused feature is left out, its causes keep its depth",
       {"A>B", "B>C", "C>D"},
       "A",
       "B",
       "A|  C|    D|",
       4},
      {"a refused error leaves its causes at the top", {"A>B"}, "A", "A", "B|", 2},
      {"an error without a feature counts but is not listed", {"A>B"}, "- A", nullptr, "A|  B|", 3},
      {"a diamond lists the shared cause once",
       {"A>B C", "B>D", "C>D", "D>E"},
       "A",
       nullptr,
       "A|  B|    D|      E|  C|",
       5},
      {"a cycle of causes ends", {"A>B", "B>C", "C>A"}, "A", nullptr, "A|  B|    C|", 3},
      {"a feature that is its own cause", {"A>A B"}, "A", nullptr, "A|  B|", 2},
      {"causes without errors of their own end the walk", {"A>B C"}, "A C", nullptr, "A|  B|  C|", 3},
  };
  for (const Case& c : cases) {
    KVOCommandsTestPart p;
    for (const char* e : c.errors) p.SetError(e);
    KVOUpdateErrorTree tree;
    // Runs once, over the whole string; the stream then splits it at blanks, so "B A" adds B first
    // and A second. "-" adds an empty handle, which must be accepted as well.
    for (const std::string& name : {std::string(c.added)}) {
      std::istringstream added(name);
      for (std::string a; added >> a;)
        EXPECT_EQ(S_OK, tree.AddError(a == "-" ? KVOBaseUnknown_var() : KVOBaseUnknown_var(Unk(p.F(a)))));
    }
    KVOWoxFilter filter;
    if (c.refused) filter.AddExcludedObject(KVOBaseUnknown_var(Unk(p.F(c.refused))));
    // The filter acts on the listing and not on the tree, which is already built here. With B
    // refused in a chain of four, three names come out while Size() still gives 4.
    EXPECT_EQ(c.names, ListOf(tree, c.refused ? &filter : nullptr).names) << c.what;
    EXPECT_EQ(c.size, tree.Size()) << c.what;
  }
}

TEST(KVOUpdateErrorTree, TheFeaturesComeInTheOrderOfTheirNames) {
  KVOCommandsTestPart p;
  p.SetError("A>B C");
  p.SetError("B>D");
  KVOUpdateErrorTree tree;
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  // Features and names run in parallel, down each branch before the next: D, the cause of B, comes
  // before C. A name's position therefore leads to its feature.
  EXPECT_EQ("A B D C", ListOf(tree).features);
}

TEST(KVOUpdateErrorTree, ASetAmongTheCausesBringsItsActiveFailedContentsBelowTheError) {
  KVOCommandsTestPart p;
  KVOSpecFeature* set = p.PrivateSet("Set");
  // Each point tests one condition: X is active and failed, "Inactive" failed but is deactivated
  // below, "Sound" has no error, and A is the error being walked. Only X may be brought in.
  for (const char* name : {"X", "Inactive", "Sound", "A"}) p.b.Point(set, name, 0, 0, 0);
  p.SetError("X>Y");
  p.SetError("Inactive>");
  p.SetError("A>Set");  // A lies in the set it failed on: it is not brought in below itself
  KVOIMechanicalProperties_var(Unk(p.F("Inactive")))->InActivate();
  KVOUpdateErrorTree tree;
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  // The set's contents come after the set, beside it, with their own causes below them.
  EXPECT_EQ("A|  Set|  X|    Y|", ListOf(tree).names);

  // A set anyone may see is not opened.
  KVOCommandsTestPart q;
  // The same situation with a set not made by PrivateSet(): X has failed here too, but must not
  // appear.
  KVOSpecFeature* shown = q.b.Add(q.b.Part(), kCommandsTestSet, "Shown");
  q.b.Point(shown, "X", 0, 0, 0);
  q.SetError("X>");
  q.SetError("A>Shown");
  KVOUpdateErrorTree other;
  other.AddError(KVOBaseUnknown_var(Unk(q.F("A"))));
  EXPECT_EQ("A|  Shown|", ListOf(other).names);
}

TEST(KVOUpdateErrorTree, AFeatureWhoseErrorChangedBringsItsNewCauses) {
  KVOCommandsTestPart p;
  p.SetError("A>B");
  KVOUpdateErrorTree tree;
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  // The next pass failed A again on another cause, and then a feature depending on it.
  p.SetError("A>C");
  p.SetError("G>A");
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("G"))));
  // A keeps its place and its old cause B, and gains C when the walk from G meets it again. G
  // comes last with nothing below it, because A is already listed.
  EXPECT_EQ("A|  B|  C|G|", ListOf(tree).names);
}

TEST(KVOUpdateErrorTree, ACauseThatWentIsCountedButNotListed) {
  KVOCommandsTestPart p;
  p.SetError("A>B C");
  // Removed after the error was set, so the error still refers to a feature that has gone. It
  // keeps its node, hence 3 nodes for 2 names.
  p.F("B")->remove(0);
  KVOUpdateErrorTree tree;
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  EXPECT_EQ("A|  C|", ListOf(tree).names);
  EXPECT_EQ(3, tree.Size());
}

TEST(KVOUpdateErrorTree, AResetTreeStartsAgain) {
  KVOCommandsTestPart p;
  p.SetError("A>B");
  KVOUpdateErrorTree tree;
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  // The reset must also forget which errors were walked; otherwise adding A again below would not
  // bring B back.
  tree.Reset();
  EXPECT_EQ(0, tree.Size());
  EXPECT_EQ("", ListOf(tree).names);
  // The same error walked again after the reset brings its causes back.
  tree.AddError(KVOBaseUnknown_var(Unk(p.F("A"))));
  EXPECT_EQ("A|  B|", ListOf(tree).names);
}

TEST(KVOUpdateErrorTree, AFailedUpdateListsTheFeatureAndItsCause) {
  KVOCommandsTestPart p;
  KVOSpecFeature* f2 = p.F("F2");
  KVOSpecFeature* f3 = p.F("F3");
  // In order: the outcome, the diagnosis text and the ids of the features to blame. The id of F2
  // is what puts it below F3 in the tree.
  f3->GetUpdateBehaviour() = {KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "bad input", {f2->GetId()}};
  KVOUpdateErrorTree tree;
  KVOTry {
    f3->Update();
  }
  KVOCatch(KVOMfErrUpdate, error) {
    // The feature is read from the error before Flush() disposes of it.
    tree.AddError(KVOBaseUnknown_var(error->GetAssociatedFeature().get()));
    error->Flush();
  }
  KVOEndTry;
  EXPECT_EQ("F3|  F2|", ListOf(tree).names);
}

TEST(KVOUpdateErrorTree, AVeryLongChainOfCausesIsWalkedWithoutExhaustingTheStack) {
  KVODocument* doc = KVOPartBuilder::BuildChain(50000);
  std::vector<KVOSpecFeature*> chain;
  for (KVOSpecFeature* f : doc->GetSpecContainerImpl()->AllFeatures())
    if (f->IsSubTypeOf("MechanicalShapeFeature")) chain.push_back(f);
  // Makes sure the chain is long enough for the test to mean anything, and that front() and back()
  // below have an element.
  ASSERT_GT(chain.size(), 40000u);
  // Each feature fails because of the next one, and the last has no error of its own. Writing i +
  // 1 < size() avoids size() - 1, which would wrap round on an empty vector.
  for (size_t i = 0; i + 1 < chain.size(); ++i) KVOCommandsSetError(chain[i], {chain[i + 1]});
  {
    // The inner block makes the tree and the lists go before the document is released.
    KVOUpdateErrorTree tree;
    tree.AddError(KVOBaseUnknown_var(Unk(chain.front())));
    EXPECT_EQ(static_cast<int>(chain.size()), tree.Size());
    KVOListValKVOBaseUnknown_var features;
    KVOListValKVOUnicodeString names;
    tree.GetErrorFeatures(features, names, nullptr);
    ASSERT_EQ(tree.Size(), names.Size());
    // The last feature lies at depth size - 1 with two blanks a level: in a chain of three its
    // name would start with four blanks. The assertion above keeps the index within the list.
    EXPECT_EQ(std::string(2 * (chain.size() - 1), ' ') + chain.back()->GetAlias().str(),
              names[names.Size()].str());
  }
  doc->Release();
}
