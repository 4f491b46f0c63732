// The "visu" and "current" reports: where each feature of the part is visualised, and what the display
// adds and removes when the current feature of a body moves.
#include <ostream>
#include <string>

#include "KVOHalvornReport.h"
#include "KVOIDescendants.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"

namespace {
using List = KVOListValKVOBaseUnknown_var;

// Joins the aliases with commas, or says "nothing" for an empty list. The lists count from 1, so
// the separator is added from the second element on.
std::string Names(const List& list) {
  if (list.Size() == 0) return "nothing";
  std::string out;
  for (int i = 1; i <= list.Size(); ++i) out += (i > 1 ? ", " : "") + KVOHalvornReport::AliasOf(list[i]);
  return out;
}

// The features of the body in order, and the visible ones at the body's step (its current feature):
// the display starts at the first feature and steps forward to it.
struct BodySteps {
  List all, visible;
  KVOBaseUnknown_var step;
  // Stays a failure when the constructor returns early, for a body without descendants or without
  // children. The reports test it before they use the lists or the step.
  HRESULT hr = E_FAIL;
  explicit BodySteps(const KVOISpecObject_var& current) {
    KVOISpecObject_var body(KVOZOLTServices(current.get()).CurrentTool().get());
    KVOIDescendants_var descendants(body.get());
    if (!descendants) return;
    KVOListValKVOISpecObject_var children;
    descendants->GetDirectChildren(nullptr, children);
    for (const KVOISpecObject_var& child : children) all.Append(KVOBaseUnknown_var(child.get()));
    if (all.Size() == 0) return;
    // The current feature may be no direct child of the body, for instance the body itself; the
    // step is then the last child.
    step =
        all.Locate(KVOBaseUnknown_var(current.get())) ? KVOBaseUnknown_var(current.get()) : all[all.Size()];
    // Seeds the display with the first feature, then steps forward to the current one. What this
    // first move adds and removes is dropped, because the reports print only the moves that
    // follow.
    visible.Append(all[1]);
    List add, remove;
    hr = KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(&visible, add, remove, all,
                                                                                step, 1);
  }
  // Moves the step and prints what it adds and removes.
  bool MoveTo(const KVOBaseUnknown_var& target, std::ostream& out, std::string& error) {
    List add, remove;
    HRESULT moved = KVOZOLTVisuInternalServices::GetFeaturesToAddAndRemoveForVisualization(
        &visible, add, remove, all, target, 1);
    // On failure the step keeps its old value, so the message names the place the move started
    // from.
    if (FAILED(moved)) {
      error = "the display cannot move from " + KVOHalvornReport::AliasOf(step) + " to " +
              KVOHalvornReport::AliasOf(target);
      return false;
    }
    out << "  " << KVOHalvornReport::AliasOf(step) << " to " << KVOHalvornReport::AliasOf(target) << ": adds "
        << Names(add) << "; removes " << Names(remove) << "\n";
    // Set after the line is printed, which still needs the old step; the next move then starts
    // from here.
    step = target;
    return true;
  }
};

// Lists the parent and path of each feature except the part, then moves the display one feature
// back and forth again, so that both directions are printed.
bool ReportParents(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                   std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  KVOListValKVOISpecObject_var features;
  if (!part || !KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  out << "visualisation parents:\n";
  for (const KVOISpecObject_var& feature : features) {
    if (feature == part) continue;
    // A fresh path for each feature keeps the elements of one from showing up under the next.
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    KVOISpecObject* raw = nullptr;
    KVOWoxVisuTree::GetVisuParent(feature.get(), raw, MfUnsetView, path.get());
    KVOISpecObject_var parent;
    parent.Attach(raw);  // the caller owns the reference
    out << "  " << KVOHalvornReport::AliasOf(feature.get()) << ": "
        << KVOHalvornReport::AliasOf(parent.get());
    for (int i = 1; i <= path->GetSize(); ++i)
      out << (i == 1 ? " (path " : ", ") << KVOHalvornReport::AliasOf(path->GetElement(i));
    // Closes the bracket that the loop opened at its first element; an empty path opened none.
    out << (path->GetSize() ? ")\n" : "\n");
  }
  KVOISpecObject_var current = KVOZOLTServices(part.get()).CurrentFeature();
  BodySteps steps(current);
  // No body to move in is not an error here: the parents are already printed and the report ends
  // without the second section.
  if (FAILED(steps.hr)) return true;
  out << "moving the current feature of "
      << KVOHalvornReport::AliasOf(KVOZOLTServices(current.get()).CurrentTool().get()) << ":\n";
  // With the current feature third in the body, the moves go from 3 to 2 and back to 3. When it is
  // first there is nothing before it, and both moves go from the step to itself.
  const int at = steps.all.Locate(steps.step);
  const KVOBaseUnknown_var back = at > 1 ? steps.all[at - 1] : steps.step;
  // A copy is needed because the first MoveTo overwrites the step.
  const KVOBaseUnknown_var here = steps.step;
  return steps.MoveTo(back, out, error) && steps.MoveTo(here, out, error);
}

// Prints what the display would add and remove if the named feature became current. It works on
// its own lists and does not call for a change of the part's current feature.
bool ReportCurrent(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                   std::string& error) {
  if (args.size() != 1) {
    error = "usage: current FEATURE";
    return false;
  }
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOISpecObject_var current = KVOZOLTServices(part.get()).CurrentFeature();
  BodySteps steps(current);
  if (FAILED(steps.hr)) {
    error = "the current feature is in no body";
    return false;
  }
  // Only the direct children of the current feature's body are searched, so a feature of another
  // body ends in the error below.
  for (int i = 1; i <= steps.all.Size(); ++i)
    if (KVOHalvornReport::AliasOf(steps.all[i]) == args[0]) return steps.MoveTo(steps.all[i], out, error);
  error = "no feature called '" + args[0] + "' in the body of the current feature";
  return false;
}

const KVOHalvornReport kVisuReport("visu", "visu", &ReportParents);
const KVOHalvornReport kCurrentReport("current", "current FEATURE", &ReportCurrent);
}  // namespace
