#pragma once
// What every feature agent forwards to: decoding a pick (a pick in a passive context answers the mode
// PassiveContextMode, whose processing activates the context instead of giving a value), checking it
// against the feature under edit with a cache of verdicts, processing it into a feature path (importing
// an element of another part, with or without a link, and featurizing it) and storing the value.
//
// The virtual operations keep this order, which commands of other libraries are built against.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOIDruBrepFtrContract.h"
#include "KVOIDruContract.h"
#include "KVOISpecImportManager.h"
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOMfImportApplicativeServices.h"
#include "KVOPathElement.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"
#include "KVOVueNotification.h"

class KVOCommand;
class KVOFeatureAgent;
class KVOMathPoint2Df;
class KVOMathPointf;
class KVOMultiSelEvent;
class KVONotification;
class KVOViewpoint;

class KVO_EXPORT KVOZukPartAgentImpl {
  // Its programmatic selections discard a kept notification.
  friend class KVOFeatureAgent;

 public:
  static constexpr int PassiveContextMode = 9999;
  static constexpr KVOImportSettingBehavior KeepLinkUnset = 0xFFFFFFFF;
  // Answers of the keep-link question.
  enum KeepLinkAnswer { NotAsked = 0, KeepLink = 1, NoLink = 2, CancelSelection = 3 };

  explicit KVOZukPartAgentImpl(KVOFeatureAgent* agent);
  virtual ~KVOZukPartAgentImpl();
  KVOZukPartAgentImpl(const KVOZukPartAgentImpl&) = delete;
  KVOZukPartAgentImpl& operator=(const KVOZukPartAgentImpl&) = delete;

  virtual void DecodeNotification(KVOCommand* sender, KVONotification* notification);
  // Each answers a path with one reference for the caller, or null.
  virtual KVOPathElement* ProcessPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* DecodePath(KVOPathElement* path, KVOString& type, int* mode);
  virtual KVOPathElement* CheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraCheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraPreProcessPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraProcessPath(KVOPathElement* path, int mode, KVOBaseUnknown_var leaf);
  virtual void StoreValue();
  virtual HRESULT ActivateSelectionContext(KVOPathElement* path);

  KVOFeatureAgent* GetInterface() const { return _agent; }
  const KVOUnicodeString& GetAttributeName() const { return _attribute; }
  const GUID& GetImportApplicativeId() const { return _applicativeId; }
  HRESULT SetImportApplicativeId(const GUID& id);
  void SetLoadMode(const KVOUnicodeString& mode) { _loadMode = KVOString(mode.CastToCharPtr()); }
  void GetLoadMode(KVOUnicodeString& mode) const { mode = KVOUnicodeString(_loadMode.str()); }
  unsigned char TreeSelectionActivation() const { return _treeSelection; }
  void DisableTreeSelection() { _treeSelection = 0; }
  void EnableTreeSelection() { _treeSelection = 1; }
  KVOPathElement* GetPathUIActif() const;
  void GetAgentBehavior(unsigned long& mode, KVOBaseUnknown_var& argument, unsigned long& options) const;
  int AgentError() const;
  unsigned char ElementToBeImported() const;
  int HowManyElementsCreated(KVOPathElement* path) const;
  KVOBaseUnknown_var GiveSelectedElement(KVOPathElement* path, int mode) const;
  void SetExternalSelectionCapability(const unsigned char& capability) { _external = capability; }
  unsigned char GetExternalSelectionCapability() const { return _external; }
  void SetRemoveExtraGeometryMode(const unsigned char& mode) { _removeExtra = mode; }
  unsigned char GetRemoveExtraGeometryMode() const { return _removeExtra; }
  void SetDetectLowMemory(unsigned char detect) { _detectLowMemory = detect; }
  unsigned char GetDetectLowMemory() const { return _detectLowMemory; }
  HRESULT SetContract(const KVOIDruBrepFtrContract_var& brepContract, const KVOIDruContract_var& contract);
  HRESULT GetContract(KVOIDruBrepFtrContract_var& brepContract, KVOIDruContract_var& contract) const;
  void SetActiveObjectPath(KVOPathElement& path);

  // The feature under edit and its edited attribute, checked against by CheckPath.
  HRESULT SetEditedFeature(const KVOBaseUnknown_var& feature, const KVOUnicodeString& attribute);
  // The feature set, else the mechanical feature on the editor's active path (the part excepted).
  const KVOBaseUnknown_var& GetEditedFeature();
  KVOBaseUnknown_var GetEditedPart();

