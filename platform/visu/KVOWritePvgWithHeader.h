#pragma once
// Writes a rep tree and its header as a cached graphic stream that KVOReadPvgWithHeader reads back, in
// the header's layout revision. Bags, faces, points and lines keep their kind; any other rep is written
// as a plain 3D rep, without children. E_INVALIDARG, bytes untouched, for a null root, a revision the
// reader does not know, a coordinate that is not finite, a tree deeper than a reader accepts, or a face
// with a mesh in the first revision, which cannot keep it.
#include <vector>

#include "KVOTypes.h"

class KVORep;
class KVOPvgHeader;

HRESULT KVOWritePvgWithHeader(const KVORep* root, const KVOPvgHeader& header,
                              std::vector<unsigned char>& bytes);
