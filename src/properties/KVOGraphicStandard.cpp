/*
 * Turns the XML text of a graphic standard into named entries of vis property values and answers
 * lookups in them. Load reads the file and passes its text to Parse, which parses it twice: once
 * with references left as written, for the checks of Reader, and once for the values. The first
 * error stops the work, with a message giving origin and line, and the caller receives an object
 * only when the whole text was accepted. After that GetStandardValue serves one property at a
 * time.
 */
#include "KVOGraphicStandard.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

#include "KVORegularFile.h"

KVO_IMPLEMENT_CLASS(KVOGraphicStandard, Implementation, KVOBaseUnknown)

namespace {
// Ties an element name to its property type and the inclusive limits of its value attribute.
struct PropertyRule {
  const char* element;
  KVOVisPropertyType type;
  int low, high;
};
// Names are matched with their case. A new row also needs its own case in the switch of
// ReadProperty, whose default writes the rendering attribute. The limits of Color are not read
// from here: its three attributes are checked against 0 to 255 directly.
const PropertyRule kRules[] = {{"Color", KVOVPColor, 0, 255},
                               {"Opacity", KVOVPOpacity, 0, 255},
                               {"Symbol", KVOVPSymbol, 0, 255},
                               {"LineType", KVOVPLineType, 0, 255},
                               {"Width", KVOVPWidth, 1, 255},
                               {"AsmLevel", KVOVPAsmLevel, 0, 255},
                               {"Layer", KVOVPLayer, 0, 1023},
                               {"Show", KVOVPShow, 0, 3},
                               {"Pick", KVOVPPick, 0, 1},
                               {"LowInt", KVOVPLowInt, 0, 1},
                               {"Rendering", KVOVPRendering, 0, 255}};

const PropertyRule* FindRule(const char* element) {
  for (const PropertyRule& r : kRules)
    if (!std::strcmp(r.element, element)) return &r;
  return nullptr;
}

class Reader {
 public:
  Reader(const std::string& text, const std::string& origin) : _text(text), _origin(origin) {}

  std::string Where(const pugi::xml_node& node) const { return Where(node.offset_debug()); }
  std::string Where(ptrdiff_t offset) const {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(_text.size()); ++i)
      if (_text[i] == '\n') ++line;
    return _origin + ": line " + std::to_string(line) + ": ";
  }

