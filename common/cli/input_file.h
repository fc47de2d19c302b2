#pragma once

#include <cstdint>
#include <string_view>

#include "common/cli/tool_profile.h"

namespace plots {

// Opens the input for reading and returns its file descriptor; ends the process with the
// profile's cannot-open diagnostic when it cannot be opened.
int open_input_or_fail(const ToolProfile& profile, std::string_view input_name);

// The input's size in bytes when it is a regular file, 0 when that is not known (a pipe or a
// FIFO).
std::uint64_t input_size(int fd);

// True when the input is a pipe or a FIFO.
bool input_is_stream(int fd);

// Asks for a larger buffer for a pipe or a FIFO, where the system allows one: the writer then
// runs further ahead, and both sides pass bytes in far fewer, larger steps. Nothing changes
// where it does not.
void widen_stream_buffer(int fd);

}  // namespace plots
