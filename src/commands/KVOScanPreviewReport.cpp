// The "preview" report: what a feature's scan preview does to each of its inputs, what it shows of the
// elements that hide the feature and of its parameters, and whether each reset gives everything back.
#include <map>
#include <ostream>
#include <string>

#include "KVOHalvornReport.h"
#include "KVOHandle.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOISO.h"
#include "KVOIVisProperties.h"
#include "KVOIZukScanPreview.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTServices.h"
#include "KVOZukScanPreviewServicesObject.h"

namespace {
using Look = std::map<std::string, std::string>;

// The attributes a preview may style, by name: each value as read, "-" when none can be.
Look LookOf(KVOBaseUnknown* object) {
  // Works for an object without visual properties too: every slot then reads "-", so two such
  // looks compare as equal.
  Look look;
  KVOIVisProperties_var properties(object);
  struct Slot {
    const char* name;
    KVOVisPropertyType type;
    int geomType;
  } slots[] = {{"line colour", KVOVPColor, 3},  {"line type", KVOVPLineType, 3},
               {"width", KVOVPWidth, 3},        {"edge colour", KVOVPColor, 2},
               {"edge type", KVOVPLineType, 2}, {"point colour", KVOVPColor, 4},
               {"symbol", KVOVPSymbol, 4},      {"opacity", KVOVPOpacity, 1},
               {"pick", KVOVPPick, 0},          {"show", KVOVPShow, 0}};
  for (const Slot& s : slots) {
    KVOVisPropertiesValues v;
    // The entry is made before the read is tried, so each look holds the same ten names whatever
    // fails. Changes relies on this, since its at() throws on a missing name.
    std::string& text = look[s.name];
    if (!properties || FAILED(properties->GetPropertiesAtt(v, s.type, s.geomType, 0, 0))) {
      text = "-";
      continue;
    }
    int value = 0;
    unsigned r = 0, g = 0, b = 0;
    // A colour has three components and is written as "255,0,0"; the other attributes each fill
    // the one integer written below.
    if (s.type == KVOVPColor) {
      v.GetColor(r, g, b);
      text = std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
      continue;
    }
    if (s.type == KVOVPLineType) v.GetLineType(value);
    if (s.type == KVOVPWidth) v.GetWidth(value);
    if (s.type == KVOVPSymbol) v.GetSymbol(value);
    if (s.type == KVOVPOpacity) v.GetOpacity(value);
    if (s.type == KVOVPPick) v.GetPickAttr(value);
    if (s.type == KVOVPShow) v.GetShowAttr(value);
    text = std::to_string(value);
  }
  return look;
}

// "name a->b" for each attribute that differs; "none" when none does.
std::string Changes(const Look& before, const Look& after) {
  // The map is sorted by name, so the order does not follow the slots: a width going from 1 to 3
  // and a show going from 0 to 1 give "show 0->1, width 1->3".
  std::string text;
  for (const auto& [name, value] : before) {
    const std::string& now = after.at(name);
    if (now != value) text += (text.empty() ? "" : ", ") + name + " " + value + "->" + now;
  }
  return text.empty() ? "none" : text;
}

// The hider is looked at only for a status of KVONoShow; any other status reads as shown.
std::string Shown(KVOBaseUnknown* object) {
  KVOShowAttribut show = KVOShow;
  KVOBaseUnknown_var hider;
  KVOWoxShapeBodyServices::GetVisibilityStatus(object, show, hider);
  if (show != KVONoShow) return "shown";
  return hider ? "hidden by " + KVOHalvornReport::AliasOf(hider.get()) : "hidden";
}

// Takes the preview through three pairs of calls in turn: the display of the inputs, the showing
// of what is hidden, and the parameters. Each state is read before, during and after its pair, so
// a reset that leaves something behind is visible in the text. A failure returns false before
// anything is written or previewed.
bool ReportPreview(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                   std::string& error) {
  KVOListValKVOISpecObject_var features;
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  KVOBaseUnknown_var feature;
  // The loop does not stop at a match, so the last feature with the alias wins. Without an
  // argument the feature stays null.
  for (const KVOISpecObject_var& f : features)
    if (!args.empty() && KVOHalvornReport::AliasOf(f.get()) == args[0]) feature = KVOBaseUnknown_var(f.get());
  KVOIZukScanPreview_var preview(feature);
  // One test serves several cases: no name given, a name that matches no feature, and a feature
  // that offers no preview. The last two give the same message.
  if (!preview) {
    error = args.empty() ? "name a feature" : "'" + args[0] + "' has no scan preview";
    return false;
  }
  const std::string name = KVOHalvornReport::AliasOf(feature.get());
  // The inputs as the preview computes them, each with its look before.
  KVOClassHandle<KVOZukScanPreviewServicesObject> inputs(new KVOZukScanPreviewServicesObject(feature));
  // The inputs must be computed before the list and its codes are read.
  inputs->ComputeInputsToVisualize();
  const KVOListValKVOBaseUnknown_var& listed = inputs->GetInputs();
  std::vector<Look> before;
  // These looks have to be taken before DisplayPreview, or the preview's own styling would count
  // as the original state.
  for (const KVOBaseUnknown_var& in : listed) before.push_back(LookOf(in.get()));

  // A new set made for this report, so its size tells what the preview put there; the reset gets
  // the same set to empty.
  KVOClassHandle<KVOISO> iso(new KVOISO);
  out << "preview of " << name << ": " << listed.Size() << " inputs\n";
  preview->DisplayPreview(nullptr, nullptr, iso.get(), nullptr, nullptr);
  // The list counts from 1, the looks and the codes from 0: listed[1] goes with before[0] and code
  // 0.
  for (int i = 1; i <= listed.Size(); ++i)
    out << "  " << KVOHalvornReport::AliasOf(listed[i].get()) << " (code " << inputs->GetInputCodes()[i - 1]
        << "): " << Changes(before[i - 1], LookOf(listed[i].get())) << "\n";
  out << "  in the interactive set: " << iso->GetSize() << "\n";
  preview->ResetPreview(nullptr, nullptr, iso.get());
  int restored = 0;
  // An input counts as restored only if all ten attributes read as they did before; one that could
  // not be read either time also counts.
  for (int i = 1; i <= listed.Size(); ++i)
    if (Changes(before[i - 1], LookOf(listed[i].get())) == "none") ++restored;
  out << "  after the reset: " << restored << " of " << listed.Size() << " inputs as before, "
      << iso->GetSize() << " in the interactive set\n";

  out << "  " << name << " " << Shown(feature.get());
  preview->ShowHidden(1);
  out << "; while shown for the scan " << Shown(feature.get());
  preview->ResetHidden();
  out << "; after the reset " << Shown(feature.get()) << "\n";

  KVOListValKVOBaseUnknown_var parameters;
  KVOZOLTServices(feature.get()).GetParameters(parameters, 0);
  // Reads the display state afresh at each call, so the same lambda serves before, during and
  // after. A parameter without a dimension style, or whose state cannot be read, counts as not
  // displayed.
  auto displayed = [&parameters] {
    int count = 0;
    for (const KVOBaseUnknown_var& p : parameters) {
      int shown = 0;
      if (KVOIDimDimensionStyle_var style = p; style && SUCCEEDED(style->GetDisplay(shown)) && shown) ++count;
    }
    return count;
  };
  out << "  parameters: " << parameters.Size() << ", displayed " << displayed();
  preview->DisplayParameters();
  out << "; during the scan " << displayed();
  preview->ResetParameters();
  out << "; after the reset " << displayed() << "\n";
  return true;
}

// Built at static initialisation, it ties the report's name and usage line to its function.
const KVOHalvornReport kPreviewReport("preview", "preview FEATURE", &ReportPreview);
}  // namespace
