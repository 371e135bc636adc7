// The REST backend's wire format: the requests for a save and a query, and how their answers
// become outcomes. Pure functions, so the format is tested without a server.
//   save, new object:      POST /classes/<Class>             body: the fields
//   save, existing object: PUT  /classes/<Class>/<objectId>  body: the fields
//   query:                 GET  /classes/<Class>?where=<json>&order=-<field>
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/HttpTransport.hpp"
#include "game/services/ObjectStore.hpp"
#include "game/services/RestEndpoint.hpp"

namespace corvane {

// RFC 3986 percent-encoding: every byte but the unreserved characters.
std::string percentEncode(std::string_view text);

HttpRequest buildSaveRequest(const RestEndpoint& endpoint, const BackendObject& object);
HttpRequest buildFindRequest(const RestEndpoint& endpoint, const BackendQuery& query);

SaveOutcome readSaveResponse(const BackendObject& sent, const HttpResponse& response);
FindOutcome readFindResponse(const BackendQuery& query, const HttpResponse& response);

}  // namespace corvane
