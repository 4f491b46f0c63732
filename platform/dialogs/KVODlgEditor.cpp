/*
 * Keeps the field as one string and derives lines and numbers from it on demand. Program changes
 * go straight into the text, while user input passes the sensitivity and number checks before it
 * is stored and notified.
 */
#include "KVODlgEditor.h"

#include <cstdio>
#include <cstdlib>

#include "KVODlgNotification.h"

KVO_IMPLEMENT_CLASS(KVODlgEditor, Implementation, KVODialog)

namespace {
bool ParseNumber(const std::string& text, double& value) {
  // Needed because strtod stops at the terminator of an empty string, which would pass the test
  // below.
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text must be used up: 12 passes, 12a stops at the a and fails.
  return end && *end == '\0';
}
}  // namespace

KVODlgEditor::KVODlgEditor(KVODialog* parent, const KVOString& name, unsigned int style)
    : KVODialog(parent, name, style) {}

KVODlgEditor::~KVODlgEditor() = default;

double KVODlgEditor::GetValue() const {
  double value = 0;
  return ParseNumber(_text.str(), value) ? value : 0;
}

void KVODlgEditor::SetValue(double value) {
  char buffer[64];
  // %g keeps six significant digits, so 1234567 is stored as 1.23457e+06.
  std::snprintf(buffer, sizeof buffer, "%g", value);
  _text = buffer;
}

KVOUnicodeString KVODlgEditor::GetLine(int index) const {
  if (index < 0) return KVOUnicodeString();
  const std::string& text = _text.str();
  std::size_t begin = 0;
  for (int i = 0; i < index; ++i) {
    begin = text.find('\n', begin);
    if (begin == std::string::npos) return KVOUnicodeString();
    ++begin;
  }
  // On the last line find gives npos; the huge length is cut by substr to the rest of the text.
  return KVOUnicodeString(text.substr(begin, text.find('\n', begin) - begin));
}

void KVODlgEditor::AddLine(const KVOUnicodeString& line) {
  _text = _text.IsEmpty() ? line : KVOUnicodeString(_text.str() + "\n" + line.str());
}

HRESULT KVODlgEditor::SetUserValue(const std::string& text) {
  if (!GetSensitivity()) return E_FAIL;
  double value = 0;
  if ((GetStyle() & NumericStyle) && !ParseNumber(text, value)) return E_INVALIDARG;
  _text = text;
  _selected = false;
  Notify(KVODlgNotification::EditorModify);
  return S_OK;
}

std::string KVODlgEditor::GetValueText() const {
  std::string out;
  for (char c : _text.str()) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}