  // The agent's value, else the part-infrastructure settings and preferences.
  KVOImportSettingBehavior GetKeepLinkValue();
  void SetKeepLinkValue(KVOImportSettingBehavior value) { _keepLink = value; }
  void SetRestrictToPublicationValue(unsigned char value);
  void UnsetRestrictToPublicationValue() { _restrictSet = 0; }
  unsigned char GetRestrictToPublicationValue();
  void SetConfirmLinkCreationValue(unsigned char value);
  void UnsetConfirmLinkCreationValue() { _confirmSet = 0; }
  unsigned char GetConfirmLinkCreationValue();

  // The decode cache: the status of a path judged before (0 accepted, 1 rejected), -1 when not in it.
  int GiveDecodeStatus(KVOPathElement* path);
  void AddDecodeResult(KVOPathElement* path, int status);
  void ResetDecodeResult();
  int AreIdenticalPathes(KVOPathElement* first, KVOPathElement* second) const;

  // 0 when a pick on the path may be activated as a passive context, 1 when not; E_FAIL for null.
  HRESULT AllowSelectionInPassiveContext(KVOPathElement* path);
  // 0 when the product on the path is loaded in a lighter mode than the one asked, else 1.
  HRESULT LoadModeStatus(KVOPathElement* path, KVOUnicodeString& mode);

  // The type names for which a pick in a passive context may be activated, null-terminated.
  static const char* const* PassiveContextTypes();
  // The passive-context cursor: CursorHeight rows of CursorWidth characters.
  static constexpr int CursorWidth = 26;
  static constexpr int CursorHeight = 21;
  static const char* const* PassiveContextCursor();
  unsigned int GetPassiveContextCursor() const { return _cursor; }
  int IsContextActivated() const { return _contextActivated; }
  // The copy of the notification that carried the last pick, kept to replay it; null when none.
  KVONotification* GetNotificationCopy() const { return _copy.get(); }
  // The graphic paths kept while a selection set drives the acquisition, held.
  const std::vector<KVOClassHandle<KVOPathElement>>& GetSelectionSetPaths() const {
    return _selectionSetPaths;
  }

  // Texts agents would have shown while no frame or main window was there.
  static KVOListValKVOUnicodeString _DisplayedMessages;

 protected:
  // Forgets the notification kept, its sender and the activation.
  void InitNotifs();
  // The pixel of the point in the viewer of the viewpoint; unchanged without a viewer; E_FAIL for null.
  HRESULT ComputePixel(KVOViewpoint* viewpoint, const KVOMathPointf& point, KVOMathPoint2Df& pixel);
  int DisplayQuery();
  void DisplayMessage(const KVOUnicodeString& title, const KVOUnicodeString& text);
  // 0 when the leaf was removed, leaving the feature that carries the geometry; 1 otherwise.
  int RemoveExtraGeometry(KVOPathElement* path, const char*& type);

 private:
  // Throws the low-memory error when detection is on and the process uses more than the threshold.
  void CheckLowMemory();
  void ShowFailedImport();
  // The rectangle picked again over the pixels its picks cover, in the viewer they were made in.
  void PickRectangleAgain(KVOMultiSelEvent& event);
  // Each path kept from the selection set picked again at its pixel, then selected.
  void SelectSelectionSetAgain(const std::vector<KVOClassHandle<KVOPathElement>>& paths);

  struct DecodeResult {
    KVOClassHandle<KVOPathElement> path;
    int status;
    KVOUnicodeString message;
  };

  KVOFeatureAgent* _agent;
  KVOBaseUnknown_var _editedFeature;
  KVOUnicodeString _attribute;
  KVOIDruBrepFtrContract_var _brepContract;
  KVOIDruContract_var _contract;
  unsigned char _external = 1;
  unsigned char _removeExtra = 1;
  unsigned char _detectLowMemory = 0;
  KVOString _loadMode;
  KVOBaseUnknown_WR _notifyingCommand;
  // With its own copy of the notification's data.
  KVOClassHandle<KVOVueNotification> _copy;
  const KVONotification* _lastResent = nullptr;  // compared only
  int _contextActivated = 0;
  std::vector<DecodeResult> _decodeResults;
  int _lastHit = -1;  // index in _decodeResults
  unsigned int _cursor = 0;
  int _cursorShown = 0;
  unsigned char _treeSelection = 1;
  KVOImportSettingBehavior _keepLink = KeepLinkUnset;
  unsigned char _restrict = 0, _restrictSet = 0;
  unsigned char _confirm = 0, _confirmSet = 0;
  int _keepLinkAnswer = NotAsked;
  GUID _applicativeId;
  std::vector<KVOClassHandle<KVOPathElement>> _selectionSetPaths;
};
