#pragma once
// The modeler checker: runs the check engine on the part of the current editor and lists what it
// found. Made by its header, it offers the kinds and levels of check; while a journal is captured or
// replayed it checks the data model at once and shows itself only when something was found. Made with
// messages, it only shows them. The options the user chose last are kept for the process.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"

class KVODlgCheckButton;
class KVODlgCombo;
class KVODlgEditor;
class KVODlgFrame;
class KVODlgRadioButton;

class KVO_EXPORT KVOZukCheckEnginePanel : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  // The command form, on the frame's main window.
  KVOZukCheckEnginePanel();
  // The message form: shows the messages, without options; its creator shows it. The father is not used.
  KVOZukCheckEnginePanel(KVODialog* parent, KVOCommand* father, KVOListValKVOUnicodeString& messages);
  ~KVOZukCheckEnginePanel() override;

  int GetModelOpt() const;
  int GetInterfaceOpt() const;
  int GetWarningOpt() const;
  int GetErrorOpt() const;
  int GetStateRadio() const;

  void Init();
  // 1 when it ran the automatic check of a journal capture or replay, else 0.
  int RecordConfiguration();
  void Build();
  void SetText();

  void UpdateOptions(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void ApplyCB(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void QuitCB(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  const KVOUnicodeString& GetShownText() const { return _text; }

 private:
  void BuildOptions(KVODlgFrame* main);
  // Runs the check on the part of the current editor's UI-active path; false without a part.
  bool RunCheck(int kinds, const char* behaviour, int levels);

  bool _checked = false;
  bool _build = true;
  KVOUnicodeString _text;
  KVODlgFrame* _mainFrame = nullptr;
  KVODlgEditor* _editor = nullptr;
  KVODlgFrame* _levels = nullptr;
  KVODlgFrame* _stateFrame = nullptr;
  KVODlgRadioButton* _state = nullptr;
  KVODlgRadioButton* _simulation = nullptr;
  KVODlgCombo* _behaviors = nullptr;
  KVODlgCheckButton* _warnings = nullptr;
  KVODlgCheckButton* _errors = nullptr;
  KVODlgFrame* _checks = nullptr;
  KVODlgCheckButton* _dataModel = nullptr;
  KVODlgCheckButton* _interfaces = nullptr;
  KVOListValKVOUnicodeString _messages;
};

// Creation by name.
extern "C" KVO_EXPORT KVOCommand* fctCreateKVOZukCheckEnginePanel(void* argument);
