/*
 * Keeps one byte stream and lends it out as separate copies. SetPVGStream replaces the kept bytes,
 * GetPVGStream gives out a copy that stays owned here, and ReleasePVGStream frees it by its
 * address.
 */
#include "KVOExtIPVGVisuAccess.h"

#include <algorithm>
#include <cstring>

KVO_IMPLEMENT_CLASS(KVOExtIPVGVisuAccess, Implementation, KVOBaseUnknown)

namespace {
constexpr int kLoadRequest = 4;
constexpr int kRepRequest = 16;
}  // namespace

HRESULT KVOExtIPVGVisuAccess::GetPVGStream(int part, void** buffer, std::size_t* size, int request) {
  // Cleared before the checks, so a refused request leaves null and 0 rather than old values.
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (!buffer || !size || part != 0 || (request != kLoadRequest && request != kRepRequest))
    return E_INVALIDARG;
  if (_stream.empty()) return E_FAIL;
  // A copy per request: the caller may read it while the kept stream changes.
  auto copy = std::make_unique<unsigned char[]>(_stream.size());
  std::memcpy(copy.get(), _stream.data(), _stream.size());
  *buffer = copy.get();
  *size = _stream.size();
  // Moving the pointer does not move the bytes: the address in *buffer stays good and is what
  // ReleasePVGStream searches for.
  _given.push_back(std::move(copy));
  ++_requests[request];
  return S_OK;
}

HRESULT KVOExtIPVGVisuAccess::ReleasePVGStream(void* buffer) {
  auto it = std::find_if(_given.begin(), _given.end(), [&](const auto& b) { return b.get() == buffer; });
  if (!buffer || it == _given.end()) return E_INVALIDARG;
  _given.erase(it);
  return S_OK;
}

HRESULT KVOExtIPVGVisuAccess::SetPVGStream(const void* data, std::size_t size) {
  // Null with size 0 is accepted and empties the stream, after which requests give E_FAIL.
  if (!data && size) return E_INVALIDARG;
  const auto* bytes = static_cast<const unsigned char*>(data);
  _stream.assign(bytes, bytes + size);
  return S_OK;
}

HRESULT KVOExtIPVGVisuAccess::HasPVGStream(std::size_t* size) {
  if (size) *size = _stream.size();
  return _stream.empty() ? E_FAIL : S_OK;
}

HRESULT KVOExtIPVGVisuAccess::PreparePVGStream() {
  ++_prepared;
  return S_OK;
}

HRESULT KVOExtIPVGVisuAccess::ActivatePVGStream() {
  ++_activated;
  return S_OK;
}

int KVOExtIPVGVisuAccess::GetRequestCount(int request) const {
  auto it = _requests.find(request);
  return it == _requests.end() ? 0 : it->second;
}
