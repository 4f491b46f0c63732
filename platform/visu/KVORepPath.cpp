#include "KVORepPath.h"

#include <algorithm>

KVORepPath::KVORepPath(const KVORepPath& other)
    : _reps(other._reps), _interactiveContext(other._interactiveContext) {
  for (KVORep* rep : _reps) rep->AddRef();
}

KVORepPath& KVORepPath::operator=(const KVORepPath& other) {
  if (this != &other) {
    std::vector<KVORep*> old;
    old.swap(_reps);
    _reps = other._reps;
    for (KVORep* rep : _reps) rep->AddRef();
    for (KVORep* rep : old) rep->Release();
    _interactiveContext = other._interactiveContext;
  }
  return *this;
}

KVORepPath::~KVORepPath() {
  Empty();
}

void KVORepPath::AddRep(KVORep* rep, int) {
  if (!rep) return;
  rep->AddRef();
  _reps.push_back(rep);
}

HRESULT KVORepPath::RemoveRep(KVORep* rep) {
  auto it = std::find(_reps.begin(), _reps.end(), rep);
  if (it == _reps.end()) return E_FAIL;
  _reps.erase(it);
  rep->Release();
  return S_OK;
}

void KVORepPath::Empty() {
  std::vector<KVORep*> old;
  old.swap(_reps);
  for (KVORep* rep : old) rep->Release();
}

KVORep* KVORepPath::GetRep(int index) const {
  return index >= 0 && index < Size() ? _reps[index] : nullptr;
}

void KVORepPath::ReplaceAt(int index, KVORep* rep) {
  if (index < 0 || index >= Size() || !rep) return;
  rep->AddRef();
  std::swap(_reps[index], rep);
  rep->Release();
}
