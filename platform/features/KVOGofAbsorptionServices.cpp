/*
 * Finds which features absorb others, that is, have the visualisation rules hide an input for
 * them. Nothing is stored: each query about absorption works it out anew from those rules. The
 * last method is apart from this and follows main inputs back to the start of their chain. S_OK
 * means found, S_FALSE a valid question with nothing to find, and a failure code a question that
 * cannot be answered.
 */
#include "KVOGofAbsorptionServices.h"

#include <set>

#include "KVOGofOrderingServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOSpecFeature.h"

namespace {
// With an input, tells whether that one is hidden for the feature; with null, whether any is.
// Locate gives 0 for an object not in the list.
bool Absorbs(KVOSpecFeature* feature, KVOSpecFeature* input) {
  KVOListValKVOBaseUnknown_var hidden;
  KVOGofToolForVisu::FindInputsToRemoveFromVisualization(static_cast<KVOISpecObject*>(feature), hidden, 0);
  return input ? hidden.Locate(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(input))) != 0
               : hidden.Size() > 0;
}
}  // namespace

HRESULT KVOGofAbsorptionServices::GetAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown_var& absorbing, int,
                                               KVOBaseUnknown*) {
  absorbing = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  // The first match in the order of the pointing features is the answer, active or not and
  // wherever it stands in the model, unlike in IsAbsorbedBefore.
  for (KVOSpecFeature* pointing : f->GetPointingFeatures())
    if (Absorbs(pointing, f)) {
      absorbing = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(pointing));
      return S_OK;
    }
  return S_FALSE;
}

HRESULT KVOGofAbsorptionServices::IsAbsorbing(KVOBaseUnknown* object, KVOBaseUnknown*) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  return Absorbs(f, nullptr) ? S_OK : S_FALSE;
}

HRESULT KVOGofAbsorptionServices::IsAbsorbedBefore(KVOBaseUnknown* object, KVOBaseUnknown* reference,
                                                   int flag, KVOBaseUnknown_var& absorber) {
  absorber = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f || !KVOSpecFeature::From(reference)) return E_INVALIDARG;
  int order = 0;
  // Only whether the two can be compared matters here; the loop sets order anew for each
  // candidate.
  if (FAILED(KVOGofOrderingServices::ComparePosition(object, reference, order))) return E_FAIL;
  KVOSpecFeature* first = nullptr;
  // A copy: the absorption test asks the visualisation rules, which may read the model.
  const std::vector<KVOSpecFeature*> pointing = f->GetPointingFeatures();
  for (KVOSpecFeature* p : pointing) {
    if (!p->IsActive() || !Absorbs(p, f) ||
        FAILED(KVOGofOrderingServices::ComparePosition(static_cast<KVOISpecObject*>(p), reference, order)))
      continue;
    // A candidate after the reference is passed over; one at the same position counts only with
    // flag 1.
    if (order > 0 || (order == 0 && flag != 1)) continue;
    // The -1 lets the first candidate in without a comparison. With candidates at positions 5, 2
    // and 7, first becomes 5, then 2, and stays there.
    int before = -1;
    if (first)
      KVOGofOrderingServices::ComparePosition(static_cast<KVOISpecObject*>(p),
                                              static_cast<KVOISpecObject*>(first), before);
    if (before < 0) first = p;
  }
  if (!first) return S_FALSE;
  absorber = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(first));
  return S_OK;
}

HRESULT KVOGofAbsorptionServices::GetInitialMainInput(KVOBaseUnknown* object, KVOBaseUnknown_var& input) {
  input = NULL_var;
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  if (!f) return E_INVALIDARG;
  KVOSpecFeature* initial = nullptr;
  // A chain read from a file may loop; it then ends before the first feature met twice.
  std::set<KVOSpecFeature*> met{f};
  // If f has the main input a, a has b and b has none, initial goes from a to b, which is the
  // answer.
  for (KVOSpecFeature* in = f->GetFeatureAttr("MainInput"); in && met.insert(in).second;
       in = in->GetFeatureAttr("MainInput"))
    initial = in;
  if (!initial) return S_FALSE;
  input = KVOBaseUnknown_var(static_cast<KVOISpecObject*>(initial));
  return S_OK;
}
