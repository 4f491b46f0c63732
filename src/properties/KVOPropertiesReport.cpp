// Host topics on the graphic properties of one feature: "props" prints every property of every
// geometry type with its answer code, "setprop" sets one.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "KVODocument.h"
#include "KVOEMechFeatVisProperties.h"
#include "KVOHalvornReport.h"
#include "KVOIModelEvents.h"
#include "KVOIVisProperties.h"
#include "KVOModifyVisProperties.h"
#include "KVOPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Indexed by geometry type, so the words must stand in the order of the enum. A new type needs its
// word here, since an entry left null cannot be compared or printed.
const char* const kGeomNames[KVOVPGeomTypeCount] = {"global", "mesh", "edge", "line", "point", "asm"};

struct PropertyWord {
  const char* word;
  KVOVisPropertyType type;
  int valueCount;  // numbers that follow the word
  // Both bounds are allowed values and apply to each number of the property.
  int low, high;
};
// The one table behind parsing, range checks and printing. With it "color 255 0 0" passes, while
// "width 0" is refused because widths start at 1.
const PropertyWord kProperties[] = {{"color", KVOVPColor, 3, 0, 255},
                                    {"opacity", KVOVPOpacity, 1, 0, 255},
                                    {"symbol", KVOVPSymbol, 1, 0, 255},
                                    {"linetype", KVOVPLineType, 1, 0, 255},
                                    {"width", KVOVPWidth, 1, 1, 255},
                                    {"asmlevel", KVOVPAsmLevel, 1, 0, 255},
                                    {"layer", KVOVPLayer, 1, 0, 1023},
                                    {"show", KVOVPShow, 1, 0, 3},
                                    {"pick", KVOVPPick, 1, 0, 1},
                                    {"lowint", KVOVPLowInt, 1, 0, 1},
                                    {"rendering", KVOVPRendering, 1, 0, 255}};

// The match is exact, including case; null means the word is unknown.
const PropertyWord* FindProperty(const std::string& word) {
  for (const PropertyWord& p : kProperties)
    if (word == p.word) return &p;
  return nullptr;
}

int FindGeomType(const std::string& word) {
  for (int g = 0; g < KVOVPGeomTypeCount; ++g)
    if (word == kGeomNames[g]) return g;
  return -1;
}

// When several features share an alias, the first one in the container's order is taken.
KVOSpecFeature* FindFeature(KVODocument* document, const std::string& name) {
  KVOSpecContainer* container = document ? document->GetSpecContainerImpl() : nullptr;
  if (!container) return nullptr;
  for (KVOSpecFeature* f : container->AllFeatures())
    if (f->GetAlias().str() == name) return f;
  return nullptr;
}

// Success codes other than S_OK stay visible: 1 prints as "0x1". The longest text, "0x" with eight
// digits and the terminating zero, takes 11 of the 16 characters.
std::string Code(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(hr));
  return hr == S_OK ? std::string("0") : std::string(text);
}

std::string ValueText(const KVOVisPropertiesValues& values, KVOVisPropertyType type) {
  // The dash tells a property that was not filled in from one whose value is 0.
  if (!values.IsSet(type)) return "-";
  if (type == KVOVPColor) {
    unsigned r = 0, g = 0, b = 0;
    values.GetColor(r, g, b);
    return std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
  }
  if (type == KVOVPOpacity) {
    unsigned a = 0;
    values.GetOpacity(a);
    return std::to_string(a);
  }
  int v = 0;
  switch (type) {
    case KVOVPSymbol:
      values.GetSymbol(v);
      break;
    case KVOVPLineType:
      values.GetLineType(v);
      break;
    case KVOVPWidth:
      values.GetWidth(v);
      break;
    case KVOVPAsmLevel:
      values.GetAsmLevel(v);
      break;
    case KVOVPLayer:
      values.GetLayer(v);
      break;
    case KVOVPShow:
      values.GetShowAttr(v);
      break;
    case KVOVPPick:
      values.GetPickAttr(v);
      break;
    case KVOVPLowInt:
      values.GetLowIntAttr(v);
      break;
    default:
      // Types without a case of their own are read as rendering, so a new property type needs a
      // case here and in SetProperty.
      values.GetRenderingAttr(v);
      break;
  }
  return std::to_string(v);
}

