#pragma once
// A part's report of the links whose synchronisation failed, kept with the part for the session (not
// stored), the links held weakly.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOIMfSynchroFailureReportMng.h"
#include "KVOMfExtension.h"

class KVOMfSynchroReportExt : public KVOIMfSynchroFailureReport,
                              public KVOIMfSynchroFailureReportMng,
                              public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  int GetCount() override;
  // 1-based; E_INVALIDARG out of range. A link gone since it failed is null, with an empty text.
  HRESULT GetEntry(int index, KVOBaseUnknown_var& object, KVOUnicodeString& status) override;
  HRESULT Clear() override;

  // A failed link, once however often it fails.
  void Add(KVOBaseUnknown* link);

 private:
  std::vector<KVOBaseUnknown_WR> _failed;
};
