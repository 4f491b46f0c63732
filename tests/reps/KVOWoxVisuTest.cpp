// The base envelope: what each visualisation operation answers without a letter, what a letter's errors
// become, the letter's end with the component, and the view the envelope shows.
#include <gtest/gtest.h>

#include <functional>

#include "KVOIUnfoldedGeoVisu.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOModify.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOWoxGeomVisu.h"
#include "KVOWoxUnfoldedGeomVisu.h"

namespace {
// One scale for pointers, result codes and integers, so that a single table can state what each
// operation answers.
enum class Answer { Null, Zero, One, Fail, Nothing };

struct Forwarder {
  const char* name;
  // True where the envelope itself flushes a platform error and answers its default; false where
  // the error reaches the caller.
  bool guarded;
  Answer alone;  // without a letter, and after a flushed error
  std::function<Answer(KVOWoxVisu&)> call;
};

Answer OfRep(KVORep* rep) {
  return rep ? Answer::One : Answer::Null;
}
// Only E_FAIL is told apart: S_OK gives One, and so would E_INVALIDARG.
Answer OfCode(HRESULT hr) {
  return hr == E_FAIL ? Answer::Fail : Answer::One;
}
// No integer row of the table expects Fail, so a stray value such as 2 or -1 makes the comparison
// fail instead of passing for 0 or 1.
Answer OfInt(int value) {
  return value == 0 ? Answer::Zero : value == 1 ? Answer::One : Answer::Fail;
}

// The table that the tests without a letter, with a throwing letter and after destruction all
// walk. A row added here is checked in each of these situations, so its guarded flag and its
// default must both be right.
const std::vector<Forwarder>& Forwarders() {
  static const std::vector<Forwarder> all = {
      {"BuildRep", true, Answer::Null, [](KVOWoxVisu& e) { return OfRep(e.BuildRep()); }},
      {"GiveRep", true, Answer::Null, [](KVOWoxVisu& e) { return OfRep(e.GiveRep()); }},
      {"GiveContextualRep", false, Answer::Fail,
       [](KVOWoxVisu& e) {
         KVORep* rep = nullptr;
         return OfCode(e.GiveContextualRep(rep, nullptr));
       }},
      {"ModifyRep", true, Answer::Zero,
       [](KVOWoxVisu& e) {
         KVOModify modify(nullptr);
         return OfInt(e.ModifyRep(modify));
       }},
      {"UnreferenceRep", false, Answer::Nothing,
       [](KVOWoxVisu& e) {
         e.UnreferenceRep();
         // A void operation has no result to compare, so for such a row the useful finding is what
         // escapes the call.
         return Answer::Nothing;
       }},
      {"BuildRepPath", true, Answer::Fail,
       [](KVOWoxVisu& e) {
         KVORepPath reps;
         return OfCode(e.BuildRepPath(KVOPathElement(), reps));
       }},
      {"BuildHighlightLook", true, Answer::Fail,
       [](KVOWoxVisu& e) {
         KVORepPath reps;
         return OfCode(e.BuildHighlightLook(KVOPathElement(), reps));
       }},
      {"DecodeGraphic", true, Answer::Fail,
       [](KVOWoxVisu& e) {
         KVOPathElement path;
         return OfCode(e.DecodeGraphic(KVOPickPath(), path));
       }},
      {"GetRep", true, Answer::Null, [](KVOWoxVisu& e) { return OfRep(e.GetRep()); }},
      {"IsHighlightValid", false, Answer::Fail,
       [](KVOWoxVisu& e) { return OfCode(e.IsHighlightValid(KVOPathElement())); }},
      {"SetVisuRep", false, Answer::Fail,
       [](KVOWoxVisu& e) {
         KVOClassHandle<KVO3DBagRep> rep(new KVO3DBagRep);
         return OfCode(e.SetVisuRep(rep.get()));
       }},
      {"SetRepNotUpToDate", false, Answer::Nothing,
       [](KVOWoxVisu& e) {
         e.SetRepNotUpToDate();
         return Answer::Nothing;
       }},
      {"IsRepUpToDate", false, Answer::One, [](KVOWoxVisu& e) { return OfInt(e.IsRepUpToDate()); }},
  };
  return all;
}

// What the call let out: nothing, a platform error (flushed here) or another exception.
enum class Escaped { None, PlatformError, Other };
// Runs one row and catches platform errors only; any other exception goes on to the caller. When
// the call throws, the assignment is never reached and answer keeps the value the caller gave it.
Escaped CallThrough(const Forwarder& f, KVOWoxVisu& envelope, Answer& answer) {
  Escaped escaped = Escaped::None;
  KVOTry {
    answer = f.call(envelope);
  }
  KVOCatch(KVOError, error) {
    // The letter throws its error as a pointer made with new, so whoever catches it has to flush
    // it.
    error->Flush();
    escaped = Escaped::PlatformError;
  }
  KVOEndTry;
  return escaped;
}
}  // namespace

