#pragma once
// An agent that acquires a selected path. It takes every KVOSelectionNotification (and the kinds it
// was told to accept); the path goes through DecodeNotification, CheckPath and ProcessPath, each of
// which a derived agent may override, and the result becomes the agent's value (StoreValue follows).
// A step answering null refuses the selection: the agent stays unvalued.
#include "KVODialogAgent.h"
#include "KVOPathElement.h"
#include "KVOUnicodeString.h"

class KVOSO;

class KVOPathElementAgent : public KVODialogAgent {
  KVO_DECLARE_CLASS
 public:
  // typeName: the path must hold an element answering that interface or of that class (SearchObject);
  // null or empty accepts any path.
  KVOPathElementAgent(const KVOString& name, const char* typeName = nullptr, KVOEngineBehavior behavior = 0);
  ~KVOPathElementAgent() override;

  // Each answers a path with one reference for the caller, or null. The defaults: the notification's
  // path (a copy) when it is a selection; DecodePath keeps a path of the type (type is set to the
  // agent's type name, mode to 0); CheckPath and ProcessPath give the path back.
  virtual KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* notification);
  virtual KVOPathElement* DecodePath(KVOPathElement* path, KVOString& type, int* mode);
  virtual KVOPathElement* CheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ProcessPath(KVOPathElement* path, int mode);
  // After the value is set; does nothing by default.
  virtual void StoreValue();
  // Forgets the value and the list of values.
  virtual void UndoValue();

  // Held; null when none. No reference added.
  KVOPathElement* GetValue() const { return _value.get(); }
  void SetValue(KVOPathElement* path);
  // The leaf of the value, or null.
  KVOBaseUnknown* GetElementValue() const;
  // Several values at once; held.
  void SetListOfValues(KVOSO* values);
  KVOSO* GetListOfValues() const;

  // The message the agent shows the user; null clears it.
  void DisplayMessage(const KVOUnicodeString* message);
  const KVOUnicodeString& GetMessage() const { return _message; }
  const KVOString& GetTypeName() const { return _typeName; }

  void InitializeAcquisition() override;

 protected:
  int Valuate(KVOCommand* sender, KVONotification* notification) override;
  int AcceptsImplicitly(KVOCommand* sender, KVONotification* notification) const override;

 private:
  KVOString _typeName;
  KVOClassHandle<KVOPathElement> _value;
  KVOBaseUnknown_var _values;
  KVOUnicodeString _message;
};
