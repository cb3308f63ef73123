#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace tide {

enum class LogLevel { Info, Warning, Error };

/// The log: a size-limited file in the data folder, with errors echoed to the terminal.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Starts writing to `file`. When `verbose`, the terminal shows every line.
    static void Open(const std::filesystem::path& file, bool verbose);
    static Event<LogLevel, std::string_view>& OnLine();
    /// The calling functions, one to a line.
    static std::string CallStack();

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace tide
