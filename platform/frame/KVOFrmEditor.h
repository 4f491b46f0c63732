#pragma once
// An editor: the frame's view on one document, with its paths, selection sets and undo engine.
// The current editor is the one the user works in; it is null until an editor is made current, and
// an editor that goes stops being current.
//
// UI activation (SetUIActiveObject) runs in this order, each step recorded (GetActivationRecord):
//  1. the path's UI-activable object (the element nearest the leaf answering KVOIUIActivate) may change
//     the path (ChangePathToActivate), and the object is then found again on the path it gave;
//  2. its KVOInPlaceSite may refuse (CanInPlaceActivate answers 0): nothing changes, E_FAIL;
//  3. the editor stores the path;
//  4. the former object's site hears OnUIDeactivate (it already sees the new path), then the object
//     UIDeactivate;
//  5. the new object's site hears OnUIActivate, then the object UIActivate(path);
//  6. UIACTIVEOBJECT_CHANGED goes out on the current layout, after 5, so an object activated again by
//     an undo hears it;
//  7. UIACTIVEOBJECT_CHANGECOMPLETED goes out on the editor.
// The object already UI-active is neither deactivated nor activated again: only the path and the two
// events change. Both events carry no notification.
//
// Events on the current layout: EDITOR_CLOSE_ENDED once the editor closed (a KVOFrmEditorNotification
// naming it), SELECTIONSET_ACTIVATED when a selection set is activated in it (a
// KVOFrmSelectionSetNotification with the set's paths), and KVOFRM_CURRENT_COMMAND_END when the
// command a selector runs ends (see KVOCommandSelector).
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOHandle.h"
#include "KVOIHideShow.h"
#include "KVOMathAxis.h"
#include "KVOMathTransformation.h"
#include "KVOPathElement.h"
#include "KVOString.h"

class KVOCCPDropSource;
class KVOFrmLayout;
class KVOCommandSelector;
class KVOCSO;
class KVOFrmDropTarget;
class KVOHSO;
class KVOPSO;
class KVOISO;
class KVODiaNoEngine;

class KVOFrmEditor : public KVOIHideShow {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOFrmEditor, KVOBaseUnknown, KVOIHideShow)
 public:
  // The document is held; null for an editor on nothing.
  explicit KVOFrmEditor(KVOBaseUnknown* document = nullptr);
  ~KVOFrmEditor() override;
  KVOFrmEditor(const KVOFrmEditor&) = delete;
  KVOFrmEditor& operator=(const KVOFrmEditor&) = delete;

  static KVOFrmEditor* GetCurrentEditor();
  // Null makes no editor current.
  static void SetCurrentEditor(KVOFrmEditor* editor);

  static KVOCallbackEvent EDITOR_CLOSE_ENDED();
  static KVOCallbackEvent UIACTIVEOBJECT_CHANGED();
  static KVOCallbackEvent UIACTIVEOBJECT_CHANGECOMPLETED();
  static KVOCallbackEvent SELECTIONSET_ACTIVATED();
  static KVOCallbackEvent KVOFRM_CURRENT_COMMAND_END();

  // The first editor alive and not closed on that document (compared by GetImpl), or null.
  static KVOFrmEditor* GetEditorOfDocument(KVOBaseUnknown* document);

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
  // Runs the UI activation above on a copy of the path (an empty path only deactivates). E_FAIL when
  // the site refuses, when the editor is closed, or from within another activation of this editor.
  HRESULT SetUIActiveObject(const KVOPathElement& path);
  // The element of the UI-active path that answers KVOIUIActivate, or null.
  KVOBaseUnknown* GetUIActiveElement() const { return _uiActiveElement.get(); }
  // The steps of the last activation, one text each; the frame adds what it did after it.
  const std::vector<std::string>& GetActivationRecord() const { return _activationRecord; }
  void RecordActivationStep(const std::string& step) { _activationRecord.push_back(step); }

  // The user closes the editor: its UI-active object is deactivated, its windows in the current layout
  // are deleted, it stops being current, then EDITOR_CLOSE_ENDED goes out. Whoever holds the editor
  // still lets it go. E_FAIL when it was closed already.
  HRESULT Close();
  int IsClosed() const { return _closed ? 1 : 0; }

  // The user activates a selection set: its paths go out with SELECTIONSET_ACTIVATED on the current
  // layout. E_FAIL without a layout.
  HRESULT ActivateSelectionSet(const std::vector<KVOPathElement>& paths);

  // The space shown (KVOIHideShow): 0 the visible one, 1 the hidden one.
  void SwapSpace() override { _hiddenSpace = !_hiddenSpace; }
  void SetSpace(int state) override { _hiddenSpace = state != 0; }
  int GetSpaceState() override { return _hiddenSpace ? 1 : 0; }

  // Named command sets the editor's commands add to the frame, pushed and popped (KVOCommandSetCmd).
  void PushCommandSet(const KVOString& name) { _commandSets.push_back(name); }
  // The last push of that name goes; E_FAIL when it was never pushed.
  HRESULT PopCommandSet(const KVOString& name);
  const std::vector<KVOString>& GetCommandSets() const { return _commandSets; }

  // Owned by the editor; never null while it lives.
  KVOCSO* GetCSO() const { return _cso.get(); }
  KVOHSO* GetHSO() const { return _hso.get(); }
  KVOPSO* GetPSO() const { return _pso.get(); }
  KVOISO* GetISO() const { return _iso.get(); }
  // The interactive set of what is shown only for a moment (previews of agents).
  KVOISO* GetFurtiveISO() const { return _furtive.get(); }
  // The interactive set of what is shown behind the model (grids, compasses).
  KVOISO* GetBackgroundISO() const { return _background.get(); }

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
  void SetDefaultCommand(const KVOString& name) { _defaultHeader = name; }
  const KVOString& GetDefaultCommand() const { return _defaultHeader; }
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
  KVOClassHandle<KVOISO> _background;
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
  KVOBaseUnknown_var _uiActiveElement;  // the UI-activable element of the UI-active path, or null
  std::vector<std::string> _activationRecord;
  std::vector<KVOString> _commandSets;
  bool _activating = false;
  bool _closed = false;
  bool _hiddenSpace = false;
};
