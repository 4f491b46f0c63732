#pragma once
// Interfaces and their ties. An interface lists its operations once, as
//   #define KVOIFoo_METHODS(M) M(HRESULT, GetBar, (int index, KVOBar** out), (index, out), )
// (result, name, parameters, arguments, const or nothing), then
//   KVO_DECLARE_INTERFACE(ExportMacro, KVOIFoo, KVOIBase)   in its header, and
//   KVO_DEFINE_IID(KVOIFoo, "{...}")                        in one source file.
// That gives the pure interface, its handle KVOIFoo_var and the tie layer that forwards each operation
// to the implementing class's operation of the same name.
#include <typeinfo>

#include "KVOBaseUnknown.h"
#include "KVODictionary.h"
#include "KVOHandle.h"
#include "KVOInterfaceCast.h"

#define KVO_EXPORT __attribute__((visibility("default")))

#define KVO_PURE_METHOD(Result, Name, Params, Args, Cv) virtual Result Name Params Cv = 0;
#define KVO_TIE_METHOD(Result, Name, Params, Args, Cv) \
  Result Name Params Cv override {                     \
    return this->TieImpl()->Name Args;                 \
  }
#define KVOBaseUnknown_METHODS(M)

// The root of every tie: a component of its own that stands for the implementation instance.
template <class C, class Final>
class KVOTieLayerKVOBaseUnknown : public Final {
 public:
  explicit KVOTieLayerKVOBaseUnknown(C* impl) : _impl(impl) {
    this->BecomeExtensionOf(impl, KVOBaseUnknown::Role::Tie);
  }
  KVOMetaClass* GetMetaObject() const override { return _impl->GetMetaObject(); }
  C* TieImpl() const { return _impl; }

 private:
  C* _impl;
};

// ClassName answers one text for the process, the one defined with the identifier, so that callers may
// compare class names by pointer whatever library asks.
#define KVO_DECLARE_INTERFACE(Export, Name, Base)                                                   \
  extern Export const IID IID_##Name;                                                               \
  extern Export const char kvo_class_name_##Name[];                                                 \
  class Export Name : public virtual Base {                                                         \
   public:                                                                                          \
    static const IID& ClassId() { return IID_##Name; }                                              \
    static const char* ClassName() { return kvo_class_name_##Name; }                                \
    static bool IsOrDerives(const IID& iid) { return iid == IID_##Name || Base::IsOrDerives(iid); } \
    static bool IsOrDerivesBelowRoot(const IID& iid) {                                              \
      return iid == IID_##Name || Base::IsOrDerivesBelowRoot(iid);                                  \
    }                                                                                               \
    Name##_METHODS(KVO_PURE_METHOD)                                                                 \
  };                                                                                                \
  using Name##_var = KVOHandle<Name>;                                                               \
  template <class C, class Final>                                                                   \
  class KVOTieLayer##Name : public KVOTieLayer##Base<C, Final> {                                    \
   public:                                                                                          \
    using KVOTieLayer##Base<C, Final>::KVOTieLayer##Base;                                           \
    Name##_METHODS(KVO_TIE_METHOD)                                                                  \
  };                                                                                                \
  template <class C>                                                                                \
  using KVOTie##Name = KVOTieLayer##Name<C, Name>;

// The identifier alone, for an interface not declared in this library (no conversion is registered).
#define KVO_DEFINE_IID_ONLY(Name, Text)                         \
  constexpr IID IID_##Name = IID::FromText(Text);               \
  extern KVO_EXPORT const char kvo_class_name_##Name[] = #Name; \
  static const KVOInterfaceNameRegistrar kvo_itf_name_##Name(#Name, &IID_##Name);

#define KVO_DEFINE_IID(Name, Text)                            \
  KVO_DEFINE_IID_ONLY(Name, Text)                             \
  static const KVOInterfaceCastRegistrar kvo_itf_cast_##Name( \
      &IID_##Name, [](void* itf) -> KVOBaseUnknown* { return static_cast<Name*>(itf); });

// The tie of interface I over class C, made by the dictionary. A chained tie is kept by the object, so
// later queries answer the same tie while it lives.
template <template <class> class TieOf, class I, class C>
class KVOTieFinal final : public TieOf<C> {
 public:
  KVOTieFinal(C* impl, bool chained) : TieOf<C>(impl), _chained(chained) {
    if (_chained) impl->GetImpl(0)->RegisterTie(I::ClassId(), this, static_cast<I*>(this));
  }
  ~KVOTieFinal() override {
    if (_chained) this->TieImpl()->GetImpl(0)->UnregisterTie(I::ClassId(), this);
  }

 private:
  bool _chained;
};

// The implementation instance as C. The dictionary mostly hands over an instance of exactly C, which
// its type tells without searching the class hierarchy.
template <class C>
C* KVOImplementationAs(KVOBaseUnknown* impl) {
  if (!impl) return nullptr;
  if (typeid(*impl) == typeid(C)) return static_cast<C*>(dynamic_cast<void*>(impl));
  return dynamic_cast<C*>(impl);
}

template <template <class> class TieOf, class I, class C>
void* KVOCreateTie(KVOBaseUnknown* impl, bool chained) {
  C* typed = KVOImplementationAs<C>(impl);
  if (!typed) return nullptr;
  I* tie = new KVOTieFinal<TieOf, I, C>(typed, chained);
  tie->AddRef();
  return tie;
}

template <class I, class C>
void* KVOCreateBOA(KVOBaseUnknown* impl) {
  C* typed = KVOImplementationAs<C>(impl);
  if (!typed) return nullptr;
  I* itf = static_cast<I*>(typed);
  itf->AddRef();
  return itf;
}

// Bindings. Each defines the exported factory CreateTIE<I><C> or CreateBOA<I><C> and registers it for
// as long as the library is loaded; the _IF forms take a precondition int f(KVOBaseUnknown*, const IID*).
#define KVO_BINDING_(Prefix, I, C, Kind, Pre, Body)                                                         \
  extern "C" KVO_EXPORT void* Prefix##I##C(KVOBaseUnknown* impl) {                                          \
    Body;                                                                                                   \
  }                                                                                                         \
  static const KVOBinding kvo_binding_##Prefix##I##C{#C, &IID_##I, #I, KVOBindingKind::Kind, &Prefix##I##C, \
                                                     Pre};                                                  \
  static const KVOBindingRegistrar kvo_binding_registrar_##Prefix##I##C(&kvo_binding_##Prefix##I##C);

#define KVO_TIE_IF(I, C, Pre) \
  KVO_BINDING_(CreateTIE, I, C, Tie, Pre, return (KVOCreateTie<KVOTie##I, I, C>(impl, false)))
#define KVO_TIE_CHAINED_IF(I, C, Pre) \
  KVO_BINDING_(CreateTIE, I, C, ChainedTie, Pre, return (KVOCreateTie<KVOTie##I, I, C>(impl, true)))
#define KVO_BOA_IF(I, C, Pre) KVO_BINDING_(CreateBOA, I, C, BOA, Pre, return (KVOCreateBOA<I, C>(impl)))
#define KVO_TIE(I, C) KVO_TIE_IF(I, C, nullptr)
#define KVO_TIE_CHAINED(I, C) KVO_TIE_CHAINED_IF(I, C, nullptr)
#define KVO_BOA(I, C) KVO_BOA_IF(I, C, nullptr)
