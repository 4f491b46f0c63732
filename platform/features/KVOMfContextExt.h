#pragma once
// What the modeler answers about where features come from and how sets show: imports, parallel
// curves, visualisation groups, the sheet-metal caution of a part and contextual features.
#include "KVOIDruContextualManager.h"
#include "KVOIHYXCurvePar.h"
#include "KVOIMfImport.h"
#include "KVOIShmCaution.h"
#include "KVOIVisuGroupManage.h"
#include "KVOMfExtension.h"

class KVOMfContextExt : public KVOIMfImport,
                        public KVOIHYXCurvePar,
                        public KVOIVisuGroupManage,
                        public KVOIShmCaution,
                        public KVOIDruContextualManager,
                        public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetImportFlag(int& flag) override;
  HRESULT GetImportText(KVOUnicodeString& text) override;
  HRESULT GetElement(KVOISpecObject_var& element) override;
  int IsAGroup() override;
  KVOListValKVOBaseUnknown_var* GetGroupChildren() override;
  int IsExpanded() override;
  int GetCaution() override;
  int IsAccepted(KVOBaseUnknown* child) override;
  int IsContextual() override;
  HRESULT IsAggregated(int& aggregated) override;
};
