/*
 * Turns the set vis properties of the geometry types into one text and back. Write goes through
 * geometry types in the outer loop and property types in the inner one, so the order of entries
 * depends on the values alone. Read takes entries in whatever order they come and applies them as
 * it meets them. Both store the plain numbers of the two enumerations, so renumbering either one
 * changes what saved text means.
 */
#include "KVOVisPropertiesRecord.h"

#include <cerrno>
#include <cstdlib>

namespace {
// The first character must be a digit because strtol by itself would also take leading blanks and
// a sign: "-1" and " 5" are refused here. The pointer moves on only when the number is in range.
bool ReadInt(const char*& p, long low, long high, long& value) {
  if (*p < '0' || *p > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(p, &end, 10);
  if (errno || value < low || value > high) return false;
  p = end;
  return true;
}

// At the end of the text the terminating zero differs from the character asked for, so the pointer
// cannot run past it.
bool Expect(const char*& p, char c) {
  if (*p != c) return false;
  ++p;
  return true;
}
}  // namespace

std::string KVOVisPropertiesRecord::Write(const KVOVisPropertiesValues (&values)[KVOVPGeomTypeCount]) {
  std::string out;
  for (int g = 0; g < KVOVPGeomTypeCount; ++g)
    for (int t = 0; t < KVOVPAllPropertyType; ++t) {
      auto type = static_cast<KVOVisPropertyType>(t);
      if (!values[g].IsSet(type)) continue;
      if (!out.empty()) out += ';';
      out += std::to_string(t) + "." + std::to_string(g) + "=";
      if (type == KVOVPColor) {
        unsigned r = 0, gr = 0, b = 0;
        values[g].GetColor(r, gr, b);
        out += std::to_string(r) + "," + std::to_string(gr) + "," + std::to_string(b);
      } else if (type == KVOVPOpacity) {
        unsigned a = 0;
        values[g].GetOpacity(a);
        out += std::to_string(a);
      } else {
        KVOVisPropertiesValues one;
        one.CopyProperty(values[g], type);
        int v = 0;
        switch (type) {
          case KVOVPSymbol:
            one.GetSymbol(v);
            break;
          case KVOVPLineType:
            one.GetLineType(v);
            break;
          case KVOVPWidth:
            one.GetWidth(v);
            break;
          case KVOVPAsmLevel:
            one.GetAsmLevel(v);
            break;
          case KVOVPLayer:
            one.GetLayer(v);
            break;
          case KVOVPShow:
            one.GetShowAttr(v);
            break;
          case KVOVPPick:
            one.GetPickAttr(v);
            break;
          case KVOVPLowInt:
            one.GetLowIntAttr(v);
            break;
          // Rendering comes here, and so would a new property type until it gets a case of its
          // own, here and in Read.
          default:
            one.GetRenderingAttr(v);
            break;
        }
        out += std::to_string(v);
      }
    }
  return out;
}

bool KVOVisPropertiesRecord::Read(const std::string& text,
                                  KVOVisPropertiesValues (&values)[KVOVPGeomTypeCount]) {
  const char* p = text.c_str();
  while (*p) {
    long t = 0, g = 0, v = 0;
    if (!ReadInt(p, 0, KVOVPAllPropertyType - 1, t) || !Expect(p, '.') ||
        !ReadInt(p, 0, KVOVPGeomTypeCount - 1, g) || !Expect(p, '='))
      return false;
    KVOVisPropertiesValues& into = values[g];
    if (t == KVOVPColor) {
      long r = 0, gr = 0, b = 0;
      if (!ReadInt(p, 0, 255, r) || !Expect(p, ',') || !ReadInt(p, 0, 255, gr) || !Expect(p, ',') ||
          !ReadInt(p, 0, 255, b))
        return false;
      into.SetColor(r, gr, b, 0);
    } else {
      if (!ReadInt(p, 0, t == KVOVPOpacity ? 255 : 1 << 20, v)) return false;
      switch (t) {
        case KVOVPOpacity:
          into.SetOpacity(v, 0);
          break;
        case KVOVPSymbol:
          into.SetSymbol(v);
          break;
        case KVOVPLineType:
          into.SetLineType(v);
          break;
        case KVOVPWidth:
          into.SetWidth(v);
          break;
        case KVOVPAsmLevel:
          into.SetAsmLevel(v);
          break;
        case KVOVPLayer:
          into.SetLayer(v);
          break;
        case KVOVPShow:
          into.SetShowAttr(v);
          break;
        case KVOVPPick:
          into.SetPickAttr(v);
          break;
        case KVOVPLowInt:
          into.SetLowIntAttr(v);
          break;
        default:
          into.SetRenderingAttr(v);
          break;
      }
    }
    // A ';' after the last entry is accepted, since the loop then meets the end of the text; two
    // entries without one between them fail.
    if (*p && !Expect(p, ';')) return false;
  }
  return true;
}
