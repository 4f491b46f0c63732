#pragma once
// A feature's answer to a history scan at its step: its inputs previewed (through its services object,
// with what an application adds through KVOIZukScanApplicationPreview), the elements that hide it shown
// for a while, and its parameters displayed; each cycle undone by its reset.
#include <memory>

#include "KVOHandle.h"
#include "KVOIZukScanPreview.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOZukScanPreviewServicesObject.h"

class KVO_EXPORT KVOZukScanPreview : public KVOIZukScanPreview {
  KVO_DECLARE_CLASS
 public:
  KVOZukScanPreview() = default;
  ~KVOZukScanPreview() override;

  HRESULT DisplayPreview(KVOCSO* cso, KVOHSO* hso, KVOISO* iso, KVOBaseUnknown* contextObject,
                         KVOPathElement* contextPath) override;
  HRESULT ResetPreview(KVOCSO* cso, KVOHSO* hso, KVOISO* iso) override;
  // Shows the feature, or the element that hides it (once, however often asked), and with recurse the
  // features it contains.
  HRESULT ShowHidden(int recurse) override;
  HRESULT ResetHidden() override;
  // 1 when they were shown already; else shows those not displayed and keeps them for the reset.
  HRESULT DisplayParameters() override;
  HRESULT ResetParameters() override;

 private:
  // Made on first need, once the extension has its feature.
  KVOZukScanPreviewServicesObject* Services();
  KVOBaseUnknown_var Feature();

  KVOListValKVOBaseUnknown_var _Parameters;
  std::unique_ptr<KVOListValKVOBaseUnknown_var> _Hiders;
  unsigned char _SelfShown = 0;
  unsigned char _PreviewShown = 0;
  unsigned char _ParametersShown = 0;
  KVOClassHandle<KVOZukScanPreviewServicesObject> _Services;
  unsigned char _ShownWithoutContents = 0;
};
