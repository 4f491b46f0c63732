// The check engine: what each kind of check finds on a part, at the levels asked, leaving the part as it
// was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KVOCallOnExit.h"
#include "KVODictionary.h"
#include "KVOError.h"
#include "KVOGofCheckEngine.h"
#include "KVOGofCheckInvalidityConvertToString.h"
#include "KVOGofSimulationCheck.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;
using Invalidities = std::vector<KVOGofCheckInvalidity>;

KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct Part {
  // The builder must stay the first member: the initializers below run in order of declaration and
  // use it, and pad and pocket need the sketch already made. Both take the same sketch as profile,
  // so its loss affects two features.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  Part() { b.SetCurrent(pocket); }
  void Update() { static_cast<KVOISpecObject*>(b.Part())->Update(); }
  // The texts of what a check finds, one a line.
  std::string Check(int kinds, int levels, const char* behaviour = "") {
    Invalidities found;
    // The findings come back in the vector and their number as the result; the two must agree for
    // every check made through this helper.
    int count = KVOGofCheckEngine::Check(U(b.Part()), kinds, behaviour, levels, found);
    EXPECT_EQ(static_cast<int>(found.size()), count);
    KVOListValKVOUnicodeString texts;
    KVOGofCheckInvalidityConvertToString(found, texts);
    std::string text;
    // Each text ends with a line break, so expected strings do too, and an empty string means
    // nothing was found.
    for (int i = 1; i <= texts.Size(); ++i) text += texts[i].str() + "\n";
    return text;
  }
};
}  // namespace

TEST(KVOGofCheckEngine, AnUpdatedSampleHasNothingToReportOfAnyKind) {
  KVOClassHandle<KVODocument> sample;
  sample.Attach(KVOPartBuilder::BuildSample());
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(sample->GetSpecContainerImpl());
  static_cast<KVOISpecObject*>(part)->Update();
  Invalidities found;
  // Levels are bits: in the cases below 1 brings the warnings, 2 the errors, and 3 both.
  EXPECT_EQ(0, KVOGofCheckEngine::Check(U(part), 1 | 2 | 4, KVOGofSimulationCheck::Update, 1 | 2, found));
  EXPECT_TRUE(found.empty());
}

TEST(KVOGofCheckEngine, TheDataModelCheckFindsGoneReferencesKeptErrorsAndFeaturesToUpdate) {
  struct Case {
    const char* name;
    std::function<void(Part&)> change;
    int levels;
    const char* found;
  };
  // A part that was never updated gives nothing at level 2, since being out of date is only a
  // warning.
  const Case cases[] = {
      {"updated", [](Part& p) { p.Update(); }, 3, ""},
      {"not updated, errors only", [](Part&) {}, 2, ""},
      {"a feature changed since",
       [](Part& p) {
         p.Update();
         // One marked feature gives three warnings, because the body and the part that contain it
         // count as out of date too, while Pad.1 and Sketch.1 do not. The update before it leaves
         // this mark as the only cause.
         p.pocket->MarkOutOfDate();
       },
       1,
       "Warning: Part1 is not up to date\n"
       "Warning: PartBody is not up to date\n"
       "Warning: Pocket.1 is not up to date\n"},
      {"a failed update",
       [](Part& p) {
         // The outcome has to be set before the update that is to meet it. That update throws, and
         // the check then reads the failure from what the pocket kept.
         p.pocket->GetUpdateBehaviour() = {Outcome::Failure, "no material to remove"};
         try {
           p.Update();
         } catch (KVOError* e) {
           // The error is thrown as a pointer, so the handler gives back the reference it
           // received.
           e->Release();
         }
       },
       2, "Error: Pocket.1: its last update failed: no material to remove\n"},
      {"a profile that went",
       [](Part& p) {
         p.Update();
         p.sketch->remove(0);
       },
       2,
       "Error: Pad.1: its attribute Profile refers to a feature that left the model\n"
       "Error: Pocket.1: its attribute Profile refers to a feature that left the model\n"},
  };
  for (const Case& c : cases) {
    // A new part for each case keeps one case's damage out of the next.
    Part p;
    c.change(p);
    EXPECT_EQ(c.found, p.Check(KVOGofCheckEngine::DataModel, c.levels)) << c.name;
  }
}

