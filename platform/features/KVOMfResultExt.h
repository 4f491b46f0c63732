#pragma once
// What a feature answers about its result: the result itself and its scope, its cells, its results in
// a view; on a body or a set, what it shows in a view; and, on the part, the naming service that follows
// cells from one result into another.
#include "KVOIBodyRequest.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfGeometryAccess.h"
#include "KVOIMfViewResult.h"
#include "KVOINamingPart.h"
#include "KVOMfExtension.h"

class KVOMfResultExt : public KVOIGeometricalElement,
                       public KVOIMfGeometryAccess,
                       public KVOIMfViewResult,
                       public KVOINamingPart,
                       public KVOIBodyRequest,
                       public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown_var GetBodyResult() override;
  KVOISpecObject_var GetResultFeature() override;
  KVOClassHandle<KVOBrpScope> GetBRepScope() override;

  HRESULT GetCells(KVOListValKVOBaseUnknown_var& cells) override;

  KVOISpecObject_var GetViewResult(const KVOUnicodeString& view) override;
  KVOISpecObject_var GetResult(const KVOUnicodeString& view) override;
  KVOBaseUnknown_var GetResultObject(const KVOUnicodeString& view) override;
  HRESULT GetCellsInView(KVOBaseUnknown* object, const KVOUnicodeString& view,
                         KVOListValKVOBaseUnknown_var& cells) override;

  HRESULT GetCellsFromSource(KVOBaseUnknown* source, KVOBaseUnknown* target,
                             KVOListValKVOBaseUnknown_var& cells) override;

  HRESULT GetResults(const KVOUnicodeString& view, KVOListValKVOBaseUnknown_var& results) override;

  // The topological body of a result given as a feature or as the body itself; null when none.
  static KVOBaseUnknown_var BodyOf(KVOBaseUnknown* result);
};
