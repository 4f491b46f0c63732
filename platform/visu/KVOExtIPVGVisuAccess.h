#pragma once
// The adapter base of a document's cached-stream access: it keeps the stream and the buffers it handed
// out (freed when taken back, or with the adapter). Derived classes bind it directly (the class is the
// interface); the counts let a caller see how often the stream was asked for.
#include <map>
#include <memory>
#include <vector>

#include "KVOIPVGVisuAccess.h"

class KVOExtIPVGVisuAccess : public KVOIPVGVisuAccess {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIPVGVisuAccess, KVOBaseUnknown, KVOIPVGVisuAccess)
 public:
  KVOExtIPVGVisuAccess() = default;
  ~KVOExtIPVGVisuAccess() override = default;

  HRESULT GetPVGStream(int part, void** buffer, std::size_t* size, int request) override;
  HRESULT ReleasePVGStream(void* buffer) override;
  HRESULT SetPVGStream(const void* data, std::size_t size) override;
  // S_OK with the size (when asked) while a stream is kept, E_FAIL otherwise.
  HRESULT HasPVGStream(std::size_t* size) override;
  HRESULT PreparePVGStream() override;
  HRESULT ActivatePVGStream() override;

  // Successful stream requests with that code.
  int GetRequestCount(int request) const;
  int GetOutstandingBuffers() const { return static_cast<int>(_given.size()); }
  int GetPrepareCount() const { return _prepared; }
  int GetActivateCount() const { return _activated; }

 private:
  std::vector<unsigned char> _stream;
  std::vector<std::unique_ptr<unsigned char[]>> _given;
  std::map<int, int> _requests;
  int _prepared = 0;
  int _activated = 0;
};
