#pragma once
// An editor: the frame's view on one document, with its paths, selection sets and undo engine.
// The current editor is the one the user works in; it is null until an editor is made current, and
// an editor that goes stops being current.
//
// Events on the editor: UIActiveChangedEvent() after SetUIActiveObject (no notification).
#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOHandle.h"
#include "KVOMathAxis.h"
#include "KVOMathTransformation.h"
#include "KVOPathElement.h"
#include "KVOString.h"

class KVOCCPDropSource;
class KVOCommandSelector;
class KVOCSO;
class KVOFrmDropTarget;
class KVOHSO;
class KVOPSO;
class KVOISO;
class KVODiaNoEngine;

class KVOFrmEditor : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The document is held; null for an editor on nothing.
  explicit KVOFrmEditor(KVOBaseUnknown* document = nullptr);
  ~KVOFrmEditor() override;
  KVOFrmEditor(const KVOFrmEditor&) = delete;
  KVOFrmEditor& operator=(const KVOFrmEditor&) = delete;

  static KVOFrmEditor* GetCurrentEditor();
  // Null makes no editor current.
  static void SetCurrentEditor(KVOFrmEditor* editor);

  static KVOCallbackEvent UIActiveChangedEvent();

  KVOBaseUnknown* GetDocument() const { return _document.get(); }

  // The path of the object the editor was opened on (a copy). The flag is kept for the frame.
  KVOPathElement GetActivePath() const { return _activePath; }
  void SetActivePath(const KVOPathElement& path, int flag = 0) {
    _activePath = path;
    _activePathFlag = flag;
  }
  int GetActivePathFlag() const { return _activePathFlag; }
  // The path of the object being edited in place; empty when none.
  KVOPathElement& GetUIActiveObject() { return _uiActivePath; }
  void SetUIActiveObject(KVOPathElement& path);

  // Owned by the editor; never null while it lives.
  KVOCSO* GetCSO() const { return _cso.get(); }
  KVOHSO* GetHSO() const { return _hso.get(); }
  KVOPSO* GetPSO() const { return _pso.get(); }
  KVOISO* GetISO() const { return _iso.get(); }
  // The interactive set of what is shown only for a moment (previews of agents).
  KVOISO* GetFurtiveISO() const { return _furtive.get(); }

  // The axis system the editor's commands place what they make in, and its name (empty for none given);
  // the absolute axes until set. The last argument is the platform's and changes nothing here.
  HRESULT SetCurrentLocalAxisSystem(const KVOMathAxis& axis, const char* name = nullptr, int = 0) {
    _localAxis = axis;
    _localAxisName = name ? name : "";
    return S_OK;
  }
  const KVOMathAxis& GetCurrentLocalAxisSystem() const { return _localAxis; }
  const KVOString& GetCurrentLocalAxisSystemName() const { return _localAxisName; }

  // Placement of the edited object in its top document; identity by default.
  KVOMathTransformation GetModelMatrix() const { return _modelMatrix; }
  void SetModelMatrix(const KVOMathTransformation& matrix) { _modelMatrix = matrix; }

  KVODiaNoEngine* GetNoEngine() const { return _engine.get(); }

  // Where drags start and land in the editor's windows; held by the editor, null until set.
  void SetDropSource(KVOCCPDropSource* source);
  KVOCCPDropSource* GetDropSource() const { return _dropSource.get(); }
  void SetDropTarget(KVOFrmDropTarget* target);
  KVOFrmDropTarget* GetDropTarget() const { return _dropTarget.get(); }

  // The selector the editor's commands run under (held weakly); the frame's default one when none
  // was set or it is gone.
  void SetCommandSelector(KVOCommandSelector* selector);
  KVOCommandSelector* GetCommandSelector() const;
  // The header of the command the editor falls back to when no command runs.
  void SetDefaultCommandHeader(const KVOString& name) { _defaultHeader = name; }
  const KVOString& GetDefaultCommandHeader() const { return _defaultHeader; }
  // No command runs any more: starts the default command (through its header, when there is one).
  // A callback form, so it can follow an event; every argument may be null.
  void NoMoreCommandsCB(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                        KVOSubscriberData data, KVOCallback callback);
  int GetNoMoreCommandsCount() const { return _noMoreCommands; }

 private:
  KVOBaseUnknown_var _document;
  KVOPathElement _activePath;
  KVOPathElement _uiActivePath;
  KVOClassHandle<KVOCSO> _cso;
  KVOClassHandle<KVOHSO> _hso;
  KVOClassHandle<KVOPSO> _pso;
  KVOClassHandle<KVOISO> _iso;
  KVOClassHandle<KVOISO> _furtive;
  KVOClassHandle<KVODiaNoEngine> _engine;
  KVOClassHandle<KVOCCPDropSource> _dropSource;
  KVOClassHandle<KVOFrmDropTarget> _dropTarget;
  KVOMathTransformation _modelMatrix;
  KVOMathAxis _localAxis;
  KVOString _localAxisName;
  int _activePathFlag = 0;
  KVOBaseUnknown_WR _selector;
  KVOString _defaultHeader{"SelectHeader"};
  int _noMoreCommands = 0;
};
