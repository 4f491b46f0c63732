#pragma once
// A panel: a dialog box with the buttons its style asks for. Pressing one sends the matching
// notification up the father chain (usually to the command that shows the panel). A panel owns the
// resources of its controls, starts hidden, and is listed while it lives (GetPanels), so that a script
// can find it by name and the host can print the panels shown.
#include <vector>

#include "KVODialog.h"

class KVODlgDialog : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  // Button styles; a panel without any of them behaves as an OK-Cancel one.
  static constexpr unsigned int OKButton = 0x400;
  static constexpr unsigned int CancelButton = 0x800;
  static constexpr unsigned int ApplyButton = 0x2000;
  static constexpr unsigned int PreviewButton = 0x4000;
  static constexpr unsigned int OKCancel = OKButton | CancelButton;
  // Default buttons.
  static constexpr int DefaultCancel = 1024;
  static constexpr int DefaultOK = 2048;

  KVODlgDialog(KVODialog* parent, const KVOString& name, unsigned int style = OKCancel);
  ~KVODlgDialog() override;

  // The panels alive, oldest first; the last made of that name, or null.
  static std::vector<KVODlgDialog*> GetPanels();
  static KVODlgDialog* FindPanel(const KVOString& name);

  void Show() { SetVisibility(Shown); }
  void Hide() { SetVisibility(Hidden); }

  void SetOKTitle(const KVOUnicodeString& title) { _okTitle = title; }
  void SetCancelTitle(const KVOUnicodeString& title) { _cancelTitle = title; }
  const KVOUnicodeString& GetOKTitle() const { return _okTitle; }
  const KVOUnicodeString& GetCancelTitle() const { return _cancelTitle; }
  // DefaultOK or DefaultCancel; 0 for none.
  void SetDefaultButton(int button) { _defaultButton = button; }
  int GetDefaultButton() const { return _defaultButton; }
  // The OK button alone may refuse the user while the rest of the panel answers.
  void SetOKSensitivity(int sensitive) { _okSensitive = sensitive != 0 && sensitive != Disabled; }
  int GetOKSensitivity() const { return _okSensitive ? 1 : 0; }

  // Each answers 1 when some command took the notification, 0 when nobody did, and -1 when the panel
  // has no such button or it or the button is insensitive (nothing is sent then).
  int PressOK();
  int PressCancel();
  int PressApply();
  int PressPreview();
  // The window's close box; always offered.
  int CloseWindow();
  // By button name: "OK", "Cancel", "Apply", "Preview" or "Close"; -1 for any other name.
  int PressButton(const std::string& button);

  int HasButton(unsigned int button) const;

  std::string GetDumpDetails() const override;

 protected:
  bool OwnsResources() const override { return true; }

 private:
  int PressIf(unsigned int button, const char* kind);

  KVOUnicodeString _okTitle, _cancelTitle;
  int _defaultButton = 0;
  bool _okSensitive = true;
};
