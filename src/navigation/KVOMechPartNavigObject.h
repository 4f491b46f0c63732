#pragma once
// What the specification tree shows directly under the part, in a fixed order: the reference planes,
// the grouping nodes (axis systems, reference elements, constraints, parameters), the parameter sets
// ("ExternalParameterSet" first), one relation set, the bodies, sets and other features in model
// order, the reaction sets, the positioned material's children and what navigation providers add. The
// part-infrastructure display settings are read at each computation; internal feature types are never
// shown. A document whose rights refuse access shows at most its external-views node.
#include <array>

#include "KVOHandle.h"
#include "KVOPrtGraphNavig.h"
#include "VirtualNode.h"

class KVO_EXPORT KVOMechPartNavigObject : public KVOPrtGraphNavig {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartNavigObject();
  ~KVOMechPartNavigObject() override;
  KVOMechPartNavigObject(const KVOMechPartNavigObject&) = delete;
  KVOMechPartNavigObject& operator=(const KVOMechPartNavigObject&) = delete;

  // The groups go when the component is destroyed.
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;
  // A new list; the same four group objects come in it at every call, refilled. Null, a leaf, once the
  // groups are gone.
  KVOListValKVOBaseUnknown_var* GetChildren() override;

 private:
  enum Group { ReferenceElements, Constraints, Parameters, AxisSystems, GroupCount };
  void Collect(KVOListValKVOBaseUnknown_var& result);
  bool HasAllGroups() const;

  std::array<KVOClassHandle<VirtualNode>, GroupCount> _groups;
};
