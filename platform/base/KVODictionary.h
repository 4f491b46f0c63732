#pragma once
// The interface dictionary: which class answers which interface for which late type or class.
// A query walks the object's type from the most derived to the root; the first binding whose
// precondition agrees answers. A miss looks in the dictionary files of the libraries not yet loaded
// and loads the one that offers the binding.
#include <string>
#include <vector>

#include "KVOIID.h"
#include "KVOTypes.h"

class KVOBaseUnknown;
class KVOMetaClass;

enum class KVOBindingKind { Tie, ChainedTie, BOA };

struct KVOBinding {
  const char* implClass;  // the class that implements the interface
  const IID* iid;
  const char* interfaceName;
  KVOBindingKind kind;
  // Builds the interface pointer over the implementation instance, with one reference.
  void* (*factory)(KVOBaseUnknown* impl);
  // The binding is offered only when this answers 1 (no precondition: always).
  int (*precondition)(KVOBaseUnknown* object, const IID* iid);
};

class KVODictionary {
 public:
  static void Register(const KVOBinding* binding);
  static void Unregister(const KVOBinding* binding);

  // Answers a query on a component that has no interface of its own for iid.
  static HRESULT Query(KVOBaseUnknown* object, const IID& iid, void** out);

  // The late types or classes a binding applies to: the types its class extends, or the class itself.
  static std::vector<std::string> TargetsOf(const KVOBinding& binding);
  static std::vector<const KVOBinding*> AllBindings();

  // Interface names, for dictionary files and listings.
  static void RegisterInterfaceName(const char* name, const IID* iid);
  static void UnregisterInterfaceName(const char* name);
  static const IID* FindInterface(const char* name);
  static const char* InterfaceName(const IID& iid);
  // The registered static of an identifier, or null when no binding or name knows it.
  static const IID* StableIID(const IID& iid);

  // Changes whenever a binding, class or extended type comes or goes.
  static unsigned Generation() { return _generation; }

  // Forgets what was resolved (a class or binding came or went).
  static void Invalidate();
  static void ForgetMeta(const KVOMetaClass* meta);
  static void ExtendedTypeAdded(const KVOMetaClass* meta, const std::string& lateType);

  // Dictionary files are re-read on the next miss (a library folder changed).
  static void ReloadFiles();

 private:
  static inline unsigned _generation = 1;
};

// Registers a binding for as long as the library that defines it is loaded.
struct KVOBindingRegistrar {
  explicit KVOBindingRegistrar(const KVOBinding* b) : binding(b) { KVODictionary::Register(b); }
  ~KVOBindingRegistrar() { KVODictionary::Unregister(binding); }
  KVOBindingRegistrar(const KVOBindingRegistrar&) = delete;
  KVOBindingRegistrar& operator=(const KVOBindingRegistrar&) = delete;
  const KVOBinding* binding;
};

struct KVOInterfaceNameRegistrar {
  KVOInterfaceNameRegistrar(const char* n, const IID* iid) : name(n) {
    KVODictionary::RegisterInterfaceName(n, iid);
  }
  ~KVOInterfaceNameRegistrar() { KVODictionary::UnregisterInterfaceName(name); }
  KVOInterfaceNameRegistrar(const KVOInterfaceNameRegistrar&) = delete;
  KVOInterfaceNameRegistrar& operator=(const KVOInterfaceNameRegistrar&) = delete;
  const char* name;
};
