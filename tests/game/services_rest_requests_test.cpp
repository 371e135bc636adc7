// The REST backend's wire format: requests for saves and queries, and reading the answers.
#include <gtest/gtest.h>

#include "game/services/RestRequests.hpp"

namespace corvane {
namespace {

// Checks the translation between backend objects and HTTP messages with no network, store or World
// involved. The build functions turn an endpoint plus an object or a query into a request, and the
// read functions turn a response into an outcome. The small helpers below make those inputs by
// hand: one for a reply that arrived, whatever its status, and one for an exchange that got no
// reply. Each call is independent, so the tests share no state and need no order.
RestEndpoint endpoint() {
    RestEndpoint e;
    // The trailing slash is deliberate: the expected addresses have a single slash before
    // "classes", so joining must not double it.
    e.serverUrl = "https://backend.test/parse/";
    e.applicationId = "app-id-1";
    e.restKey = "rest-key-1";
    return e;
}

HttpResponse answer(long status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Only transportError is set; the status keeps its default, since no HTTP answer exists.
HttpResponse failure(std::string error) {
    HttpResponse r;
    r.transportError = std::move(error);
    return r;
}

// Headers are stored as complete "Name: value" strings, so the match is exact, including case and
// spacing.
bool hasHeader(const HttpRequest& r, const std::string& header) {
    return std::find(r.headers.begin(), r.headers.end(), header) != r.headers.end();
}

TEST(ServicesRestRequests, SaveCreatesWithoutIdAndUpdatesWithOne) {
    BackendObject record("playrecode");
    record.set("m_os", "Linux");
    record.set("m_lang", 14);
    // An empty string is still a value, so the field has to appear in the body and not be dropped.
    record.set("z_token", "");

    HttpRequest create = buildSaveRequest(endpoint(), record);
    EXPECT_EQ(create.method, "POST");
    EXPECT_EQ(create.url, "https://backend.test/parse/classes/playrecode");
    EXPECT_EQ(create.body, R"({"m_os":"Linux","m_lang":14,"z_token":""})");  // the order fields were set
    EXPECT_TRUE(hasHeader(create, "X-Parse-Application-Id: app-id-1"));
    EXPECT_TRUE(hasHeader(create, "X-Parse-REST-API-Key: rest-key-1"));
    EXPECT_TRUE(hasHeader(create, "Content-Type: application/json"));

    record.objectId = "ab/../c d";  // a tampered preference must not leave the class path
    HttpRequest update = buildSaveRequest(endpoint(), record);
    EXPECT_EQ(update.method, "PUT");
    // Each slash in the id becomes %2F and the space %20, while the dots stay. The whole id is
    // therefore one path segment, and "/../" cannot climb out of the class.
    EXPECT_EQ(update.url, "https://backend.test/parse/classes/playrecode/ab%2F..%2Fc%20d");
    // The id travels only in the address; setting it must not add a field to the body.
    EXPECT_EQ(update.body, create.body);
}

// Decoded, the condition reads {"OsAnd":true}, and the minus sign before version asks for
// descending order.
TEST(ServicesRestRequests, QueryEncodesTheConditionAndOrdersNewestFirst) {
    BackendQuery query{"topicJp", "OsAnd", true, "version"};
    HttpRequest r = buildFindRequest(endpoint(), query);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.url, "https://backend.test/parse/classes/topicJp?where=%7B%22OsAnd%22%3Atrue%7D&order=-version");
    EXPECT_TRUE(r.body.empty());
    EXPECT_TRUE(hasHeader(r, "X-Parse-REST-API-Key: rest-key-1"));

    BackendQuery everything;
    everything.className = "topic";
    // With no field set the condition is an empty object and not an empty string, so it is still
    // valid JSON.
    EXPECT_EQ(everything.whereJson(), "{}");
}

// Encoding works byte by byte, so a character of three UTF-8 bytes, E6 97 A5, becomes three
// escapes. A space turns into %20 and never "+", and a literal plus sign is escaped to %2B.
TEST(ServicesRestRequests, PercentEncodingKeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"{\"a\":1}", "%7B%22a%22%3A1%7D"},
        {"a b+c&d=e/f?g#h", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h"},
        {"\xE6\x97\xA5", "%E6%97%A5"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
}

TEST(ServicesRestRequests, SaveAnswersBecomeOutcomes) {
    BackendObject fresh("playrecode");
    BackendObject known("playrecode");
    known.objectId = "Known12345";
    struct Case {
        const char* name;
        // A reference, so the two objects above have to outlive the table.
        const BackendObject& sent;
        HttpResponse response;
        std::string error;     // empty: success
        // An update's reply carries no id, so the outcome takes it from the object that was sent.
        // A creation has none to fall back on, which makes a reply without objectId an error even
        // with status 201.
        std::string objectId;  // on success
    } cases[] = {
        {"created", fresh, answer(201, R"({"objectId":"New1234567","createdAt":"x"})"), "", "New1234567"},
        {"updated", known, answer(200, R"({"updatedAt":"x"})"), "", "Known12345"},
        {"server error", known, answer(500, R"({"code":1,"error":"internal"})"), "HTTP 500 (code 1): internal", ""},
        {"not found", known, answer(404, R"({"code":101,"error":"Object not found."})"),
         "HTTP 404 (code 101): Object not found.", ""},
        {"error page", fresh, answer(502, "<html>bad gateway</html>"), "HTTP 502", ""},
        {"not json", fresh, answer(201, "{\"objectId\":"), "malformed response (HTTP 201): expected a JSON object", ""},
        {"json but not an object", fresh, answer(201, "[1]"), "malformed response (HTTP 201): expected a JSON object",
         ""},
        {"no id on create", fresh, answer(201, R"({"createdAt":"x"})"), "malformed response (HTTP 201): no objectId",
         ""},
        {"transport", fresh, failure("Operation timed out"), "Operation timed out", ""},
    };
    // For an error status the message is built from what the body offers: "HTTP 500 (code 1):
    // internal" when it is JSON with both parts, and just "HTTP 502" for an HTML page, whose text
    // is not quoted.
    for (const Case& c : cases) {
        SaveOutcome o = readSaveResponse(c.sent, c.response);
        if (c.error.empty()) {
            EXPECT_FALSE(o.error) << c.name << ": " << o.error.value_or("");
            EXPECT_EQ(o.object.objectId, c.objectId) << c.name;
        } else {
            EXPECT_EQ(o.error.value_or("<none>"), c.error) << c.name;
        }
    }
}

// The reply does not name the class, so it is taken from the query. The objectId moves out of the
// fields into its own member, and the objects keep the server's order, here b before a.
TEST(ServicesRestRequests, QueryAnswersBecomeObjectsInOrder) {
    BackendQuery query{"topic", "OsAnd", true, "version"};
    FindOutcome ok = readFindResponse(
        query, answer(200, R"({"results":[{"objectId":"b","version":2,"msg":"two"},{"objectId":"a","version":1}]})"));
    ASSERT_FALSE(ok.error);
    ASSERT_EQ(ok.objects.size(), 2u);
    EXPECT_EQ(ok.objects[0].className, "topic");
    EXPECT_EQ(ok.objects[0].objectId, "b");
    EXPECT_EQ(ok.objects[0].fields.dump(), R"({"version":2,"msg":"two"})");
    EXPECT_EQ(ok.objects[1].objectId, "a");

    // In turn: the list is missing, is not a list, holds a non-object, holds an object without an
    // id, or the text is not JSON. One bad entry fails the whole reply, so no partial list is
    // returned.
    for (const char* bad : {R"({"result":[]})", R"({"results":{}})", R"({"results":[3]})",
                            R"({"results":[{"version":1}]})", "not json"}) {
        FindOutcome o = readFindResponse(query, answer(200, bad));
        EXPECT_TRUE(o.error) << bad;
        EXPECT_TRUE(o.objects.empty()) << bad;
    }
}

TEST(ServicesRestRequests, EndpointProblems) {
    struct Case {
        std::string url, id, key;
        bool usable;
    } cases[] = {
        {"https://backend.test/parse", "a", "k", true},
        {"http://127.0.0.1:1337/parse", "a", "k", true},
        {"http://localhost:1337/parse", "a", "k", true},
        {"http://[::1]:1337/parse", "a", "k", true},
        {"http://backend.test/parse", "a", "k", false},  // keys in clear over the network
        {"http://127.0.0.1.evil.test/parse", "a", "k", false},
        {"ftp://backend.test/parse", "a", "k", false},
        {"", "a", "k", false},
        {"https://", "a", "k", false},
        {"https://backend.test/parse", "", "k", false},
        {"https://backend.test/parse", "a", "", false},
    };
    for (const Case& c : cases) {
        RestEndpoint e;
        e.serverUrl = c.url;
        e.applicationId = c.id;
        e.restKey = c.key;
        // An empty result from problem() means the settings can be used.
        EXPECT_EQ(!e.problem().has_value(), c.usable) << c.url << " " << e.problem().value_or("");
    }
}

}  // namespace
}  // namespace corvane
