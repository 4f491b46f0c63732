/*
 * Answers for an import's link from two attributes and carries out its synchronisation.
 * Synchronize acts on the state GetState reads: it does nothing, schedules a recompute or records
 * a failure.
 */
#include "KVOMfLinkExt.h"

#include "KVOMfErrUpdate.h"
#include "KVOMfModel.h"
#include "KVOMfSynchroReportExt.h"
#include "KVOMfUpdateEngine.h"

KVO_IMPLEMENT_EXTENSION(KVOMfLinkExt, CodeExtension, KVOBaseUnknown, "MechanicalImport")
KVO_BOA(KVOISynchronize, KVOMfLinkExt)
KVO_BOA(KVOIExternalLink, KVOMfLinkExt)

HRESULT KVOMfLinkExt::GetSynchronizationState(int& state) {
  state = GetState();
  return S_OK;
}

int KVOMfLinkExt::GetState() {
  return Feature()->GetIntegerAttr("SyncState", 0);
}

int KVOMfLinkExt::GetLinkKind() {
  const KVOSpecAttribute* source = Feature()->FindAttribute("SourceName");
  return source && source->valued && !source->stringValue.empty() ? 1 : 0;
}

HRESULT KVOMfLinkExt::Synchronize() {
  KVOSpecFeature* f = Feature();
  switch (GetState()) {
    case 0:
      return S_OK;
    case 1:
      // Nothing is recomputed here: the feature is only marked for a later update. With the state
      // back at 0, a second call does nothing.
      f->SetIntegerAttr("SyncState", 0);
      f->MarkOutOfDate();
      return S_OK;
    // Every value other than 0 and 1 lands here. The state is left as it is, so calling again
    // fails again.
    default: {
      const KVOUnicodeString why("The source of the link is missing");
      auto* error = new KVOMfErrUpdate(
          static_cast<KVOISpecObject*>(f),
          KVOUnicodeString("Synchronisation failed on ") + f->GetAlias() + ": " + why, why);
      KVOMfUpdateEngine::KeepError(f, error);
      error->Release();  // the feature keeps its own reference
      KVOIMfSynchroFailureReport_var report(static_cast<KVOISpecObject*>(KVOMfModel::FindPart(f)));
      // Listing the failure is optional: without a part, or with a report of another class, the
      // error still stays on the feature and the call still returns E_FAIL.
      if (auto* failures = report ? dynamic_cast<KVOMfSynchroReportExt*>(report.get()) : nullptr)
        failures->Add(static_cast<KVOISpecObject*>(f));
      return E_FAIL;
    }
  }
}