TEST(KVOWoxVisu, EachForwarderAnswersItsDefaultWithoutALetter) {
  KVOClassHandle<KVORepsTestEnvelope> envelope(new KVORepsTestEnvelope);
  for (const Forwarder& f : Forwarders()) {
    SCOPED_TRACE(f.name);
    // Starts as Nothing, so a row that expects a value cannot match unless the call really
    // returned one.
    Answer answer = Answer::Nothing;
    EXPECT_EQ(Escaped::None, CallThrough(f, *envelope.get(), answer));
    EXPECT_EQ(f.alone, answer);
  }
}

TEST(KVOWoxVisu, AGuardedForwarderFlushesAPlatformErrorAndLetsAnythingElseThrough) {
  for (const Forwarder& f : Forwarders()) {
    SCOPED_TRACE(f.name);
    // A new envelope and letter for each row, so that nothing an earlier throw left behind reaches
    // the next operation.
    KVOClassHandle<KVORepsTestEnvelope> envelope(new KVORepsTestEnvelope);
    KVORepsTestLetter* letter = envelope->TakeNewLetter();
    letter->throwing = KVORepsTestLetter::PlatformError;
    Answer answer = Answer::Nothing;
    // A flushed error leaves nothing alive; one let through is flushed by CallThrough.
    EXPECT_EQ(f.guarded ? Escaped::None : Escaped::PlatformError, CallThrough(f, *envelope.get(), answer));
    // An unguarded call left by the exception, so its answer is still Nothing: IsRepUpToDate, for
    // example, would not show its default One here.
    if (f.guarded) {
      EXPECT_EQ(f.alone, answer);
    }
    letter->throwing = KVORepsTestLetter::OtherError;
    // Expected of guarded rows too: the envelope's guard and the catch in CallThrough both stop
    // platform errors only.
    EXPECT_THROW(CallThrough(f, *envelope.get(), answer), std::runtime_error);
  }
}

TEST(KVOWoxVisu, TheDestroyedStateReleasesTheLetterOnceAndOnlyThatState) {
  for (KVOComponentState state :
       {KVOComponentStateCreated, KVOComponentStateAlive, KVOComponentStateDestroyed}) {
    SCOPED_TRACE(static_cast<int>(state));
    KVOClassHandle<KVORepsTestEnvelope> envelope(new KVORepsTestEnvelope);
    KVORepsTestLetter* letter = envelope->TakeNewLetter();
    letter->AddRef();  // kept to look at it once the envelope let it go
    envelope->ChangeComponentState(KVOComponentStateAlive, state, nullptr);
    // The same change a second time: the count of 1 below shows that a destroyed envelope does not
    // release its letter again.
    envelope->ChangeComponentState(KVOComponentStateAlive, state, nullptr);
    const bool destroyed = state == KVOComponentStateDestroyed;
    EXPECT_EQ(destroyed ? 1 : 0, letter->released);
    EXPECT_EQ(destroyed ? nullptr : letter, envelope->GetLetter());
    // With its letter gone the envelope has to answer like one that never had a letter.
    if (destroyed)
      for (const Forwarder& f : Forwarders()) {
        SCOPED_TRACE(f.name);
        Answer answer = Answer::Nothing;
        CallThrough(f, *envelope.get(), answer);
        EXPECT_EQ(f.alone, answer);
      }
    // Gives back the reference taken above, in the states where the envelope still holds the
    // letter as well.
    letter->Release();
  }
}

TEST(KVOWoxVisu, ASecondLetterIsRefusedAndTheFirstKept) {
  KVOClassHandle<KVORepsTestEnvelope> envelope(new KVORepsTestEnvelope);
  KVORepsTestLetter* first = envelope->TakeNewLetter();
  auto* second = new KVORepsTestLetter(envelope.get());
  second->AddRef();  // handed over, and let go by the refusal
  // The refusal uses up the reference handed over, so second must not be touched after this line.
  EXPECT_EQ(E_FAIL, envelope->SetLetter(second));
  EXPECT_EQ(first, envelope->GetLetter());
  // The envelope already holds a letter here, yet null gets its own code: the argument is judged
  // before the occupied place.
  EXPECT_EQ(E_INVALIDARG, envelope->SetLetter(nullptr));
}

