#pragma once
// The base of the program's interactive state commands: the editor they work in, its four selection
// sets, a working path and an active-object path, the part and its current feature, the path of any
// object, and the refresh of the command headers once the command changed the part. Derived commands
// name the feature or features they work on through GiveMyFeature and GiveMyFeatures.
//
// Paths handed out (GetWorkingPath, GetActiveObjectPath, GivePathElementFrom, AddInCSO, AddInHSO,
// AddInPSO) carry one reference that passes to the caller.
#include "KVOHandle.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOPathElement.h"
#include "KVOStateCommand.h"

class KVOCSO;
class KVOHSO;
class KVOISO;
class KVOPSO;

class KVO_EXPORT KVOZOLTStateCommand : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  // Keeps each path given with a reference.
  KVOZOLTStateCommand(const KVOString& id, KVOEngineBehavior behavior, KVOCommandMode mode,
                      const KVOPathElement* workingPath = nullptr,
                      const KVOPathElement* activePath = nullptr);
  ~KVOZOLTStateCommand() override;

  // The editor current when the command was made, while it lives; else the current editor.
  KVOFrmEditor* GetEditor() const;
  // The sets of that editor; null without one.
  KVOCSO* GetCSO() const;
  KVOHSO* GetHSO() const;
  KVOPSO* GetPSO() const;
  KVOISO* GetISO() const;

  // The stored working path, else a new copy of the editor's UI-active path without its document at
  // the top; null without either.
  KVOPathElement* GetWorkingPath() const;
  void SetWorkingPath(const KVOPathElement* path);
  // The stored active-object path, else the working path.
  KVOPathElement* GetActiveObjectPath() const;
  void SetActiveObjectPath(const KVOPathElement* path);

  virtual KVOISpecObject_var GiveMyFeature();
  // The one feature GiveMyFeature gives.
  virtual KVOListValKVOISpecObject_var GiveMyFeatures();
  // Does nothing: the engine ends the command.
  KVOStatusChangeRC Cancel(KVOCommand* from, KVONotification* notification) override;

  // Adds the object itself to the interactive set, when there is one; returns the object.
  KVOBaseUnknown* AddInISO(KVOBaseUnknown* object);
  // Add the object's path to that set, when there is one, and return the path.
  KVOPathElement* AddInCSO(KVOBaseUnknown* object);
  KVOPathElement* AddInHSO(KVOBaseUnknown* object);
  KVOPathElement* AddInPSO(KVOBaseUnknown* object);
  // The objects' paths as one series of the highlighted set. E_INVALIDARG for a null list, E_FAIL
  // without a highlighted set.
  HRESULT AddElementsInHSO(KVOListPtrKVOBaseUnknown* objects);
  // The current, highlighted and preselected sets, in that order.
  void EmptySO();

  // The part of GiveMyFeature, else the part on the working path.
  KVOIPrtPart_var GetPart();
  KVOISpecObject_var GetCurrentFeature();
  // Through the feature's own part, when it can be managed.
  void SetCurrentFeature(KVOISpecObject* feature);

  // A path given stays as it is; another object is placed by its own builder in the working path, else
  // below the path the feature's builder gives, else below the working path. Null without a working
  // path.
  KVOPathElement* GivePathElementFrom(KVOBaseUnknown* object);
  // Makes the object (or its path) the editor's UI-active object.
  void SetActiveObject(KVOBaseUnknown* object);
  // Binds the editor's header manager to the command's part, which refreshes the headers at idle.
  void UpdateIcons();
  void Update3DVisu() {}

 protected:
  // What the default GiveMyFeature answers; empty at construction.
  KVOISpecObject_var _currentFeature;

 private:
  using AddToSet = int (*)(KVOFrmEditor* editor, KVOBaseUnknown* path);
  KVOPathElement* AddPathIn(KVOBaseUnknown* object, AddToSet add);

  KVOClassHandle<KVOPathElement> _workingPath;
  KVOClassHandle<KVOPathElement> _activePath;
};
