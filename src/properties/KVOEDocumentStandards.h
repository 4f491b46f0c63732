#pragma once
// The graphic standards a part or shape document holds, answered as the document's standard values.
#include <string>
#include <vector>

#include "KVOGraphicStandard.h"

class KVO_EXPORT KVOEDocumentStandards : public KVOIStandardValue {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOEDocumentStandards, KVOBaseUnknown, KVOIStandardValue)
 public:
  KVOEDocumentStandards() = default;
  ~KVOEDocumentStandards() override = default;

  // The document's standards; null when the object is no part or shape document.
  static KVOEDocumentStandards* Of(KVOBaseUnknown* document);
  // Reads a standard file of the resources' "standards" folder (or a path with a '/') and keeps it,
  // in place of a standard of the same name. E_FAIL with error naming the problem.
  HRESULT LoadStandard(const std::string& file, std::string& error);
  void AddStandard(KVOGraphicStandard* standard);
  // The names of the standards held, in the order they came.
  std::vector<std::string> ListStandards() const;

  HRESULT GetStandardValue(const char* standardName, const char* entryName, KVOVisPropertyType type,
                           KVOVisPropertiesValues& values) override;

 private:
  std::vector<KVOClassHandle<KVOGraphicStandard>> _standards;
};
