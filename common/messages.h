#pragma once

#include <string_view>

// Every diagnostic the programs write, in one place. Each ends in a colon; the diagnostic line
// adds one space and the offending argument or file name.
namespace plots::messages {

inline constexpr std::string_view kIllegalOption = "Illegal option:";
inline constexpr std::string_view kIllegalArgument = "Illegal argument:";
inline constexpr std::string_view kTooManyArguments = "Too many arguments given:";
inline constexpr std::string_view kMissingValue = "Missing value for option:";
inline constexpr std::string_view kMissingArgument = "Missing argument:";
inline constexpr std::string_view kUnsupportedFileNameCharacter = "Unsupported character in file name:";
inline constexpr std::string_view kCannotWriteOutput = "Cannot write to standard output:";
inline constexpr std::string_view kReadingStopped = "Reading stopped at malformed or truncated record:";
inline constexpr std::string_view kNoObjectPoints = "No object points in file:";
inline constexpr std::string_view kOutOfMemory = "Out of memory reading:";

}  // namespace plots::messages
