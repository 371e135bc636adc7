/*
 * Translates between the game's objects and the backend's HTTP messages. The build functions put
 * together the URL, the headers and, for a save, a JSON body. The read functions first pass the
 * answer through answerProblem(), which either names an error or leaves a parsed JSON object
 * behind, and then check the parts they need. Nothing is kept between calls.
 */
#include "game/services/RestRequests.hpp"

#include "game/services/PeerText.hpp"

namespace corvane {
namespace {

std::string trimmedBase(const std::string& url) {
    std::string base = url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::vector<std::string> headersFor(const RestEndpoint& endpoint, bool withBody) {
    std::vector<std::string> headers{
        "X-Parse-Application-Id: " + endpoint.applicationId,
        "X-Parse-REST-API-Key: " + endpoint.restKey,
        "Accept: application/json",
    };
    if (withBody) headers.push_back("Content-Type: application/json");
    return headers;
}

std::string classUrl(const RestEndpoint& endpoint, const std::string& className) {
    return trimmedBase(endpoint.serverUrl) + "/classes/" + percentEncode(className);
}

// The answer as JSON when it is a successful one; otherwise the error it amounts to.
std::optional<std::string> answerProblem(const HttpResponse& response, nlohmann::ordered_json& body) {
    // Tested first, because without a completed exchange the status and the body say nothing.
    if (response.transportError) return printablePeerText(*response.transportError);
    // The last argument turns exceptions off: bad or empty JSON gives a discarded value, which is
    // tested below.
    body = nlohmann::ordered_json::parse(response.body, nullptr, false);
    bool parsed = !body.is_discarded();
    // The status is judged before the shape of the body, so an error page in HTML still reports
    // "HTTP 502". With a body of {"code":101,"error":"not found"}, status 400 reads "HTTP 400
    // (code 101): not found".
    if (response.status < 200 || response.status > 299) {
        std::string message = "HTTP " + std::to_string(response.status);
        if (parsed && body.is_object()) {
            if (auto code = body.find("code"); code != body.end() && code->is_number_integer())
                message += " (code " + std::to_string(code->get<long long>()) + ")";
            if (auto error = body.find("error"); error != body.end() && error->is_string())
                message += ": " + printablePeerText(error->get<std::string>());
        }
        return message;
    }
    // From here on the callers may look up keys in `body`, since it is known to be an object.
    if (!parsed || !body.is_object())
        return "malformed response (HTTP " + std::to_string(response.status) + "): expected a JSON object";
    return std::nullopt;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The bytes must be unsigned: 0xC3 gives the indices 12 and 3, hence "%C3", while a negative
    // char would index outside kHex.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

HttpRequest buildSaveRequest(const RestEndpoint& endpoint, const BackendObject& object) {
    HttpRequest request;
    request.url = classUrl(endpoint, object.className);
    // An empty id means the backend has not stored the object yet, so it is created; otherwise the
    // id goes into the path and the object is updated.
    if (object.objectId.empty()) {
        request.method = "POST";
    } else {
        request.method = "PUT";
        request.url += "/" + percentEncode(object.objectId);
    }
    request.headers = headersFor(endpoint, true);
    request.body = object.fields.dump();
    return request;
}

HttpRequest buildFindRequest(const RestEndpoint& endpoint, const BackendQuery& query) {
    HttpRequest request;
    request.method = "GET";
    // The condition is encoded as a whole, since quotes, braces or '&' in the JSON would break the
    // query string.
    request.url = classUrl(endpoint, query.className) + "?where=" + percentEncode(query.whereJson());
    if (!query.descendingField.empty()) request.url += "&order=" + percentEncode("-" + query.descendingField);
    request.headers = headersFor(endpoint, false);
    return request;
}

SaveOutcome readSaveResponse(const BackendObject& sent, const HttpResponse& response) {
    SaveOutcome outcome;
    nlohmann::ordered_json body;
    if (auto problem = answerProblem(response, body)) {
        outcome.error = std::move(problem);
        return outcome;
    }
    // The outcome starts as a copy of what was sent. An update keeps its known id and reads
    // nothing more from the body; a new object must get its id from the answer.
    outcome.object = sent;
    if (sent.objectId.empty()) {
        auto id = body.find("objectId");
        if (id == body.end() || !id->is_string() || id->get<std::string>().empty()) {
            outcome.error = "malformed response (HTTP " + std::to_string(response.status) + "): no objectId";
            return outcome;
        }
        // The id is checked before it is handed out, as a later save puts it into the request
        // path.
        if (!isUsableObjectId(id->get<std::string>())) {
            outcome.error = "malformed response (HTTP " + std::to_string(response.status) + "): objectId \"" +
                            printablePeerText(id->get<std::string>(), kMaxObjectIdBytes) + "\" is not an id";
            return outcome;
        }
        outcome.object.objectId = id->get<std::string>();
    }
    return outcome;
}

FindOutcome readFindResponse(const BackendQuery& query, const HttpResponse& response) {
    FindOutcome outcome;
    nlohmann::ordered_json body;
    if (auto problem = answerProblem(response, body)) {
        outcome.error = std::move(problem);
        return outcome;
    }
    auto results = body.find("results");
    // An empty array is a valid answer: no objects and no error.
    if (results == body.end() || !results->is_array()) {
        outcome.error = "malformed response (HTTP " + std::to_string(response.status) + "): no results array";
        return outcome;
    }
    for (auto& row : *results) {
        // For a row that is not an object, `id` is only a filler; the is_object() test on the next
        // line ends the condition before `id` is looked at.
        auto id = row.is_object() ? row.find("objectId") : row.end();
        if (!row.is_object() || id == row.end() || !id->is_string() || !isUsableObjectId(id->get<std::string>())) {
            outcome.error = "malformed response: a result is not an object with a usable objectId";
            // One bad row fails the whole query, so an error never comes with a partial list.
            outcome.objects.clear();
            return outcome;
        }
        BackendObject object(query.className);
        // The id is copied before the erase, which invalidates the iterator. Afterwards it lives
        // in objectId alone and not among the fields.
        object.objectId = id->get<std::string>();
        row.erase("objectId");
        object.fields = std::move(row);
        outcome.objects.push_back(std::move(object));
    }
    return outcome;
}

}  // namespace corvane
