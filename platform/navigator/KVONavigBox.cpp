#include "KVONavigBox.h"

KVO_IMPLEMENT_CLASS(KVONavigBox, Implementation, KVOBaseUnknown)

KVONavigBox::KVONavigBox(KVOBaseUnknown* root) : _controller(new KVONavigController(root)) {}

KVONavigBox::~KVONavigBox() = default;
