/*
 * Turns a flat table of nodes into a linked tree in one pass. Build keeps a stack of the open
 * containers, cuts it back to the depth of the row at hand and hangs the node Make returns there,
 * as first child or after the last sibling. Rows must start at depth 1 and may go one deeper only
 * under a container or menu bar just built.
 */
#include "KVOWorkshopTreeBuilder.h"

#include <new>
#include <vector>

#include "KVOCmdContainer.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOCmdWorkshop.h"

namespace {
constexpr int kPersistence = 1;

KVOCmdAccess* Make(const KVOWorkshopTreeBuilder::Node& node) {
  using Kind = KVOWorkshopTreeBuilder::Kind;
  KVOCmdAccess* made = nullptr;
  switch (node.kind) {
    case Kind::Container:
    case Kind::MenuBar:
      if (auto* container = new (std::nothrow) KVOCmdContainer(node.name, kPersistence)) {
        if (node.view) {
          const auto [visibility, position] = node.view();
          container->AddView(visibility, position);
        }
        made = container;
      }
      break;
    case Kind::Starter:
      if (auto* starter = new (std::nothrow) KVOCmdStarter(node.name, kPersistence)) {
        starter->SetCommand(node.header, 0);
        made = starter;
      }
      break;
    case Kind::Separator:
      made = new (std::nothrow) KVOCmdSeparator(node.name, kPersistence);
      break;
  }
  // Nothing was allocated, so there is nothing to name or release; Build treats it like a node
  // switched off.
  if (!made) return nullptr;
  if (node.customerName) made->SetCustomerName(node.customerName);
  if (node.anchorName) made->SetAnchorName(node.anchorName);
  return made;
}
}  // namespace

KVOCmdWorkshop* KVOWorkshopTreeBuilder::Build(const char* workshop, std::span<const Node> nodes) {
  auto* root = new (std::nothrow) KVOCmdWorkshop(workshop, kPersistence);
  if (!root) return nullptr;
  // The containers open at each depth from the workshop down, with the last node chained under each.
  struct Open {
    KVOCmdContainer* container;
    KVOCmdAccess* last;
  };
  std::vector<Open> open{{root, nullptr}};
  // Below a missing node nothing is built until the next node at its depth or above.
  int missingDepth = 0;
  for (const Node& node : nodes) {
    // With a node missing at depth 2, rows at depth 3 or more are skipped; a row at depth 2 or 1
    // ends the skipping and is tried itself.
    if (missingDepth && node.depth > missingDepth) continue;
    missingDepth = 0;
    KVOCmdAccess* made = node.level && !node.level() ? nullptr : Make(node);
    if (!made) {
      missingDepth = node.depth;
      continue;
    }
    // A row at depth 1 leaves just the workshop open, and one at depth 2 leaves the workshop and
    // its latest container, whose back entry is the parent.
    open.resize(node.depth);
    Open& parent = open.back();
    if (node.kind == Kind::MenuBar)
      root->SetMenu(static_cast<KVOCmdContainer*>(made));
    else if (parent.last)
      parent.last->SetNext(made);
    else
      parent.container->SetChild(made);
    // A menu bar stays out of the chain, so the next toolbar is linked to the toolbar before it.
    if (node.kind != Kind::MenuBar) parent.last = made;
    if (node.kind == Kind::Container || node.kind == Kind::MenuBar)
      open.push_back({static_cast<KVOCmdContainer*>(made), nullptr});
  }
  return root;
}
