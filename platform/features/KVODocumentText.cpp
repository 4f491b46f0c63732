#include "KVODocumentText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {
// A drained text is handed over in pieces of about this size.
constexpr size_t kPiece = 1 << 18;

// What comes before a line: the comma that ends the one before, the break, and the indent, which is
// copied sixteen bytes at a time so that the copy needs no call. Room is asked for the excess.
constexpr size_t kBlock = 16;
constexpr size_t kDeepest = 64;  // no document nests deeper
constexpr auto kBreak = [] {
  std::array<char, 2 + kDeepest + kBlock> text{};
  text.fill(' ');
  text[0] = ',';
  text[1] = '\n';
  return text;
}();

char* Line(char* at, bool first, size_t depth) {
  const char* from = kBreak.data() + (first ? 1 : 0);
  size_t n = depth + (first ? 1 : 2);
  for (size_t i = 0; i < n; i += kBlock) std::memcpy(at + i, from + i, kBlock);
  return at + n;
}

bool Plain(std::string_view text) {
  bool plain = true;
  for (unsigned char c : text) plain &= c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
  return plain;
}
}  // namespace

KVODocumentText::KVODocumentText(std::string& out, std::function<void(std::string_view)> drain)
    : _buffer(out), _drain(std::move(drain)) {
  _buffer.clear();
}

char* KVODocumentText::Grow(size_t n) {
  if (_drain && _used) {
    _drain(std::string_view(_buffer.data(), _used));
    _used = 0;
  }
  if (_buffer.size() - _used < n) _buffer.resize(std::max({_buffer.size() * 2, _used + n, kPiece}));
  return _buffer.data() + _used;
}

void KVODocumentText::Finish() {
  Put("\n", 1);
  if (_drain) {
    _drain(std::string_view(_buffer.data(), _used));
    _used = 0;
  }
  _buffer.resize(_used);
}

void KVODocumentText::Key(std::string_view name) {
  NewLine();
  char* p = Room(name.size() + 4);
  *p++ = '"';
  std::memcpy(p, name.data(), name.size());
  std::memcpy(p + name.size(), "\": ", 3);
  _used += name.size() + 4;
}

void KVODocumentText::Whole(long long value) {
  Element();
  char* p = Room(24);
  _used = std::to_chars(p, p + 24, value).ptr - _buffer.data();
}

void KVODocumentText::Whole(unsigned long long value) {
  Element();
  char* p = Room(24);
  _used = std::to_chars(p, p + 24, value).ptr - _buffer.data();
}

void KVODocumentText::Boolean(bool value) {
  Element();
  if (value)
    Put("true", 4);
  else
    Put("false", 5);
}

void KVODocumentText::Real(double value) {
  Element();
  // nlohmann's own shortest digits, in its own notation ("1.0", "1e+17"), which the standard
  // library's do not match.
  char* p = Room(64);
  _used = nlohmann::detail::to_chars(p, p + 64, value) - _buffer.data();
}

void KVODocumentText::Text(std::string_view value) {
  Element();
  // Most texts are plain ASCII that needs no escape; the others are written by nlohmann itself, which
  // also refuses what is not UTF-8.
  if (!Plain(value)) {
    std::string escaped = nlohmann::json(value).dump();
    Put(escaped.data(), escaped.size());
    return;
  }
  char* p = Room(value.size() + 2);
  *p = '"';
  std::memcpy(p + 1, value.data(), value.size());
  p[value.size() + 1] = '"';
  _used += value.size() + 2;
}

void KVODocumentText::Begin(char open, bool list) {
  if (_open.size() == kDeepest) throw std::length_error("JSON nested deeper than a document may be");
  Element();
  Put(&open, 1);
  _open.push_back({list, true});
}

void KVODocumentText::End(char close) {
  bool empty = _open.back().empty;
  _open.pop_back();
  char* p = Room(_open.size() + 2 + kBlock);
  if (!empty) p = Line(p, true, _open.size());
  *p++ = close;
  _used = p - _buffer.data();
}

void KVODocumentText::NewLine() {
  Level& level = _open.back();
  char* p = Room(_open.size() + 2 + kBlock);
  _used = Line(p, level.empty, _open.size()) - _buffer.data();
  level.empty = false;
}
