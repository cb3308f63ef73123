/*
 * Formats each line once and passes it to the log file if one is open, to the terminal if it is an
 * error or the log is verbose, and last to the listeners. The three share one static state, so
 * before `Open` listeners still get every line and the terminal the errors. If the file cannot be
 * opened, a warning says so and the program goes on.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/statics.h"

namespace tide {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{2} << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct LogState {
    std::unique_ptr<spdlog::logger> file;
    bool verbose = false;
    Event<LogLevel, std::string_view> onLine;
};

spdlog::level::level_enum FileLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

std::string FunctionAt(void* address) {
    Dl_info symbol{};
    // Without a symbol name the bare address has to do.
    if (!dladdr(address, &symbol) || !symbol.dli_sname) return fmt::format("{}", address);
    // The demangler allocates with `malloc`, hence `free`. It gives null for a name that is not
    // mangled, such as a C function's, which is then used as it stands.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : symbol.dli_sname;
}

}  // namespace

void Log::Open(const std::filesystem::path& file, bool verbose) {
    LogState& state = Static<LogState>();
    // Set first, so that the warning below is echoed too.
    state.verbose = verbose;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, kOlderFilesKept);
        state.file = std::make_unique<spdlog::logger>("game", std::move(sink));
        state.file->set_pattern("%H:%M:%S.%e %L %v");
        state.file->flush_on(spdlog::level::err);
        // A full disk costs the log, not the game.
        state.file->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("Going on without a log file: {}", failure.what());
    }
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    return Static<LogState>().onLine;
}

std::string Log::CallStack() {
    void* addresses[32];
    const int depth = backtrace(addresses, std::size(addresses));
    std::string text;
    // Starts at 1 to leave out this function itself.
    for (int caller = 1; caller < depth; ++caller) text += FunctionAt(addresses[caller]) + '\n';
    return text;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    // Points into the local buffer, so a listener that keeps the line must copy it.
    const std::string_view line(buffer.data(), buffer.size());

    const LogState& state = Static<LogState>();
    // Passed as finished text, so braces in it are not taken for placeholders.
    if (state.file) state.file->log(FileLevel(level), spdlog::string_view_t(line));
    if (state.verbose || level == LogLevel::Error) {
        const std::string echo = fmt::format("{}: {}\n", spdlog::level::to_string_view(FileLevel(level)), line);
        std::fputs(echo.c_str(), stderr);
    }
    state.onLine.Raise(level, line);
}

}  // namespace tide
