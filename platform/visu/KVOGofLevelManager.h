#pragma once
// Level switches of the feature modeler: optional behaviours, off unless set.
class KVOGofLevelManager {
 public:
  static int GOF_CONNECTION_WITH_FATHER() { return _connectionWithFather; }
  static void SetConnectionWithFather(int on) { _connectionWithFather = on; }

 private:
  static inline int _connectionWithFather = 0;
};
