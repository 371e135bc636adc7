// Which backend the online services use and how to reach it. Read from the settings file
// `$XDG_CONFIG_HOME/corvane/services.conf` (else `~/.config/corvane/services.conf`): one
// "name = value" per line, "#" starts a comment. The environment variable CORVANE_ + the name in
// upper case overrides each (CORVANE_BACKEND_REST_KEY for backend_rest_key).
//
//   backend                     embedded (default: a store in the data folder) or rest
//   backend_url                 the REST server's mount point, https:// (http:// only to this machine)
//   backend_application_id      sent with every request
//   backend_rest_key            sent with every request
//   backend_ca_file             PEM trust anchors used instead of the system's (private servers)
//   backend_connect_timeout_ms  default 5000
//   backend_timeout_ms          whole request, default 15000
//
// Values are never logged: the file's errors name the line and the setting only.
#pragma once

#include <filesystem>
#include <string_view>

#include "game/services/RestEndpoint.hpp"

namespace corvane {

class Environment;
class FileSystem;

enum class BackendKind { Embedded, Rest };

struct ServiceSettings {
    BackendKind backend = BackendKind::Embedded;
    RestEndpoint rest;

    // From the settings file of this user (absent is fine) and the environment.
    static ServiceSettings load(const Environment& env, const FileSystem& files);
    // From a settings text named `source` in messages, then the environment.
    static ServiceSettings parse(std::string_view text, std::string_view source, const Environment& env);
    // Where `load` looks for the file.
    static std::filesystem::path filePath(const Environment& env);
};

}  // namespace corvane
