#pragma once
// The part document's own extension (part and shape documents): it finds the document's part container,
// or makes the containers of a new document, knows from where it found them how the document was laid
// out, initialises the document, answers its roots, containers and save levels, batches the face
// colours that the graphic-property code hands over while a graphic-property transaction runs, and
// holds the document's load mode: which containers are read and what its windows show. It prepares and
// checks the document's saves, and lets go of everything at the document's removal.
#include <cstdint>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIContainer.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOTolerance.h"
#include "KVOUnicodeString.h"
#include "KVOVisPropertiesValues.h"

class KVODocument;
class KVOFrmEditor;
class KVOGraphicPropertiesTransactionManager;
class KVOWoxFollowedState;

class KVO_EXPORT KVOPartDoc : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOPartDoc();
  ~KVOPartDoc() override;

  // KVOInit. Init may run again: what it makes or subscribes is made and subscribed once.
  void Init(int destroyExistingData);
  // The part container's answer for the named interface (no reference: the document owns it), else null.
  KVOBaseUnknown* GetRootContainer(const char* interfaceName);

  // The part container, found or made on the first call and kept. A document read from a file whose part
  // container cannot be found gets none: containers are made only for a document this process creates.
  KVOIPrtContainer_var GetPartContainer();
  unsigned char IsInitialized() const { return _initialized; }
  // The member of the container whose type name is exactly typeName; null when none.
  static KVOIContainer_var FindContainerOfType(KVOBaseUnknown* container, const char* typeName);
  // The document's display name without its folders and without its extension.
  KVOUnicodeString BuildPartName();
  // The document's one product takes name as its part number; with none or several, none is touched.
  void SetProductPartNumber(const KVOUnicodeString& name);

  // How GetPartContainer found the document.
  unsigned char IsLookedUp() const { return _lookedUp; }
  unsigned char IsNew() const { return _newDocument; }
  unsigned char IsInCompound() const { return _inCompound; }
  unsigned char AreSubContainersUnderPart() const { return _subContainersUnderPart; }
  unsigned char IsPartContainerRoot() const { return _partContainerIsRoot; }
  int GetLoadModeNumber() const { return _loadMode; }

  // KVOIPrdDocRoot: a new list the caller deletes. Under "QX_OPEN_PROD" a loaded part document that has
  // no product gets one.
  KVOListValKVOBaseUnknown_var* GiveDocRoots();
  void SetDocRoot(KVOBaseUnknown_var root);

  // The product, part, geometry and B-Rep containers, where the document's layout puts them: each with
  // one reference for the caller, or E_FAIL with the pointer untouched.
  HRESULT GetProductContainer(KVOBaseUnknown*& container);
  HRESULT GetPartContainerAsContainer(KVOBaseUnknown*& container);
  HRESULT GetGeometryContainer(KVOBaseUnknown*& container);
  HRESULT GetBRepContainer(KVOBaseUnknown*& container);

  // KVOIPartDoc.
  HRESULT GetLastSaveLevel(int& version, int& level);
  HRESULT IsNewDocument();

  // KVOIDruPartType.
  HRESULT GetTolerance(KVOTolerance& tolerance);
  HRESULT IsWithoutProduct(unsigned char& withoutProduct);
  HRESULT IsTemplate(unsigned char& isTemplate);

  // KVOIPrtVisPropManager. IsInTransaction answers 0 while a transaction is open, 1 when none is.
  HRESULT IsInTransaction();
  HRESULT SetFaceAction(int action);
  // Each face keeps the values and the action it was added with, so that one transaction may colour
  // faces differently, or colour some and clear others.
  HRESULT AddFaceColor(const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values);

  // KVOILoadMode. A refused ChangeMode answers 1 and leaves in mode the name of the mode that stays.
  // RemoveListener answers E_FAIL whenever there is a list, also after it removed the object: callers
  // must not take that for a failure.
  HRESULT ListSupportedModes(KVOListValKVOUnicodeString& modes);
  HRESULT GetCurrentMode(KVOUnicodeString& mode);
  HRESULT ChangeMode(KVOUnicodeString& mode, unsigned char force);
  HRESULT TestContainer(const char* containerType);
  HRESULT AddListener(KVOBaseUnknown* listener);
  HRESULT RemoveListener(KVOBaseUnknown* listener);
  HRESULT NotifyContainer(KVOBaseUnknown* container);
  HRESULT Reserved() { return E_FAIL; }
  HRESULT NotifyValues(std::intptr_t first, std::intptr_t second);

  // KVOIMfLoadMode.
  void SwitchToMode(int mode);
  int GetLoadMode() { return _loadMode; }

  // What a last-save version text says, its tags removed: "version/release/servicePack", else "Rrelease";
  // 0 for what cannot be read. True when that release may be held in a B-Rep mode (from 10 with a service
  // pack, or from 11).
  struct SaveVersion {
    int version = 0, release = 0, servicePack = 0;
  };
  static SaveVersion ReadSaveVersion(const KVOUnicodeString& text);
  static bool AllowsBRep(const SaveVersion& saved);

  // KVOIDocPersistencyExits. BeforeSave prepares the containers for writing and reports what stands in the
  // way of the save; it answers KVO_SAVE_REFUSED only for a part document saved to a file that has neither a
  // product container nor the composition feature, and E_FAIL whenever the save goes on. AfterSave clears
  // the part's export state, refused save or not.
  HRESULT BeforeRead(KVOBaseUnknown*) { return E_FAIL; }
  HRESULT AfterRead(KVOBaseUnknown*) { return E_FAIL; }
  HRESULT BeforeSave(KVOBaseUnknown* document);
  HRESULT AfterSave(KVOBaseUnknown* unused);

  // LifeCycleObject. A document that is removable and removed with context 0 keeps its links: only its
  // cached reps go. Otherwise nothing of the document stays reachable from the extension, and the
  // extension hears no more events.
  void Remove(int context);
  void remove(int context) { Remove(context); }

  // The document's events, subscribed by Init: before a modification the state compared afterwards is
  // recorded and what the modification takes out retired; after an undo or redo what came back is
  // restored and what changed reported; a paste or a link update updates the part when asked to; a
  // renaming redraws the part's tree nodes.
  void OnBeforeModification(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                            KVOCallback);
  void OnUndoRedo(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback);
  void UpdateAfterEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnPaste(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback);
  void RedrawPartNodes(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  // Set once an axis system the current one is deleted or comes back: every later undo or redo then
  // places the editor's local axis system again.
  unsigned char IsAxisSystemTouched() const { return _axisSystemTouched; }

  // The bodies and sets under descendants, at every depth and in tree order, each followed by the sets
  // that geometry under it keeps; the scanned features in scans. Nothing for a null handle.
  static void CollectTools(const KVOBaseUnknown_var& descendants, KVOListValKVOBaseUnknown_var& tools,
                           KVOListValKVOBaseUnknown_var& scans);
  // Detaches child from the owner's model events and from the model events of each of its fathers.
  // E_FAIL for a null child, or for one without fathers' record when no owner events are given.
  static HRESULT DisconnectChild(KVOBaseUnknown* child, KVOBaseUnknown* ownerEvents);

 private:
  KVODocument* Document() const;
  // The first member of the document's compound container, or of the part container when the document
  // keeps its containers there, whose type is typeName.
  KVOIContainer_var FindSubContainer(const char* typeName);
  void RegisterNativeFormats();
  // A product of the part in the product container, made the document's root product; null when none.
  KVOBaseUnknown_var MakeRootProduct(KVOBaseUnknown* products);
  void LoadStandards(KVOBaseUnknown* manager);
  void MarkCreationOrigin();
  void RestoreShapeRep();
  void Subscribe();
  // The part of the part container, null when there is none or, with usable, when the container is not
  // the one a save writes.
  KVOIPrtPart_var EventPart(bool usable);
  // The editor of this document, and the part UI-active in it.
  KVOFrmEditor* Editor();
  static KVOBaseUnknown_var UIActivable(KVOFrmEditor* editor);
  void Retire(const KVOListValKVOBaseUnknown_var& objects);
  void Restore(const KVOListValKVOBaseUnknown_var& objects, const KVOIPrtPart_var& part);
  void Replay(const KVOListValKVOBaseUnknown_var& objects);
  void FollowPart(const KVOIPrtPart_var& part, const KVOListValKVOBaseUnknown_var& objects);

  void OnBeginGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnEndGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void ApplyBatch();

  bool ReleaseAllowsBRep();
  // What the document's windows of its editor show: the part when edit, else with loadAll the part
  // container; the containers the mode needs are read first.
  void RebindWindows(KVOBaseUnknown* partContainer, KVOBaseUnknown* part, int edit, int loadAll);
  void TellChange(const KVOUnicodeString& from, const KVOUnicodeString& to);
  void TellContainer(KVOBaseUnknown* container);

  struct BatchedFace {
    KVOBaseUnknown_var face;
    KVOVisPropertiesValues values;
    int action;
  };

  KVOBaseUnknown_WR _rootProduct;
  KVOIPrtContainer_var _partContainer;
  unsigned char _lookedUp = 0;
  unsigned char _newDocument = 1;
  unsigned char _inCompound = 0;
  unsigned char _subContainersUnderPart = 0;
  unsigned char _initialized = 0;
  unsigned char _partContainerIsRoot = 0;
  int _transactionOpen = 0;
  std::vector<BatchedFace> _faces;
  KVOGraphicPropertiesTransactionManager* _transactionManager = nullptr;
  int _action = 0;
  KVOWoxFollowedState* _followedState = nullptr;
  int _loadMode = 3;
  std::vector<KVOBaseUnknown_var>* _loadModeListeners = nullptr;
  bool _subscribed = false;
  unsigned char _axisSystemTouched = 0;
};

// The feature catalogs of a container: its literal types, and unless literalsOnly its "Ostrel.feat".
KVO_EXPORT void LoadFeatureCatalogs(KVOBaseUnknown* container, int literalsOnly);
// True when no document is being read.
KVO_EXPORT bool IsNotInLoadMode();