TEST(KVOWoxVisu, TheViewIsThePartsElseTheEnvelopesOwnElseTheDefault) {
  // The unfolded view has to be declared while the cases run, and is withdrawn after the last one.
  KVOMfViewDefs::DeclareView(MfUnfoldedView);
  struct Case {
    const char* partView;  // null: the envelope's object has no part
    const char* seen3D;
    const char* seenUnfolded;
  };
  // An unset part leaves each envelope its own view, so the two differ. A part with a view imposes
  // it on both: with the default 3D view, the unfolded envelope answers 3D as well. Without a
  // part, even the unfolded envelope falls back to the default and not to its own view.
  const Case cases[] = {
      {MfUnsetView, MfDefault3DView, MfUnfoldedView},
      {MfDefault3DView, MfDefault3DView, MfDefault3DView},
      {MfUnfoldedView, MfUnfoldedView, MfUnfoldedView},
      {nullptr, MfDefault3DView, MfDefault3DView},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partView ? c.partView : "no part");
    KVOPartBuilder b;
    KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
    // Made directly and not through a feature, these envelopes have no object behind them and so
    // no part to ask.
    KVOClassHandle<KVOWoxVisu> alone3D(new KVOWoxGeomVisu), aloneUnfolded(new KVOWoxUnfoldedGeomVisu);
    // With a part, the pointers are borrowed from the point's envelopes and hold only as long as
    // the builder's model lives.
    KVOWoxVisu* in3D = c.partView ? EnvelopeOf<KVOWoxGeomVisu>(point) : alone3D.get();
    KVOWoxVisu* unfolded =
        c.partView ? EnvelopeOf<KVOWoxUnfoldedGeomVisu>(point, IID_KVOIUnfoldedGeoVisu) : aloneUnfolded.get();
    ASSERT_TRUE(in3D && unfolded);
    // Set after the envelopes were fetched, so GetView has to follow the part's present view and
    // not one remembered from before.
    if (c.partView) KVOIWoxPartMultiViewer_var(Unk(b.Part()))->SetView(KVOUnicodeString(c.partView), 0);
    EXPECT_EQ(KVOUnicodeString(c.seen3D), in3D->GetView());
    EXPECT_EQ(KVOUnicodeString(c.seenUnfolded), unfolded->GetView());
    // The view it was made for, whatever the part shows.
    EXPECT_EQ(KVOUnicodeString(MfDefault3DView), in3D->GetCurrentInMultiView());
    EXPECT_EQ(KVOUnicodeString(MfUnfoldedView), unfolded->GetCurrentInMultiView());
  }
  KVOMfViewDefs::WithdrawView(MfUnfoldedView);
}

TEST(KVOWoxGeomVisu, TheFaceAndStreamOperationsAnswerTheirDefaultsWithAnotherLetter) {
  // A geometry envelope given the plain recording letter, which has no face or stream operations
  // of its own, so the envelope's defaults show.
  class AnyLetterEnvelope : public KVOWoxGeomVisuAbstract {
   public:
    AnyLetterEnvelope() {
      letter = new KVORepsTestLetter(this);
      letter->AddRef();  // handed over to the envelope
      SetLetter(letter);
    }
    // Not a second owner: the reference was handed over, and the pointer is good while the
    // envelope keeps the letter.
    KVORepsTestLetter* letter;
  };
  KVOClassHandle<AnyLetterEnvelope> envelope(new AnyLetterEnvelope);
  KVOClassHandle<KVO3DBagRep> streamed(new KVO3DBagRep);
  // A rep is in place first, so the stream answers of 0 below do not come from a missing rep.
  ASSERT_EQ(S_OK, envelope->SetVisuRep(streamed.get()));
  KVOVisPropertiesValues values;
  values.SetColor(1, 2, 3);
  EXPECT_EQ(E_FAIL, envelope->AddFaceForTemporaryVisProperties("Face.1", NULL_var, values, KVOVPColor));
  KVOVisPropertyType type = KVOVPShow;
  EXPECT_EQ(E_FAIL, envelope->RemoveFaceForTemporaryVisProperties("Face.1", NULL_var, type));
  // A refused removal leaves the caller's property type as it was passed in.
  EXPECT_EQ(KVOVPShow, type);
  EXPECT_EQ(0, envelope->GetGraphicAttributesStream());
  envelope->ResetGraphicAttributesStream();
  // Resetting where there is no stream changes nothing, and the answer stays 0.
  EXPECT_EQ(0, envelope->GetGraphicAttributesStream());
}
