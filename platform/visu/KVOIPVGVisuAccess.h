#pragma once
// Access to a document's cached graphic stream (read with KVOReadPvgWithHeader).
// GetPVGStream(part, buffer, size, request) hands out a copy of the stream for part 0 with the request
// codes 4 and 16: S_OK; E_FAIL when there is none; E_INVALIDARG for a null output, another part or
// another code. Each buffer handed out goes back through ReleasePVGStream, which refuses (E_INVALIDARG)
// any pointer it did not hand out or already took back. SetPVGStream keeps a copy of a stream (none when
// empty). The two operations without arguments belong to the document's life; they do nothing here.
#include <cstddef>

#include "KVOInterface.h"

#define KVOIPVGVisuAccess_METHODS(M)                                                  \
  M(HRESULT, GetPVGStream, (int part, void** buffer, std::size_t* size, int request), \
    (part, buffer, size, request), )                                                  \
  M(HRESULT, ReleasePVGStream, (void* buffer), (buffer), )                            \
  M(HRESULT, SetPVGStream, (const void* data, std::size_t size), (data, size), )      \
  M(HRESULT, HasPVGStream, (std::size_t * size), (size), )                            \
  M(HRESULT, PreparePVGStream, (), (), )                                              \
  M(HRESULT, ActivatePVGStream, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPVGVisuAccess, KVOBaseUnknown)
