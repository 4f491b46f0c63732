/*
 * Turns the "header" member of a document's text into typed fields and back again. Reading goes
 * through a chain of checkers, one for each shape of value, that fill a scratch header and hand
 * the first problem up as a message; the scratch replaces the real one only when the whole object
 * has passed. Writing walks the fields in a fixed order and sends them to the text writer in the
 * shapes the checkers accept, so a change to a shape has to be made on both sides. The camera's
 * rules are kept in one public function, which the reading path calls after its own type checks.
 */
#include "KVODocumentHeader.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "KVODocumentText.h"
#include "KVOHandle.h"
#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVORep.h"

namespace {
using Json = nlohmann::json;

// A text of at most max bytes; the problem otherwise, or null.
const char* TextProblem(const Json& value, size_t max) {
  // The type is tested first because get_ref throws on a value that is not a string; the length is
  // then taken by reference, without a copy, and counts bytes rather than characters.
  if (!value.is_string()) return "expected text";
  return value.get_ref<const std::string&>().size() > max ? "text too long" : nullptr;
}

// A list of at most max texts, each a text of at most kMaxText bytes.
bool Texts(const Json& value, size_t max, std::vector<std::string>& texts, std::string& problem) {
  // The comma sets the problem and then yields false, a form used by the other checkers here too.
  // On failure texts may already hold the entries before the bad one, so callers pass a list they
  // will discard.
  if (!value.is_array()) return problem = "expected a list of texts", false;
  if (value.size() > max) return problem = "more than " + std::to_string(max) + " entries", false;
  for (const Json& text : value) {
    if (const char* bad = TextProblem(text, KVODocumentHeader::kMaxText)) return problem = bad, false;
    texts.push_back(text.get<std::string>());
  }
  return true;
}

// Takes exactly three numbers, whole or real, so [0, 0, 1] is as good as [0.0, 0.0, 1.0]. A
// failure can leave the first coordinates overwritten; finiteness is not tested here but in
// CameraProblem.
bool Point(const Json& value, std::array<double, 3>& point) {
  if (!value.is_array() || value.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    point[i] = value[i].get<double>();
  }
  return true;
}

// Accepts both forms of a property. The name always goes to names, which keeps the order of the
// file, while values gets an entry only for the object form.
bool PropertyOf(const Json& entry, KVODocumentHeader::PropertySet& set, std::string& problem) {
  if (entry.is_string()) {
    if (TextProblem(entry, KVODocumentHeader::kMaxText) || entry.get_ref<const std::string&>().empty())
      return problem = "a property must be a name", false;
    set.names.push_back(entry.get<std::string>());
    return true;
  }
  // The lookup is made only on an object. For anything else the iterator is a placeholder, and the
  // test of is_object at the head of the next condition keeps it from being compared or
  // dereferenced.
  const Json::const_iterator name = entry.is_object() ? entry.find("name") : Json::const_iterator();
  if (!entry.is_object() || name == entry.end() || TextProblem(*name, KVODocumentHeader::kMaxText) ||
      name->get_ref<const std::string&>().empty() || entry.size() != 2)
    return problem = "a property is a name, or a name with one \"value\" or \"text\"", false;
  const std::string n = name->get<std::string>();
  // The object has exactly two members by now, one of them the name, so "value" and "text" cannot
  // both be present and an unknown second member falls through to the last branch.
  if (auto value = entry.find("value"); value != entry.end()) {
    // The number is compared at 64 bits before it is narrowed: 4294967295 passes, while 4294967296
    // is refused instead of wrapping to 0. Negative and fractional numbers are not unsigned and
    // fail the first test.
    if (!value->is_number_unsigned() || value->get<unsigned long long>() > 0xffffffffull)
      return problem = "property \"" + n + "\" must hold a whole number of 32 bits", false;
    set.values[n] = CORBAAny(static_cast<std::uint32_t>(value->get<unsigned long long>()));
  } else if (auto text = entry.find("text"); text != entry.end()) {
    if (TextProblem(*text, KVODocumentHeader::kMaxValueText))
      return problem = "property \"" + n + "\" must hold a text", false;
    set.values[n] = CORBAAny(KVOUnicodeString(text->get<std::string>()));
  } else {
    return problem = "a property is a name, or a name with one \"value\" or \"text\"", false;
  }
  // The name is added only once its value has been accepted, so a refused property leaves no name
  // behind.
  set.names.push_back(n);
  return true;
}

bool CameraOf(const Json& value, KVODocumentHeader::Camera& camera, std::string& problem) {
  static const char* const members[] = {"projection", "angle", "zoom", "origin", "sight", "up", "target"};
  if (!value.is_object() || value.size() != std::size(members))
    return problem = "the camera must give its projection, angle, zoom, origin, sight, up and target", false;
  // With the count already equal to the number of names, finding each name also proves that there
  // is no extra member. It must come before the lookups below, since operator[] on a constant
  // object requires the key to exist.
  for (const char* m : members)
    if (!value.contains(m)) return problem = std::string("the camera must give its ") + m, false;
  const Json& projection = value["projection"];
  if (!projection.is_number_unsigned() || projection.get<unsigned long long>() > 1)
    return problem = "the camera's projection must be 0 or 1", false;
  camera.projection = projection.get<int>();
  if (!value["angle"].is_number() || !value["zoom"].is_number())
    return problem = "the camera's angle and zoom must be numbers", false;
  camera.angle = value["angle"].get<double>();
  camera.zoom = value["zoom"].get<double>();
  if (!Point(value["origin"], camera.origin) || !Point(value["sight"], camera.sight) ||
      !Point(value["up"], camera.up) || !Point(value["target"], camera.target))
    return problem = "the camera's origin, sight, up and target must be lists of three numbers", false;
  // The checks above settle the types; the ranges, finiteness and lengths are left to the rule
  // shared with other users of a camera.
  if (const char* bad = KVODocumentHeader::CameraProblem(camera)) return problem = bad, false;
  return true;
}

bool CachedStreamOf(const Json& value, KVODocumentHeader::CachedStream& cached, std::string& problem) {
  const Json::const_iterator stream = value.is_object() ? value.find("stream") : Json::const_iterator();
  const Json::const_iterator bodies = value.is_object() ? value.find("bodies") : Json::const_iterator();
  if (!value.is_object() || value.size() != 2 || stream == value.end() || bodies == value.end())
    return problem = "expected the stream and its bodies", false;
  if (!stream->is_string()) return problem = "the stream must be a hexadecimal text", false;
  const std::string& hex = stream->get_ref<const std::string&>();
  // Two digits stand for each byte, so the limit of 4194304 bytes allows 8388608 digits. It is
  // tested before anything is reserved or decoded.
  if (hex.size() > 2 * KVODocumentHeader::kMaxStreamBytes)
    return problem =
               "the stream is longer than " + std::to_string(KVODocumentHeader::kMaxStreamBytes) + " bytes",
           false;
  if (hex.size() % 2) return problem = "the stream must be a hexadecimal text", false;
  // Gives -1 for anything but 0-9 and a-f; capitals are refused too, as Write produces small
  // letters only.
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  cached.bytes.reserve(hex.size() / 2);
  // Each pair is one byte, high digit first: "4f" gives 4 * 16 + 15 = 79. The even length checked
  // above keeps hex[i + 1] within the text.
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return problem = "the stream must be a hexadecimal text", false;
    cached.bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  // What a letter would read from it later is read now, so that a bad stream never opens.
  KVOPvgHeader* header = nullptr;
  KVOClassHandle<KVORep> root;
  root.Attach(KVOReadPvgWithHeader(cached.bytes.data(), cached.bytes.size(), &header));
  // The header goes into its handle before the root is tested, so the early return below leaves
  // neither pointer outside a handle. Both results serve only as a test: what is kept is the
  // bytes.
  KVOClassHandle<KVOPvgHeader> held;
  held.Attach(header);
  if (!root) return problem = "the stream is not a cached graphic stream, or is cut short", false;
  if (!bodies->is_array()) return problem = "the bodies must be a list", false;
  for (const Json& body : *bodies) {
    // Yields 0 for anything that is not a whole number of 32 bits, which lets a tag or feature be
    // refused with one test against 0. It indexes the body unchecked, so it may be called only
    // after the body is known to be a list of three.
    auto number = [&](size_t i) {
      return body[i].is_number_unsigned() && body[i].get<unsigned long long>() <= 0xffffffffull
                 ? static_cast<unsigned>(body[i].get<unsigned long long>())
                 : 0u;
    };
    if (!body.is_array() || body.size() != 3)
      return problem = "a body is its tag, its feature and its rank among the feature's results", false;
    const unsigned tag = number(0), feature = number(1);
    // The rank needs a test of its own because 0 is a valid rank, which number() could not tell
    // from a bad value.
    const bool rank = body[2].is_number_unsigned() && body[2].get<unsigned long long>() <= 0xffffffffull;
    if (!tag || !feature || !rank)
      return problem = "a body's tag and feature must be whole numbers above 0, its rank a whole number",
             false;
    // emplace does not replace an existing entry, so a tag seen before shows up as a failed
    // insertion.
    if (!cached.bodies.emplace(tag, KVOGeoContainer::CachedBody{feature, number(2)}).second)
      return problem = "the tag " + std::to_string(tag) + " names two bodies", false;
  }
  return true;
}

void WriteTexts(KVODocumentText& out, const char* name, const std::vector<std::string>& texts) {
  out.Key(name);
  out.BeginList();
  for (const std::string& t : texts) out.Text(t);
  out.EndList();
}

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > KVODocumentHeader::kMaxText) return false;
  // The characters are taken as unsigned because isalnum is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '.' && c != '-') return false;
  return true;
}

