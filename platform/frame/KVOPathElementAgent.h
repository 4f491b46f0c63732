#pragma once
// An agent that acquires a selected path. It takes every selection: a KVOSelectionNotification, a click
// in a viewer (KVOActivate) and a selection of several elements in one (KVOMultiSel), and the kinds it
// was told to accept; the path goes through DecodeNotification, DecodePath, PrecheckPath, CheckPath
// and ProcessPath, each of which a derived agent may override, with the mode DecodePath gave; the
// result becomes the agent's value and StoreValue follows. A step answering null refuses the
// selection: the agent stays as it was. So does a platform error a step throws: the engine catches
// it, shows its text as the agent's message and flushes it. An agent of multiple acquisition takes
// each path a selection of several elements met, from DecodePath on, and the paths that pass become its
// list of values, the first also its value; any other agent takes the first path only.
#include "KVOAcquisitionAgent.h"
#include "KVOPathElement.h"
#include "KVOUnicodeString.h"

class KVOSO;

class KVOPathElementAgent : public KVOAcquisitionAgent {
  KVO_DECLARE_CLASS
 public:
  // typeName: the path must hold an element answering that interface or of that class (SearchObject),
  // or one of the types added since; null or empty accepts any path.
  KVOPathElementAgent(const KVOString& name, const char* typeName = nullptr, KVOEngineBehavior behavior = 0);
  ~KVOPathElementAgent() override;

  // Each answers a path with one reference for the caller, or null. The defaults: the notification's
  // path (a copy) when it is a selection, the graphic path a click's pick decodes to in its viewer (null
  // once the viewer is gone), or that of the first pick of several that decodes; DecodePath keeps a path
  // of one of the types (type is set to the agent's type name, mode to 0); PrecheckPath, CheckPath and
  // ProcessPath give the path back.
  virtual KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* notification);
  virtual KVOPathElement* DecodePath(KVOPathElement* path, KVOString& type, int* mode);
  virtual KVOPathElement* PrecheckPath(KVOPathElement* path);
  virtual KVOPathElement* CheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ProcessPath(KVOPathElement* path, int mode);
  // After the value is set; does nothing by default.
  virtual void StoreValue();
  // Forgets the value and the list of values.
  virtual void UndoValue();

  // Held; null when none. No reference added.
  KVOPathElement* GetValue() const { return _value.get(); }
  void SetValue(KVOPathElement* path);
  // The leaf of the value, kept in the element slot until the next ask; null without a value.
  virtual KVOBaseUnknown* GetElementValue();
  // Several values at once; held.
  void SetListOfValues(KVOSO* values);
  KVOSO* GetListOfValues() const;

  // The message the agent shows the user; null clears it. The text is the agent's: callers may write
  // it in place (GetMessageText).
  void DisplayMessage(const KVOUnicodeString* message);
  const KVOUnicodeString& GetMessage() const { return _message; }
  KVOUnicodeString& GetMessageText() { return _message; }
  // Shows the current message about a path; the last one shown is kept for read-back.
  void DisplayMessage(KVOPathElement* path);
  void DisplayMessage(std::nullptr_t) { DisplayMessage(static_cast<const KVOUnicodeString*>(nullptr)); }
  const KVOUnicodeString& GetShownMessage() const { return _shown; }
  const KVOString& GetTypeName() const { return _typeName; }

  void InitializeAcquisition() override;

 protected:
  int Valuate(KVOCommand* sender, KVONotification* notification) override;
  int AcceptsImplicitly(KVOCommand* sender, KVONotification* notification) const override;

 private:
  // Decode, pre-check, check and process of a decoded path: the processed path with one reference, or
  // null.
  KVOPathElement* Acquire(KVOPathElement* decoded);

  // The element slot GetElementValue fills.
  KVOBaseUnknown_var _element;

 private:
  KVOString _typeName;
  KVOClassHandle<KVOPathElement> _value;
  KVOBaseUnknown_var _values;
  KVOUnicodeString _message, _shown;
};
