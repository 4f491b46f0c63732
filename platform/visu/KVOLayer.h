#pragma once
// Layers: the current one (may be null) and its number.
class KVOLayer {
 public:
  explicit KVOLayer(int number) : _number(number) {}
  int GetNumber() const { return _number; }
  static KVOLayer* GetCurrentLayer();
  // Not owned; null clears.
  static void SetCurrentLayer(KVOLayer* layer);

 private:
  int _number;
};
