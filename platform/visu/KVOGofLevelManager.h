#pragma once
// Level switches of the feature modeler: optional behaviours, off unless set.
class KVOGofLevelManager {
 public:
  static int GOF_CONNECTION_WITH_FATHER() { return _connectionWithFather; }
  static void SetConnectionWithFather(int on) { _connectionWithFather = on; }
  static int GOF_REORDER_POSITION() { return _reorderPosition; }
  static void SetReorderPosition(int on) { _reorderPosition = on; }
  static int USE_REORDER_IN_DRAG_AND_DROP() { return _reorderInDragAndDrop; }
  static void SetReorderInDragAndDrop(int on) { _reorderInDragAndDrop = on; }
  static int PART_R201() { return _partR201; }
  static void SetPartR201(int on) { _partR201 = on; }

 private:
  static inline int _connectionWithFather = 0;
  static inline int _reorderPosition = 0;
  static inline int _reorderInDragAndDrop = 0;
  static inline int _partR201 = 0;
};
