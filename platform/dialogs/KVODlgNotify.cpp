/*
 * Answers a notice box without waiting for anyone and keeps a record of it. DisplayBlocked fills a
 * record, asks the provider, checks the answer against the buttons of the style, and stores the
 * result both in the record and in the box. Provider and records are shared by all boxes.
 */
#include "KVODlgNotify.h"

KVO_IMPLEMENT_CLASS(KVODlgNotify, Implementation, KVODialog)

namespace {
std::vector<KVODlgNotifyRecord>& Records() {
  static std::vector<KVODlgNotifyRecord> records;
  return records;
}
KVODlgNotify::AnswerProvider& Provider() {
  static KVODlgNotify::AnswerProvider provider;
  return provider;
}
// WithCancel is not in this mask, so alone it does not count as a button.
constexpr unsigned int kButtons = KVODlgNotify::OKButton | KVODlgNotify::CancelButton |
                                  KVODlgNotify::YesButton | KVODlgNotify::NoButton |
                                  KVODlgNotify::OKCancelButtons | KVODlgNotify::YesNoButtons;
}  // namespace

KVODlgNotify::KVODlgNotify(KVODialog* parent, const char* name, unsigned int style)
    : KVODialog(parent, KVOString(name), style) {}

KVODlgNotify::~KVODlgNotify() = default;

bool KVODlgNotify::Offers(unsigned int style, int answer) {
  unsigned int buttons = style & kButtons;
  if (!buttons) buttons = OKButton;
  if (buttons & OKCancelButtons) buttons |= OKButton | CancelButton;
  // Must run before the next line adds the Yes and No bits, or the comparison would fail. Style
  // 0x8800000 gains Cancel; 0x8800200, which also has OK, does not.
  if (buttons == YesNoButtons && (style & WithCancel)) buttons |= CancelButton;
  if (buttons & YesNoButtons) buttons |= YesButton | NoButton;
  switch (answer) {
    case AnswerOK:
      return buttons & OKButton;
    case AnswerCancel:
      return buttons & CancelButton;
    case AnswerYes:
      return buttons & YesButton;
    case AnswerNo:
      return buttons & NoButton;
    default:
      return false;
  }
}

int KVODlgNotify::SafeAnswer(unsigned int style) {
  if (Offers(style, AnswerCancel)) return AnswerCancel;
  if (Offers(style, AnswerNo)) return AnswerNo;
  if (Offers(style, AnswerOK)) return AnswerOK;
  // Reached only when Yes is the sole button, as with style 0x800.
  return AnswerYes;
}

int KVODlgNotify::DisplayBlocked(const KVOUnicodeString& text, const KVOUnicodeString& title) {
  SetTitle(title);
  KVODlgNotifyRecord record;
  record.name = GetName().str();
  record.style = GetStyle();
  record.title = title.str();
  record.text = text.str();
  // 0 is no Answer, so Offers rejects it and the default below applies. An OK given to a plain Yes
  // and No box likewise becomes No.
  int answer = Provider() ? Provider()(record) : 0;
  if (!Offers(GetStyle(), answer)) answer = SafeAnswer(GetStyle());
  record.answer = answer;
  Records().push_back(record);
  _answer = answer;
  return answer;
}

void KVODlgNotify::SetAnswerProvider(AnswerProvider provider) {
  Provider() = std::move(provider);
}

const std::vector<KVODlgNotifyRecord>& KVODlgNotify::GetRecords() {
  // This is the live list: later displays add to it and ClearRecords empties it, so copy what must
  // last.
  return Records();
}

void KVODlgNotify::ClearRecords() {
  Records().clear();
}

const char* KVODlgNotify::AnswerName(int answer) {
  switch (answer) {
    case AnswerOK:
      return "OK";
    case AnswerCancel:
      return "Cancel";
    case AnswerYes:
      return "Yes";
    case AnswerNo:
      return "No";
    default:
      return "none";
  }
}
