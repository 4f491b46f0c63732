#pragma once
// The text form in which a feature keeps its own vis properties through save and load: entries
// "type.geometry=value" (a colour is "red,green,blue"), separated by ';'.
#include <string>

#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"

class KVO_EXPORT KVOVisPropertiesRecord {
 public:
  // The feature attribute that holds the text.
  static const char* AttributeName() { return "KVOVisProperties"; }

  // values[g] holds the set properties of geometry type g.
  static std::string Write(const KVOVisPropertiesValues (&values)[KVOVPGeomTypeCount]);
  // Fills values[g]; false at the first malformed entry (what was read before it is kept), so that a
  // damaged file gives no value out of range.
  static bool Read(const std::string& text, KVOVisPropertiesValues (&values)[KVOVPGeomTypeCount]);
};
