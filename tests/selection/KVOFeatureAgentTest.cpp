// The feature agent and the paths it delivers: its behaviour default, which agents take elements of other
// parts, the values a delivered path keeps, the error an acquisition reports and the programmatic
// selections.
#include <gtest/gtest.h>

#include "KVOAgentTestParts.h"
#include "KVOBRepDecode.h"
#include "KVOFeatureGraphicPath.h"
#include "KVOFeatureImportAgent.h"
#include "KVOFeaturePath.h"
#include "KVOIBRepAccess.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOSO.h"
#include "KVOSpecContainer.h"
#include "KVOZukIntraPartAgent.h"
#include "KVOZukPartAgent.h"

namespace {
using FeatureAgentTest = AgentTestParts;
}  // namespace

TEST_F(FeatureAgentTest, ABehaviourWithoutEitherOfItsTwoChoicesTakesTheDefaultOnes) {
  struct Case {
    KVOEngineBehavior given, passed;
  };
  // The default bits 0x240000000000 are added only when the given value has neither 0x100000000000
  // nor 0x20000000000. One of the two is enough to keep both defaults out, and an unrelated bit
  // such as 0x40000 is carried through without counting as a choice.
  const Case cases[] = {{0, 0x240000000000ull},
                        {0x40000, 0x240000040000ull},
                        {0x100000000000ull, 0x100000000000ull},
                        {0x20000000000ull | 0x40000, 0x20000000000ull | 0x40000}};
  for (const Case& c : cases) {
    auto* agent = new KVOFeatureAgent("Agent", nullptr, c.given, 0, KVOBaseUnknown_var(), 0);
    agents.push_back(agent);
    EXPECT_EQ(c.passed, agent->GetBehavior()) << std::hex << c.given;
  }
}

