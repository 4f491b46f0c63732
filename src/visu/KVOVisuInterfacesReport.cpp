// The "visuinterfaces" report: the part's table of dress-up visualisation interfaces and the mask of
// each element that uses some; with "add" or "remove", an element takes an interface or drops it first.
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "KVOHalvornReport.h"
#include "KVOHandle.h"
#include "KVOIAlias.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOIPartMultiVisu.h"
#include "KVOMechGeomMultiVisuPersist.h"

namespace {
// Eight hexadecimal digits after "0x" and the final null take 11 of the 16 characters.
std::string Code(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// Applies one addition or removal to the first feature whose alias matches. The caller has already
// checked that args[0] is "add" or "remove"; here, whatever is not "add" removes.
bool Change(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
            std::string& error) {
  IID iid;
  // The size test comes first, so that args[2] is read only when it exists.
  if (args.size() != 3 || !KVOParseIID(args[2], iid)) {
    error = "usage: visuinterfaces [add|remove ELEMENT {IDENTIFIER}]";
    return false;
  }
  KVOListValKVOISpecObject_var features;
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  for (const KVOISpecObject_var& feature : features) {
    if (KVOHalvornReport::AliasOf(feature.get()) != args[1]) continue;
    KVOIMultiVisuPersistent_var persistent(feature.get());
    // The alias matched but the element cannot hold interfaces: the search stops with an error and
    // does not try a later feature of the same alias.
    if (!persistent) {
      error = "'" + args[1] + "' keeps no visualisation interfaces";
      return false;
    }
    const HRESULT hr = args[0] == "add" ? persistent->AddVisuIntf(iid) : persistent->RemoveVisuIntf(iid);
    out << args[0] << " " << iid.ToText() << " on " << args[1] << ": " << Code(hr) << "\n";
    // True means the request was carried out and reported, even if the interface answered a
    // failure; that code appears only in the output line.
    return true;
  }
  error = "no feature called '" + args[1] + "'";
  return false;
}

// With arguments it makes the change and returns without listing the table; without them it prints
// the table, then the masks.
bool ReportVisuInterfaces(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                          std::string& error) {
  if (!args.empty() && args[0] != "add" && args[0] != "remove") {
    error = "usage: visuinterfaces [add|remove ELEMENT {IDENTIFIER}]";
    return false;
  }
  if (!args.empty()) return Change(document, args, out, error);
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOIPartMultiVisu_var table(part.get());
  // A part without the table interface counts as an empty table, so the loop never touches the
  // null handle.
  const int count = table ? table->GetNbVisuIID() : 0;
  out << "table of visualisation interfaces (" << count << "):\n";
  for (int i = 0; i < count; ++i) {
    // Reset for each entry, and read only after S_OK; any other answer prints the entry as broken
    // and the listing goes on.
    const IID* iid = nullptr;
    out << "  " << i << ": " << (table->GetVisuIID(i, iid) == S_OK ? iid->ToText() : "(broken entry)")
        << "\n";
  }
  KVOListValKVOISpecObject_var features;
  // The table is already written at this point, so a failure here leaves a partial report along
  // with the error.
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  out << "element masks:\n";
  for (const KVOISpecObject_var& feature : features) {
    const std::uint32_t mask = KVOMechGeomMultiVisuPersist::ReadMask(feature.get());
    // A zero mask means the element uses no interface, so it gets no line; a mask of 5 prints as
    // 0x00000005.
    if (!mask) continue;
    char bits[16];
    std::snprintf(bits, sizeof bits, "0x%08X", static_cast<unsigned>(mask));
    out << "  " << KVOHalvornReport::AliasOf(feature.get()) << ": " << bits;
    KVOIMultiVisuPersistent_var persistent(feature.get());
    KVORawCollPV* made = nullptr;
    const HRESULT hr = persistent ? persistent->GetVisuIntfList(made) : E_FAIL;
    // Deletes the collection on every way out of the iteration, but not the identifiers its
    // untyped pointers refer to.
    const std::unique_ptr<KVORawCollPV> used(made);  // the identifiers stay the table's
    // When the list cannot be had, the line still ends with the mask alone.
    if (hr == S_OK)
      for (void* p : *used) out << " " << static_cast<const IID*>(p)->ToText();
    out << "\n";
  }
  return true;
}

const KVOHalvornReport kVisuInterfacesReport("visuinterfaces",
                                             "visuinterfaces [add|remove ELEMENT {IDENTIFIER}]",
                                             &ReportVisuInterfaces);
}  // namespace
