/*
 * Answers a history scan for one feature by showing its inputs, the elements that hide it and its
 * parameters, then undoing each of these. The three pairs of display and reset are independent and
 * keep their own flags or lists, so a reset touches what its display changed. The preview pair
 * hands the drawing to one services object, which must survive from display to reset because it
 * holds the saved looks. Hidden elements and contained features are reached through the same
 * interface, feature by feature.
 */
#include "KVOZukScanPreview.h"

#include "KVOGofSetServices.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIVisProperties.h"
#include "KVOIZukScanApplicationPreview.h"
#include "KVOShowAttribut.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTServices.h"
#include "KVOZukScanVisuServices.h"

KVO_IMPLEMENT_EXTENSION(KVOZukScanPreview, DataExtension, KVOIZukScanPreview, "GeometricalElement3D",
                        "MechanicalRoot")
KVO_BOA(KVOIZukScanPreview, KVOZukScanPreview)

namespace {
using List = KVOListValKVOBaseUnknown_var;

// Calls the operation on each contained feature that answers the scan preview.
template <class Operation>
void ForEachContained(const KVOBaseUnknown_var& feature, Operation operation) {
  // The returned list is owned here and freed on exit; a null one means there is nothing to visit.
  const std::unique_ptr<List> contained(KVOZukScanVisuServices::GetContainedFeatures(feature, 0));
  if (!contained) return;
  for (const KVOBaseUnknown_var& c : *contained)
    if (KVOIZukScanPreview_var preview = c; preview) operation(preview);
}
}  // namespace

KVOZukScanPreview::~KVOZukScanPreview() = default;

KVOBaseUnknown_var KVOZukScanPreview::Feature() {
  return KVOBaseUnknown_var(ExtendedObject());
}

KVOZukScanPreviewServicesObject* KVOZukScanPreview::Services() {
  // Kept once made: ResetPreview needs the very object that recorded the changes of
  // DisplayPreview.
  if (!_Services && ExtendedObject())
    _Services =
        KVOClassHandle<KVOZukScanPreviewServicesObject>(new KVOZukScanPreviewServicesObject(Feature()));
  return _Services.get();
}

HRESULT KVOZukScanPreview::DisplayPreview(KVOCSO*, KVOHSO*, KVOISO* iso, KVOBaseUnknown* contextObject,
                                          KVOPathElement* contextPath) {
  if (!iso) return E_INVALIDARG;
  KVOZukScanPreviewServicesObject* services = Services();
  // A second display before a reset does nothing, as styling again would record the preview look
  // as the original one.
  if (!services || _PreviewShown) return S_OK;
  // The context comes first because the computation reads it and the display passes it to the
  // contained features; it is dropped at the end so that it is not held between scans.
  services->SetSpecificContextForScan(contextObject, contextPath);
  services->ComputeInputsToVisualize();
  services->DisplayInputPreview(iso);
  if (KVOIZukScanApplicationPreview_var application = Feature(); application)
    application->ShowApplicationPreview(iso, contextPath);
  _PreviewShown = 1;
  services->ResetSpecificContextForScan();
  return S_OK;
}

HRESULT KVOZukScanPreview::ResetPreview(KVOCSO*, KVOHSO*, KVOISO* iso) {
  if (!iso) return E_INVALIDARG;
  KVOZukScanPreviewServicesObject* services = Services();
  if (!services || !_PreviewShown) return S_OK;
  services->ResetInputPreview(iso);
  if (KVOIZukScanApplicationPreview_var application = Feature(); application)
    application->ResetApplicationPreview(iso);
  _PreviewShown = 0;
  return S_OK;
}

HRESULT KVOZukScanPreview::ShowHidden(int recurse) {
  const KVOBaseUnknown_var feature = Feature();
  KVOShowAttribut show = KVOShow;
  KVOBaseUnknown_var hider;
  KVOWoxShapeBodyServices::GetVisibilityStatus(feature.get(), show, hider);
  if (show == KVONoShow) {
    // Without a hider, or with the feature as its own hider, the feature itself is in no-show;
    // otherwise showing it would not help and the hider has to be shown.
    if (!hider || hider == feature) {
      KVOZukScanPreviewServicesObject::ShowElement(KVOIVisProperties_var(feature), 1);
      _SelfShown = 1;
    } else if (KVOIZukScanPreview_var preview = hider; preview) {
      preview->ShowHidden(0);
      // Kept once: each reset of this feature hides it once.
      if (!_Hiders) _Hiders = std::make_unique<List>();
      if (!_Hiders->Locate(hider)) _Hiders->Append(hider);
      // The set was asked with recurse 0, so its contents were not touched; the mark makes its
      // ResetHidden leave them alone.
      if (KVOGofSetServices::IsAGSOrAnOGS(hider.get(), 2) == S_OK)
        if (auto* set = KVOImplAs<KVOZukScanPreview>(preview.get(), 1)) set->_ShownWithoutContents = 1;
    }
  }
  if (recurse) ForEachContained(feature, [](const KVOIZukScanPreview_var& p) { p->ShowHidden(0); });
  return S_OK;
}

HRESULT KVOZukScanPreview::ResetHidden() {
  const KVOBaseUnknown_var feature = Feature();
  if (_SelfShown) {
    KVOZukScanPreviewServicesObject::ShowElement(KVOIVisProperties_var(feature), 0);
    _SelfShown = 0;
  }
  // The list is moved out first, so a further reset finds no hiders and does not hide them twice.
  if (const std::unique_ptr<List> hiders = std::move(_Hiders))
    for (const KVOBaseUnknown_var& h : *hiders)
      if (KVOIZukScanPreview_var preview = h; preview) preview->ResetHidden();
  if (!_ShownWithoutContents)
    ForEachContained(feature, [](const KVOIZukScanPreview_var& p) { p->ResetHidden(); });
  return S_OK;
}

HRESULT KVOZukScanPreview::DisplayParameters() {
  if (_ParametersShown) return 1;
  _ParametersShown = 1;
  _Parameters.RemoveAll();
  KVOZOLTServices(Feature().get()).GetParameters(_Parameters, 0);
  // Runs backwards because removing a position shifts those after it: with 5 parameters, removing
  // the third moves the fourth to place 3, and both later ones have already been handled.
  for (int i = _Parameters.Size(); i >= 1; --i) {
    KVOIDimDimensionStyle_var style(_Parameters[i]);
    if (!style) continue;
    int displayed = 0;
    style->GetDisplay(displayed);
    if (displayed == 0)
      style->SetDisplay(1);
    else
      _Parameters.RemovePosition(i);  // shown before the scan: its reset leaves it shown
  }
  return 0;
}

HRESULT KVOZukScanPreview::ResetParameters() {
  _ParametersShown = 0;
  // What is left in the list was not displayed before the scan, so hiding it brings back the
  // earlier state; entries without a dimension style are passed over.
  for (const KVOBaseUnknown_var& p : _Parameters)
    if (KVOIDimDimensionStyle_var style = p; style) style->SetDisplay(0);
  return 0;
}
