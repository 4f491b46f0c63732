#pragma once
// A class or late type named in code. Its meta-description is looked up at the first kind test and
// kept while no class or late type comes or goes, so later kind tests compare pointers only.
// "Pad"_kind gives one such object per name and library: write it where a kind test names a type.
#include <cstddef>

#include "KVODictionary.h"

class KVOMetaClass;

class KVOKind {
 public:
  explicit KVOKind(const char* name) : _name(name) {}
  KVOKind(const KVOKind&) = delete;
  KVOKind& operator=(const KVOKind&) = delete;

  const char* GetName() const { return _name; }
  // The meta-description registered under the name, or null when there is none. Every registration
  // and unregistration moves the generation: a class that went is never answered.
  const KVOMetaClass* GetMeta() const {
    return _generation == KVODictionary::Generation() ? _meta : LookUp();
  }

  // The text of a literal as a template argument.
  template <std::size_t N>
  struct Text {
    constexpr Text(const char (&text)[N]) {
      for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    char chars[N];
  };

 private:
  const KVOMetaClass* LookUp() const;

  const char* _name;
  mutable const KVOMetaClass* _meta = nullptr;
  mutable unsigned _generation = 0;
};

template <KVOKind::Text text>
const KVOKind& operator""_kind() {
  static const KVOKind kind(text.chars);
  return kind;
}
