#pragma once
// The feature modeler's reorder operation (KVODruServicesAccess::CreateDruReorderOperation). A
// destination is refused (E_INVALIDARG) when it is outside the objects' part, lies below an object,
// cannot hold features (only the part, bodies and sets take them inside; only their children take
// features beside them), would put a solid body into a geometrical set, or when the move would turn
// round a reference between a moved feature and one that stays (KVOGofOrderingServices::MoveKeepsOrder).
#include <vector>

#include "KVOIDruReorderOperation.h"
#include "KVOIDruReorderOperationPrivate.h"

class KVOSpecFeature;

class KVODruReorderOperation : public KVOIDruReorderOperation, public KVOIDruReorderOperationPrivate {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVODruReorderOperation, KVOBaseUnknown, KVOIDruReorderOperation,
                     KVOIDruReorderOperationPrivate)
 public:
  HRESULT Start() override;
  // E_INVALIDARG, and nothing to move, unless the list holds features of one father under a part.
  HRESULT SetObjectsToMove(const KVOListValKVOBaseUnknown_var& objects) override;
  HRESULT SetDestination(KVOBaseUnknown* destination, KVODruReorderPosition position) override;
  // 0 once the objects sit at the destination in their order; E_FAIL without a destination, or when
  // the model changed so that it is no longer accepted. The destination is used up either way.
  HRESULT Move() override;
  HRESULT End() override;

  HRESULT SetFirstOption(int value) override;
  HRESULT SetSecondOption(int value) override;
  HRESULT GetOptions(int& first, int& second) override;

 private:
  enum class State { New, Started, Ended };
  // The father the objects go under and the child they go beside (null: after the last), or false.
  bool Place(KVOSpecFeature* destination, int position, KVOSpecFeature*& father,
             KVOSpecFeature*& anchor) const;
  std::vector<KVOSpecFeature*> Objects() const;

  State _state = State::New;
  std::vector<KVOBaseUnknown_var> _objects;  // held while they are to move
  KVOBaseUnknown_var _destination;
  int _position = KVODruReorderAfter;
  int _options[2] = {0, 0};
};
