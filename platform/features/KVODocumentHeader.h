#pragma once
// What a document's file says of the document beside its containers, under the member "header":
//   { "lastSave": text, "projectFlags": [texts], "standards": [names],
//     "propertySets": { name: [properties] }, "camera": camera }
// each member optional. The last-save text is the version of the application that saved the document
// ("5/18/0" for the stand-in); the project flags are the releases and service packs it went through; the
// standards are the graphic standards it holds (KVOIStandardManager); a property is its name alone, or
// an object of its name and its whole number of 32 bits ("value") or its text ("text"), as on features;
// the camera is
//   { "projection": 0 (conic) | 1 (parallel), "angle": degrees, "zoom": z, "origin": [x, y, z],
//     "sight": [x, y, z], "up": [x, y, z], "target": [x, y, z] }
// with finite numbers, an angle above 0 and below 180, a zoom above 0 and sight and up directions of a
// length. Beside these, "cachedStream" keeps the part's cached graphic stream as a save made it:
//   { "stream": the stream's bytes in hexadecimal, "bodies": [ [tag, feature, result] ... ] }
// the bodies being the geometry cache its reps were drawn from (KVOGeoContainer::SetCachedBodies): a
// stream a reader refuses, one longer than kMaxStreamBytes, a tag of 0 or twice, or a feature of 0 is
// refused with the file. Texts, lists and sets are bounded. A document that holds none of these writes
// no header.
#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "CORBAAny.h"
#include "KVOGeoContainer.h"

class KVODocumentText;

class KVODocumentHeader {
 public:
  static constexpr size_t kMaxText = 256;
  static constexpr size_t kMaxValueText = 4096;
  static constexpr size_t kMaxFlags = 256;
  static constexpr size_t kMaxStandards = 64;
  static constexpr size_t kMaxSets = 64;
  static constexpr size_t kMaxProperties = 1024;  // in one set
  // Values of every kind the header may hold in all, beyond which a file is refused before they are
  // looked at.
  static constexpr size_t kMaxValues = 20000;
  static constexpr size_t kMaxStreamBytes = 4u << 20;

  struct PropertySet {
    std::vector<std::string> names;
    std::map<std::string, CORBAAny> values;  // only those defined with a value
  };
  struct Camera {
    int projection = 0;
    double angle = 30.0;
    double zoom = 1.0;
    std::array<double, 3> origin{}, sight{}, up{}, target{};
  };

  std::optional<std::string> lastSave;
  std::vector<std::string> projectFlags;
  std::vector<std::string> standards;
  std::map<std::string, PropertySet> propertySets;
  std::optional<Camera> camera;
  struct CachedStream {
    std::vector<unsigned char> bytes;
    std::map<unsigned, KVOGeoContainer::CachedBody> bodies;
  };
  std::optional<CachedStream> cachedStream;

  bool IsEmpty() const;
  // Reads the header of a file; false with the problem, this header then untouched.
  bool Read(const nlohmann::json& header, std::string& problem);
  // Writes the member "header" of the document's text, unless there is nothing to write.
  void Write(KVODocumentText& out) const;
  // A set's name needs no escape in the text: letters, digits, '_', '.' and '-', at most kMaxText.
  static bool IsSetName(const std::string& name);
  // A property of a feature or of a set, as the text writes it.
  static void WriteProperty(KVODocumentText& out, const std::string& name,
                            const std::map<std::string, CORBAAny>& values);
  // The problem of a camera a document cannot keep, or null.
  static const char* CameraProblem(const Camera& camera);
};
