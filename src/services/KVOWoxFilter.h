#pragma once
// Which objects a command or a header acts on: not excluded, of one of the late types, or else
// answering none of the refused interfaces and one of the accepted ones. The late type "PrivateSet"
// stands for a private geometrical set. The filter keeps the interface identifiers' addresses: pass
// the interfaces' static identifiers only.
#include <vector>

#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOString.h"
#include "KVOPathElement.h"
#include "KVORawCollPV.h"

class KVO_EXPORT KVOWoxFilter {
 public:
  KVOWoxFilter() = default;

  void AddExcludedObject(const KVOBaseUnknown_var& object);
  void AddRefusedInterface(const IID* iid);
  void AddAcceptedInterface(const IID* iid);
  void AddLateType(const KVOString& name);

  // The accepted interfaces, in the order added.
  std::vector<const IID*> GetAcceptedInterfaces() const;

  // 1 accepted, 0 refused. A private set is accepted whatever the lists hold.
  int IsAccepted(const KVOBaseUnknown_var& object) const;
  // The first element accepted from the leaf upward; null when none.
  KVOBaseUnknown_var FirstAcceptedFather(const KVOPathElement* path) const;
  // 1 when the object answers none of the refused interfaces.
  int HasNoRefusedInterface(const KVOBaseUnknown_var& object) const;
  // 1 when there are no accepted interfaces or the object answers one of them.
  int HasAcceptedInterface(const KVOBaseUnknown_var& object) const;
  // 1 when the object is of one of the late types, in list order.
  int MatchesLateType(const KVOBaseUnknown_var& object) const;

 private:
  static bool AnswersOneOf(const KVOBaseUnknown_var& object, const KVORawCollPV& interfaces);

  KVOListValKVOBaseUnknown_var _excluded;
  KVORawCollPV _refused;
  KVORawCollPV _accepted;
  KVOListValKVOString _lateTypes;
};
