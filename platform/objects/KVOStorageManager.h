#pragma once
// The object modeler's load mode: non-zero while a document is being read, from its first byte until
// its initialisation (KVOInit) ran, 0 otherwise. Initialisations tell a new document from a loaded one
// by it.
class KVOStorageManager {
 public:
  static int GetLoadMode();
  static void SetLoadMode(int mode);
};