// Leaves value alone on failure. "12" gives 12, "12x" is refused because the parse stops at the x,
// and " +12" passes, as strtol skips leading blanks and takes a sign.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an older error would otherwise refuse
  // a good number.
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  // The range is checked while the number is still a long, before the cast to int could cut it.
  if (text.empty() || *end || errno || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

const char* WordOf(KVOVisPropertyType type) {
  for (const PropertyWord& p : kProperties)
    if (p.type == type) return p.word;
  return "?";
}

// A null result comes with error filled in, so callers can return at once.
KVOIVisProperties_var PropertiesOf(KVODocument* document, const std::string& name, std::string& error) {
  KVOSpecFeature* feature = FindFeature(document, name);
  if (!feature) {
    error = "no feature called '" + name + "'";
    return KVOIVisProperties_var();
  }
  KVOIVisProperties_var properties(static_cast<KVOISpecObject*>(feature));
  if (!properties) error = "'" + name + "' has no graphic properties";
  return properties;
}

// Every geometry type the feature defines, each property of it with its value and answer code.
bool ShowProperties(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                    std::string& error) {
  if (args.size() != 1) {
    error = "usage: props FEATURE";
    return false;
  }
  KVOIVisProperties_var properties = PropertiesOf(document, args[0], error);
  if (!properties) return false;
  out << args[0] << "\n";
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    // The properties of the geometry types the feature has, and whatever it holds on any other.
    std::vector<KVOVisPropertyType> rows;
    // IsGeomTypeDefined gets a copy, which keeps the loop counter out of its reach.
    int geomType = g;
    // The global type is listed without asking the feature.
    if (g == KVOVPGlobalType || SUCCEEDED(properties->IsGeomTypeDefined(geomType))) {
      const KVOVisPropertyType* types = nullptr;
      for (int i = 0, n = KVOEMechFeatVisProperties::ExpandAllTypes(g, types); i < n; ++i)
        rows.push_back(types[i]);
    }
    KVOVisPropertiesValues held;
    // The answer is not checked: a set left empty simply adds no rows.
    properties->GetGraphicAttributSet(g, held);
    // Relies on the single property types being numbered from 0 up to just below
    // KVOVPAllPropertyType. Types already listed are not repeated.
    for (int t = 0; t < KVOVPAllPropertyType; ++t) {
      auto type = static_cast<KVOVisPropertyType>(t);
      if (held.IsSet(type) && std::find(rows.begin(), rows.end(), type) == rows.end()) rows.push_back(type);
    }
    for (KVOVisPropertyType type : rows) {
      KVOVisPropertiesValues values;
      // Each row is read afresh and printed even when the read fails, so the code tells why a
      // value is missing.
      HRESULT hr = properties->GetPropertiesAtt(values, type, g, 0, 0);
      out << "  " << kGeomNames[g] << " " << WordOf(type) << " = " << ValueText(values, type) << "  ("
          << Code(hr) << ")\n";
    }
  }
  return true;
}