void WritePoint(KVODocumentText& out, const char* name, const std::array<double, 3>& point) {
  out.Key(name);
  out.BeginList();
  for (double v : point) out.Real(v);
  out.EndList();
}
}  // namespace

bool KVODocumentHeader::IsSetName(const std::string& name) {
  return IsPlainName(name);
}

void KVODocumentHeader::WriteProperty(KVODocumentText& out, const std::string& name,
                                      const std::map<std::string, CORBAAny>& values) {
  // A name with no value, or an empty one, is written as bare text, the short form PropertyOf
  // reads. Otherwise the value is tried as a number and then as a text, giving for example
  // {"name": "Layer", "value": 5}.
  auto value = values.find(name);
  if (value == values.end() || value->second.IsEmpty()) return out.Text(name);
  std::uint32_t number = 0;
  KVOUnicodeString text;
  out.BeginObject();
  out.Key("name");
  out.Text(name);
  if (value->second >>= number) {
    out.Key("value");
    out.Whole(number);
  } else if (value->second >>= text) {
    out.Key("text");
    out.Text(text.str());
  }
  out.EndObject();
}

// The optional members count by presence, not content: a last-save text that is present but empty
// still makes the header worth writing.
bool KVODocumentHeader::IsEmpty() const {
  return !lastSave && projectFlags.empty() && standards.empty() && propertySets.empty() && !camera &&
         !cachedStream;
}

