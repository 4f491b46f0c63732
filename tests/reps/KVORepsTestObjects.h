#pragma once
// What the representation tests share: a letter that records its calls and throws on demand, an envelope
// that takes any letter, and short ways to the model's objects and their envelopes.
#include <stdexcept>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOError.h"
#include "KVOI3DGeoVisu.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOMfViewDefs.h"
#include "KVOQXVisu.h"
#include "KVOSpecFeature.h"
#include "KVOWoxVisu.h"

inline KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The program's envelope behind an object's visualisation, as class T; null for another class.
template <class T>
T* EnvelopeOf(KVOSpecFeature* f, const IID& iid = IID_KVOI3DGeoVisu) {
  void* out = nullptr;
  if (!f || FAILED(Unk(f)->QueryInterface(iid, &out))) return nullptr;
  auto* visu = static_cast<KVOIVisu*>(out);
  T* envelope = dynamic_cast<T*>(visu->GetImpl(1));
  visu->Release();  // the envelope lives with its object
  return envelope;
}

// Each operation of the visualisation interface, answered by a bag, or thrown through: a platform error
// or another exception.
class KVORepsTestLetter : public KVOQXVisu {
 public:
  enum Throw { Nothing, PlatformError, OtherError };
  explicit KVORepsTestLetter(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}
  Throw throwing = Nothing;
  int released = 0;   // ReleaseLetterData calls
  int beforeSet = 0;  // BeforeSetVisuRep calls

  void Check() const {
    if (throwing == PlatformError) throw new KVOError(KVOUnicodeString("refused"));
    if (throwing == OtherError) throw std::runtime_error("broken");
  }
  KVORep* BuildRep() override {
    Check();
    return new KVO3DBagRep;
  }
  KVORep* GiveRep() override { return Check(), KVOQXVisu::GiveRep(); }
  HRESULT GiveContextualRep(KVORep*& rep, const KVOPathElement* context) override {
    return Check(), KVOQXVisu::GiveContextualRep(rep, context);
  }
  int ModifyRep(const KVONotification& n) override { return Check(), KVOQXVisu::ModifyRep(n); }
  void UnreferenceRep() override {
    Check();
    KVOQXVisu::UnreferenceRep();
  }
  HRESULT BuildRepPath(const KVOPathElement&, KVORepPath&) override { return Check(), S_OK; }
  HRESULT BuildHighlightLook(const KVOPathElement&, KVORepPath&) override { return Check(), S_OK; }
  HRESULT DecodeGraphic(const KVOPickPath&, KVOPathElement&) override { return Check(), S_OK; }
  KVORep* GetRep() override { return Check(), KVOQXVisu::GetRep(); }
  HRESULT IsHighlightValid(const KVOPathElement&) override { return Check(), S_OK; }
  HRESULT SetVisuRep(KVORep* rep) override { return Check(), KVOQXVisu::SetVisuRep(rep); }
  void SetRepNotUpToDate() override {
    Check();
    KVOQXVisu::SetRepNotUpToDate();
  }
  int IsRepUpToDate() override { return Check(), KVOQXVisu::IsRepUpToDate(); }
  void ReleaseLetterData() override { ++released; }
  void BeforeSetVisuRep() override { ++beforeSet; }
};

// An envelope of no object that takes the letters it is given.
class KVORepsTestEnvelope : public KVOWoxVisu {
 public:
  explicit KVORepsTestEnvelope(const KVOUnicodeString& view = MfDefault3DView)
      : KVOWoxVisu(IID_KVOI3DGeoVisu, view) {}
  using KVOWoxVisu::SetLetter;
  // A new recording letter, handed over.
  KVORepsTestLetter* TakeNewLetter() {
    auto* letter = new KVORepsTestLetter(this);
    letter->AddRef();  // handed over to the envelope
    SetLetter(letter);
    return letter;
  }
};

// An object by its alias ("?" for one without, "null" for none); a list by the aliases of its entries.
std::string AliasOf(KVOBaseUnknown* object);
std::string AliasesOf(const KVOListValKVOBaseUnknown_var* list);
// What a bag shows, by alias (the reps of results and other objects by their class).
std::string AliasesShown(KVORep* bag);

// A parameter, an annotation, a material and a measure of other libraries that are drawn (a bag each),
// from a catalog of their own; the annotation's visualisation counts how often it was told its rep is
// stale.
extern const char* const kRepsShownParameterType;
extern const char* const kRepsShownAnnotationType;
extern const char* const kRepsShownMaterialType;
extern const char* const kRepsShownMeasureType;
void KVORepsEnsureTestTypes();
int KVORepsStaleMarks(KVOSpecFeature* annotation);
