#pragma once
// The import manager of a part ("MechanicalPart").
#include "KVOISpecImportManager.h"
#include "KVOMfExtension.h"

class KVOMfImportManagerExt : public KVOISpecImportManager, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  unsigned int GetContext(KVOPathElement* path, KVOPathElement* activePath) override;
  HRESULT ActivateContext(KVOPathElement* path, const KVOUnicodeString& loadMode) override;
  HRESULT CheckImport(KVOPathElement* path, KVOPathElement* activePath, const KVOString& type,
                      KVOImportSettingBehavior keep, KVOUnicodeString& msg) override;
  KVOPathElement* Import(KVOPathElement* path, KVOPathElement* activePath, const KVOString& type,
                         KVOImportSettingBehavior keep, KVOUnicodeString& msg, int& created) override;
  int IsFeaturized(KVOPathElement* newPath, KVOPathElement* oldPath) override;
  KVOPathElement* Featurize(KVOPathElement* path, unsigned int mode, KVOBaseUnknown* argument,
                            KVOIDruBrepFtrContract* brepContract, KVOIDruContract* contract) override;

  // The text attribute of an imported copy that names its source (as KVOIMfImport reads it), and the
  // name it gives a feature.
  static constexpr const char* SourceAttribute = "SourceName";
  static std::string SourceName(KVOSpecFeature* source);
};
