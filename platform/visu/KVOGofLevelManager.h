#pragma once
// Level switches of the feature modeler: optional behaviours, off unless set. One set of switches for
// the process, whichever library or program reads or sets them.
class KVOGofLevelManager {
 public:
  static int GOF_CONNECTION_WITH_FATHER();
  static void SetConnectionWithFather(int on);
  static int GOF_REORDER_POSITION();
  static void SetReorderPosition(int on);
  static int USE_REORDER_IN_DRAG_AND_DROP();
  static void SetReorderInDragAndDrop(int on);
  static int PART_R201();
  static void SetPartR201(int on);
};
