// SHA-256 of a byte string, as lowercase hex: the fingerprint of a level dump.
#pragma once
#include <string>

namespace leveldump {

std::string sha256Hex(const std::string& bytes);

}  // namespace leveldump
