/*
 * Holds a face's triangle mesh, checked whole before it is stored so that readers can index it
 * directly. With 9 coordinates there are 3 vertices: indices 0 to 2 pass and 3 is refused.
 */
#include "KVOSurfacicRep.h"

KVO_IMPLEMENT_CLASS(KVOSurfacicRep, Implementation, KVO3DRep)

HRESULT KVOSurfacicRep::SetMesh(std::vector<float> vertices, std::vector<int> triangles) {
  if (vertices.size() % 3 || triangles.size() % 3) return E_INVALIDARG;
  const long count = static_cast<long>(vertices.size() / 3);
  for (int i : triangles)
    if (i < 0 || i >= count) return E_INVALIDARG;
  _vertices = std::move(vertices);
  _triangles = std::move(triangles);
  return S_OK;
}

std::string KVOSurfacicRep::DescribeGeometry() const {
  if (_triangles.empty()) return std::string();
  return "triangles=" + std::to_string(_triangles.size() / 3);
}
