#pragma once
// Meta-descriptions of classes and late types. A late type is a meta-description whose base chain is the
// late-type inheritance; an extension's meta-description lists the late types it extends.
#include <cstdint>
#include <string>
#include <vector>
#include "KVOListValKVOString.h"

#include "KVOKind.h"

class KVOBaseUnknown;

enum class KVOClassKind { Implementation, DataExtension, CodeExtension, OtherExtension };

class KVOMetaClass {
 public:
  using Creator = KVOBaseUnknown* (*)();

  KVOMetaClass(const char* name, KVOClassKind kind, KVOMetaClass* base, std::vector<std::string> extended,
               const char* framework, Creator creator, bool lateType = false);
  ~KVOMetaClass();
  KVOMetaClass(const KVOMetaClass&) = delete;
  KVOMetaClass& operator=(const KVOMetaClass&) = delete;

  const char* GetName() const { return _name.c_str(); }
  KVOClassKind GetKind() const { return _kind; }
  KVOMetaClass* GetBase() const { return _base; }
  const std::vector<std::string>& GetExtendedTypes() const { return _extended; }
  const char* GetFramework() const { return _framework.c_str(); }
  bool IsLateType() const { return _lateType; }
  bool IsExtension() const { return _kind != KVOClassKind::Implementation; }
  KVOBaseUnknown* CreateInstance() const { return _creator ? _creator() : nullptr; }

  // Adds a late type after the class was first built; its bindings then apply to that type too.
  void AddExtendedType(const std::string& lateType);

  // Along the base chain, and for an extension along the inheritance of the late types it extends. A
  // name is looked up once; the class's kinds, gathered once per dictionary generation, are then
  // compared by pointer, so a caller that holds the meta-description compares no name at all.
  bool IsAKindOf(const char* name) const;
  bool IsAKindOf(const KVOMetaClass* other) const { return other == this || IsAKindOfOther(other); }
  bool IsAKindOf(const KVOKind& kind) const {
    const KVOMetaClass* meta = kind.GetMeta();
    return meta ? IsAKindOf(meta) : IsAKindOfUnregistered(kind.GetName());
  }

  // A small number of its own among the meta-descriptions alive, for tables indexed by class. The
  // number of a class that went is given again, so such a table holds for one dictionary generation.
  unsigned GetIndex() const { return _index; }

  // Registered meta-descriptions (classes of every loaded library, and late types). Null when unknown.
  static KVOMetaClass* Find(const char* name);
  static KVOMetaClass* QueryMetaObject(const char* name) { return Find(name); }
  static std::vector<KVOMetaClass*> AllRegistered();
  // The classes bound to the interface of that name in the interface dictionary, each once, in the
  // order their first binding was registered; empty for none or a null name.
  static KVOListValKVOString ListOfSupportedClass(const char* interfaceName);

  // A late type of the platform: made on first declaration and kept for the process. Declaring it
  // again (or without a base) answers the same type; null when the base is unknown or differs from the
  // first declaration.
  static KVOMetaClass* DeclareLateType(const char* name, const char* baseName = nullptr);

  // Cache slot for the interface dictionary (resolved bindings per interface); owned by the dictionary.
  mutable void* _dictionaryCache = nullptr;
  mutable unsigned _dictionaryGeneration = 0;

 private:
  std::string _name;
  KVOClassKind _kind;
  KVOMetaClass* _base;
  std::vector<std::string> _extended;
  std::string _framework;
  Creator _creator;
  bool _lateType;
  unsigned _index;
  // What IsAKindOf compares, valid for _kindsGeneration: every registered meta-description of each
  // class and late type this one is a kind of, and the extended late types no meta-description stands
  // for, which are names only.
  void GatherKinds() const;
  bool IsAKindOfOther(const KVOMetaClass* other) const;
  bool IsAKindOfUnregistered(const char* name) const;
  // A bit per meta-description number.
  mutable std::vector<std::uint64_t> _kinds;
  mutable std::vector<std::string> _unregisteredKinds;
  mutable unsigned _kindsGeneration = 0;
};

// The framework a class belongs to: each library compiles with its own name.
#ifndef KVO_FRAMEWORK
#define KVO_FRAMEWORK "KVOUnknownFramework"
#endif

// Declares the meta-description statics of a class.
#define KVO_DECLARE_CLASS                       \
 public:                                        \
  static KVOMetaClass* MetaObject();            \
  static const char* ClassName();               \
  KVOMetaClass* GetMetaObject() const override; \
                                                \
 private:

// Implements them. Kind is one of Implementation, DataExtension, CodeExtension, OtherExtension; the
// trailing arguments are the late types the class extends. Extensions are created by the dictionary,
// so they need a default constructor; other classes pass no creator.
#define KVO_IMPLEMENT_META(Class, Kind, BaseMeta, Creator, ...)                                           \
  KVOMetaClass* Class::MetaObject() {                                                                     \
    static KVOMetaClass meta(#Class, KVOClassKind::Kind, BaseMeta, std::vector<std::string>{__VA_ARGS__}, \
                             KVO_FRAMEWORK, Creator);                                                     \
    return &meta;                                                                                         \
  }                                                                                                       \
  const char* Class::ClassName() {                                                                        \
    return #Class;                                                                                        \
  }                                                                                                       \
  KVOMetaClass* Class::GetMetaObject() const {                                                            \
    return Class::MetaObject();                                                                           \
  }                                                                                                       \
  static const bool kvo_meta_registered_##Class = (Class::MetaObject(), Class::ClassName(), true);

#define KVO_IMPLEMENT_CLASS(Class, Kind, Base, ...) \
  KVO_IMPLEMENT_META(Class, Kind, Base::MetaObject(), nullptr, __VA_ARGS__)

// For extensions: the dictionary builds them with their default constructor.
#define KVO_IMPLEMENT_EXTENSION(Class, Kind, Base, ...) \
  static KVOBaseUnknown* kvo_create_##Class() {         \
    return new Class();                                 \
  }                                                     \
  KVO_IMPLEMENT_META(Class, Kind, Base::MetaObject(), &kvo_create_##Class, __VA_ARGS__)
