#pragma once
// An image rendered in software: width by height pixels of 8-bit red, green and blue, row by row from
// the top left.
#include <string>
#include <vector>

#include "KVOBaseUnknown.h"

class KVORasterImage : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Filled with the colour given.
  KVORasterImage(int width, int height, const unsigned char background[3]);

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  const std::vector<unsigned char>& GetPixels() const { return _pixels; }
  unsigned char* PixelAt(int x, int y) { return _pixels.data() + 3 * (static_cast<size_t>(y) * _width + x); }
  // Pixels that differ from the background.
  int CountDrawnPixels() const;
  // The image as a binary portable pixmap (P6).
  std::string ToPPM() const;

 private:
  int _width, _height;
  unsigned char _background[3];
  std::vector<unsigned char> _pixels;
};
