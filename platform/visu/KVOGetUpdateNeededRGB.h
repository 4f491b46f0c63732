#pragma once
// The colour of features that need an update.
void KVOGetUpdateNeededRGB(unsigned& red, unsigned& green, unsigned& blue);
