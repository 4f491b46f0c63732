/*
 * Previews a feature and its counterpart in the two sides of a comparison window, and takes the
 * preview back. The window of the current layout supplies the comparison and the selection sets;
 * Show and Reset then treat each side alike. Nothing is remembered between the two, so the caller
 * must pass Reset what it gave Show.
 */
#include "KVOUpdateComparisonPreview.h"

#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOIUdfComparison.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOIZukScanPreview.h"
#include "KVOZOLTServices.h"

namespace {
KVOIUdfComparisonWindow_var CurrentComparisonWindow() {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  return KVOIUdfComparisonWindow_var(layout ? layout->GetCurrentWindow() : nullptr);
}

// Null when the object is no comparison or pairs nothing with the feature.
KVOBaseUnknown_var CounterpartOf(KVOBaseUnknown* feature, KVOBaseUnknown* comparison) {
  KVOBaseUnknown_var counterpart;
  if (KVOIUdfComparison_var pairs = comparison) pairs->GetCounterpart(feature, 0, counterpart);
  return counterpart;
}

// What hides the feature is shown before the preview is displayed. The parameters are outside the
// test, so a feature without a scan preview still gets them.
void ShowOne(KVOBaseUnknown* feature, const KVOUpdateComparisonPreview::Sets& sets) {
  if (KVOIZukScanPreview_var preview = feature) {
    preview->ShowHidden(0);
    preview->DisplayPreview(sets.cso, sets.hso, sets.iso, nullptr, nullptr);
  }
  KVOZOLTServices(feature).DisplayParameters(1, 0);
}

// Undoes each step of ShowOne, with the same sets that the display received.
void ResetOne(KVOBaseUnknown* feature, const KVOUpdateComparisonPreview::Sets& sets) {
  if (KVOIZukScanPreview_var preview = feature) {
    preview->ResetHidden();
    preview->ResetPreview(sets.cso, sets.hso, sets.iso);
  }
  KVOZOLTServices(feature).DisplayParameters(0, 0);
}
}  // namespace

KVOBaseUnknown_var KVOUpdateComparisonPreview::CurrentComparison() {
  KVOBaseUnknown_var comparison;
  if (KVOIUdfComparisonWindow_var window = CurrentComparisonWindow())
    window->GetComparison(nullptr, comparison);
  return comparison;
}

// The sets are plain pointers that belong with the window: a caller keeping them must check that
// the window is still there.
KVOUpdateComparisonPreview::Sets KVOUpdateComparisonPreview::CurrentWindowSets(int side) {
  KVOIUdfComparisonWindow_var window = CurrentComparisonWindow();
  if (!window) return {};
  return {window->GetCSO(side), window->GetHSO(side), window->GetISO(side)};
}

void KVOUpdateComparisonPreview::Show(KVOBaseUnknown* feature, const Sets& sets, KVOBaseUnknown* comparison,
                                      const Sets& counterpartSets) {
  if (!feature || !comparison) return;
  ShowOne(feature, sets);
  // A feature that exists on one side only is previewed there alone.
  if (KVOBaseUnknown_var counterpart = CounterpartOf(feature, comparison))
    ShowOne(counterpart.get(), counterpartSets);
}

void KVOUpdateComparisonPreview::Reset(KVOBaseUnknown* feature, const Sets& sets, KVOBaseUnknown* comparison,
                                       const Sets& counterpartSets) {
  if (!feature || !comparison) return;
  ResetOne(feature, sets);
  // The counterpart is looked up again, so the comparison must still be the one used for Show.
  if (KVOBaseUnknown_var counterpart = CounterpartOf(feature, comparison))
    ResetOne(counterpart.get(), counterpartSets);
}
