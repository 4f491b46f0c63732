#pragma once
// The agent for inputs that may lie outside the edited part: in another part, behind a publication or in
// a document that is only visualised (a passive context, which a pick activates). Elements of other
// parts are imported, with or without a link to their source. It always accepts elements outside the
// edited part, whatever its options say.
#include "KVOFeatureAgent.h"
#include "KVOGofOrderingServices.h"
#include "KVOIDruBrepFtrContract.h"
#include "KVOIDruContract.h"
#include "KVOMfImportApplicativeServices.h"

class KVO_EXPORT KVOZukPartAgent : public KVOFeatureAgent {
  KVO_DECLARE_CLASS
 public:
  KVOZukPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior, unsigned long mode,
                  const KVOBaseUnknown_var& argument, unsigned long options);
  ~KVOZukPartAgent() override;

  // Forgets the verdicts kept on paths, then the value.
  void UndoValue() override;
  virtual KVOPathElement* ExtraCheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraPreProcessPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraProcessPath(KVOPathElement* path, int mode, KVOBaseUnknown_var leaf);

  HRESULT SetEditedFeature(const KVOBaseUnknown_var& feature, const KVOUnicodeString& attribute);
  void SetKeepLinkValue(KVOImportSettingBehavior value);
  KVOImportSettingBehavior GetKeepLinkValue();
  void UnsetKeepLinkValue();
  void SetRestrictToPublicationValue(unsigned char value);
  void UnsetRestrictToPublicationValue();
  unsigned char GetRestrictToPublicationValue();
  void SetConfirmLinkCreationValue(unsigned char value);
  void UnsetConfirmLinkCreationValue();
  unsigned char GetConfirmLinkCreationValue();
  HRESULT SetImportApplicativeId(const GUID& id);
  const GUID& GetImportApplicativeId();
  void SetExternalSelectionCapability(const unsigned char& capability);
  unsigned char GetExternalSelectionCapability();
  void SetRemoveExtraGeometryMode(const unsigned char& mode);
  unsigned char GetRemoveExtraGeometryMode();
  void SetDetectLowMemory(unsigned char detect);
  unsigned char GetDetectLowMemory();
  HRESULT SetContract(const KVOIDruBrepFtrContract_var& brepContract, const KVOIDruContract_var& contract);
  HRESULT GetContract(KVOIDruBrepFtrContract_var& brepContract, KVOIDruContract_var& contract);
  int HowManyElementsCreated(KVOPathElement* path);
  unsigned char ElementToBeImported();
  void DisableTreeSelection();
  void EnableTreeSelection();

  // 0 valid; 1 invalid, with the message filled (future, not drawn or aggregated geometry); a failure
  // code when the path or the reference is missing or a modeler service fails. Every answer is
  // registered with the modeler's error register.
  static HRESULT IsSelectionValid(KVOPathElement* path, const KVOBaseUnknown_var& edited,
                                  const KVOUnicodeString& attribute, KVOUnicodeString& message,
                                  const KVOBaseUnknown_var& current, KVODruRelativePosition position);

 protected:
  KVOZukPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior, unsigned long mode,
                  const KVOBaseUnknown_var& argument, unsigned long options,
                  KVOZukPartAgentImpl* implementation);

  unsigned char TreeSelectionActivation();
  void SetLoadMode(const KVOUnicodeString& mode);
  void GetLoadMode(KVOUnicodeString& mode);
  HRESULT ActivateSelectionContext(KVOPathElement* path);
  void AddDecodeResult(KVOPathElement* path, int status);
  int GiveDecodeStatus(KVOPathElement* path);
  void RemoveExtraGeometry(KVOPathElement* path, int mode);

 private:
  KVOZukPartAgentImpl* Checked(int line) const;
};
