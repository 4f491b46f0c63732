// The history of a part as the feature modeler's services read it: the order of features, absorption,
// tools, the in-work object, where a feature stands in the graph, and the reorder operation.
#include <gtest/gtest.h>

#include <string>

#include "KVODruServicesAccess.h"
#include "KVOGofAbsorptionServices.h"
#include "KVOGofErrors.h"
#include "KVOGofInWorkObjectServices.h"
#include "KVOGofOrderingServices.h"
#include "KVOGofSetServices.h"
#include "KVOIDruReorderOperation.h"
#include "KVOIDruReorderOperationPrivate.h"
#include "KVOMfGraphServices.h"
#include "KVOMfModel.h"
#include "KVOMfProceduralServices.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

namespace {
// A null feature stays null, so a table or a list can carry one through to the service under test.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}

// Gives "-" for null and for an object that is no feature. The tables below use "-" to say that no
// object is expected.
std::string Alias(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f ? f->GetAlias().str() : std::string("-");
}

// Gives the aliases in the order of the children, with single spaces between them, such as "P1 P2
// L1", and an empty text for a feature without children. One comparison thus checks both which
// features are held and their order.
std::string Children(KVOSpecFeature* f) {
  std::string text;
  for (KVOSpecFeature* c : f->GetChildren()) text += (text.empty() ? "" : " ") + c->GetAlias().str();
  return text;
}

KVOListValKVOBaseUnknown_var ListOf(std::initializer_list<KVOSpecFeature*> features) {
  KVOListValKVOBaseUnknown_var list;
  for (KVOSpecFeature* f : features) list.Append(KVOBaseUnknown_var(U(f)));
  return list;
}

// A main body of sketch (with a constraint), pad and pocket, and a boolean that adds a second body; a
// second body at the part's level; a geometrical set of two points and a line through them, a second
// set with two points and a set inside it; the external references.
struct History {
  // Members are initialised from top to bottom and each one creates a feature, so the order of
  // these declarations is the order of the history that the tests compare. Moving a line changes
  // expected results as well as risking an unset input.
  KVOPartBuilder b;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* length = b.Constraint(sketch, "Length.1", sketch);
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", sketch);
  KVOSpecFeature* operated = b.Body("Body.2");
  KVOSpecFeature* pad2 = b.Pad(operated, "Pad.2", b.Sketch(operated, "Sketch.3"));
  // The boolean takes Body.2 under itself. From here on that body is no longer held by the part
  // directly, while Body.3, which nothing operates, still is.
  KVOSpecFeature* add = b.Boolean(body, "Add", "Add.1", operated);
  KVOSpecFeature* body3 = b.Body("Body.3");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(set, "P1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "P2", 1, 0, 0);
  KVOSpecFeature* l1 = b.Line(set, "L1", p1, p2);
  KVOSpecFeature* set2 = b.Set("Geometrical Set.2", false);
  KVOSpecFeature* p3 = b.Point(set2, "P3", 2, 0, 0);
  KVOSpecFeature* p4 = b.Point(set2, "P4", 3, 0, 0);
  KVOSpecFeature* inner = b.Set("Inner", false, set2);
  KVOSpecFeature* length1 = b.Parameter("Length1", 10);
  KVOSpecFeature* references = b.Part()->GetFeatureAttr("ExternalReferences");
};
}  // namespace

// A feature comes after what lies below it and after its elder siblings; the part comes last.
TEST(KVOGofOrderingServices, FeaturesAreComparedByTheirPlaceInTheHistory) {
  History h;
  // Pointers to members name a feature without needing a particular History, so a row stays valid
  // for any instance it is applied to.
  struct Case {
    KVOSpecFeature* History::*first;
    KVOSpecFeature* History::*second;
    int sign;
  };
  // Some rows traced: Length.1 lies in Sketch.1 and so comes before it. Pad.2 lies in Body.2,
  // which lies under Add.1, so Pad.2 precedes both. L1 and P3 are in different sets, and the order
  // of the sets decides.
  const Case cases[] = {
      {&History::pad, &History::pocket, -1},    {&History::pocket, &History::pad, 1},
      {&History::pad2, &History::add, -1},      {&History::operated, &History::pad2, 1},
      {&History::length, &History::sketch, -1}, {&History::add, &History::body, -1},
      {&History::body, &History::set, -1},      {&History::l1, &History::p3, -1},
      {&History::pad, &History::pad, 0},
  };
  for (const Case& c : cases) {
    // Starts at 7 so that a call which leaves it unwritten fails in the rows that expect 0 or -1.
    int order = 7;
    ASSERT_EQ(S_OK, KVOGofOrderingServices::ComparePosition(U(h.*c.first), U(h.*c.second), order))
        << Alias(U(h.*c.first)) << " " << Alias(U(h.*c.second));
    // Only the sign is promised, so any positive or negative number passes; it is reduced to 1, -1
    // or 0 before it is compared.
    EXPECT_EQ(c.sign, order > 0   ? 1
                      : order < 0 ? -1
                                  : 0)
        << Alias(U(h.*c.first)) << " " << Alias(U(h.*c.second));
    // The procedural service must give the very same number, not just the same sign.
    EXPECT_EQ(order, KVOMfProceduralServices::CompareFeature(U(h.*c.first), U(h.*c.second)));
  }
  int order = 7;
  EXPECT_EQ(S_OK, KVOGofOrderingServices::ComparePosition(U(h.set), U(h.b.Part()), order));
  EXPECT_LT(order, 0);
}

TEST(KVOGofOrderingServices, FeaturesWithoutAPlaceInOneHistoryHaveNoOrder) {
  History h;
  KVOPartBuilder other;
  // A feature of the part's container that no father holds yet.
  KVOSpecFeature* loose = h.pad->GetContainer()->CreateFeature("GSMPoint", "Loose");
  ASSERT_TRUE(loose);
  int order = 7;
  // Sharing a container with the pad is not enough: without a father the feature has no place to
  // compare.
  EXPECT_EQ(E_FAIL, KVOGofOrderingServices::ComparePosition(U(loose), U(h.pad), order));
  EXPECT_EQ(E_FAIL, KVOGofOrderingServices::ComparePosition(U(h.pad), U(other.MainBody()), order));
  EXPECT_EQ(E_INVALIDARG, KVOGofOrderingServices::ComparePosition(nullptr, U(h.pad), order));
  // The document is a valid object but no feature, so it is refused as an argument, just as null
  // is.
  EXPECT_EQ(E_INVALIDARG, KVOGofOrderingServices::ComparePosition(h.b.Document(), U(h.pad), order));
  // Still the starting value after four refusals: a comparison that fails does not touch the
  // result.
  EXPECT_EQ(7, order);
  // This call returns the order itself and has no way to report an error, so 0 means either the
  // same feature or no common history. Callers that must tell these apart need ComparePosition.
  EXPECT_EQ(0, KVOMfProceduralServices::CompareFeature(U(h.pad), U(other.MainBody())));
}

// The pocket takes the pad as its main input and absorbs it: the pad is not drawn from the pocket on.
TEST(KVOGofAbsorptionServices, AFeatureIsAbsorbedBeforeAReferenceByAnActiveFeatureAtOrBeforeIt) {
  History h;
  // The flag says whether the reference itself may be the absorber: 0 looks only at features
  // before it, 1 includes it.
  struct Case {
    const char* name;
    KVOSpecFeature* History::*reference;
    int flag;
    HRESULT answer;
    const char* absorber;
  };
  // All rows ask about Pad.1 in a body that runs Sketch.1, Pad.1, Pocket.1, Add.1. Seen from Add.1
  // the pocket has already absorbed the pad. Seen from Pocket.1 the flag decides. Seen from
  // Sketch.1 the pocket is still to come, so even a flag of 1 finds nothing.
  const Case cases[] = {
      {"a later reference", &History::add, 0, S_OK, "Pocket.1"},
      {"the absorber itself, not counted", &History::pocket, 0, S_FALSE, "-"},
      {"the absorber itself, counted", &History::pocket, 1, S_OK, "Pocket.1"},
      {"an earlier reference", &History::sketch, 1, S_FALSE, "-"},
  };
  for (const Case& c : cases) {
    KVOBaseUnknown_var absorber;
    EXPECT_EQ(c.answer,
              KVOGofAbsorptionServices::IsAbsorbedBefore(U(h.pad), U(h.*c.reference), c.flag, absorber))
        << c.name;
    EXPECT_EQ(c.absorber, Alias(absorber.get())) << c.name;
  }
  KVOBaseUnknown_var absorber;
  // An inactive feature absorbs nothing: with the pocket switched off, the question of the first
  // row now gives S_FALSE.
  ASSERT_EQ(S_OK, KVOMfModel::SetActivity(h.pocket, false));
  EXPECT_EQ(S_FALSE, KVOGofAbsorptionServices::IsAbsorbedBefore(U(h.pad), U(h.add), 0, absorber));
  KVOPartBuilder other;
  // Features of two parts have no common history, so there is no before or after to answer with,
  // and this fails where a plain no would be S_FALSE.
  EXPECT_EQ(E_FAIL, KVOGofAbsorptionServices::IsAbsorbedBefore(U(h.pad), U(other.MainBody()), 0, absorber));
  EXPECT_EQ(E_INVALIDARG, KVOGofAbsorptionServices::IsAbsorbedBefore(U(h.pad), nullptr, 0, absorber));
}

TEST(KVOGofAbsorptionServices, TheInitialMainInputStartsTheChain) {
  History h;
  KVOSpecFeature* fillet = h.b.Add(h.body, "Fillet", "Fillet.1");
  // Makes a chain of three: the fillet works on the pocket, which works on the pad.
  ASSERT_EQ(S_OK, KVOMfModel::SetMainInput(fillet, h.pocket));
  KVOBaseUnknown_var input;
  EXPECT_EQ(S_OK, KVOGofAbsorptionServices::GetInitialMainInput(U(fillet), input));
  // The chain is followed to its start, Pad.1, and does not stop at the fillet's direct input,
  // Pocket.1.
  EXPECT_EQ("Pad.1", Alias(input.get()));
  // The pad has no main input, so the answer is S_FALSE and the handle, which held the pad from
  // the call before, is cleared.
  EXPECT_EQ(S_FALSE, KVOGofAbsorptionServices::GetInitialMainInput(U(h.pad), input));
  EXPECT_FALSE(input);
  // A loop of inputs ends before the first feature met twice.
  ASSERT_EQ(S_OK, KVOMfModel::SetMainInput(h.pad, fillet));
  // The inputs now run in a circle. From the pocket the walk meets the pad, then the fillet, whose
  // input is the pocket again; it stops there and gives the fillet, the last new feature. Without
  // a record of what was met it would not end.
  EXPECT_EQ(S_OK, KVOGofAbsorptionServices::GetInitialMainInput(U(h.pocket), input));
  EXPECT_EQ("Fillet.1", Alias(input.get()));
}

TEST(KVOMfProceduralServices, FeaturesShareATool) {
  History h;
  struct Case {
    KVOSpecFeature* History::*first;
    KVOSpecFeature* History::*second;
    int same;
  };
  // The main body holds both the pad and the pocket, and the first set both P1 and L1, so these
  // pairs share a tool. Pad.2 is in Body.2 and P3 in the second set, so theirs do not.
  const Case cases[] = {
      {&History::pad, &History::pocket, 1}, {&History::pad, &History::pad2, 0},
      {&History::p1, &History::l1, 1},      {&History::p1, &History::p3, 0},
      {&History::body, &History::body3, 0},  // no tool holds the part's own bodies
      {&History::length, &History::pad, 1},  // a sketch's constraint is in the sketch's body
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.same, KVOMfProceduralServices::IsSameTools(U(h.*c.first), U(h.*c.second)))
        << Alias(U(h.*c.first)) << " " << Alias(U(h.*c.second));
}

TEST(KVOGofSetServices, ARootSetIsOneThePartHoldsItself) {
  History h;
  struct Case {
    KVOSpecFeature* History::*feature;
    HRESULT answer;
  };
  // Being a body or a set is not enough: Body.2 is under the boolean and Inner is in another set,
  // so neither is a root. Pad.1 is neither a body nor a set, and that gives S_FALSE, not an error.
  const Case cases[] = {{&History::body, S_OK},
                        {&History::set, S_OK},
                        {&History::operated, S_FALSE},
                        {&History::inner, S_FALSE},
                        {&History::pad, S_FALSE}};
  for (const Case& c : cases)
    EXPECT_EQ(c.answer, KVOGofSetServices::IsARootSet(U(h.*c.feature))) << Alias(U(h.*c.feature));
  EXPECT_EQ(E_INVALIDARG, KVOGofSetServices::IsARootSet(h.b.Document()));
}

TEST(KVOGofInWorkObjectServices, TheInWorkObjectIsWhatThePartCanWorkOn) {
  History h;
  struct Case {
    KVOSpecFeature* History::*feature;
    const char* inWork;
  };
  // A feature that cannot be worked on is answered by the nearest holder that can: Length.1 gives
  // its sketch and P1 its set. The pocket and Body.2 give themselves. The parameter has no such
  // holder and finds nothing.
  const Case cases[] = {
      {&History::pocket, "Pocket.1"},       {&History::length, "Sketch.1"},
      {&History::operated, "Body.2"},       {&History::p1, "Geometrical Set.1"},
      {&History::set, "Geometrical Set.1"}, {&History::length1, "-"},
  };
  for (const Case& c : cases) {
    KVOISpecObject_var inWork;
    // The expected code is worked out from the name: "-" stands for E_FAIL and any alias for S_OK,
    // so the table needs no column for it.
    EXPECT_EQ(std::string(c.inWork) == "-" ? E_FAIL : S_OK,
              KVOGofInWorkObjectServices::FindInWorkObject(U(h.*c.feature), inWork));
    EXPECT_EQ(c.inWork, Alias(inWork.get())) << Alias(U(h.*c.feature));
  }
  KVOISpecObject_var inWork;
  // The part is a feature but not something to work on inside itself, so this fails; only null is
  // an invalid argument.
  EXPECT_EQ(E_FAIL, KVOGofInWorkObjectServices::FindInWorkObject(U(h.b.Part()), inWork));
  EXPECT_EQ(E_INVALIDARG, KVOGofInWorkObjectServices::FindInWorkObject(nullptr, inWork));
}

TEST(KVOMfGraphServices, AFeatureIsPlacedByWhatHoldsIt) {
  History h;
  KVOSpecFeature* aggregated = h.b.Add(h.l1, "GSMPoint", "Inner point");
  // Two levels below L1, so that the outermost owner and the direct father are different features.
  KVOSpecFeature* deeper = h.b.Add(aggregated, "GSMPoint", "Deeper point");
  KVOSpecFeature* user = h.b.Add(h.set, "UserFeature", "User.1");
  KVOSpecFeature* inUser = h.b.Add(user, "GSMPoint", "User point");
  KVOSpecFeature* imported = h.b.Point(h.references, "Imported", 0, 0, 1);
  // A public set inside the private references lets the tests below tell the nearest public holder
  // from the private one above it.
  KVOSpecFeature* publicInPrivate = h.b.Set("Public", false, h.references);
  KVOSpecFeature* below = h.b.Point(publicInPrivate, "Below", 0, 0, 2);

  KVOISpecObject_var owner;
  EXPECT_EQ(1, KVOMfGraphServices::BelongsTo3DGeometricalElement(U(deeper), owner));
  EXPECT_EQ("L1", Alias(owner.get()));  // the outermost, the one its set shows
  // A point held directly by a set belongs to no other geometry. The owner still holds L1 from the
  // call above, so the next check shows that it is cleared.
  EXPECT_EQ(0, KVOMfGraphServices::BelongsTo3DGeometricalElement(U(h.p1), owner));
  EXPECT_FALSE(owner);
  EXPECT_EQ(1, KVOMfGraphServices::BelongsToUserFeatureSpec(U(inUser)));
  // The user feature is not part of its own specification; only what lies below it is.
  EXPECT_EQ(0, KVOMfGraphServices::BelongsToUserFeatureSpec(U(user)));

  ASSERT_EQ(S_OK, KVOMfGraphServices::GetPublicOwner(U(imported), owner));
  EXPECT_EQ(h.references, KVOSpecFeature::From(owner.get()));
  EXPECT_EQ(S_OK, KVOGofSetServices::IsAGSOrAnOGS(owner.get(), 2));  // a private set
  // The body is held by the part and by no set, so it has no owner to give.
  EXPECT_EQ(E_FAIL, KVOMfGraphServices::GetPublicOwner(U(h.body), owner));
  EXPECT_EQ("Public", Alias(KVOMfGraphServices::GetFirstPublicToolFather(U(below)).get()));
  // The imported point stands directly in the private references, with no public set on the way
  // up, so the result is null. The point below had the set "Public" in between.
  EXPECT_EQ("-", Alias(KVOMfGraphServices::GetFirstPublicToolFather(U(imported)).get()));
  // The search passes over L1, which holds the point but is no set, and stops at the set around
  // it.
  EXPECT_EQ("Geometrical Set.1", Alias(KVOMfGraphServices::GetFirstPublicToolFather(U(aggregated)).get()));
}

TEST(KVOGofErrors, ARegistrationAnswersWhatItRegistered) {
  // The code passed in comes back unchanged, so a registration can stand directly in a return
  // statement. S_FALSE is recorded like any other code, not only failures.
  EXPECT_EQ(S_FALSE, KVOGofErrors::RegisterCode(S_FALSE));
  EXPECT_EQ(S_FALSE, KVOGofErrors::GetLastCode());
  EXPECT_EQ(E_FAIL, KVOGofErrors::RegisterFailure());
  EXPECT_EQ(E_FAIL, KVOGofErrors::GetLastCode());
  EXPECT_EQ(S_OK, KVOGofErrors::RegisterCode(S_OK));
}

namespace {
// Creation hands out a raw pointer with one reference. The handle has to take its own before that
// one is released, or the operation would be destroyed in between. The check is an EXPECT because
// gtest's ASSERT macros cannot be used in a function that returns a value.
KVOIDruReorderOperation_var NewReorder() {
  KVOIDruReorderOperation* raw = nullptr;
  EXPECT_EQ(S_OK, KVODruServicesAccess::CreateDruReorderOperation(raw));
  KVOIDruReorderOperation_var operation(raw);
  raw->Release();  // the handle keeps its own
  return operation;
}
}  // namespace

// What moves where, and what the model refuses.
TEST(KVODruReorderOperation, FeaturesMoveAfterBeforeOrInsideWhereTheirReferencesStayInOrder) {
  struct Case {
    const char* name;
    // The elements live as long as the table, since each list is written in place there. A Case
    // copied out of the table would not keep them alive, so the loop takes its cases by reference.
    std::initializer_list<KVOSpecFeature * History::*> objects;
    KVOSpecFeature* History::*destination;
    KVODruReorderPosition position;
    HRESULT answer;
    KVOSpecFeature* History::*father;  // whose children are then checked
    const char* children;
  };
  // Moving inside puts the objects after the last child: P3 into the first set gives P1 P2 L1 P3.
  // Objects moved together keep their order, so P3 and P4 after P1 give P1 P3 P4 P2 L1. Where the
  // move is refused, the expected children are those that History starts with.
  const Case cases[] = {
      {"a body into another body",
       {&History::body3},
       &History::body,
       KVODruReorderInside,
       S_OK,
       &History::body,
       "Sketch.1 Pad.1 Pocket.1 Add.1 Body.3"},
      {"a point into another set",
       {&History::p3},
       &History::set,
       KVODruReorderInside,
       S_OK,
       &History::set,
       "P1 P2 L1 P3"},
      {"two points between two others",
       {&History::p3, &History::p4},
       &History::p1,
       KVODruReorderAfter,
       S_OK,
       &History::set,
       "P1 P3 P4 P2 L1"},
      {"a point before another in its set",
       {&History::p4},
       &History::p3,
       KVODruReorderBefore,
       S_OK,
       &History::set2,
       "P4 P3 Inner"},
      {"a feature before its input",
       {&History::pocket},
       &History::pad,
       KVODruReorderBefore,
       E_INVALIDARG,
       &History::body,
       "Sketch.1 Pad.1 Pocket.1 Add.1"},
      {"a line between its points",
       {&History::l1},
       &History::p1,
       KVODruReorderAfter,
       E_INVALIDARG,
       &History::set,
       "P1 P2 L1"},
      {"an input after its user",
       {&History::p1},
       &History::set2,
       KVODruReorderInside,
       E_INVALIDARG,
       &History::set,
       "P1 P2 L1"},
      {"a solid body into a set",
       {&History::body3},
       &History::set,
       KVODruReorderInside,
       E_INVALIDARG,
       &History::set,
       "P1 P2 L1"},
      {"inside a feature that holds none",
       {&History::p3},
       &History::pad,
       KVODruReorderInside,
       E_INVALIDARG,
       &History::pad,
       ""},
      {"beside a sketch's constraint",
       {&History::p3},
       &History::length,
       KVODruReorderAfter,
       E_INVALIDARG,
       &History::sketch,
       "Length.1"},
      {"a set into a set inside it",
       {&History::set2},
       &History::inner,
       KVODruReorderInside,
       E_INVALIDARG,
       &History::set2,
       "P3 P4 Inner"},
      {"beside itself",
       {&History::p3},
       &History::p3,
       KVODruReorderAfter,
       E_INVALIDARG,
       &History::set2,
       "P3 P4 Inner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A move changes the model, so each case starts from a history of its own.
    History h;
    KVOListValKVOBaseUnknown_var objects;
    for (KVOSpecFeature* History::*o : c.objects) objects.Append(KVOBaseUnknown_var(U(h.*o)));
    KVOIDruReorderOperation_var reorder = NewReorder();
    ASSERT_EQ(S_OK, reorder->Start());
    ASSERT_EQ(S_OK, reorder->SetObjectsToMove(objects));
    // The whole check of the move happens here, when the destination is given, and before anything
    // is changed.
    EXPECT_EQ(c.answer, reorder->SetDestination(U(h.*c.destination), c.position));
    // A refused destination is not kept, so Move fails for want of one. It gives E_FAIL and not
    // the E_INVALIDARG that the refusal gave.
    EXPECT_EQ(SUCCEEDED(c.answer) ? S_OK : E_FAIL, reorder->Move());
    // Ending succeeds whether or not anything was moved.
    EXPECT_EQ(S_OK, reorder->End());
    EXPECT_EQ(c.children, Children(h.*c.father));
  }
}

TEST(KVODruReorderOperation, TheOperationRunsBetweenStartAndEndOnce) {
  History h;
  KVOIDruReorderOperation_var reorder = NewReorder();
  // Before Start each call is refused with E_FAIL, even with objects that would be accepted later.
  EXPECT_EQ(E_FAIL, reorder->SetObjectsToMove(ListOf({h.p3})));
  EXPECT_EQ(E_FAIL, reorder->Move());
  EXPECT_EQ(E_FAIL, reorder->End());
  ASSERT_EQ(S_OK, reorder->Start());
  EXPECT_EQ(E_FAIL, reorder->Start());
  // The objects come first, because whether a destination fits depends on what is moved there.
  EXPECT_EQ(E_FAIL, reorder->SetDestination(U(h.set), KVODruReorderInside));  // nothing to move yet
  EXPECT_EQ(E_INVALIDARG, reorder->SetObjectsToMove(ListOf({h.p3, h.p1})));   // two fathers
  EXPECT_EQ(E_INVALIDARG, reorder->SetObjectsToMove(ListOf({})));
  EXPECT_EQ(E_INVALIDARG, reorder->SetObjectsToMove(ListOf({h.b.Part()})));
  ASSERT_EQ(S_OK, reorder->SetObjectsToMove(ListOf({h.p3})));
  KVOPartBuilder other;
  EXPECT_EQ(E_INVALIDARG, reorder->SetDestination(U(other.MainBody()), KVODruReorderInside));
  EXPECT_EQ(E_INVALIDARG, reorder->SetDestination(U(h.set), static_cast<KVODruReorderPosition>(3)));
  // Two destinations have been refused since the objects were set, and neither was remembered.
  EXPECT_EQ(E_FAIL, reorder->Move());  // no destination
  ASSERT_EQ(S_OK, reorder->SetDestination(U(h.l1), KVODruReorderAfter));
  // The destination leaves the model before the move: nothing moves.
  h.l1->remove(0);
  // The destination was valid when it was set, so Move has to check again that it is still in the
  // model.
  EXPECT_EQ(E_FAIL, reorder->Move());
  EXPECT_EQ("P3 P4 Inner", Children(h.set2));
  // After the failed move a new destination is enough; P3 is still the object to move and need not
  // be given again.
  ASSERT_EQ(S_OK, reorder->SetDestination(U(h.p2), KVODruReorderAfter));
  EXPECT_EQ(S_OK, reorder->Move());
  EXPECT_EQ(E_FAIL, reorder->Move());  // the destination is used up
  // L1 was removed above, so the set is left with its two points and the one that was moved.
  EXPECT_EQ("P1 P2 P3", Children(h.set));
  EXPECT_EQ(S_OK, reorder->End());
  // An operation serves once: after End it can neither be started again nor take objects, and a
  // further move needs a new one.
  EXPECT_EQ(E_FAIL, reorder->Start());
  EXPECT_EQ(E_FAIL, reorder->SetObjectsToMove(ListOf({h.p4})));
}

TEST(KVODruReorderOperation, ItKeepsTheOptionsItsPrivateCallersSet) {
  KVOIDruReorderOperation_var reorder = NewReorder();
  // The options are reached by asking the same operation for its private interface, so both
  // handles work on one object.
  KVOIDruReorderOperationPrivate_var options(reorder.get());
  ASSERT_TRUE(options);
  // Starts from values that are no option, so the zeros below show that GetOptions writes both.
  int first = -1, second = -1;
  options->GetOptions(first, second);
  EXPECT_EQ(0, first);
  EXPECT_EQ(0, second);
  options->SetFirstOption(0);
  // The two options get different values, so setters or results that were swapped would be
  // noticed.
  options->SetSecondOption(1);
  options->GetOptions(first, second);
  EXPECT_EQ(0, first);
  EXPECT_EQ(1, second);
}
