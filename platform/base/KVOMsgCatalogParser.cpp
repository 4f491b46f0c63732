#include "KVOMsgCatalogParser.h"

#include <cctype>

#include "KVOTrace.h"

namespace {
const KVOTrace trace("MsgCatalog");
}  // namespace

void KVOMsgCatalogParser::Parse(const std::string& text, const std::string& origin, Entries& entries) {
  KVOMsgCatalogParser(text, origin).Parse(entries);
}

void KVOMsgCatalogParser::Parse(Entries& out) {
  while (SkipBlanks(), _i < _s.size()) {
    std::size_t start = _i;
    _lineEnd = std::string::npos;
    std::string key, value;
    if (ReadEntry(key, value)) {
      out[key] = std::move(value);
    } else {
      trace.Print("%s: bad entry at offset %zu skipped", _origin.c_str(), start);
      // Resume after the end of the line the entry began on, or after the first ';' from where it
      // went wrong when that comes first. What it read as a comment or a text is never read again:
      // it would make entries of its own, and reading would take the square of its length.
      std::size_t resume = _lineEnd != std::string::npos ? _lineEnd : _s.find_first_of(";\n", _i);
      _i = resume == std::string::npos ? _s.size() : resume + 1;
    }
  }
}

void KVOMsgCatalogParser::SkipBlanks() {
  while (_i < _s.size()) {
    if (std::isspace(static_cast<unsigned char>(_s[_i]))) {
      if (_s[_i] == '\n') PassLineEnd(_i);
      ++_i;
    } else if (_s.compare(_i, 2, "//") == 0) {
      std::size_t eol = _s.find('\n', _i);
      if (eol != std::string::npos) PassLineEnd(eol);
      _i = eol == std::string::npos ? _s.size() : eol + 1;
    } else if (_s.compare(_i, 2, "/*") == 0) {
      std::size_t end = _s.find("*/", _i + 2);
      _i = end == std::string::npos ? _s.size() : end + 2;
    } else {
      return;
    }
  }
}

void KVOMsgCatalogParser::PassLineEnd(std::size_t at) {
  if (_lineEnd == std::string::npos) _lineEnd = at;
}

bool KVOMsgCatalogParser::ReadEntry(std::string& key, std::string& value) {
  while (_i < _s.size() &&
         (std::isalnum(static_cast<unsigned char>(_s[_i])) || _s[_i] == '_' || _s[_i] == '.'))
    key += _s[_i++];
  if (key.empty()) return false;
  SkipBlanks();
  // What does not fit is left unread: it may begin the next entry.
  if (_i >= _s.size() || _s[_i] != '=') return false;
  ++_i;
  SkipBlanks();
  if (_i >= _s.size() || _s[_i] != '"') return false;
  while (_i < _s.size() && _s[_i] == '"') {
    if (!ReadQuoted(value)) return false;
    SkipBlanks();
  }
  if (_i >= _s.size() || _s[_i] != ';') return false;
  ++_i;
  return true;
}

bool KVOMsgCatalogParser::ReadQuoted(std::string& value) {
  ++_i;
  while (_i < _s.size()) {
    char c = _s[_i++];
    if (c == '"') return true;
    if (c == '\n') {
      // A text ends on its line: the line ends here.
      PassLineEnd(_i - 1);
      return false;
    }
    if (c != '\\' || _i >= _s.size()) {
      value += c;
      continue;
    }
    char e = _s[_i++];
    switch (e) {
      case 'n':
        value += '\n';
        break;
      case 't':
        value += '\t';
        break;
      case '"':
        value += '"';
        break;
      case '\\':
        value += '\\';
        break;
      default:
        value += '\\';
        value += e;
    }
  }
  return false;
}
