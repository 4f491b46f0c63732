#pragma once
// A graphic standard read from its XML file: named entries, each with vis-property values.
//   <GraphicStandard name="...">
//     <Entry name="Point"> <Color red=".." green=".." blue=".."/> <Symbol value=".."/> ... </Entry>
//   </GraphicStandard>
// Properties: Color, Opacity, Symbol, LineType, Width, AsmLevel, Layer, Show, Pick, LowInt, Rendering.
#include <cstddef>
#include <map>
#include <string>

#include "KVOIStandardValue.h"

class KVO_EXPORT KVOGraphicStandard : public KVOIStandardValue {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGraphicStandard, KVOBaseUnknown, KVOIStandardValue)
 public:
  // Larger standard files are not read.
  static constexpr std::size_t kMaxBytes = 4u << 20;

  // Reads the file; on failure *standard is null and error names the file, the line and the problem.
  static HRESULT Load(const std::string& path, KVOGraphicStandard** standard, std::string& error);
  // The same from text; origin names it in errors.
  static HRESULT Parse(const std::string& text, const std::string& origin, KVOGraphicStandard** standard,
                       std::string& error);

  const std::string& GetName() const { return _name; }
  // Null when there is no such entry.
  const KVOVisPropertiesValues* FindEntry(const std::string& entry) const;

  // E_FAIL when the standard has another name, the entry is missing or does not give that property.
  HRESULT GetStandardValue(const char* standardName, const char* entryName, KVOVisPropertyType type,
                           KVOVisPropertiesValues& values) override;

 private:
  KVOGraphicStandard() = default;
  ~KVOGraphicStandard() override = default;

  std::string _name;
  std::map<std::string, KVOVisPropertiesValues> _entries;
};
