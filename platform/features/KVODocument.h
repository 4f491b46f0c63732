#pragma once
// A document of the object modeler. Its meta-description is its kind, "KVOPart", "KVOShape",
// "KVOProduct" or "KVOProcess" (each a kind of "KVODocument", none a kind of another), so the extensions
// of that kind answer its interfaces; the stand-in gives every kind the containers of a part. It owns its
// containers: its root ("AppliCont"), features ("KVOPrtCont"), geometry ("BraskGeom"), B-Rep objects
// ("KVOMFBRP"), when its file or its initialisation gives it one, products ("KVOProdCont"), and the
// measure containers it is given. An external-view container ("KVOExtViewCont") is made only when
// asked for, and is not saved.
//
// Where the containers stand is the layout the document was written with (a new document has its
// containers side by side, and a save writes them so):
//   RootIsPart  the root container is the part container, which holds the geometry and B-Rep
//               containers;
//   UnderPart   the root container is "AppliCont"; the compound container holds the part container,
//               which holds the geometry and B-Rep containers; there is no product container;
//   SideBySide  the root container is "AppliCont"; the compound container holds the part container, the
//               product container when there is one, and the geometry and B-Rep containers.
// The compound container finds every container by name whatever the layout; which containers it and
// the part container list among their members follows the layout.
#include <functional>
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVODocumentHeader.h"
#include "KVOIContainerOfDocument.h"
#include "KVOIDocRoots.h"
#include "KVOILinkableObject.h"
#include "KVOIProviders.h"
#include "KVOMfModelObserver.h"
#include "KVOUnicodeString.h"

class KVOSpecContainer;
class KVOGeoContainer;
class KVODocId;
class KVOIStorageProperty;

