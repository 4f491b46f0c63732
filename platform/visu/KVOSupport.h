#pragma once
// What an image is drawn on: its size in pixels, the millimetres a model unit takes on it and the
// width-to-height ratio of a pixel.
class KVOSupport {
 public:
  KVOSupport(int width, int height) : _width(width), _height(height) {}
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void GetWidthAndHeight(float& width, float& height) const {
    width = static_cast<float>(_width);
    height = static_cast<float>(_height);
  }
  float GetMMPerUnit() const { return _mmPerUnit; }
  void SetMMPerUnit(float mm) { _mmPerUnit = mm; }
  float GetRatioWH() const { return _ratio; }
  void SetRatioWH(float ratio) { _ratio = ratio; }

 private:
  int _width, _height;
  float _mmPerUnit = 1.f;
  float _ratio = 1.f;
};
