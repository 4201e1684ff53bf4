#pragma once
#include <cstdint>

namespace celdana {

// Virtual-key codes, with the platform's values.
namespace vk {
constexpr std::uint16_t Back = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Return = 13;
constexpr std::uint16_t Shift = 16;
constexpr std::uint16_t Control = 17;
constexpr std::uint16_t Menu = 18;
constexpr std::uint16_t Escape = 27;
constexpr std::uint16_t Space = 32;
constexpr std::uint16_t Prior = 33;
constexpr std::uint16_t Next = 34;
constexpr std::uint16_t End = 35;
constexpr std::uint16_t Home = 36;
constexpr std::uint16_t Left = 37;
constexpr std::uint16_t Up = 38;
constexpr std::uint16_t Right = 39;
constexpr std::uint16_t Down = 40;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t F1 = 0x70;
constexpr std::uint16_t F3 = 0x72;
constexpr std::uint16_t F7 = 0x76;
constexpr std::uint16_t OemComma = 188;
constexpr std::uint16_t OemMinus = 189;
constexpr std::uint16_t OemPeriod = 190;
constexpr std::uint16_t Oem3 = 192;
// A character sent by a program (a screen reader, an on-screen keyboard)
// rather than typed on a key: its key events carry this code.
constexpr std::uint16_t Packet = 0xE7;
}  // namespace vk

// Modifiers held during a key event.
using ShiftState = unsigned;
namespace shift {
constexpr ShiftState None = 0;
constexpr ShiftState Shift = 1;
constexpr ShiftState Alt = 2;
constexpr ShiftState Ctrl = 4;
}  // namespace shift

}  // namespace celdana