// Every range test is paired with a finiteness test, since a NaN compares false with everything
// and would slip past the comparisons alone.
const char* KVODocumentHeader::CameraProblem(const Camera& c) {
  auto finite = [](const std::array<double, 3>& p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
  };
  auto length = [](const std::array<double, 3>& p) { return std::hypot(p[0], p[1], p[2]); };
  if (c.projection != 0 && c.projection != 1) return "the camera's projection must be 0 or 1";
  if (!std::isfinite(c.angle) || c.angle <= 0 || c.angle >= 180)
    return "the camera's angle must be above 0 and below 180 degrees";
  if (!std::isfinite(c.zoom) || c.zoom <= 0) return "the camera's zoom must be above 0";
  if (!finite(c.origin) || !finite(c.sight) || !finite(c.up) || !finite(c.target))
    return "the camera's points and directions must be finite";
  // Finite coordinates do not guarantee a finite length: three of 1.5e308 give about 2.6e308,
  // beyond a double, so the length is tested as well. hypot avoids the underflow of squaring, so
  // (1e-200, 0, 0) still has a length.
  if (length(c.sight) == 0 || length(c.up) == 0 || !std::isfinite(length(c.sight)) ||
      !std::isfinite(length(c.up)))
    return "the camera's sight and up directions must have a length";
  return nullptr;
}

