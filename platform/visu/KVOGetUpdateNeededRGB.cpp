/*
 * Answers pure red, as 255, 0, 0, through its reference arguments.
 */
#include "KVOGetUpdateNeededRGB.h"

void KVOGetUpdateNeededRGB(unsigned& red, unsigned& green, unsigned& blue) {
  red = 255;
  green = 0;
  blue = 0;
}
