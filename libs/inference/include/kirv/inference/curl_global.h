// libcurl's process-wide set-up, done once before the first handle.
#pragma once

#include <kirv/result.h>

namespace kirv::inference {

// Fails only when the network or TLS layer cannot be initialised.
Result<void> initialise_curl();

}  // namespace kirv::inference
