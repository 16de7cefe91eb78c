// Copies between open files inside the kernel (copy_file_range), so the bytes
// never pass through a buffer of the program's own. Error texts are the system's.
#pragma once

#include <kirv/result.h>

#include <cstdint>

namespace kirv {

// Appends everything `from` holds after its current position to `to`, and
// answers the number of bytes copied. Where the kernel cannot copy between the
// two (another file system, a pipe, a file of /proc that reports no size) the
// bytes go through a small buffer instead. At most `limit` bytes are copied, so
// an endless source (/dev/zero, a pipe never closed) ends with `limit` copied.
Result<std::uint64_t> copy_open_file(int from, int to, std::uint64_t limit = UINT64_MAX);

}  // namespace kirv
