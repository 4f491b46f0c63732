#pragma once
// Writes JSON in the layout documents are written in, which is nlohmann's dump with an indent of one:
// each member and element on a line of its own, one space further in per level, an empty object or
// list as "{}" or "[]", and a line break after the whole. Scalars are written as nlohmann writes them,
// so that a text written from the model is the text a JSON tree of the same values would dump, byte
// for byte.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class KVODocumentText {
 public:
  // The text is handed to drain in pieces as it is written, so that it is never held whole; without
  // drain it is written into out, which holds it once Finish ran.
  explicit KVODocumentText(std::string& out, std::function<void(std::string_view)> drain = {});

  // An object or a list, as a value: after Key, as an element of a list, or as the whole text.
  void BeginObject() { Begin('{', false); }
  void EndObject() { End('}'); }
  void BeginList() { Begin('[', true); }
  void EndList() { End(']'); }
  // The next member of the object being written, by a name that needs no escape; its value follows.
  void Key(std::string_view name);

  void Whole(long long value);
  void Whole(unsigned long long value);
  void Whole(int value) { Whole(static_cast<long long>(value)); }
  void Whole(unsigned value) { Whole(static_cast<unsigned long long>(value)); }
  void Boolean(bool value);
  // A finite value: JSON holds no other.
  void Real(double value);
  // Throws nlohmann's type_error for text that is not UTF-8, as its dump does.
  void Text(std::string_view value);

  // Ends the text, once the whole value is written.
  void Finish();

 private:
  void Begin(char open, bool list);
  void End(char close);
  // Before a value: a list puts each element on a line of its own.
  void Element() {
    if (!_open.empty() && _open.back().list) NewLine();
  }
  void NewLine();
  // Room for n more bytes at the end of what is written.
  char* Room(size_t n) { return _buffer.size() - _used >= n ? _buffer.data() + _used : Grow(n); }
  char* Grow(size_t n);
  void Put(const char* bytes, size_t n) {
    std::memcpy(Room(n), bytes, n);
    _used += n;
  }

  std::string& _buffer;
  size_t _used = 0;  // the bytes of _buffer written so far; the rest is room
  std::function<void(std::string_view)> _drain;
  // Per open object or list, whether it is a list and whether it has a member or element yet.
  struct Level {
    bool list;
    bool empty;
  };
  std::vector<Level> _open;
};
