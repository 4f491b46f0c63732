/*
 * Makes the controller of one tree for the given root, and copies that controller's roots, read
 * from position 1, into a vector.
 */
#include "KVONavigBox.h"

KVO_IMPLEMENT_CLASS(KVONavigBox, Implementation, KVOBaseUnknown)

KVONavigBox::KVONavigBox(KVOBaseUnknown* root) : _controller(new KVONavigController(root)) {}

KVONavigBox::~KVONavigBox() = default;

std::vector<KVOBaseUnknown_var> KVONavigBox::GetAllRoots() const {
  std::vector<KVOBaseUnknown_var> roots;
  for (int i = 1; i <= _controller->GetRootCount(); ++i) roots.emplace_back(_controller->GetRoot(i));
  return roots;
}