  // A whole number attribute within [low, high].
  bool Number(const pugi::xml_node& node, const char* name, int low, int high, int& value,
              std::string& error) const {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
      error = Where(node) + "<" + node.name() + "> needs the attribute " + name;
      return false;
    }
    const char* text = a.value();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // An empty text must be refused by itself, since strtol consumes nothing and leaves end on the
    // terminator. "12px" fails on the p, and errno catches numbers too large for long. value is
    // written only on success.
    if (!*text || *end || errno || v < low || v > high) {
      error = Where(node) + "<" + node.name() + "> " + name + "=\"" + text +
              "\" is not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      return false;
    }
    value = static_cast<int>(v);
    return true;
  }

  // The encoding is fixed to UTF-8 rather than detected. Loading again into the same document
  // discards its old tree, so no node from an earlier load may be used afterwards.
  bool Load(pugi::xml_document& into, unsigned options, std::string& error) const {
    pugi::xml_parse_result parsed =
        into.load_buffer(_text.data(), _text.size(), options, pugi::encoding_utf8);
    if (!parsed) error = Where(parsed.offset) + "not well-formed XML (" + parsed.description() + ")";
    return bool(parsed);
  }

  // What the parser lets pass though it is not XML: an attribute given twice in one element (one of the
  // two would silently win) and a character reference to no character XML allows, such as &#0;, which
  // would cut a value short. raw is the text parsed with its references left as written.
  bool WellFormed(const pugi::xml_document& raw, std::string& error) const {
    std::vector<const char*> names;
    for (pugi::xml_node node = raw.first_child(); node;) {
      names.clear();
      for (pugi::xml_attribute a : node.attributes()) {
        if (!CharacterReferences(node, a.value(), error)) return false;
        names.push_back(a.name());
      }
      // Sorting by text puts equal names side by side, so comparing neighbours is enough: b, a, b
      // becomes a, b, b.
      std::sort(names.begin(), names.end(),
                [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
      auto twice = std::adjacent_find(names.begin(), names.end(),
                                      [](const char* a, const char* b) { return !std::strcmp(a, b); });
      if (twice != names.end()) {
        error = Where(node) + "<" + node.name() + "> gives the attribute " + *twice + " twice";
        return false;
      }
      // Only plain text is checked here besides attributes; in CDATA sections a reference is
      // literal text and is never replaced.
      if (node.type() == pugi::node_pcdata && !CharacterReferences(node, node.value(), error)) return false;
      // Depth first without recursion: a deep file must not exhaust the stack.
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      while (node && !node.next_sibling()) node = node.parent();
      // Climbing beyond the last branch leaves a null node, which ends the loop.
      if (node) node = node.next_sibling();
    }
    return true;
  }

 private:
  // Only a reference the parser replaces counts: digits closed by ';'; anything else it keeps as text.
  bool CharacterReferences(const pugi::xml_node& node, const char* text, std::string& error) const {
    for (const char* at = std::strstr(text, "&#"); at; at = std::strstr(at + 2, "&#")) {
      // Only a lower-case x marks a hexadecimal reference. In "&#X41;" the base is 10, no digit is
      // found and the text is left alone.
      const int base = at[2] == 'x' ? 16 : 10;
      const char* p = at + (base == 16 ? 3 : 2);
      const char* digits = p;
      // Growth stops once the code passes 0x10ffff, so it can reach at most 0x10fffff and does not
      // overflow, however many digits follow.
      unsigned long code = 0;
      for (int digit; (digit = Digit(*p, base)) >= 0; ++p)
        if (code <= 0x10ffff) code = code * base + digit;  // beyond it, too large is all that matters
      if (p == digits || *p != ';') continue;
      // The gaps are the control characters, the surrogates 0xd800 to 0xdfff, and 0xfffe and
      // 0xffff. For example &#55296; is 0xd800 and is refused.
      const bool allowed = code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff) ||
                           (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
      if (!allowed) {
        // The quoted reference is cut to 16 characters, so a long run of digits cannot swell the
        // message.
        error = Where(node) + "the character reference " +
                std::string(at, std::min<ptrdiff_t>(p - at + 1, 16)) + " names no character XML allows";
        return false;
      }
    }
    return true;
  }
  // Setting bit 0x20 folds letters to lower case, so both A and a give 10. The terminator gives
  // -1, which stops the digit loop at the end of the text.
  static int Digit(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')) return (c | 0x20) - 'a' + 10;
    return -1;
  }

  // Both are references: the text and origin given to the constructor must outlive the reader.
  const std::string& _text;
  const std::string& _origin;
};

bool ReadProperty(const Reader& reader, const pugi::xml_node& node, KVOVisPropertiesValues& values,
                  std::string& error) {
  const PropertyRule* rule = FindRule(node.name());
  if (!rule) {
    error = reader.Where(node) + "unknown property <" + node.name() + ">";
    return false;
  }
  // Refused because a second value would otherwise replace the first unnoticed.
  if (values.IsSet(rule->type)) {
    error = reader.Where(node) + "<" + node.name() + "> is given twice in one entry";
    return false;
  }
  int v = 0;
  if (rule->type == KVOVPColor) {
    // All three parts are read before SetColor, so a bad one leaves no partial colour.
    int r = 0, g = 0, b = 0;
    if (!reader.Number(node, "red", 0, 255, r, error) || !reader.Number(node, "green", 0, 255, g, error) ||
        !reader.Number(node, "blue", 0, 255, b, error))
      return false;
    values.SetColor(r, g, b, 0);
    return true;
  }
  if (!reader.Number(node, "value", rule->low, rule->high, v, error)) return false;
  switch (rule->type) {
    case KVOVPOpacity:
      values.SetOpacity(v, 0);
      break;
    case KVOVPSymbol:
      values.SetSymbol(v);
      break;
    case KVOVPLineType:
      values.SetLineType(v);
      break;
    case KVOVPWidth:
      values.SetWidth(v);
      break;
    case KVOVPAsmLevel:
      values.SetAsmLevel(v);
      break;
    case KVOVPLayer:
      values.SetLayer(v);
      break;
    case KVOVPShow:
      values.SetShowAttr(v);
      break;
    case KVOVPPick:
      values.SetPickAttr(v);
      break;
    case KVOVPLowInt:
      values.SetLowIntAttr(v);
      break;
    // Rendering is the one type of the table left here, as Color has already returned.
    default:
      values.SetRenderingAttr(v);
      break;
  }
  return true;
}
}  // namespace

