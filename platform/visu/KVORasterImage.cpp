/*
 * Stores the pixels in one flat vector, three bytes each, and keeps the background colour so that
 * drawn pixels can be told apart later.
 */
#include "KVORasterImage.h"

#include <cstring>

KVO_IMPLEMENT_CLASS(KVORasterImage, Implementation, KVOBaseUnknown)

KVORasterImage::KVORasterImage(int width, int height, const unsigned char background[3])
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {
  std::memcpy(_background, background, 3);
  // Widened before multiplying, so a large image does not overflow int; a side of zero gives no
  // pixels.
  _pixels.resize(3 * static_cast<size_t>(_width) * _height);
  for (size_t i = 0; i < _pixels.size(); i += 3) std::memcpy(&_pixels[i], _background, 3);
}

int KVORasterImage::CountDrawnPixels() const {
  int drawn = 0;
  for (size_t i = 0; i < _pixels.size(); i += 3)
    if (std::memcmp(&_pixels[i], _background, 3)) ++drawn;
  return drawn;
}

std::string KVORasterImage::ToPPM() const {
  std::string text = "P6\n" + std::to_string(_width) + " " + std::to_string(_height) + "\n255\n";
  text.append(reinterpret_cast<const char*>(_pixels.data()), _pixels.size());
  return text;
}
