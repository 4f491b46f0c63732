/*
 * Passes visualisation calls on to one owned letter, and answers a default when there is none.
 * Calls made through Guarded also answer that default after a platform error; the direct ones let
 * the error reach the caller. The letter comes in once through SetLetter and leaves when the
 * component is destroyed or, failing that, in the destructor.
 */
#include "KVOWoxVisu.h"

#include "KVOError.h"
#include "KVOMfViewDefs.h"
#include "KVOQXVisu.h"
#include "KVOWoxMultiViewer.h"

KVO_IMPLEMENT_CLASS(KVOWoxVisu, Implementation, KVOBaseUnknown)

namespace {
// A platform error from the letter is discarded and the call answers its default; anything else goes
// on to the caller.
template <class Result, class Call>
Result Guarded(KVOQXVisu* letter, Result otherwise, Call call) {
  Result result = otherwise;
  KVOTry {
    if (letter) result = call(letter);
  }
  KVOCatch(KVOError, error) {
    // Flush disposes of the caught error, which goes no further than this point.
    error->Flush();
    result = otherwise;
  }
  KVOEndTry;
  return result;
}
}  // namespace

KVOWoxVisu::KVOWoxVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : _visuIID(visuIID), _viewName(viewName) {}

KVOWoxVisu::~KVOWoxVisu() {
  ReleaseLetter();
}

// The caller must add the reference beforehand, since it is consumed whether the letter is kept or
// refused.
HRESULT KVOWoxVisu::SetLetter(KVOQXVisu* letter) {
  if (!letter) return E_INVALIDARG;
  if (_letter) {
    letter->Release();  // the reference handed over, which nothing else holds
    return E_FAIL;
  }
  _letter = letter;
  return S_OK;
}

void KVOWoxVisu::ReleaseLetter() {
  if (!_letter) return;
  KVOQXVisu* letter = _letter;
  // Cleared before the Release, so code that the letter's destruction runs finds no letter here.
  // It also makes a second call harmless, as when the destructor follows a destroyed state.
  _letter = nullptr;
  letter->Release();  // the reference handed over by SetLetter
}

KVOUnicodeString KVOWoxVisu::GetView() const {
  KVOUnicodeString view;
  if (FAILED(KVOWoxMultiViewer::ReadViewOnPart(this, view))) return KVOUnicodeString(MfDefault3DView);
  return view == KVOUnicodeString(MfUnsetView) ? _viewName : view;
}

void KVOWoxVisu::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                      const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateDestroyed && _letter) {
    // The letter drops its data while it is still held; after ReleaseLetter the pointer is gone.
    _letter->ReleaseLetterData();
    ReleaseLetter();
  }
  KVOBaseUnknown::ChangeComponentState(oldState, newState, ctx);
}

// This and the calls below use _letter, not the virtual GetLetter(), so a simulation letter that a
// derived envelope answers there does not receive them.
KVORep* KVOWoxVisu::BuildRep() {
  return Guarded<KVORep*>(_letter, nullptr, [](KVOQXVisu* l) { return l->BuildRep(); });
}

KVORep* KVOWoxVisu::GiveRep() {
  return Guarded<KVORep*>(_letter, nullptr, [](KVOQXVisu* l) { return l->GiveRep(); });
}

HRESULT KVOWoxVisu::GiveContextualRep(KVORep*& rep, const KVOPathElement* context) {
  return _letter ? _letter->GiveContextualRep(rep, context) : E_FAIL;
}

int KVOWoxVisu::ModifyRep(const KVONotification& notification) {
  return Guarded<int>(_letter, 0, [&](KVOQXVisu* l) { return l->ModifyRep(notification); });
}

void KVOWoxVisu::UnreferenceRep() {
  if (_letter) _letter->UnreferenceRep();
}

HRESULT KVOWoxVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return Guarded<HRESULT>(_letter, E_FAIL, [&](KVOQXVisu* l) { return l->BuildRepPath(path, reps); });
}

HRESULT KVOWoxVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return Guarded<HRESULT>(_letter, E_FAIL, [&](KVOQXVisu* l) { return l->BuildHighlightLook(path, reps); });
}

HRESULT KVOWoxVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  return Guarded<HRESULT>(_letter, E_FAIL, [&](KVOQXVisu* l) { return l->DecodeGraphic(pick, path); });
}

KVORep* KVOWoxVisu::GetRep() {
  return Guarded<KVORep*>(_letter, nullptr, [](KVOQXVisu* l) { return l->GetRep(); });
}

HRESULT KVOWoxVisu::IsHighlightValid(const KVOPathElement& path) {
  return _letter ? _letter->IsHighlightValid(path) : E_FAIL;
}

HRESULT KVOWoxVisu::SetVisuRep(KVORep* rep) {
  return _letter ? _letter->SetVisuRep(rep) : E_FAIL;
}

void KVOWoxVisu::SetRepNotUpToDate() {
  if (_letter) _letter->SetRepNotUpToDate();
}

// Without a letter there is nothing to refresh, hence 1 where the other calls answer a failure or
// nothing.
int KVOWoxVisu::IsRepUpToDate() {
  return _letter ? _letter->IsRepUpToDate() : 1;
}