// The output is cleared before reading, so it is null after a failed read too. A null standard is
// refused only by Parse, after the file has been read.
HRESULT KVOGraphicStandard::Load(const std::string& path, KVOGraphicStandard** standard, std::string& error) {
  if (standard) *standard = nullptr;
  std::string text;
  if (!KVORegularFile::Read(path, kMaxBytes, text, error)) {
    error = path + ": " + error;
    return E_FAIL;
  }
  return Parse(text, path, standard, error);
}

HRESULT KVOGraphicStandard::Parse(const std::string& text, const std::string& origin,
                                  KVOGraphicStandard** standard, std::string& error) {
  if (!standard) return E_INVALIDARG;
  *standard = nullptr;
  Reader reader(text, origin);
  pugi::xml_document doc;
  // The raw pass must come first: once references are replaced, &#0; would already have cut its
  // value short and could not be found. The second load then supplies the values.
  if (!reader.Load(doc, pugi::parse_default & ~pugi::parse_escapes, error) ||
      !reader.WellFormed(doc, error) || !reader.Load(doc, pugi::parse_default, error))
    return E_FAIL;
  pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "GraphicStandard")) {
    error = reader.Where(root) + "the root element must be <GraphicStandard>, not <" + root.name() + ">";
    return E_FAIL;
  }
  // The object is filled privately while *standard stays null, so no error return below exposes a
  // half-read standard.
  KVOClassHandle<KVOGraphicStandard> result(new KVOGraphicStandard);
  result->_name = root.attribute("name").value();
  if (result->_name.empty()) {
    error = reader.Where(root) + "<GraphicStandard> needs a name";
    return E_FAIL;
  }
  for (pugi::xml_node entry : root.children()) {
    // Comments and text between the elements are passed over.
    if (entry.type() != pugi::node_element) continue;
    if (std::strcmp(entry.name(), "Entry")) {
      error = reader.Where(entry) + "unexpected <" + entry.name() + ">, only <Entry> may stand here";
      return E_FAIL;
    }
    std::string name = entry.attribute("name").value();
    if (name.empty()) {
      error = reader.Where(entry) + "<Entry> needs a name";
      return E_FAIL;
    }
    if (result->_entries.count(name)) {
      error = reader.Where(entry) + "the entry \"" + name + "\" is given twice";
      return E_FAIL;
    }
    // Fresh for each entry, so the check for a repeated property works within one entry only. An
    // entry without properties is accepted and stored empty.
    KVOVisPropertiesValues values;
    for (pugi::xml_node property : entry.children()) {
      if (property.type() != pugi::node_element) continue;
      if (!ReadProperty(reader, property, values, error)) return E_FAIL;
    }
    result->_entries.emplace(name, values);
  }
  result->AddRef();  // handed over to the caller
  *standard = result.get();
  return S_OK;
}

// The pointer leads into the stored entries, so it must not be used after this standard is gone.
const KVOVisPropertiesValues* KVOGraphicStandard::FindEntry(const std::string& entry) const {
  auto it = _entries.find(entry);
  return it == _entries.end() ? nullptr : &it->second;
}

HRESULT KVOGraphicStandard::GetStandardValue(const char* standardName, const char* entryName,
                                             KVOVisPropertyType type, KVOVisPropertiesValues& values) {
  if (!standardName || !entryName || _name != standardName) return E_FAIL;
  const KVOVisPropertiesValues* entry = FindEntry(entryName);
  // The type is checked for range before IsSet sees it. A property the entry does not give is a
  // failure, and values is left untouched.
  if (!entry || type < 0 || type >= KVOVPAllPropertyType || !entry->IsSet(type)) return E_FAIL;
  values.CopyProperty(*entry, type);
  return S_OK;
}
