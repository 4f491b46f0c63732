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

  // At the document's initialisation: turns on the mechanical-design standard at creation when the
  // document holds it, or once its file is read. A file that cannot be read leaves the switch as it
  // was; its error is kept and printed.
  static void InitDocument(KVOBaseUnknown* document);
  const std::string& GetLoadError() const { return _loadError; }

  HRESULT GetStandardValue(const char* standardName, const char* entryName, KVOVisPropertyType type,
                           KVOVisPropertiesValues& values) override;

 private:
  std::vector<KVOClassHandle<KVOGraphicStandard>> _standards;
  std::string _loadError;
};
