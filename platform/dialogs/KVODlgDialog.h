#pragma once
// A panel: a dialog box with the buttons its style asks for. Pressing one sends the matching
// notification up the father chain (usually to the command that shows the panel).
#include "KVODialog.h"

class KVODlgDialog : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  // Button styles; a panel without any of them behaves as an OK-Cancel one.
  static constexpr unsigned int OKButton = 0x1;
  static constexpr unsigned int CancelButton = 0x2;
  static constexpr unsigned int ApplyButton = 0x4;
  static constexpr unsigned int PreviewButton = 0x8;
  static constexpr unsigned int OKCancel = OKButton | CancelButton;

  KVODlgDialog(KVODialog* parent, const KVOString& name, unsigned int style = OKCancel);
  ~KVODlgDialog() override;

  // Each answers 1 when some command took the notification, 0 when nobody did, and -1 when the panel
  // has no such button or is insensitive (nothing is sent then).
  int PressOK();
  int PressCancel();
  int PressApply();
  int PressPreview();
  // The window's close box; always offered.
  int CloseWindow();
  // By button name: "OK", "Cancel", "Apply", "Preview" or "Close"; -1 for any other name.
  int PressButton(const std::string& button);

  int HasButton(unsigned int button) const;

 private:
  int PressIf(unsigned int button, const char* kind);
};
