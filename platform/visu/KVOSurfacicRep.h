#pragma once
// A leaf rep of one face, drawn as the triangles of its mesh.
#include <vector>

#include "KVO3DRep.h"

class KVOSurfacicRep : public KVO3DRep {
  KVO_DECLARE_CLASS
 public:
  KVOSurfacicRep() = default;
  // The face's cell identifier becomes the rep's geometric identifier.
  explicit KVOSurfacicRep(int cellId) { SetBraskId(cellId); }

  // Three coordinates a vertex, three vertex indices (from 0) a triangle. E_INVALIDARG, the mesh then
  // unchanged, when the coordinates are not whole vertices or a triangle names a vertex that is not
  // there.
  HRESULT SetMesh(std::vector<float> vertices, std::vector<int> triangles);
  const std::vector<float>& GetVertices() const { return _vertices; }
  const std::vector<int>& GetTriangles() const { return _triangles; }
  std::string DescribeGeometry() const override;

 protected:
  void GetDrawnPoints(std::vector<float>& xyz) const override {
    xyz.insert(xyz.end(), _vertices.begin(), _vertices.end());
  }

 private:
  std::vector<float> _vertices;
  std::vector<int> _triangles;
};