class KVODocument : public KVOIDocRoots,
                    public KVOIContainerOfDocument,
                    public KVOIProviders,
                    public KVOILinkableObject {
  KVO_OWN_INTERFACES(KVODocument, KVOBaseUnknown, KVOIDocRoots, KVOIContainerOfDocument, KVOIProviders,
                     KVOILinkableObject)
 public:
  // A new empty document of a kind, with one reference for the caller; E_INVALIDARG for another kind.
  // Nothing initialises it: New does.
  static HRESULT Create(const char* kind, KVODocument** document);
  // A new document as the frame makes one: created with no containers, then initialised by its own
  // KVOInit with the load mode at 0 (KVOStorageManager), which makes them (CreateContainer).
  static HRESULT New(const char* kind, KVODocument** document);
  // Reads a document, then initialises its containers and itself (KVOInit) while the load mode is still
  // non-zero, so that an initialisation can tell a loaded document from a new one. On failure
  // *document is null, error names the problem, and the session collects it as a save-load error.
  // The file of a document open already gives that document, with a reference, neither read nor
  // initialised again.
  // With a load mode, the document is read in that mode (KVODocumentReader::ReadFile).
  static HRESULT Open(const std::string& path, KVODocument** document, std::string& error,
                      const char* loadMode = nullptr);
  // Rebuilds a document from its text, as Open reads a file: bound to its file when it had one (refused
  // while another document is bound to it), else named as it was.
  static HRESULT OpenText(const std::string& text, const std::string& file, const std::string& name,
                          KVODocument** document, std::string& error);
  // Asks the document's persistency exits first: KVO_SAVE_REFUSED there refuses the save, and the file
  // is not touched. Otherwise replaces the file at path whole, so a failed save leaves the previous
  // file as it was; a symbolic link is saved through to the file it names, which keeps its mode; a
  // target that is neither a regular file nor absent is refused. The exits hear the end of every save,
  // refused or not. The document takes the path as its storage name only when the save succeeded. The
  // file of another open document is refused: the two would overwrite each other.
  HRESULT Save(const std::string& path, std::string& error);
  // Removes a document from the session: its LifeCycleObject extension does, when it has one, else its
  // own removal (RemoveContainers). The document goes when its last reference is released.
  static HRESULT Remove(KVODocument* document, int flag);
  // The document's own removal: whoever follows a container hears that it goes, then the containers
  // go. E_FAIL when it was removed already.
  HRESULT RemoveContainers();
  int IsUnderRemoval() const { return _removing ? 1 : 0; }
  // 1 while the document's features may be updated: it is open and was read whole.
  int IsUpdatable() const { return _removing || _partlyRead ? 0 : 1; }
  // 1 for a document read from a file or a text, 0 for one made in the session: the state test that
  // tells a document whose containers its file holds from one whose initialisation makes them.
  int IsReadFromStorage() const { return _readFromStorage ? 1 : 0; }
  // The file name of its storage, else the name it was given when it was made ("Part1.KVOPart").
  std::string GetDisplayName() const;

  // The version a save of the stand-in writes as the document's last-save version.
  static constexpr const char* kSaveVersion = "5/18/0";

  // The identifier of the document, with one reference: the services find the document by it
  // (KVODocumentServices) while it lives, and its file once it is gone.
  HRESULT GetDocId(KVODocId*& id);
  // 1 when the document has a file: it was read from one or saved to one.
  int IsSaved() const { return _storageName.empty() ? 0 : 1; }
  // What its file says of it beside its containers, kept with it and written by its saves (the last-save
  // version, the project flags, the standards, the property sets, the camera).
  const KVODocumentHeader& GetHeader() const { return _header; }
  KVODocumentHeader& EditHeader() { return _header; }

  // The frame's editors tell the document they edit it, and that they closed. The editor test answers 1
  // while an editor it was told of is open.
  void SetEditor(KVOBaseUnknown* editor) { _editor = editor; }
  void EditorClosed(KVOBaseUnknown* editor);
  int HasEditor() const;
  // The identifier of the interface the document's editor is asked for by (KVOIEditor): a query of the
  // document for it answers the object whose first operation gives the editor. E_FAIL when no library
  // declared that interface.
  HRESULT GetClsIdEditor(IID& iid) const;
  // The backing store of the document, its file, with one reference; E_FAIL and null without one.
  HRESULT GetILockBytes(KVOBaseUnknown*& bytes);
  // The environment the document is bound to, with one reference: an object of type "File" for a document
  // bound to a file; E_FAIL and null for one that is not.
  HRESULT GetDocEnvironment(KVOBaseUnknown*& environment);
  // The descriptor of the document, its property sets by name, with one reference.
  HRESULT GetDocumentDescriptor(KVOIStorageProperty*& descriptor);
  // The documents that point at this one (the argument is the modeler's, passed as 1).
  KVOListValKVOBaseUnknown_var IsPointedBy(int depth) const;
  // Names a document that has no file yet: fileName is the file name it would be saved as, which its
  // display name becomes. E_INVALIDARG for a name KVODocumentServices::CheckFileName refuses, E_FAIL for a
  // document bound to a file, whose name is its file's, or one removed.
  HRESULT SetDocumentName(const KVOUnicodeString& fileName);
  // S_OK with removable 1 when the document may be removed; E_FAIL with 0 while an editor is open on it or
  // other documents point at it.
  HRESULT IsRemovable(unsigned char& removable) const;
  // 1 while the document waits for its first save: it was made in the session, never saved, and not given
  // up; 0 otherwise. Reset with -1 gives it up (a document discarded before it was ever saved); another
  // value is E_INVALIDARG.
  HRESULT GetPendingState(int& state) const;
  HRESULT ResetPendingState(int state);

  KVOMetaClass* GetMetaObject() const override { return _kind; }
  const char* GetKind() const;
  const std::string& GetStorageName() const { return _storageName; }
  // Binds the document to its file in the session (KVOSession::FindDocument).
  void SetStorageName(const std::string& name);
  KVOUnicodeString StorageName() const { return KVOUnicodeString(_storageName); }

  // Null only while a new document's initialisation has not made them.
  KVOSpecContainer* GetSpecContainerImpl() const { return _spec.get(); }
  KVOGeoContainer* GetGeometricContainerImpl() const { return _geometry.get(); }
  KVOSpecContainer* GetBRepContainerImpl() const { return _brep.get(); }
  // Null when the document has no product container.
  KVOSpecContainer* GetProductContainerImpl() const { return _product.get(); }
  // Gives the document an empty product container, once; answers it.
  KVOSpecContainer* AddProductContainer();
  // Gives the document a new empty container of measures, which the part container lists among its
  // members after those its layout puts there; answers it, kept by the document. Null without part
  // container or once removed. Its measures live with the open document only: no file holds them.
  KVOSpecContainer* AddMeasureContainer();
  // Makes a container the document lacks, of a type it keeps ("AppliCont", "KVOPrtCont", "TVRGeom",
  // "KVOMFBRP", "KVOProdCont", "KVOExtViewCont", and "KVOSeeBodyCont" and "KVOBRepModeContainer", which it
  // keeps in memory only: a save does not write them), and hands it over with one reference. E_FAIL,
  // *container null, for another type, one the document has, a document removed or one whose containers
  // stand in its part container, and while any document is read: a document read keeps the containers
  // its file holds.
  HRESULT CreateContainer(const char* name, KVOBaseUnknown** container);
  // A container by name (those CreateContainer makes, "BraskGeom" for the geometry), without a
  // reference; null when none. The geometry container answers to "TVRGeom" too, its type, the name by
  // which the document's own code knows it.
  KVOBaseUnknown* FindContainer(const char* name) const;

  enum class Layout { RootIsPart, UnderPart, SideBySide };
  Layout GetLayout() const { return _layout; }
  // The reader's: the document keeps the layout it was read with until it is read again.
  void SetLayout(Layout layout);
  static const char* LayoutName(Layout layout);
  // False for a name that is no layout's.
  static bool LayoutOfName(const std::string& name, Layout& layout);
  // The root container when it answers the interface of that name, without a reference; null otherwise.
  KVOBaseUnknown* GetRootContainer(const char* interfaceName) const;
  // The containers the compound container holds as its members, as the layout puts them.
  std::vector<KVOBaseUnknown*> ListCompoundMembers() const;
  // The compound container that holds the containers above (KVOICompoundContainer); null only when
  // the document cannot answer it.
  KVOBaseUnknown_var GetCompoundContainer();
  // Runs the initialisation (KVOInit) of each container that answers it and was read.
  void InitContainers();

  // The reader's: the containers its load mode left unread, and the text they are read from.
  void KeepUnread(std::vector<std::string> containers, std::string text);
  const std::vector<std::string>& GetUnread() const { return _unread; }
  // Reads a container left unread, then initialises it; S_OK when none of that name is. One that
  // cannot be read is emptied, reported to the session, and marks the document read only in part: it
  // then refuses every save, which would write its file without what could not be read.
  HRESULT ReadUnread(const std::string& container);
  bool IsPartlyRead() const { return _partlyRead; }
  // How the container of that name stands towards the file (KVOIPersistStorage): 2 when it could not be
  // read, 1 when a save does not write it, 0 otherwise.
  int GetStorageState(const char* container) const;

  // KVOIDocRoots, KVOIContainerOfDocument, KVOIProviders, KVOILinkableObject
  KVOListValKVOBaseUnknown_var* GiveDocRoots() override;
  HRESULT GetSpecContainer(KVOBaseUnknown_var& container) override;
  HRESULT GetGeometricContainer(KVOBaseUnknown_var& container) override;
  HRESULT GetBRepContainer(KVOBaseUnknown_var& container) override;
  HRESULT AddProvider(const IID& iid, KVOBaseUnknown* provider) override;
  HRESULT ListProviders(const IID& iid, KVOListValKVOBaseUnknown_var& providers) override;
  KVODocument* GetDocument() override { return this; }

 protected:
  explicit KVODocument(KVOMetaClass* kind);
  ~KVODocument() override;

 private:
  static HRESULT CreateEmpty(const char* kind, KVODocument** document);
  // Reads a document through read, then initialises it while the load mode still says it is read; a
  // failure is reported to the session under the name.
  static HRESULT Read(const std::function<HRESULT()>& read, const std::string& name, KVODocument** document,
                      std::string& error);
  // Null when it cannot (see CreateContainer); no reference for the caller.
  KVOBaseUnknown* MakeContainer(const char* name);

  KVOMetaClass* _kind;
  std::string _storageName;
  std::string _newName;
  bool _removing = false;
  bool _readFromStorage = false;
  KVOClassHandle<KVOSpecContainer> _spec;
  KVOClassHandle<KVOGeoContainer> _geometry;
  KVOClassHandle<KVOSpecContainer> _brep;
  KVOClassHandle<KVOSpecContainer> _root;
  KVOClassHandle<KVOSpecContainer> _product;
  KVOClassHandle<KVOSpecContainer> _extViews;
  std::vector<KVOClassHandle<KVOSpecContainer>> _measures;
  std::vector<std::pair<std::string, KVOClassHandle<KVOSpecContainer>>> _inMemory;
  std::vector<std::string> _unreadable;
  Layout _layout = Layout::SideBySide;
  std::vector<std::string> _unread;
  std::string _unreadText;
  bool _partlyRead = false;
  std::vector<std::pair<IID, KVOBaseUnknown_var>> _providers;
  KVODocumentHeader _header;
  KVOBaseUnknown_WR _editor;
  bool _givenUp = false;
  KVOMfModelObserver _observer;  // given to the feature containers, which drop it when the document goes
};
