#pragma once
// A notice box that never blocks: DisplayBlocked records what the box shows and returns at once with
// the answer of the answer provider, or the safe default when there is none or it names a button the
// box does not offer. The safe default is Cancel when offered, else No, else OK. The records are kept
// for the process, oldest first, until ClearRecords.
//
// Style bits: buttons OK 0x200, Cancel 0x400, Yes 0x800, No 0x1000, OK and Cancel 0x200000, Yes and No
// 0x800000, and Cancel too when 0x8000000 goes with Yes and No alone (a box without any offers OK); 0x100000
// modal; icons 0x10000000 error, 0x20000 warning, 0x40000 information, 0x80000 question. Other bits are only
// recorded.
#include <functional>
#include <vector>

#include "KVODialog.h"
#include "KVODlgNotifyRecord.h"

class KVODlgNotify : public KVODialog {
  KVO_DECLARE_CLASS
 public:
  static constexpr unsigned int OKButton = 0x200;
  static constexpr unsigned int CancelButton = 0x400;
  static constexpr unsigned int YesButton = 0x800;
  static constexpr unsigned int NoButton = 0x1000;
  static constexpr unsigned int OKCancelButtons = 0x200000;
  static constexpr unsigned int YesNoButtons = 0x800000;
  // With YesNoButtons and no other button: Cancel too.
  static constexpr unsigned int WithCancel = 0x8000000;
  static constexpr unsigned int Modal = 0x100000;
  static constexpr unsigned int ErrorIcon = 0x10000000;
  static constexpr unsigned int WarningIcon = 0x20000;
  static constexpr unsigned int InformationIcon = 0x40000;
  static constexpr unsigned int QuestionIcon = 0x80000;

  enum Answer { AnswerOK = 1, AnswerCancel = 2, AnswerYes = 3, AnswerNo = 4 };

  // Sees the record (answer not yet set) and answers one of Answer; anything else means the default.
  using AnswerProvider = std::function<int(const KVODlgNotifyRecord&)>;

  KVODlgNotify(KVODialog* parent, const char* name, unsigned int style);
  ~KVODlgNotify() override;

  // Records the box and answers; the box is closed again when this returns.
  int DisplayBlocked(const KVOUnicodeString& text, const KVOUnicodeString& title);
  // The answer of the last display, 0 before.
  int GetAnswer() const { return _answer; }

  // True when the style offers the answer's button.
  static bool Offers(unsigned int style, int answer);
  static int SafeAnswer(unsigned int style);

  static void SetAnswerProvider(AnswerProvider provider);
  static const std::vector<KVODlgNotifyRecord>& GetRecords();
  static void ClearRecords();
  static const char* AnswerName(int answer);

 private:
  int _answer = 0;
};
