// The "move" report: moves a child of the part or of a set through the specification tree onto the
// place of another child of the same node, as the user drags it there, and shows what came of it: the
// answer, a refusal's message, the node's children afterwards and how many updates the move ran.
#include <memory>
#include <ostream>
#include <string>

#include "KVODocument.h"
#include "KVOGraphNode.h"
#include "KVOHalvornReport.h"
#include "KVOIExecLogEnv.h"
#include "KVONavigController.h"

namespace {
KVOGraphNode* NodeOf(const KVONavigController& tree, KVOBaseUnknown* object) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> nodes(tree.GetAssociatedElements(object));
  return nodes && nodes->Size() ? KVOImplAs<KVOGraphNode>((*nodes)[1].get(), 0) : nullptr;
}

KVOBaseUnknown_var FeatureNamed(const KVOListValKVOISpecObject_var& features, const std::string& name) {
  for (const KVOISpecObject_var& f : features)
    if (KVOHalvornReport::AliasOf(f.get()) == name) return KVOBaseUnknown_var(f.get());
  return KVOBaseUnknown_var();
}

int CountUpdates() {
  int updates = 0;
  for (const KVOExecLogRecord* record : KVOIExecLogEnv::Records())
    if (record->GetOperation() == "Update" || record->GetOperation() == "UpdateObject") ++updates;
  return updates;
}

bool ReportMove(KVODocument* document, const std::vector<std::string>& args, std::ostream& out,
                std::string& error) {
  if (args.size() != 2) {
    error = "give the child to move and the child whose place it takes";
    return false;
  }
  KVOListValKVOISpecObject_var features;
  if (!KVOHalvornReport::FeaturesOf(document, features, error)) return false;
  const KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  KVONavigController tree(part.get());
  KVOGraphNode* nodes[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    KVOBaseUnknown_var feature = FeatureNamed(features, args[i]);
    nodes[i] = feature ? NodeOf(tree, feature.get()) : nullptr;
    if (!nodes[i]) {
      error = "the tree shows no '" + args[i] + "'";
      return false;
    }
  }
  auto* father = dynamic_cast<KVOGraphNode*>(nodes[0]->GetFather());
  if (!father || nodes[1]->GetFather() != father) {
    error = "'" + args[0] + "' and '" + args[1] + "' are not shown under one node";
    return false;
  }
  const std::string fatherName = KVOHalvornReport::AliasOf(father->GetReference());
  const int updates = CountUpdates();
  const HRESULT rc = tree.MoveChild(father, father->GetPosition(nodes[0]), father->GetPosition(nodes[1]));
  out << "Move of " << args[0] << " onto " << args[1] << " under " << fatherName << ": "
      << (SUCCEEDED(rc) ? "moved" : "refused") << ", " << CountUpdates() - updates << " update(s)\n";
  if (!tree.GetMoveMessage().IsEmpty()) out << "  message: " << tree.GetMoveMessage().str() << "\n";
  for (int i = 1; i <= father->GetChildCount(); ++i)
    out << "  " << KVOHalvornReport::AliasOf(father->GetChild(i)->GetReference()) << "\n";
  return true;
}

const KVOHalvornReport kReport("move", "move CHILD TARGET", &ReportMove);
}  // namespace