TEST_F(FeatureAgentTest, OnlyAgentsAllowedOutsideTheEditedPartTakeAnElementOfAnotherPart) {
  enum Kind { Feature, Import, Part, IntraPart };
  struct Case {
    const char* name;
    Kind kind;
    unsigned long options;
    bool valued;
    // The agent's error status after the pick: 1 for a refusal, 0 when the element was taken.
    unsigned int error;
    // How many elements this one pick adds to the imported ones; 0 both for a refusal and for an
    // element taken as it is.
    size_t imported;
  };
  // Without an option, the feature and intra-part agents refuse the outside element, while the
  // import and part agents bring a copy into the edited part. ExternalAllowed turns the two
  // refusals into acceptance without a copy.
  const Case cases[] = {
      {"feature agent", Feature, 0, false, 1, 0},
      {"feature agent allowed outside: taken as it is", Feature, KVOFeatureAgent::ExternalAllowed, true, 0,
       0},
      {"import agent", Import, 0, true, 0, 1},
      {"part agent", Part, 0, true, 0, 1},
      {"intra-part agent", IntraPart, 0, false, 1, 0},
      {"intra-part agent allowed outside: taken as it is", IntraPart, KVOFeatureAgent::ExternalAllowed, true,
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one edited part, so imports pile up from case to case, and each is judged by
    // the difference.
    const size_t before = Imported().size();
    KVOFeatureAgent* agent = nullptr;
    switch (c.kind) {
      case Feature:
        agent = Make<KVOFeatureAgent>(c.options);
        break;
      case Import:
        agent = Make<KVOFeatureImportAgent>(c.options);
        break;
      case Part:
        agent = Make<KVOZukPartAgent>(c.options);
        break;
      case IntraPart:
        agent = Make<KVOZukIntraPartAgent>(c.options);
        break;
    }
    EXPECT_EQ(c.valued ? 1 : 0, Pick(agent, outside));
    EXPECT_EQ(c.error, agent->GetErrorStatus());
    EXPECT_EQ(c.error ? 1 : 0, agent->AgentError());
    EXPECT_EQ(c.imported, Imported().size() - before);
    // A refused pick leaves no value, so the checks on the delivered path apply only to the
    // accepted cases.
    if (!c.valued) continue;
    // The delivered path says the element came from outside, and where it ends.
    auto* delivered = dynamic_cast<KVOFeaturePath*>(agent->GetValue());
    ASSERT_NE(nullptr, delivered);
    // Masked, because the context is a set of bits and others may be set beside this one.
    EXPECT_EQ(KVOImportContextOutside, delivered->GiveContext() & KVOImportContextOutside);
    KVOSpecFeature* leaf = KVOSpecFeature::From(delivered->GetLeafElement());
    ASSERT_NE(nullptr, leaf);
    // An imported leaf is a copy that belongs to the edited part; an element taken as it is still
    // belongs to the other part.
    EXPECT_EQ(c.imported ? edited.Part() : other.Part(), KVOMfModel::FindPart(leaf));
    EXPECT_EQ(c.imported > 0, delivered->HowManyElementsCreated() > 0);
  }
  // Inside the edited part every agent takes the element as it is.
  for (KVOFeatureAgent* agent : agents) {
    EXPECT_EQ(1, Pick(agent, point1));
    EXPECT_EQ(Obj(point1), agent->GetElementValue());
    // The agents have just dealt with an outside element, so a zero here also shows that the
    // earlier context does not stick to the new value.
    EXPECT_EQ(0u, agent->ElementInContext(agent->GetValue()));
  }
}

TEST_F(FeatureAgentTest, ADeliveredPathAnswersItsOwnValuesAndAnyOtherPathTheAgents) {
  auto* agent = Make<KVOZukPartAgent>();
  // The pick outside gives the agent a context word of 1, which differs from the 0x4 and 0x400 of
  // the paths below, so each answer shows where it came from.
  ASSERT_EQ(1, Pick(agent, outside));
  EXPECT_EQ(1u, agent->GetContextWord());
  KVOMathTransformation identity;
  KVOGraphicPathElement pick;
  pick.AddChildElement(Obj(point1));
  // The arguments after the path are its context, transformation, featurized flag and number of
  // created elements; the last three answers asked of this path below are 0x4, 1 and 3.
  KVOClassHandle<KVOFeatureGraphicPath> graphic(new KVOFeatureGraphicPath(pick, 0x4, identity, 1, 3));
  KVOClassHandle<KVOFeaturePath> plainFeature(new KVOFeaturePath(pick, 0x400, identity, 0, 0));
  EXPECT_EQ(0x4u, agent->ElementInContext(graphic.get()));
  EXPECT_EQ(1, agent->FeaturizedElement(graphic.get()));
  EXPECT_EQ(3, agent->HowManyElementsCreated(graphic.get()));
  EXPECT_EQ(0x400u, agent->ElementInContext(plainFeature.get()));
  // A plain graphic path carries no such values, so the agent answers with its own word, as it
  // does for null on the next line.
  EXPECT_EQ(1u, agent->ElementInContext(&pick));
  EXPECT_EQ(1u, agent->ElementInContext(nullptr));
  EXPECT_EQ(agent->GetElementsCreated(), agent->HowManyElementsCreated(&pick));
  // The element is read from the path given, not from the agent's value, which ends at another
  // element. Null therefore gives null here instead of falling back to the agent.
  EXPECT_EQ(Obj(point1), agent->GetElementValue(&pick));
  EXPECT_EQ(nullptr, agent->GetElementValue(nullptr));
}

TEST_F(FeatureAgentTest, AClonedFeaturePathKeepsItsElementsAndItsFourValues) {
  // The shift moves the origin to x = 1, so a clone that lost its transformation would give 0 at
  // the last check.
  KVOMathTransformation moved = KVOMathTransformation::Translation(KVOMathPoint(1, 2, 3));
  KVOGraphicPathElement pick;
  pick.AddChildElement(Obj(edited.Part()));
  pick.AddChildElement(Obj(point1));
  // Both path classes hold the same four values. They are cloned through the base handle, so the
  // copy has to come from the object's real class.
  KVOClassHandle<KVOPathElement> sources[] = {
      KVOClassHandle<KVOPathElement>(new KVOFeaturePath(pick, 0x401, moved, 1, 2)),
      KVOClassHandle<KVOPathElement>(new KVOFeatureGraphicPath(pick, 0x401, moved, 1, 2))};
  for (const KVOClassHandle<KVOPathElement>& source : sources) {
    KVOClassHandle<KVOPathElement> clone;
    clone.Attach(source->Clone());
    EXPECT_STREQ(source->IsA(), clone->IsA());
    ASSERT_EQ(2, clone->GetSize());
    EXPECT_EQ(Obj(point1), clone->GetLeafElement());
    // Finds the values through the base path whichever of the two classes it is; null would mean
    // the clone had become a plain path.
    const KVOFeaturePathValues* values = KVOFeaturePathValues::Of(clone.get());
    ASSERT_NE(nullptr, values);
    KVOMathTransformation t;
    values->GiveContextTransformation(t);
    EXPECT_EQ(0x401u, values->GiveContext());
    EXPECT_EQ(1, values->IsAFeaturizedGeometry());
    EXPECT_EQ(2, values->HowManyElementsCreated());
    EXPECT_EQ(1.0, t.Apply(KVOMathPoint(0, 0, 0)).x);
  }
}

TEST_F(FeatureAgentTest, AnAcquisitionReportsItsErrorOnlyWhileNothingWasAccepted) {
  auto* agent = Make<KVOFeatureAgent>();
  // The check raises the count of valid elements to 1, and processing accepts the element, so it
  // stays there.
  ASSERT_EQ(1, Pick(agent, point1));
  EXPECT_EQ(1, agent->GetValidCount());
  EXPECT_EQ(0, agent->AgentError());
  // A new pick: checked, then refused by its processing.
  EXPECT_EQ(0, Pick(agent, outside));
  // The count starts over with each pick: the check adds 1 and the refusal takes it away, giving
  // 0. Had the 1 of the earlier pick been kept, the refusal would be hidden behind it.
  EXPECT_EQ(0, agent->GetValidCount());
  EXPECT_EQ(1, agent->AgentError());
  // Selected again programmatically, with no check to count: the count goes below zero, and still
  // nothing was accepted.
  EXPECT_EQ(0, agent->SetValueToSelect(PathTo(outside).get()));
  // Here the refusal subtracts from 0 with no check before it. The error must therefore be
  // reported for any count not above zero, not just for zero itself.
  EXPECT_EQ(-1, agent->GetValidCount());
  EXPECT_EQ(1, agent->AgentError());
  // Clears both the count and the error, so the next acquisition starts without the refusal of
  // this one.
  agent->AgentDecodeInitialization();
  EXPECT_EQ(0, agent->GetValidCount());
  EXPECT_EQ(0, agent->AgentError());
}

TEST_F(FeatureAgentTest, AListOfValuesToSelectKeepsWhatItCouldProcessAndEndsItsListFlag) {
  // Given an option of its own, so that the checks below can tell that ending the list removes
  // only the flag set for its duration.
  auto* agent = Make<KVOFeatureAgent>(KVOFeatureAgent::DecodeAfterImport);
  KVOClassHandle<KVOSO> refused(new KVOSO), mixed(new KVOSO);
  refused->AddElement(PathTo(outside).get());
  refused->AddElement(PathTo(outside2).get());
  mixed->AddElement(PathTo(point1).get());
  mixed->AddElement(PathTo(outside).get());
  mixed->AddElement(PathTo(point2).get());

  EXPECT_EQ(0, agent->SetListOfValuesToSelect(nullptr));
  EXPECT_EQ(0, agent->SetListOfValuesToSelect(refused.get()));
  // When every entry is refused, no list is left at all, not an empty one, so callers have to test
  // for null.
  EXPECT_EQ(nullptr, agent->GetListOfValues());
  EXPECT_EQ(KVOFeatureAgent::DecodeAfterImport, agent->GetOptions());

  // Three entries, of which the middle one is refused: the result is the number kept, and a
  // refusal does not stop the entries after it.
  EXPECT_EQ(2, agent->SetListOfValuesToSelect(mixed.get()));
  KVOSO* values = agent->GetListOfValues();
  ASSERT_NE(nullptr, values);
  ASSERT_EQ(2, values->GetSize());
  EXPECT_EQ(Obj(point1), dynamic_cast<KVOPathElement*>(values->GetElement(1))->GetLeafElement());
  // The kept values close up in their order: point2 was third in the given set and is second here.
  EXPECT_EQ(Obj(point2), dynamic_cast<KVOPathElement*>(values->GetElement(2))->GetLeafElement());
  EXPECT_EQ(KVOFeatureAgent::DecodeAfterImport, agent->GetOptions());

  // A value to select is decoded and processed as a pick.
  EXPECT_EQ(0, agent->SetValueToSelect(nullptr));
  EXPECT_EQ(1, agent->SetValueToSelect(PathTo(point2).get()));
  // The plain path given comes back as a feature path, which carries the context and creation
  // values of a processed pick.
  ASSERT_TRUE(dynamic_cast<KVOFeaturePath*>(agent->GetValue()));
  EXPECT_EQ(Obj(point2), agent->GetValue()->GetLeafElement());
}

TEST_F(FeatureAgentTest, APathThroughAPublicationIsMarkedSoAtItsPrecheck) {
  auto* agent = Make<KVOZukPartAgent>();
  KVOSpecFeature* publication =
      edited.Document()->GetSpecContainerImpl()->CreateFeature("PrdPublication", "Publication.1");
  KVOClassHandle<KVOPathElement> published = PathTo(point1);
  published->AddFatherElement(Obj(publication), Obj(edited.Part()));
  KVOClassHandle<KVOPathElement> checked;
  checked.Attach(agent->PrecheckPath(published.get()));
  // The precheck hands back the very path it was given; the publication shows only in the agent's
  // context word, 0x400.
  EXPECT_EQ(published.get(), checked.get());
  EXPECT_EQ(0x400u, agent->GetContextWord());
  // Processing asks the import manager again, which knows nothing of publications.
  EXPECT_EQ(1, Pick(agent, published.get()));
  EXPECT_EQ(0u, agent->ElementInContext(agent->GetValue()));

  // Reset before the next check, so that the zero below is the answer for a path without a
  // publication.
  agent->AgentDecodeInitialization();
  checked.Attach(agent->PrecheckPath(PathTo(point1).get()));
  EXPECT_EQ(0u, agent->GetContextWord());
  EXPECT_EQ(nullptr, agent->PrecheckPath(nullptr));
}

TEST_F(FeatureAgentTest, AFunctionalFeaturizationTakesAFaceOfAFunctionalBodyAsTheBodyShowsIt) {
  struct Case {
    const char* name;
    const char* bodyType;
    unsigned long mode;
    bool substituted;
  };
  // Both conditions are needed: the second case drops the featurization and the third the
  // functional body, and in each the face stays as picked.
  const Case cases[] = {
      {"functional body", "FunctionalSolid", MfFunctionalFeaturization, true},
      {"functional body, other featurization", "FunctionalSolid", 0, false},
      {"plain body", "MechanicalTool", MfFunctionalFeaturization, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOSpecFeature* tool = edited.Add(edited.Part(), c.bodyType, c.bodyType);
    KVOSpecFeature* pad = edited.Pad(tool, "Pad.F", edited.Sketch(tool, "Sketch.F"));
    // Built after the pad, so the body's last feature is not the one that made the face, and a
    // substituted face can be told from the picked one by its feature.
    KVOSpecFeature* pocket = edited.Pocket(tool, "Pocket.F", edited.Sketch(tool, "Sketch.G"));
    // The update comes before the search for the face, which is taken from the pad's computed
    // result.
    KVOMfUpdateEngine::Update(edited.Part());
    // The name holds the pad's identifier, so it differs from case to case: an identifier of 12
    // would give Face:(F12;3).
    const std::string side = "Face:(F" + std::to_string(pad->GetId()) + ";3)";
    KVOIBRepAccess_var face = KVOBRepAccessOf(pad, side.c_str(), 2);
    ASSERT_TRUE(!!face);
    KVOClassHandle<KVOPathElement> path = PathTo(pad), checked;
    path->AddChildElement(face.get());
    auto* agent = Make<KVOZukPartAgent>(0, c.mode);
    checked.Attach(agent->PrecheckPath(path.get()));
    ASSERT_TRUE(!!checked);
    // The substitution replaces the leaf in place, so the path neither grows nor shrinks.
    ASSERT_EQ(path->GetSize(), checked->GetSize());
    EXPECT_EQ(c.substituted, checked.get() != path.get());
    KVOIBRepAccess_var leaf(checked->GetLeafElement());
    ASSERT_TRUE(!!leaf);
    // The same cell, as the body's last feature shows it.
    EXPECT_EQ(c.substituted ? pocket : pad, KVOSpecFeature::From(leaf->GetFeature().get()));
    // Whichever feature shows it, the leaf still has to be the face that was picked.
    EXPECT_EQ(1, leaf->IsSameElement(face.get(), 5));
    // Only the leaf changes: the element above it remains the pad, even when the face is now the
    // pocket's.
    EXPECT_EQ(Obj(pad), checked->GetElement(checked->GetSize() - 1));
  }
}
