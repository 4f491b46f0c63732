#pragma once
// Copies of features, as a paste or an import makes them: a copy has the source's late type (or the
// one asked for), its alias and its valued integer, real and text attributes; attributes that designate
// features are left out, since what they designate belongs to the source's model. Children are copied
// with their father unless the copy is to stand alone (an imported body comes as one solid).
class KVOSpecFeature;

class KVOMfCopyServices {
 public:
  // A copy appended under father, or null (nothing made) when the source or father is missing, the type
  // is unknown, father refuses it or father lies in the source.
  static KVOSpecFeature* Copy(KVOSpecFeature* source, KVOSpecFeature* father, const char* lateType = nullptr,
                              bool children = true);
  // Where a paste on a feature lands: the feature itself when it is the part, a body or a set, else its
  // father.
  static KVOSpecFeature* PasteFather(KVOSpecFeature* target);
};
