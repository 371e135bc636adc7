/*
 * Builds the service settings in layers: the defaults, then the settings file, then the
 * environment. load() finds and reads the file and hands its text to parse(), which splits it into
 * lines and passes each name and value to apply(). The environment goes through the same apply(),
 * so both sources obey the same rules. A faulty entry is logged and skipped, and what was set
 * before it stays.
 */
#include "game/services/ServiceSettings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "engine/platform/Environment.hpp"
#include "engine/resources/FileSystem.hpp"
#include "game/core/LogUtils.hpp"

namespace corvane {
namespace {

// The names looked up in the environment. A new setting needs an entry here as well as a branch in
// apply(); without the entry it works from the file only.
constexpr std::string_view kNames[] = {
    "backend",         "backend_url",        "backend_application_id",     "backend_rest_key",
    "backend_ca_file", "backend_timeout_ms", "backend_connect_timeout_ms",
};

// The result is a view into the same characters, so it lives no longer than they do. The casts
// matter because isspace() is undefined for negative values.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string envName(std::string_view name) {
    std::string out = "CORVANE_";
    for (char c : name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Applies one setting; why it cannot (without the value), or none.
std::optional<std::string> apply(ServiceSettings& settings, std::string_view name, std::string_view value) {
    auto milliseconds = [&](long& target) -> std::optional<std::string> {
        // Parsed into a local, so a bad value leaves the target as it was. from_chars stops at the
        // first character that does not fit, and the test of `end` therefore rejects "5000ms";
        // zero, negative and overflowing numbers fail too.
        long parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec != std::errc() || end != value.data() + value.size() || parsed <= 0)
            return "setting \"" + std::string(name) + "\" expects a positive whole number of milliseconds";
        target = parsed;
        return std::nullopt;
    };
    if (name == "backend") {
        if (value == "embedded")
            settings.backend = BackendKind::Embedded;
        else if (value == "rest")
            settings.backend = BackendKind::Rest;
        else
            return "setting \"backend\" expects embedded or rest";
    } else if (name == "backend_url") {
        // Stored unchecked; RestEndpoint::problem() judges the address when a request is about to
        // run.
        settings.rest.serverUrl = value;
    } else if (name == "backend_application_id") {
        settings.rest.applicationId = value;
    } else if (name == "backend_rest_key") {
        settings.rest.restKey = value;
    } else if (name == "backend_ca_file") {
        settings.rest.caFile = value;
    } else if (name == "backend_timeout_ms") {
        return milliseconds(settings.rest.totalTimeoutMs);
    } else if (name == "backend_connect_timeout_ms") {
        return milliseconds(settings.rest.connectTimeoutMs);
    } else {
        return "unknown setting \"" + std::string(name) + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path ServiceSettings::filePath(const Environment& env) {
    std::filesystem::path base;
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME. With neither usable the path is
    // empty, and load() reads no file.
    if (auto xdg = env.get("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        base = *xdg;
    else if (auto home = env.get("HOME"); home && !home->empty())
        base = std::filesystem::path(*home) / ".config";
    else
        return {};
    return base / "corvane" / "services.conf";
}

ServiceSettings ServiceSettings::load(const Environment& env, const FileSystem& files) {
    std::filesystem::path path = filePath(env);
    std::optional<std::string> text;
    // A missing file is silent and an unreadable one is logged. Both go on with an empty text, so
    // the environment still applies.
    if (!path.empty() && files.isFile(path)) {
        text = files.read(path);
        if (!text) LogUtils::error("services settings: cannot read {}", path.string());
    }
    return parse(text.value_or(""), path.string(), env);
}

ServiceSettings ServiceSettings::parse(std::string_view text, std::string_view source, const Environment& env) {
    ServiceSettings settings;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Takes the line and its newline off the text. A last line without a newline leaves the
        // text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        size_t indent = line.find_first_not_of(" \t\r");
        if (indent == std::string_view::npos) continue;
        // Line and column count from 1: a setting indented by two spaces on the third line is
        // reported as ":3:3".
        std::string where = std::string(source) + ":" + std::to_string(lineNumber) + ":" + std::to_string(indent + 1);
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            LogUtils::error("{}: expected \"name = value\"", where);
            continue;
        }
        // Split at the first '=', so a value may contain more of them: "a = b=c" gives the value
        // "b=c". When a name is repeated, the later valid line wins.
        if (auto problem = apply(settings, trim(line.substr(0, eq)), trim(line.substr(eq + 1))))
            LogUtils::error("{}: {}", where, *problem);
    }
    // Runs after the file so that the environment wins. An empty variable counts as unset and
    // cannot clear a value from the file.
    for (std::string_view name : kNames) {
        if (auto value = env.get(envName(name)); value && !value->empty()) {
            if (auto problem = apply(settings, name, trim(*value)))
                LogUtils::error("services settings: {}: {}", envName(name), *problem);
        }
    }
    return settings;
}

}  // namespace corvane
