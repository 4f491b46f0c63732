/*
 * Picks the letter of a part's envelope from the diagnosis of the part it extends. A missing
 * interface, a failed call and a state other than kBroken all lead to the ordinary part letter.
 */
#include "KVOWoxPartVisuAbstract.h"

#include "KVOIDruPartBrokenManage.h"
#include "KVOMechPVGVisu.h"
#include "KVOMechPartVisu.h"

KVO_IMPLEMENT_CLASS(KVOWoxPartVisuAbstract, Implementation, KVOWoxVisu)

namespace {
constexpr unsigned kBroken = 1;
}  // namespace

KVOWoxPartVisuAbstract::KVOWoxPartVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {}

void KVOWoxPartVisuAbstract::ChooseLetter() {
  unsigned state = 0;
  KVOUnicodeString message;
  KVOIDruPartBrokenManage_var diagnosis(GetImpl(0));
  // The order of the tests matters: state means something only once GetDiagnosis has succeeded.
  const bool broken = diagnosis && SUCCEEDED(diagnosis->GetDiagnosis(state, message)) && state == kBroken;
  KVOQXVisu* letter = broken ? static_cast<KVOQXVisu*>(new KVOMechPVGVisu(this, GetVisuIID()))
                             : new KVOMechPartVisu(this, GetVisuIID());
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}
