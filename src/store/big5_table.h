#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The characters of Big5. The table is our own so that every system stores and reads the same.
namespace store::big5 {

// Characters with consecutive codes.
struct Run {
    std::uint16_t firstCode;
    std::u16string_view characters;
};
extern const std::array<Run, 4> runs;

// The codes that are left to characters of the user's own making, and where Unicode has room for them.
struct PrivateRun {
    std::uint16_t firstCode;
    char16_t first;
    char16_t last;
};
inline constexpr PrivateRun privateRuns[] = {
    {0xFA40, 0xE000, 0xE310}, {0x8E40, 0xE311, 0xEEB7}, {0x8140, 0xEEB8, 0xF6B0}, {0xC6A1, 0xF6B1, 0xF848}};

} // namespace store::big5
