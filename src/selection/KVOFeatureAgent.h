#pragma once
// The base of the agents other libraries' commands create to acquire features and geometry. The agent is
// a facade: its implementation object decides how a pick is decoded, checked, processed and stored, and
// the agent hands the command a KVOFeaturePath (KVOFeatureGraphicPath for a graphic pick).
//
// Agent options: 0x1 a programmatic list selection is under way, 0x2 decode an imported path again before
// processing it, 0x4 elements outside the edited part may be selected.
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOISpecImportManager.h"
#include "KVOInterface.h"
#include "KVOMathTransformation.h"
#include "KVOPathElementAgent.h"

class KVOSO;
class KVOZukPartAgentImpl;

class KVO_EXPORT KVOFeatureAgent : public KVOPathElementAgent {
  KVO_DECLARE_CLASS
  friend class KVOZukPartAgentImpl;

 public:
  static constexpr unsigned long ListInProgress = 0x1;
  static constexpr unsigned long DecodeAfterImport = 0x2;
  static constexpr unsigned long ExternalAllowed = 0x4;

  KVOFeatureAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior, unsigned long mode,
                  const KVOBaseUnknown_var& argument, unsigned long options);
  ~KVOFeatureAgent() override;

  KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* notification) override;
  void StoreValue() override;
  KVOPathElement* PrecheckPath(KVOPathElement* path) override;
  KVOPathElement* CheckPath(KVOPathElement* path, int mode) override;
  KVOPathElement* ProcessPath(KVOPathElement* path, int mode) override;
  KVOPathElement* DecodePath(KVOPathElement* path, KVOString& type, int* mode) override;

  using KVOPathElementAgent::GetElementValue;
  // The leaf of the path, no reference added; null for a null path.
  virtual KVOBaseUnknown* GetElementValue(KVOPathElement* path);
  // A feature path's own values; the agent's for any other path.
  virtual unsigned int ElementInContext(KVOPathElement* path);
  virtual unsigned char FeaturizedElement(KVOPathElement* path);
  // The error status while no path of the acquisition was accepted (the valid count is not above 0), else 0.
  virtual int AgentError();

  void SetAgentBehavior(unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options);
  void GetAgentBehavior(unsigned long& mode, KVOBaseUnknown_var& argument, unsigned long& options);
  // Select programmatically, as a pick would: 1 when a value was set, 0 otherwise.
  int SetValueToSelect(KVOPathElement* path);
  // The number of elements processed.
  int SetListOfValuesToSelect(KVOSO* paths);
  void AgentDecodeInitialization();
  void DisableTreeSelection();
  void EnableTreeSelection();
  // The sub-path of the UI-active path up to the import manager becomes the agent's active-object path.
  void SetActiveObjectPath(KVOPathElement& path);

  // What the last check or process left: 0 accepted, 1 rejected, 4 featurization failed.
  unsigned int GetErrorStatus() const { return _errorStatus; }
  int GetValidCount() const { return _validCount; }
  unsigned int GetContextWord() const { return _context; }
  unsigned char GetFeaturized() const { return _featurized; }
  int GetElementsCreated() const { return _created; }
  unsigned long GetOptions() const { return _options; }
  KVOPathElement& GetActiveObjectPath() { return _activePath; }
  KVOISpecImportManager* GetImportManager() const { return _importManager.get(); }

 protected:
  // implementation: may be null for a subclass that makes its own.
  KVOFeatureAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior, unsigned long mode,
                  const KVOBaseUnknown_var& argument, unsigned long options,
                  KVOZukPartAgentImpl* implementation);

  // 1 when the element belongs to the edited part (or no import manager can tell).
  unsigned char IsAnElementInCurrentPart(KVOPathElement* path);
  KVOBaseUnknown_var GiveSelectedElement(KVOPathElement* path, int mode);
  // Checked: a missing implementation is a programming error.
  KVOZukPartAgentImpl* Implementation(int line) const;
  KVOZukPartAgentImpl* GetImplementation() const { return _implementation; }
  void SetImplementation(KVOZukPartAgentImpl* implementation);

  unsigned long _mode;
  unsigned int _errorStatus = 0;
  int _validCount = 0;
  unsigned int _context = 0;
  unsigned char _featurized = 0;
  int _created = 0;
  KVOMathTransformation _transformation;
  KVOBaseUnknown_var _argument;
  KVOPathElement _activePath;
  unsigned long _options;
  KVOISpecImportManager_var _importManager;

 private:
  static KVOEngineBehavior DefaultBehavior(KVOEngineBehavior behavior);
  KVOZukPartAgentImpl* _implementation = nullptr;
};

// Kept for commands built against it; removes nothing.
KVO_EXPORT void RemoveExtraGeometry(KVOPathElement* path, int mode);
