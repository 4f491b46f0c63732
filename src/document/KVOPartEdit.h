#pragma once
// How the frame edits a part or shape document: whether a new document is named in a panel first, its
// first window, the path made UI-active, stale update errors cleared and an image of the part. It also
// keeps the tree of the document's windows in step with the part: a "Publication" root while the part
// publishes something, and the extra roots the document's root providers give.
#include "KVOEventSubscriber.h"
#include "KVOINavigRootProvider.h"
#include "KVOIPartGraph.h"
#include "KVOIPrdObjectPublisher.h"
#include "KVOISpecObject.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPathElement.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVODocument;
class KVOFrmEditor;
class KVOFrmWindow;
class KVONavigBox;
class KVORasterImage;
class KVOWoxGraphAnd3DWindow;
class KVOWoxPanelNewPart;
class VirtualNode;

class KVO_EXPORT KVOPartEdit : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOPartEdit() = default;
  ~KVOPartEdit() override;
  KVOPartEdit(const KVOPartEdit&) = delete;
  KVOPartEdit& operator=(const KVOPartEdit&) = delete;

  // KVOIDocumentEdit and KVOIPartGraph.
  HRESULT RefreshPartGraph();
  void ClearUpdateErrors();
  // The window, already handed to the layout; null while a name panel opens it later.
  KVOFrmWindow* OpenDefaultWindow(KVOFrmEditor* editor);
  // The part drawn through the document's camera: one reference for the caller, or null.
  KVORasterImage* RenderImage(unsigned short format, int width, int height);
  KVOPathElement GetPathToActivate();
  HRESULT RefreshRootProviders();

  // The document's window titled by name, which also names the document's file and its product's part
  // number; with an empty name, titled by the document's own name. Null when there is nothing to show.
  KVOWoxGraphAnd3DWindow* CreatePartWindow(KVOFrmEditor* editor, const KVOUnicodeString& name);
  // Started at once once the window's editor is known, else when the next window opens.
  void SetWindowDefaultCommand(const KVOString& command);

  // How the document was created: 0 by no creating command, 1 by a creation command, 2 by a new document
  // made from another ("KVONewFromCommand"). The document's initialisation sets it.
  int GetCreationOrigin() const { return _creationOrigin; }
  void SetCreationOrigin(int origin) { _creationOrigin = origin; }

  // Whether a new document is named in a panel first; options tells the part panel to show its creation
  // options. Asked once: the creation origin is forgotten by then.
  bool NeedsNamePanel(int& options);

 private:
  KVODocument* Document() const;
  KVOBaseUnknown_var RootContainer();
  KVOISpecObject_var GetPartFeature();
  HRESULT SyncTreeRoots(const KVOListValKVOBaseUnknown_var* roots);
  void OnEditorClosed(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void ForgetPublications();
  // The tree of a window of the recorded editor, or null.
  KVONavigBox* TreeOf(KVOFrmWindow* window) const;

  int _creationOrigin = 0;
  KVOWoxPanelNewPart* _newPartPanel = nullptr;  // not owned: the panel ends itself
  KVOString _defaultCommand;
  VirtualNode* _publicationsNode = nullptr;  // one reference
  KVOIPrdObjectPublisher_var _productPublisher;
  KVOIPrdObjectPublisher_var _referencePublisher;
  KVOINavigRootProvider_var _rootProvider;
  KVOFrmEditor* _editor = nullptr;  // not owned: forgotten when it closes
};
