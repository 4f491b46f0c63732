// The "scan" report: what a scan of the part's history shows at each step it visits.
#include <ostream>
#include <string>

#include "KVO3DBagRep.h"
#include "KVOHalvornReport.h"
#include "KVOHandle.h"
#include "KVOIPrtPart.h"
#include "KVOMfModelScannerStrategy.h"
#include "KVOZukScanVisu.h"

namespace {
// An empty list gives an empty string, and objects without an alias still get their separator.
std::string Names(const KVOListValKVOBaseUnknown_var& objects) {
  std::string names;
  for (const KVOBaseUnknown_var& object : objects) {
    if (!names.empty()) names += ", ";
    names += KVOHalvornReport::AliasOf(object.get());
  }
  return names;
}

// The position of the feature of that name in the scan; 0 when the scan has none.
int PositionOf(const KVOMfModelScannerStrategy& strategy, const std::string& name) {
  // Positions count from 1, which leaves 0 free to mean absent; among features of the same alias
  // the first is found.
  const KVOListValKVOISpecObject_var& features = strategy.GetFeatureList();
  for (int i = 1; i <= features.Size(); ++i)
    if (KVOHalvornReport::AliasOf(features[i].get()) == name) return i;
  return 0;
}

bool ReportScan(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                std::string& error) {
  const KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOMfModelScannerStrategy strategy(part.get());
  const int count = strategy.GetFeatureList().Size();
  // Every step forward and back to the first, unless steps are named.
  std::vector<int> steps;
  // All names are resolved before anything is written, so one unknown step fails the whole report
  // with no partial output. Steps are visited in the order given, repeats included.
  for (const std::string& name : args) {
    const int position = PositionOf(strategy, name);
    if (position == 0) {
      error = "the scan of " + KVOHalvornReport::AliasOf(part.get()) + " has no step '" + name + "'";
      return false;
    }
    steps.push_back(position);
  }
  if (steps.empty()) {
    // Three features give 1, 2, 3, 1. A single one gives just 1, since going back would visit the
    // same step twice.
    for (int i = 1; i <= count; ++i) steps.push_back(i);
    if (count > 1) steps.push_back(1);
  }
  // Made on the address of the local strategy, which is declared earlier and so outlives it.
  KVOClassHandle<KVOZukScanVisu> visu(new KVOZukScanVisu(&strategy, KVOIPrtPart_var(part.get())));
  KVOListValKVOBaseUnknown_var* under = nullptr;
  // The list comes back through the pointer and is this function's to delete; only its size is
  // needed.
  visu->GetChildrenToVisualizeUnderMyRep(&under, KVOUnicodeString());
  const int objects = under ? under->Size() : 0;
  delete under;
  out << "scan of " << KVOHalvornReport::AliasOf(part.get()) << ": " << count << " steps, " << objects
      << " objects it may show\n";
  for (int step : steps) {
    // The position must be set before the representation is built and the visible children are
    // asked for, as both are reported for this step.
    strategy.SetPosition(step);
    KVOClassHandle<KVORep> bag(visu->BuildRep());
    // A step that builds no bag, or a bag without children, is reported with 0 reps.
    const auto* children = bag ? bag->GetChildren() : nullptr;
    KVOListValKVOBaseUnknown_var visible;
    visu->GetVisibleChildren(visible);
    out << "  at " << KVOHalvornReport::AliasOf(strategy.Current().get()) << ": " << Names(visible) << " ("
        << (children ? children->Size() : 0) << " reps)\n";
  }
  return true;
}

const KVOHalvornReport kScanReport("scan", "scan [STEP...]", &ReportScan);
}  // namespace