bool KVODocumentHeader::Read(const Json& header, std::string& problem) {
  // Builds messages such as "header: camera: the camera's zoom must be above 0"; for a bad
  // property, the place named is the set rather than "propertySets".
  auto fail = [&problem](const std::string& where, const std::string& what) {
    problem = "header: " + where + ": " + what;
    return false;
  };
  if (!header.is_object()) return fail("header", "expected an object");
  // Everything is collected here and moved over at the end, so each early return leaves this
  // header as it was.
  KVODocumentHeader read;
  for (const auto& [name, value] : header.items()) {
    std::string what;
    if (name == "lastSave") {
      if (const char* bad = TextProblem(value, kMaxText)) return fail(name, bad);
      read.lastSave = value.get<std::string>();
    } else if (name == "projectFlags") {
      if (!Texts(value, kMaxFlags, read.projectFlags, what)) return fail(name, what);
    } else if (name == "standards") {
      if (!Texts(value, kMaxStandards, read.standards, what)) return fail(name, what);
    } else if (name == "propertySets") {
      if (!value.is_object()) return fail(name, "expected an object of sets by name");
      if (value.size() > kMaxSets) return fail(name, "more than " + std::to_string(kMaxSets) + " sets");
      for (const auto& [setName, entries] : value.items()) {
        if (!IsSetName(setName))
          return fail(name, "a set's name is made of letters, digits, '_', '.' and '-'");
        if (!entries.is_array() || entries.size() > kMaxProperties)
          return fail(setName,
                      "expected a list of at most " + std::to_string(kMaxProperties) + " properties");
        // The set is created before its entries are read, so a set with an empty list is kept and
        // written back as an empty list.
        PropertySet& set = read.propertySets[setName];
        for (const Json& entry : entries)
          if (!PropertyOf(entry, set, what)) return fail(setName, what);
      }
    } else if (name == "camera") {
      Camera camera;
      if (!CameraOf(value, camera, what)) return fail(name, what);
      read.camera = camera;
    } else if (name == "cachedStream") {
      CachedStream cached;
      if (!CachedStreamOf(value, cached, what)) return fail(name, what);
      read.cachedStream = std::move(cached);
    } else {
      // Unknown members are refused, not skipped. A new member therefore needs a branch here as
      // well as its place in IsEmpty and Write.
      return fail(name, "unknown member");
    }
  }
  *this = std::move(read);
  return true;
}

// Absent and empty members are left out, and if all are, not even the key is written. The maps are
// walked in key order, so the same content gives the same text.
void KVODocumentHeader::Write(KVODocumentText& out) const {
  if (IsEmpty()) return;
  out.Key("header");
  out.BeginObject();
  if (lastSave) {
    out.Key("lastSave");
    out.Text(*lastSave);
  }
  if (!projectFlags.empty()) WriteTexts(out, "projectFlags", projectFlags);
  if (!standards.empty()) WriteTexts(out, "standards", standards);
  if (!propertySets.empty()) {
    out.Key("propertySets");
    out.BeginObject();
    for (const auto& [name, set] : propertySets) {
      out.Key(name);
      out.BeginList();
      // The names drive the output, so properties keep the order they were read in; the map of
      // values is only looked up.
      for (const std::string& p : set.names) WriteProperty(out, p, set.values);
      out.EndList();
    }
    out.EndObject();
  }
  if (camera) {
    out.Key("camera");
    out.BeginObject();
    out.Key("projection");
    out.Whole(camera->projection);
    out.Key("angle");
    out.Real(camera->angle);
    out.Key("zoom");
    out.Real(camera->zoom);
    WritePoint(out, "origin", camera->origin);
    WritePoint(out, "sight", camera->sight);
    WritePoint(out, "up", camera->up);
    WritePoint(out, "target", camera->target);
    out.EndObject();
  }
  // The throw below comes after the header's object has been opened, so what the writer holds by
  // then is incomplete and must not be used as a document.
  if (cachedStream) {
    // A file its reader would refuse is not written.
    if (cachedStream->bytes.size() > kMaxStreamBytes)
      throw std::length_error("its cached graphic stream is longer than " + std::to_string(kMaxStreamBytes) +
                              " bytes");
    out.Key("cachedStream");
    out.BeginObject();
    out.Key("stream");
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * cachedStream->bytes.size());
    for (unsigned char b : cachedStream->bytes) {
      // The high half comes first, as the reader expects: 79 is written as "4f".
      hex += digits[b >> 4];
      hex += digits[b & 15];
    }
    out.Text(hex);
    out.Key("bodies");
    out.BeginList();
    for (const auto& [tag, body] : cachedStream->bodies) {
      // The order tag, feature, result is the only thing that tells the three numbers apart, and
      // CachedStreamOf reads them by the same positions.
      out.BeginList();
      out.Whole(tag);
      out.Whole(body.feature);
      out.Whole(body.result);
      out.EndList();
    }
    out.EndList();
    out.EndObject();
  }
  out.EndObject();
}
