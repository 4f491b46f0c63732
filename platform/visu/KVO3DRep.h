#pragma once
// The base of reps placed in 3D space.
#include <vector>

#include "KVO4x4Matrix.h"
#include "KVORep.h"

class KVO3DRep : public KVORep {
  KVO_DECLARE_CLASS
 public:
  int IsA3DRep() const override { return 1; }

  // Fits the bounding sphere round what the rep draws and round its children's spheres, as the rep
  // places them (a bag by its matrix); with a non-zero argument the 3D children fit theirs first, else
  // their spheres are taken as they stand. An infinite child makes the rep infinite; a rep that bounds
  // nothing (it draws nothing, and no child bounds anything) gets a radius of -1.
  void ComputeBoundingElement(int children = 0);

 protected:
  // The points the rep draws, in its own coordinates, three floats each; none by default.
  virtual void GetDrawnPoints(std::vector<float>& /*xyz*/) const {}
  // How the rep places its children in its own coordinates.
  virtual KVO4x4Matrix GetChildPlacement() const { return KVO4x4Matrix(); }
};
