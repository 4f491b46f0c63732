#pragma once
// The part container's initialisation, and its show-modification mode: when a show change starts,
// the part is told once. The first Init that finds a document prepares the part once (its last-save
// level for the upgrades, its diagnosis, the containers beside it, the switch to edit mode); every Init
// runs the passes over the container's features (upgrades, knowledge types, restores, translated names,
// the part's own initialisation).
#include <string>
#include <vector>

#include "KVOIWoxModifyShowTransaction.h"
#include "KVOInit.h"
#include "KVOInterface.h"
#include "KVOUpgradeContextImpl.h"

class KVODocument;

class KVO_EXPORT KVOPrtContInit : public KVOInit {
  KVO_DECLARE_CLASS
 public:
  KVOPrtContInit() = default;
  ~KVOPrtContInit() override = default;

  // Nothing leaves it: what the passes cannot handle is reported as a save-load error of the document.
  void Init(int destroyExistingData) override;
  // The container itself when it answers the named interface (no reference: its document owns it).
  KVOBaseUnknown* GetRootContainer(const char* interfaceName) override;

  // KVOIWoxModifyShowTransaction: only a change to 1 is passed on to the part.
  void SetModifyShowMode(MWoxModifyShowMode mode);
  MWoxModifyShowMode GetModifyShowMode() const { return _mode; }
  unsigned char IsInitialized() const { return _initialized; }
  const KVOUpgradeContextImpl& GetUpgradeContext() const { return _upgradeContext; }

  // The message of the notice shown at a first Init while "BRepMode" asks for it.
  static const char* BRepModeWarning();

 private:
  void InitFirstTime(KVODocument* document, const std::vector<KVOBaseUnknown*>& members);
  void RunFeaturePasses(const std::vector<KVOBaseUnknown*>& members);
  void RestoreKnowledgeTypes(const std::vector<KVOBaseUnknown*>& members);
  void LockTemplates(KVODocument* document);
  void ShowBRepModeWarning();
  void CreateSiblingContainers(KVOBaseUnknown* compound);
  void LookUpInitOnInitContainers(KVOBaseUnknown* compound);
  void RegisterAutoSave(KVODocument* document);
  void ReportFailure(const std::string& problem) noexcept;

  KVOUpgradeContextImpl _upgradeContext;
  MWoxModifyShowMode _mode = MWoxModifyShowNone;
  unsigned char _initialized = 0;
};
