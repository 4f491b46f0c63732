#pragma once
// The base of the headless dialog toolkit: windows, panels and controls are commands, so what a user
// does on them travels up the father chain as KVODlgNotifications. The parent window (held weakly) is
// the visual parent; the father command is the route of the notifications and, by default, the parent.
//
// Tests and scripts act as the user: SetUserValue and Press change a control as a user would and send
// its notification; the plain setters change it silently, as the program does.
#include <string>

#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"
#include "KVOUnicodeString.h"

class KVODialog : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  KVODialog(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODialog() override;

  KVODialog* GetParent() const;
  unsigned int GetStyle() const { return _style; }

  void SetTitle(const KVOUnicodeString& title) { _title = title; }
  const KVOUnicodeString& GetTitle() const { return _title; }
  void SetVisibility(int visible) { _visible = visible != 0; }
  int GetVisibility() const { return _visible ? 1 : 0; }
  void SetSensitivity(int sensitive) { _sensitive = sensitive != 0; }
  int GetSensitivity() const { return _sensitive ? 1 : 0; }

  // The dialog of that name among the descendants; null when none.
  KVODialog* FindDialog(const KVOString& name) const;

  // As a user: sets the control's value from text and notifies. E_NOTIMPL for dialogs without a
  // value, E_INVALIDARG for text the control cannot take, E_FAIL while insensitive.
  virtual HRESULT SetUserValue(const std::string& text);
  // As a user: presses the control. E_NOTIMPL for dialogs that cannot be pressed, E_FAIL while insensitive.
  virtual HRESULT Press();
  // The value as text, for dumps; empty for dialogs without a value.
  virtual std::string GetValueText() const { return std::string(); }

  // An indented text tree of the dialog and its descendants: class, name, value and title.
  std::string Dump() const;

 protected:
  // Sends a notification of the kind up the father chain; 1 when some command took it.
  int Notify(const char* kind);

 private:
  void DumpInto(std::string& out, int depth) const;

  KVOBaseUnknown_WR _parent;
  unsigned int _style;
  KVOUnicodeString _title;
  bool _visible = false;
  bool _sensitive = true;
};
