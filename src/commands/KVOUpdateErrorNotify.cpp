/*
 * Shows a blocking box naming the first feature in error and its diagnosis, while that feature is
 * previewed in the current comparison window, if there is one. The constructor does it all in
 * order: text, preview, box, request for its own end, reset of the preview.
 */
#include "KVOUpdateErrorNotify.h"

#include <cstdint>

#include "KVOApplicationFrame.h"
#include "KVOISpecVisible.h"
#include "KVOIUpdateError.h"
#include "KVOMsgCatalog.h"
#include "KVOUpdateComparisonPreview.h"
#include "KVOUpdateErrorText.h"
#include "KVOUpdateUI.h"

KVO_IMPLEMENT_CLASS(KVOUpdateErrorNotify, Implementation, KVODlgNotify)

namespace {
constexpr unsigned int kNoticeStyle = 0x10100200;
}

KVOUpdateErrorNotify::KVOUpdateErrorNotify(KVOUpdateUI* driver)
    : KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), "Update_Error", kNoticeStyle) {
  KVOUnicodeString names, diagnosis;
  if (driver) {
    KVOListValKVOBaseUnknown_var features;
    KVOListValKVOUnicodeString indented;
    driver->GetErrorFeatures(features, indented, nullptr);
    if (features.Size()) _firstFeature = features[1];
    // When the first feature keeps no update error interface, both texts stay empty and the box
    // still opens.
    if (KVOIUpdateError_var(_firstFeature)) {
      diagnosis = KVOUpdateErrorText::DiagnosisOf(_firstFeature.get());
      names = KVOUpdateErrorText::AliasOf(_firstFeature.get());
      for (int i = 2; i <= features.Size(); ++i) {
        // Later features join the chain only when they are known to be hidden: with A first, B
        // hidden and C shown, the names read "A\B". The flag starts at 1 and a failed read is
        // refused, so a doubtful feature is left out.
        KVOISpecVisible_var visible(features[i]);
        std::int32_t shown = 1;
        if (visible && visible->GetShow(nullptr, shown) == S_OK && shown == 0)
          names += KVOUnicodeString("\\") + KVOUpdateErrorText::AliasOf(features[i].get());
      }
    }
  }
  const KVOUnicodeString title = KVOMsgCatalog::BuildMessage("KVOPrtUpdatePanErr", "UpdateErrorTitle");
  _comparison = KVOUpdateComparisonPreview::CurrentComparison();
  // Taken before the box blocks, so that the reset works on the very sets the preview used.
  const KVOUpdateComparisonPreview::Sets sides[2] = {KVOUpdateComparisonPreview::CurrentWindowSets(0),
                                                     KVOUpdateComparisonPreview::CurrentWindowSets(1)};
  KVOUpdateComparisonPreview::Show(_firstFeature.get(), sides[0], _comparison.get(), sides[1]);
  DisplayBlocked(names + "\n" + diagnosis, title);
  // The lines below still read the members, so the object must outlast this request.
  RequestDelayedDestruction();
  // The window may have gone while the box blocked, and its sets with it.
  if (_comparison && KVOUpdateComparisonPreview::CurrentComparison().get() == _comparison.get())
    KVOUpdateComparisonPreview::Reset(_firstFeature.get(), sides[0], _comparison.get(), sides[1]);
}

KVOUpdateErrorNotify::~KVOUpdateErrorNotify() = default;
