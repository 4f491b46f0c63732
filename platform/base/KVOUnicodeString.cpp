/*
 * Implements text operations whose positions count characters while the storage is UTF-8 bytes.
 * ByteOffset and CharPosition translate between the two by walking from the start of the text, so
 * each positioned operation costs time linear in its length.
 */
#include "KVOUnicodeString.h"

namespace {
// Counting lead bytes keeps malformed UTF-8 countable: each stray byte counts as one character.
bool IsContinuation(char c) {
  // Continuation bytes have the form 10xxxxxx: 0xA9 masks to 0x80 and matches, the lead byte 0xC3
  // masks to 0xC0 and does not.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

int KVOUnicodeString::GetLengthInChar() const {
  return CharPosition(_text.size());
}

// Steps over one byte and its continuation bytes per character. In "aéb" (61 C3 A9 62) position 2
// gives offset 3; a position past the end gives the size, a negative one 0.
std::size_t KVOUnicodeString::ByteOffset(int position) const {
  std::size_t i = 0;
  for (int n = 0; n < position && i < _text.size(); ++n) {
    ++i;
    while (i < _text.size() && IsContinuation(_text[i])) ++i;
  }
  return i;
}

int KVOUnicodeString::CharPosition(std::size_t byteOffset) const {
  int n = 0;
  for (std::size_t i = 0; i < byteOffset && i < _text.size(); ++i)
    if (!IsContinuation(_text[i])) ++n;
  return n;
}

KVOUnicodeString& KVOUnicodeString::BuildFromNum(int value) {
  _text = std::to_string(value);
  return *this;
}

int KVOUnicodeString::Compare(const KVOUnicodeString& other) const {
  // Byte order of UTF-8 is code point order.
  int c = _text.compare(other._text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

KVOUnicodeString& KVOUnicodeString::Append(const KVOUnicodeString& other) {
  _text += other._text;
  return *this;
}

KVOUnicodeString& KVOUnicodeString::Insert(int position, const KVOUnicodeString& text) {
  _text.insert(ByteOffset(position < 0 ? 0 : position), text._text);
  return *this;
}

KVOUnicodeString KVOUnicodeString::SubString(int start, int length) const {
  if (start < 0) start = 0;
  std::size_t begin = ByteOffset(start);
  // ByteOffset never exceeds the size, so substr cannot throw for a start past the end; the result
  // is empty.
  if (length < 0) return KVOUnicodeString(_text.substr(begin));
  std::size_t end = begin;
  for (int n = 0; n < length && end < _text.size(); ++n) {
    ++end;
    while (end < _text.size() && IsContinuation(_text[end])) ++end;
  }
  return KVOUnicodeString(_text.substr(begin, end - begin));
}

int KVOUnicodeString::SearchSubString(const KVOUnicodeString& text, int from) const {
  if (from < 0) from = 0;
  // Without this check the clamped offset would let an empty text be found at the end for a start
  // beyond it.
  if (from > GetLengthInChar()) return -1;
  std::size_t found = _text.find(text._text, ByteOffset(from));
  return found == std::string::npos ? -1 : CharPosition(found);
}

int KVOUnicodeString::ReplaceAll(const KVOUnicodeString& oldText, const KVOUnicodeString& newText) {
  // An empty pattern would match without advancing pos, and the loop would not end.
  if (oldText._text.empty()) return 0;
  std::string result;
  int count = 0;
  std::size_t pos = 0;
  // The search resumes after each match in the untouched original, so inserted text is not scanned
  // again: replacing "aa" by "b" in "aaa" gives "ba" and 1.
  for (std::size_t hit; (hit = _text.find(oldText._text, pos)) != std::string::npos;
       pos = hit + oldText._text.size()) {
    result.append(_text, pos, hit - pos);
    result += newText._text;
    ++count;
  }
  if (count == 0) return 0;
  result.append(_text, pos, std::string::npos);
  _text = std::move(result);
  return count;
}

KVOUnicodeString& KVOUnicodeString::Strip(StripMode mode) {
  std::size_t begin = 0, end = _text.size();
  if (mode & StripLeading)
    while (begin < end && IsBlank(_text[begin])) ++begin;
  if (mode & StripTrailing)
    while (end > begin && IsBlank(_text[end - 1])) --end;
  // Blanks are single ASCII bytes, which do not occur inside a multibyte character, so trimming
  // bytewise cannot split one.
  _text = _text.substr(begin, end - begin);
  return *this;
}
