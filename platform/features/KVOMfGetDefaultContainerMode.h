#pragma once
// The session's default container mode: how a document's containers are loaded when nothing else is
// asked; 3 is the product mode. 0 until set, by a host or a test.
constexpr int KVOMfProductContainerMode = 3;
int KVOMfGetDefaultContainerMode();
void KVOMfSetDefaultContainerMode(int mode);
