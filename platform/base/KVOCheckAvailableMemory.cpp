/*
 * Answers memory figures from the scripted set when there is one, and otherwise from the system.
 * The outputs are written only once a complete set is at hand.
 */
#include "KVOCheckAvailableMemory.h"

#include <unistd.h>

#include <fstream>
#include <optional>

namespace {
struct Figures {
  int freeMegabytes;
  float used, reserved;
};
std::optional<Figures>& Scripted() {
  static std::optional<Figures> scripted;
  return scripted;
}

std::optional<Figures> ReadProcess() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  // The first two fields of statm are the total and the resident size, both counted in pages.
  if (!(statm >> size >> resident)) return std::nullopt;
  // Megabytes per page: with 4096-byte pages, 25600 resident pages give 100. On failure sysconf
  // answers -1, which the test below turns into no figures.
  const double page = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
  const long freePages = sysconf(_SC_AVPHYS_PAGES);
  if (page <= 0 || freePages < 0) return std::nullopt;
  return Figures{static_cast<int>(freePages * page), static_cast<float>(resident * page),
                 static_cast<float>(size * page)};
}
}  // namespace

HRESULT KVOCheckAvailableMemory(int kind, int& freeMegabytes, float& usedMegabytes, float& reservedMegabytes,
                                int, std::string*, std::ostream*) {
  if (kind != 3) return E_INVALIDARG;
  std::optional<Figures> figures = Scripted() ? Scripted() : ReadProcess();
  if (!figures) return E_FAIL;
  freeMegabytes = figures->freeMegabytes;
  usedMegabytes = figures->used;
  reservedMegabytes = figures->reserved;
  return S_OK;
}

void KVOScriptAvailableMemory(int freeMegabytes, float usedMegabytes, float reservedMegabytes) {
  Scripted() = Figures{freeMegabytes, usedMegabytes, reservedMegabytes};
}

void KVOClearScriptedMemory() {
  Scripted().reset();
}
