#pragma once
// The session journal recorder's state: whether a journal is being captured or replayed, and the version
// of that journal (the recorder's own for a capture, the file's for a replay). The first recorder made
// is the main one until it goes; tests and the host set the flags.
class KVORecord {
 public:
  // The version of the journals this recorder writes.
  static constexpr int kCurrentVersion = 5;

  KVORecord();
  ~KVORecord();
  KVORecord(const KVORecord&) = delete;
  KVORecord& operator=(const KVORecord&) = delete;

  // Null when no recorder exists.
  static KVORecord* GetMain();

  int IsCapture() const { return _capture ? 1 : 0; }
  int IsReplay() const { return _replay ? 1 : 0; }
  void SetCapture(int on) { _capture = on != 0; }
  void SetReplay(int on) { _replay = on != 0; }
  int GetVersion() const { return _version; }
  void SetVersion(int version) { _version = version; }

 private:
  bool _capture = false;
  bool _replay = false;
  int _version = kCurrentVersion;
};
