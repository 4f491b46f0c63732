#pragma once
// Builds a workshop's access tree from a table of its nodes, so that a workshop's toolbars and menus
// are data. The rows list the nodes in tree order, each at its depth below the workshop (its toolbars
// and menu bar at depth 1), under the nearest container above it. Every node has persistence 1.
#include <span>
#include <utility>

class KVOCmdWorkshop;

class KVOWorkshopTreeBuilder {
 public:
  enum class Kind { Container, MenuBar, Starter, Separator };
  struct Node {
    int depth;
    Kind kind;
    const char* name;
    const char* customerName = nullptr;
    const char* anchorName = nullptr;
    // The identifier of the header a starter runs.
    const char* header = nullptr;
    // When given, the node, and what is under it, is built only while the switch answers non-zero.
    int (*level)() = nullptr;
    // When given, the view (visibility, position) of a toolbar, asked as the toolbar is built.
    std::pair<int, int> (*view)() = nullptr;
  };

  // A node whose switch is off or whose allocation fails is missing with what is under it, the next
  // node taking its place in the chain; null only when the workshop itself cannot be made.
  static KVOCmdWorkshop* Build(const char* workshop, std::span<const Node> nodes);
};