// A feature that lost a binding every feature of its kind answers, as when the library that offers it is
// not there.
TEST(KVOGofCheckEngine, TheInterfaceCheckFindsAFeatureThatLostABindingOfItsKind) {
  Part p;
  p.Update();
  EXPECT_EQ("", p.Check(KVOGofCheckEngine::Interfaces, 3));
  const KVOBinding* tool = nullptr;
  for (const KVOBinding* binding : KVODictionary::AllBindings())
    if (std::string(binding->interfaceName) == "KVOIMechanicalTool") tool = binding;
  // Stops the test before a null binding could be unregistered, or registered again on exit.
  ASSERT_TRUE(tool);
  KVODictionary::Unregister(tool);
  // The dictionary is shared by the whole process, so the binding must return however this test
  // ends, or later tests would miss it. The lambda refers to the local variable tool, which is
  // declared earlier and so outlives it.
  KVOCallOnExit restore([&] { KVODictionary::Register(tool); });
  EXPECT_EQ("Error: PartBody (MechanicalTool) does not answer KVOIMechanicalTool\n",
            p.Check(KVOGofCheckEngine::Interfaces, 2));
  // The lost binding is an error, so asking for warnings alone finds nothing.
  EXPECT_EQ("", p.Check(KVOGofCheckEngine::Interfaces, 1));
}

TEST(KVOGofCheckEngine, SimulatingTheUpdateFindsTheFeaturesThatWouldFailAndChangesNothing) {
  KVOListValKVOString behaviours;
  KVOGofSimulationCheck::GetCheckList(behaviours);
  ASSERT_EQ(1, behaviours.Size());
  EXPECT_EQ(KVOString("Update"), behaviours[1]);

  Part p;
  // The part is never updated in this test, so the messages below can come only from the
  // simulation.
  p.pad->GetUpdateBehaviour() = {Outcome::Failure, "no profile"};
  p.pocket->GetUpdateBehaviour() = {Outcome::Cycle};
  EXPECT_EQ(
      "Error: Pad.1 would fail to update: no profile\nError: Pocket.1 would fail to update: its inputs form "
      "a cycle\n",
      p.Check(KVOGofCheckEngine::Simulation, 2, "Update"));
  // Had the simulation really updated the pad, its failure would have left an error object there.
  EXPECT_FALSE(p.pad->IsUpToDate());
  EXPECT_EQ(nullptr, p.pad->GetUpdateErrorObject());
  // Three ways to get silence despite two failing features: the wrong level, a behaviour name that
  // is not in the check list, and kinds that leave out Simulation.
  EXPECT_EQ("", p.Check(KVOGofCheckEngine::Simulation, 1, "Update"));
  EXPECT_EQ("", p.Check(KVOGofCheckEngine::Simulation, 2, "none"));
  EXPECT_EQ("", p.Check(KVOGofCheckEngine::DataModel | KVOGofCheckEngine::Interfaces, 2, "Update"));
  // A deactivated feature is not computed, so it cannot fail.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(p.pad, false));
  // The pocket keeps its own outcome, so switching off the pad removes just the pad's line.
  EXPECT_EQ("Error: Pocket.1 would fail to update: its inputs form a cycle\n",
            p.Check(KVOGofCheckEngine::Simulation, 2, "Update"));
}

TEST(KVOGofCheckEngine, OnlyAPartIsChecked) {
  Part p;
  // Removing the sketch leaves the pad with a broken profile, so the zero below comes from the pad
  // not being a part and not from a lack of errors.
  p.sketch->remove(0);
  Invalidities found;
  EXPECT_EQ(0, KVOGofCheckEngine::Check(U(p.pad), 1 | 2 | 4, "Update", 3, found));
  EXPECT_EQ(0, KVOGofCheckEngine::Check(nullptr, 1 | 2 | 4, "Update", 3, found));
  EXPECT_TRUE(found.empty());
}
