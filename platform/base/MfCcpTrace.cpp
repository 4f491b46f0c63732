/*
 * Prints gathered text through "%s", so percent signs in it stay literal.
 */
#include "MfCcpTrace.h"

void MfCcpTrace::DumpNow(std::ostringstream& stream) const {
  ++_dumps;
  if (IsActive()) Print("%s", stream.str().c_str());
  stream.str(std::string());
}
