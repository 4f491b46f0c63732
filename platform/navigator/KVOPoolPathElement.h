#pragma once
// The path of the tree node a command was sent to, while the navigator decodes the command
// (KVOINavigateObjectModify::DecodeSentCommand); a test sets it directly. Null when none.
class KVOPathElement;

class KVOPoolPathElement {
 public:
  // No reference added.
  static KVOPathElement* GetPathElement();
  // Holds the path (null forgets it).
  static void SetPathElement(KVOPathElement* path);
};