// PROPERTY[:GEOMETRY] then its numbers; without a geometry type, the one the feature gives for it.
bool SetProperty(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                 std::string& error) {
  static const char* const usage =
      "usage: setprop FEATURE PROPERTY[:GEOMETRY] VALUE... (color R G B, or one number for opacity, symbol, "
      "linetype, width, asmlevel, layer, show, pick, lowint, rendering)";
  // The shortest request has a feature, a property and one number.
  if (args.size() < 3) {
    error = usage;
    return false;
  }
  std::string word = args[1], geomWord;
  // "color:edge" splits into "color" and "edge". "color:" leaves the geometry word empty, which
  // counts as not given.
  if (std::size_t colon = word.find(':'); colon != std::string::npos) {
    geomWord = word.substr(colon + 1);
    word.resize(colon);
  }
  const PropertyWord* property = FindProperty(word);
  if (!property) {
    error = "unknown property '" + word + "'; " + usage;
    return false;
  }
  // The feature and the property are not numbers: "Point.1 color 255 0 0" has 5 arguments, and 5 -
  // 2 = 3 matches the colour.
  if (static_cast<int>(args.size()) - 2 != property->valueCount) {
    error = std::string(property->word) + " takes " + std::to_string(property->valueCount) + " number(s)";
    return false;
  }
  // Three is the largest valueCount in the table; a property with more numbers needs a larger
  // array.
  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < property->valueCount; ++i)
    if (!ParseNumber(args[2 + i], property->low, property->high, numbers[i])) {
      error = "'" + args[2 + i] + "' is not a whole number from " + std::to_string(property->low) + " to " +
              std::to_string(property->high);
      return false;
    }
  // The feature is looked up after the property and its numbers have been checked, so a mistyped
  // value is reported first.
  KVOIVisProperties_var properties = PropertiesOf(document, args[0], error);
  if (!properties) return false;
  // Stays global for properties numbered from KVOVPLayer up when no geometry is named; the lower
  // ones ask the feature below.
  int geomType = KVOVPGlobalType;
  if (!geomWord.empty()) {
    geomType = FindGeomType(geomWord);
    if (geomType < 0) {
      error = "unknown geometry type '" + geomWord + "' (global, mesh, edge, line, point, asm)";
      return false;
    }
  } else if (property->type < KVOVPLayer) {
    // The path stays empty because the request names a whole feature. The call fills geomType; the
    // index is not used.
    KVOPathElement path;
    unsigned index = 0;
    if (FAILED(properties->GetSubTypeFromPath(path, property->type, geomType, index))) {
      error = "'" + args[0] + "' gives no geometry type for " + property->word + "; name one";
      return false;
    }
  }
  // Holds just the one property being set, the same one whose type goes along to SetPropertiesAtt.
  KVOVisPropertiesValues values;
  switch (property->type) {
    case KVOVPColor:
      values.SetColor(numbers[0], numbers[1], numbers[2], 0);
      break;
    case KVOVPOpacity:
      values.SetOpacity(numbers[0], 0);
      break;
    case KVOVPSymbol:
      values.SetSymbol(numbers[0]);
      break;
    case KVOVPLineType:
      values.SetLineType(numbers[0]);
      break;
    case KVOVPWidth:
      values.SetWidth(numbers[0]);
      break;
    case KVOVPAsmLevel:
      values.SetAsmLevel(numbers[0]);
      break;
    case KVOVPLayer:
      values.SetLayer(numbers[0]);
      break;
    case KVOVPShow:
      values.SetShowAttr(numbers[0]);
      break;
    case KVOVPPick:
      values.SetPickAttr(numbers[0]);
      break;
    case KVOVPLowInt:
      values.SetLowIntAttr(numbers[0]);
      break;
    default:
      values.SetRenderingAttr(numbers[0]);
      break;
  }
  HRESULT hr = properties->SetPropertiesAtt(values, property->type, geomType, 0, 0);
  // A refused change ends here, so no event is sent for it.
  if (FAILED(hr)) {
    error = "setting " + std::string(property->word) + " on " + kGeomNames[geomType] + " of '" + args[0] +
            "' failed (" + Code(hr) + ")";
    return false;
  }
  // As the property editor does: the change goes to the representations through the feature's model
  // events, which deliver it at the next idle moment.
  if (KVOIModelEvents_var events(properties); events) {
    KVOModifyVisProperties change(properties->GetImpl(0), KVOPathElement(), geomType, property->type, values);
    events->Dispatch(change);
  }
  out << args[0] << ": " << kGeomNames[geomType] << " " << property->word << " set\n";
  return true;
}

// Nothing here calls the two functions: these static objects hand over each topic's word, usage
// and function when they are constructed.
const KVOHalvornReport kProps("props", "props FEATURE", ShowProperties);
const KVOHalvornReport kSetProp("setprop", "setprop FEATURE PROPERTY[:GEOMETRY] VALUE...", SetProperty);
}  // namespace
