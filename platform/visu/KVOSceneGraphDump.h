#pragma once
// The scene graph as an indented text tree, one rep a line: its class, the model object it shows,
// naming context, identifiers, the graphic attributes set on it, then its children.
#include <string>

class KVORep;
class KVOViewer;

class KVOSceneGraphDump {
 public:
  static std::string Rep(const KVORep* rep, int depth = 0);
  static std::string Viewer(KVOViewer& viewer);
  static std::string AllViewers();
};

// Every viewer's scene graph, in the order the viewers were made.
std::string KVODumpSceneGraph();
