#pragma once

#include <string>

#include "kvd/core/text/encoding.h"

namespace kvd {

// Reads a file and decodes it with the trial list. Throws a Failure that names the file.
Decoded ReadTextFile(const std::string& path);

}  // namespace kvd
