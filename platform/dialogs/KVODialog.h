#pragma once
// The base of the headless dialog toolkit: windows, panels and controls are commands, so what a user
// does on them travels up the father chain as KVODlgNotifications. The parent window (held weakly) is
// the visual parent; the father command is the route of the notifications and, by default, the parent.
//
// Tests and scripts act as the user: SetUserValue and Press change a control as a user would and send
// its notification; the plain setters change it silently, as the program does (the setters with a
// notify flag send it when asked). Each dialog keeps one notification of each kind it sends; the
// Get...Notification operations answer them, for AddAnalyseNotificationCB and the agents'
// AcceptOnNotify, which match by kind and sender.
//
// Texts: a dialog's title is the one set, else the text its resources give (see GetResourceText), else
// its name.
#include <set>
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"
#include "KVODlgNotification.h"
#include "KVOGridConstraints.h"
#include "KVOHandle.h"
#include "KVOUnicodeString.h"

class KVODialog : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  // Visibility values.
  static constexpr int Shown = 2;
  static constexpr int Hidden = 4;

  KVODialog(KVODialog* parent, const KVOString& name, unsigned int style = 0);
  ~KVODialog() override;

  KVODialog* GetParent() const;
  unsigned int GetStyle() const { return _style; }

  void SetTitle(const KVOUnicodeString& title) {
    _title = title;
    _titleSet = true;
  }
  KVOUnicodeString GetTitle() const;
  // The helps the toolkit shows as the user lingers, asks for help, or asks for more; empty unless set.
  void SetShortHelp(const KVOUnicodeString& help) { _shortHelp = help; }
  const KVOUnicodeString& GetShortHelp() const { return _shortHelp; }
  void SetHelp(const KVOUnicodeString& help) { _help = help; }
  const KVOUnicodeString& GetHelp() const { return _help; }
  void SetLongHelp(const KVOUnicodeString& help) { _longHelp = help; }
  const KVOUnicodeString& GetLongHelp() const { return _longHelp; }
  void SetIconName(const KVOUnicodeString& icon) { _icon = icon; }
  const KVOUnicodeString& GetIconName() const { return _icon; }
  // Shown or Hidden; any other value is ignored. Controls start shown (they show with their panel),
  // panels and windows hidden.
  void SetVisibility(int visibility);
  int GetVisibility() const { return _visible ? Shown : Hidden; }
  // Enabled (8) or any other non-zero value makes the dialog answer the user; Disabled (16) and 0
  // make it refuse.
  static constexpr int Enabled = 8;
  static constexpr int Disabled = 16;
  void SetSensitivity(int sensitive) { _sensitive = sensitive != 0 && sensitive != Disabled; }
  int GetSensitivity() const { return _sensitive ? 1 : 0; }

  // Where the dialog stands in its parent's grid, kept for layouts and dumps (shown once set).
  void SetGridConstraints(const KVOGridConstraints& constraints) {
    _grid = constraints;
    _gridSet = true;
  }
  void SetGridConstraints(int row, int column, int width, int height, int attachment) {
    SetGridConstraints(KVOGridConstraints{row, column, width, height, attachment});
  }
  const KVOGridConstraints& GetGridConstraints() const { return _grid; }
  // A column of the dialog's own grid that takes the width the dialog gains when it is resized (shown in
  // dumps).
  void SetGridColumnResizable(int column) { _resizableColumns.insert(column); }

  // Cursors of the toolkit: a pattern of width × height characters read row by row, with its hot spot
  // inside it. Answers the new cursor's number (never 0), or 0 for a pattern shorter than its size or a
  // hot spot outside. A cursor lasts until it is freed.
  static unsigned int DefineCursor(const char* pattern, int width, int height, int hotX, int hotY);
  static void FreeCursor(unsigned int cursor);
  // 1 while the cursor is defined.
  static int IsCursorDefined(unsigned int cursor);

  // The dialog of that name among the descendants; null when none.
  KVODialog* FindDialog(const KVOString& name) const;

  // Resources. The file of level 0 is named after the class (IsA); the files of higher levels are
  // none here: a class that keeps its texts elsewhere answers its own names, passing the levels above
  // to its base. Paths added are looked in first, newest first.
  virtual KVOString GetResourceFilename(int level) const;
  virtual KVOString GetResourceClass(int level) const;
  virtual int IsOtherResourceFile(int level) const;
  // catalog: the file the path is read in; null for the dialog's own files.
  void AddResourcePath(const KVOString& path, const char* catalog = nullptr);
  // The text of key for this dialog, searched in the resources of its panel (the nearest dialog up its
  // parents, itself included, that owns resources): under each resource path, in its catalog or in the
  // panel's files of each level, "<path>.<key>"; then in those files "<panel name>.<key>" and "<key>".
  // Empty when none has it.
  KVOUnicodeString GetResourceText(const KVOString& key) const;

  // The notifications of the dialog, one of each kind, held by the dialog.
  KVONotification* GetDiaOKNotification() { return NotificationOf(KVODlgNotification::OK); }
  KVONotification* GetDiaCANCELNotification() { return NotificationOf(KVODlgNotification::Cancel); }
  KVONotification* GetDiaAPPLYNotification() { return NotificationOf(KVODlgNotification::Apply); }
  KVONotification* GetDiaPREVIEWNotification() { return NotificationOf(KVODlgNotification::Preview); }
  KVONotification* GetWindCloseNotification() { return NotificationOf(KVODlgNotification::WindowClose); }
  KVONotification* GetVisibilityNotification() { return NotificationOf(KVODlgNotification::Visibility); }
  KVONotification* GetPushBActivateNotification() {
    return NotificationOf(KVODlgNotification::PushButtonActivate);
  }
  KVONotification* GetMenuIActivateNotification() {
    return NotificationOf(KVODlgNotification::MenuItemActivate);
  }
  KVONotification* GetListSelectNotification() { return NotificationOf(KVODlgNotification::ListSelect); }
  KVONotification* GetListActivateNotification() { return NotificationOf(KVODlgNotification::ListActivate); }
  KVONotification* GetChkBModifyNotification() {
    return NotificationOf(KVODlgNotification::CheckStateChange);
  }
  KVONotification* GetRadBModifyNotification() { return NotificationOf(KVODlgNotification::RadioSelect); }
  KVONotification* GetComboSelectNotification() { return NotificationOf(KVODlgNotification::ComboSelect); }
  KVONotification* GetEditModifyNotification() { return NotificationOf(KVODlgNotification::EditorModify); }

  // As a user: sets the control's value from text and notifies. E_NOTIMPL for dialogs without a
  // value, E_INVALIDARG for text the control cannot take, E_FAIL while insensitive.
  virtual HRESULT SetUserValue(const std::string& text);
  // As a user: presses the control. E_NOTIMPL for dialogs that cannot be pressed, E_FAIL while insensitive.
  virtual HRESULT Press();
  // The value as text, for dumps; empty for dialogs without a value.
  virtual std::string GetValueText() const { return std::string(); }

  // An indented text tree of the dialog and its descendants, two spaces a level, one line each: class,
  // name, " = value" when it has one, the title in quotes when it is neither its name nor its value,
  // the icon, what the class adds (GetDumpDetails), and "insensitive" or "hidden" when it is; list
  // controls add their rows (DumpRows).
  std::string Dump() const;

 protected:
  // Offers the dialog's notification of the kind to its own callbacks, then up the father chain; 1 when
  // some command took it.
  int Notify(const char* kind);
  KVONotification* NotificationOf(const char* kind);
  // What a dialog adds to its line of the dump, and the lines it prints under it (at that depth).
  virtual std::string GetDumpDetails() const { return std::string(); }
  virtual void DumpRows(std::string& out, int depth) const;
  // Panels own the resources of their controls.
  virtual bool OwnsResources() const { return false; }

 private:
  const KVODialog* ResourceOwner() const;

  struct ResourcePath {
    KVOString path;
    std::string catalog;  // empty: the dialog's own files
  };
  KVOBaseUnknown_WR _parent;
  unsigned int _style;
  KVOUnicodeString _title;
  bool _titleSet = false;
  KVOUnicodeString _icon;
  KVOUnicodeString _shortHelp, _help, _longHelp;
  bool _visible = false;
  bool _sensitive = true;
  KVOGridConstraints _grid;
  bool _gridSet = false;
  std::set<int> _resizableColumns;
  std::vector<ResourcePath> _paths;
  std::vector<KVOClassHandle<KVODlgNotification>> _notifications;
};
