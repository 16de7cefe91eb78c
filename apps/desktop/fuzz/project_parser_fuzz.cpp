// libFuzzer target: the controller project parser on any bytes. The first byte
// picks the file name's extension, so both formats are reached.
#include "projects/project_file_parser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    constexpr std::string_view kNames[] = {"project.L5X", "project.xml", "project.l5x", "project.txt"};
    const std::string_view name = kNames[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)kirv::parse_plc_project(name, bytes);
    return 0;
}
