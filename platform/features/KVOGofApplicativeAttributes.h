#pragma once
// The face colours of a part: a colour given to a face (a B-Rep access) is written on the B-Rep nodes
// of its cells with the face's priority (KVOBrpObject::kColorOnFace), so it is saved with the part and
// outranks the colour of the feature or body that shows the face.
#include <vector>

#include "KVOListValKVOBaseUnknown_var.h"

class KVOGofApplicativeAttributes {
 public:
  // One red, green, blue and opacity entry per face, in the faces' order. E_INVALIDARG, and nothing
  // written, when a list is shorter than the faces; E_FAIL when no face could be coloured.
  static HRESULT SetColorsOnFaces(const KVOListValKVOBaseUnknown_var& faces, const std::vector<unsigned>& red,
                                  const std::vector<unsigned>& green, const std::vector<unsigned>& blue,
                                  const std::vector<unsigned>& opacity);
  // Takes off the face colours only; a colour of the feature or body stays.
  static HRESULT RemoveColorsOnFaces(const KVOListValKVOBaseUnknown_var& faces);
};
